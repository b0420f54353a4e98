#!/usr/bin/env bash
# Runs a command beside a private CUPS server: its own configuration, spool and
# logs in a temporary folder, reached through its own socket (CUPS_SERVER). It
# has no queues of its own; the command makes them with lpadmin. The server is
# stopped and its folder removed when the command ends.
# Exit code 77 (skipped) when cupsd is missing or does not start here.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/private-server.sh"
skip() { skip_run "$1, print-queue test not run" "${2:-}"; }
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[[ -x "$cupsd" ]] || skip "cupsd is missing"
for tool in lpadmin cupsreject cupsdisable lpstat; do
  command -v "$tool" >/dev/null 2>&1 || [[ -x "/usr/sbin/$tool" ]] || skip "$tool is missing"
done
export PATH="$PATH:/usr/sbin"

# The jobs run as the server's own user, which must reach the output folder.
chmod 0755 "$dir"
mkdir -p "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/out"
chmod 0777 "$dir/out"
# The server's programs are the system's, plus a backend "pageout:" that keeps
# each job's data as it came in a file (a raw queue on a file: device writes
# nothing, for want of a filter), so a test can read back what was printed.
mkdir -p "$dir/bin/backend"
for entry in /usr/lib/cups/*; do
  [[ "$(basename "$entry")" == backend ]] || ln -s "$entry" "$dir/bin/"
done
for entry in /usr/lib/cups/backend/*; do
  ln -s "$entry" "$dir/bin/backend/"
done
cat >"$dir/bin/backend/pageout" <<'BACKEND'
#!/bin/sh
# pageout:/path/of/the/file  job user title copies options [file]
if [ $# -eq 0 ]; then
  echo 'file pageout "Unknown" "Page kept in a file"'
  exit 0
fi
out=${DEVICE_URI#pageout:}
if [ $# -ge 6 ]; then cat "$6" >"$out"; else cat >"$out"; fi
BACKEND
chmod 0755 "$dir/bin/backend/pageout"
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/spool
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin $dir/bin
CONF
if [[ $(id -u) -ne 0 ]]; then
  # Not root: the server runs everything as this user.
  echo "User $(id -un)" >>"$dir/cups-files.conf"
  echo "Group $(id -gn)" >>"$dir/cups-files.conf"
  echo "SystemGroup $(id -gn)" >>"$dir/cups-files.conf"
fi
"$cupsd" -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/stdout" 2>&1 &
pid=$!
export CUPS_SERVER="$dir/cups.sock"
answers() { lpstat -r >/dev/null 2>&1; }
if ! wait_for answers; then
  cat "$dir/log/stdout" >&2
  skip "the private cupsd did not start" "$dir/log/error_log"
fi
# Where the test's queues may write their pages (device URI pageout:<file>).
export FINGREL_TEST_CUPS_OUT="$dir/out"
"$@"
