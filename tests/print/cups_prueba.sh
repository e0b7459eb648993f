#!/usr/bin/env bash
# Starts or stops a private CUPS scheduler for the tests, with one cups-pdf
# queue named PDF. Everything (configuration, spool, logs, the socket and the
# PDF output) lives under the folder given; the machine's own CUPS is not used.
#   cups_prueba.sh start DIR   -> prints nothing, exit 0 when the queue is ready
#   cups_prueba.sh stop DIR
# When the scheduler cannot run here, "start" writes the reason to DIR/no-disponible
# and still exits 0, so that the tests that need it report themselves skipped.
set -u
accion=${1:-}
dir=${2:-}
[ -n "$dir" ] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }

detener() {
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$dir/cupsd.pid"
  fi
}

no_disponible() {
  echo "$1" > "$dir/no-disponible"
  echo "private CUPS scheduler not available: $1" >&2
  detener
  exit 0
}

if [ "$accion" = stop ]; then
  detener
  exit 0
fi
[ "$accion" = start ] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }

detener
rm -rf "$dir"
mkdir -p "$dir"/{conf,spool,cache,logs,state,salida,tmp}
[ "$(id -u)" -eq 0 ] || no_disponible "the cups-pdf backend needs the tests to run as root"
command -v cupsd >/dev/null || no_disponible "cupsd is not installed (package cups)"
[ -x /usr/lib/cups/backend/cups-pdf ] || no_disponible "package printer-driver-cups-pdf is missing"
command -v lpadmin >/dev/null || no_disponible "lpadmin is not installed"

socket="$dir/cups.sock"
cat > "$dir/conf/cupsd.conf" <<CONF
Listen $socket
Browsing Off
LogLevel warn
WebInterface No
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
cat > "$dir/conf/cups-files.conf" <<CONF
ServerRoot /etc/cups
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/logs/error_log
AccessLog $dir/logs/access_log
PageLog $dir/logs/page_log
User lp
Group lp
SystemGroup root
Sandboxing relaxed
CONF
cat > "$dir/conf/cups-pdf.conf" <<CONF
Out $dir/salida
AnonDirName $dir/salida
Spool $dir/tmp
Grp root
Label 0
LogType 3
Log $dir/logs
CONF
chmod 0755 "$dir"/{spool,cache,state,salida}
# Filters run as the unprivileged user lp and write their temporary files here.
chmod 1777 "$dir/tmp"

# cups-pdf reads its settings only from /etc/cups: the scheduler runs in a
# private mount namespace where our configuration folder is mounted over it,
# so the machine's files are never read nor written. In the foreground (-f)
# so that its process id is ours to stop later.
command -v unshare >/dev/null || no_disponible "unshare is not installed (package util-linux)"
unshare -m --propagation private true 2>/dev/null ||
  no_disponible "no private mount namespace here (unshare -m refused)"
setsid unshare -m --propagation private sh -c \
  'mount --bind "$1" /etc/cups && exec cupsd -f -c /etc/cups/cupsd.conf -s /etc/cups/cups-files.conf' \
  sh "$dir/conf" >"$dir/logs/cupsd.out" 2>&1 </dev/null &
echo $! > "$dir/cupsd.pid"
for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || no_disponible "cupsd did not open its socket: $(tail -n 3 "$dir/logs/error_log" 2>/dev/null | tr '\n' ' ')"

export CUPS_SERVER="$socket"
lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd >"$dir/logs/lpadmin.out" 2>&1 ||
  no_disponible "lpadmin could not add the PDF queue: $(cat "$dir/logs/lpadmin.out" | tr '\n' ' ')"
lpadmin -d PDF >/dev/null 2>&1
echo "$socket" > "$dir/socket"
exit 0
