#!/usr/bin/env bash
# packages: bash bsdutils procps
# Ctrl+Z (typed on a terminal) sends SIGTSTP, which stops the foreground job; fg %1 brings job
# 1 back; Ctrl+C sends SIGINT, which ends the job, so bg has nothing to resume; jobs lists only
# the current shell's jobs.
source "$FACTS"
key stop_key '\032' '\003'
key resume 'fg %1' 'jobs' 'bg %1'
# An interactive bash in a pseudo-terminal: start a job, press the key, then ask about it.
(sleep 1; echo 'sleep 30'; sleep 1; printf '%b' "$stop_key"; sleep 1
 echo 'echo "jobs: [$(jobs)]"'; sleep 0.5
 echo "kill -CONT %1 2>/dev/null; kill %1 2>/dev/null; sleep 0.3"; sleep 0.5
 echo 'sleep 0.5 & echo started'; sleep 0.3
 echo "$resume; echo \"after: [\$(jobs)]\""; sleep 1.5; echo exit; sleep 0.5) |
    TERM=dumb timeout 20 script -q -e -c 'bash --norc -i' typescript >/dev/null 2>&1 || true
out=$(tr -d '\r' < typescript)
expect_match "$out" '^jobs: \[\[1\]\+ +Stopped +sleep 30\]$'
expect_match "$out" '^sleep 0\.5$'
expect_match "$out" '^after: \[\]$'
# jobs knows only the jobs of its own shell, not the sleep this check's shell started.
sleep 5 &
expect_eq "$(bash -c jobs)" ""
kill $!
echo "Ctrl+Z stopped sleep 30 as job 1; fg %1 brought a job back and waited for it"
