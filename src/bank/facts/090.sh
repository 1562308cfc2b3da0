#!/usr/bin/env bash
# packages: nano python3
# In nano, Ctrl+O writes the file and stays in the editor; Ctrl+X then exits.
set -euo pipefail
python3 - <<'PY'
import os, pty, time, select, sys
def drain(fd, seconds):
    end = time.time() + seconds
    while time.time() < end:
        r, _, _ = select.select([fd], [], [], 0.1)
        if r:
            try:
                os.read(fd, 65536)
            except OSError:
                return
pid, fd = pty.fork()
if pid == 0:
    os.environ["TERM"] = "xterm"
    os.execvp("nano", ["nano", "--ignorercfiles", "notes.txt"])
drain(fd, 1.5)
os.write(fd, b"hello"); drain(fd, 0.5)
os.write(fd, b"\x0f"); drain(fd, 0.5)      # Ctrl+O: Write Out asks for the name
os.write(fd, b"\r"); drain(fd, 1.0)        # Enter accepts it
saved = open("notes.txt").read() if os.path.exists("notes.txt") else None
alive = os.waitpid(pid, os.WNOHANG) == (0, 0)
os.write(fd, b"\x18"); drain(fd, 1.0)      # Ctrl+X leaves the unmodified buffer at once
done = os.waitpid(pid, os.WNOHANG)[0] == pid
print(f"after Ctrl+O notes.txt holds {saved!r}, nano still running: {alive}; after Ctrl+X it has exited: {done}")
sys.exit(0 if saved == "hello\n" and alive and done else 1)
PY
