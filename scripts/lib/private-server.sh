# Sourced by the scripts that run a command beside a private server of its own
# (with-cupsd.sh, with-openbox.sh, with-weston.sh): the skip report, the
# temporary folder that is removed at the end, and the wait for the server.

# skip_run MESSAGE [LOG [SHOW...]]: reports the test as skipped (exit code 77),
# with the log shown by SHOW (cat unless given) where it exists.
skip_run() {
  local message=$1 log=${2:-}
  shift $(($# < 2 ? $# : 2))
  echo "################################################################" >&2
  echo "SKIPPED: $message" >&2
  [[ -n "$log" && -f "$log" ]] && "${@:-cat}" "$log" >&2
  echo "################################################################" >&2
  exit 77
}

# A temporary folder in $dir; the server started into $pid is stopped and the
# folder removed when the script ends.
dir=$(mktemp -d)
pid=
cleanup() {
  if [[ -n "$pid" ]]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

# wait_for CHECK...: runs CHECK every tenth of a second, for ten seconds at
# most, until it succeeds or the server in $pid has ended; its status is that
# of the last CHECK.
wait_for() {
  for _ in $(seq 100); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  "$@"
}
