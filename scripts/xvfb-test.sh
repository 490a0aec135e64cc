#!/usr/bin/env bash
# xvfb-test.sh <program> [arguments...]
# Runs a window test on a virtual X server (Xvfb) of its own and ends with the
# program's exit code. The server picks a free display number itself
# (-displayfd: it takes the first number whose lock it can create, atomically)
# and reports it only once it accepts connections, so window tests running at
# the same time - in this build, in another build folder or another user's
# session on the machine - never race for a display number or share a server,
# and no test connects before its server answers. (xvfb-run -a -n <n> looks
# for a free number and then starts the server: two runs that look at the same
# moment take the same number, and one test then talks to a server that is
# not its own, or to none.) The server does not reset when its last client
# leaves (-noreset): a test program that opens and closes the display once per
# case would otherwise meet a server in the middle of its reset at the next
# case, and SDL's X11 driver then finds no display ("x11 not available"). The
# server admits only clients with the run's own cookie. Without Xvfb or xauth
# the test is skipped (exit code 77).
set -u

for tool in Xvfb xauth; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is not installed: the window test is skipped"
    exit 77
  fi
done
if [ $# -eq 0 ]; then
  echo "usage: xvfb-test.sh <program> [arguments...]" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kx-xvfb.XXXXXX") || exit 1
server=
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2> /dev/null
    wait "$server" 2> /dev/null
    server=
  fi
  rm -rf "$work"
}
trap stop_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# The server reads every cookie of its authority file, whatever display the
# entry names; the client looks for the entry of its display, added below once
# the number is known.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
auth="$work/Xauthority"
: > "$auth"
xauth -q -f "$auth" add ":0" . "$cookie" || exit 1

mkfifo "$work/display" || exit 1
Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$auth" -screen 0 1280x1024x24 \
  3> "$work/display" > "$work/server.log" 2>&1 &
server=$!
# Should this script itself be killed (a test's timeout), the server and the
# folder go with it.
( while kill -0 $$ 2> /dev/null && kill -0 "$server" 2> /dev/null; do sleep 1; done
  kill "$server" 2> /dev/null; sleep 1; rm -rf "$work" ) < /dev/null > /dev/null 2>&1 &

# Xvfb writes the number when it is ready; a server that dies first closes the
# pipe and the read ends empty.
number=
read -r -t 60 number < "$work/display"
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
  echo "xvfb-test.sh: the virtual X server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
xauth -q -f "$auth" add ":$number" . "$cookie" || exit 1

DISPLAY=":$number" XAUTHORITY="$auth" "$@"
code=$?
exit "$code"
