#!/usr/bin/env bash
# packages: nano python3
# In nano, Ctrl+O writes the file and stays in the editor; Ctrl+X then exits.
source "$FACTS"
key keystroke 0f 18 17 0b
out=$(KEY=$keystroke python3 - <<'PY' || true
import os, pty, time, select, sys
pid, fd = pty.fork()
if pid == 0:
    os.environ["TERM"] = "xterm"
    os.execvp("nano", ["nano", "--ignorercfiles", "notes.txt"])
screen = b""
def read_for(seconds):
    global screen
    end = time.time() + seconds
    while time.time() < end:
        r, _, _ = select.select([fd], [], [], 0.1)
        if r:
            try:
                screen += os.read(fd, 65536)
            except OSError:
                return
def wait_until(test, seconds=20):
    end = time.time() + seconds
    while time.time() < end and not test():
        read_for(0.2)
    return test()
wait_until(lambda: b"Write Out" in screen)            # the shortcut list is on the screen
os.write(fd, b"hello"); read_for(0.5)
screen = b""
os.write(fd, bytes.fromhex(os.environ["KEY"]))          # Ctrl+O: Write Out asks for the name
wait_until(lambda: b"File Name to Write" in screen, 4)
os.write(fd, b"\r")                                    # Enter accepts it
wait_until(lambda: os.path.exists("notes.txt") and open("notes.txt").read() == "hello\n", 4)
read_for(0.5)
saved = open("notes.txt").read() if os.path.exists("notes.txt") else None
alive = os.waitpid(pid, os.WNOHANG) == (0, 0)
os.write(fd, b"\x18")                                  # Ctrl+X leaves the saved buffer at once
exited = []
def has_exited():
    if not exited and os.waitpid(pid, os.WNOHANG)[0] == pid:
        exited.append(True)
    return bool(exited)
done = wait_until(has_exited)
print(f"after Ctrl+O notes.txt holds {saved!r}, nano still running: {alive}; after Ctrl+X it has exited: {done}")
sys.exit(0 if saved == "hello\n" and alive and done else 1)
PY
)
echo "$out"
expect_match "$out" "holds .hello.n., nano still running: True; after Ctrl\+X it has exited: True"
