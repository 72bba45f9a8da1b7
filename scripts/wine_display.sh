# Sourced by the scripts that run the Windows build under Wine: one virtual display (Wine's desktop
# keeps the first display it is given) and the build tree's 32-bit prefix, whose server starts once
# with nothing of ours on its standard streams.
#   start_wine_display NAME   # NAME prefixes the error when the display does not start
#   stop_wine_display         # call from the script's own EXIT trap
start_wine_display() {
  wine_display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$wine_display_file" >/dev/null 2>&1 &
  wine_xvfb_pid=$!
  export WINEARCH=win32 WINEDEBUG=-all
  WINEPREFIX=$(cmake -L -N build-windows 2>/dev/null | sed -n 's/^MIRL_WINEPREFIX:PATH=//p')
  export WINEPREFIX
  for _ in $(seq 100); do [ -s "$wine_display_file" ] && break; sleep 0.1; done
  [ -s "$wine_display_file" ] || { echo "$1: the virtual display did not start" >&2; return 1; }
  export DISPLAY=":$(head -1 "$wine_display_file")"
  mkdir -p "$WINEPREFIX"
  wineserver -p </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1
}
stop_wine_display() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  [ -z "${wine_xvfb_pid:-}" ] || kill "$wine_xvfb_pid" 2>/dev/null || true
  [ -z "${wine_display_file:-}" ] || rm -f "$wine_display_file"
}
