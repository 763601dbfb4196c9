# Sourced by the scripts that need windows: start_desktop gives them a private X server and a private session bus.
# Each service writes where it can be reached to descriptor 3 once it accepts clients, and stops when the script ends.
services=()
trap 'kill "${services[@]}" 2>/dev/null || true' EXIT

start_service() {
    local pipe
    pipe=$(mktemp -u)
    mkfifo "$pipe"
    "$@" 3>"$pipe" &>/dev/null &
    services+=($!)
    address=
    read -r address <"$pipe" || true
    rm -f "$pipe"
    [[ -n $address ]] || { echo "${0##*/}: $1 did not start" >&2; exit 1; }
}

# Keys never repeat: a test presses a key and lets it go in two steps, and on a busy machine the second can come
# later than the repeat delay, so that a key held that long would count twice.
start_desktop() {
    start_service Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -r
    export DISPLAY=:$address
    start_service dbus-daemon --session --nofork --print-address=3
    export DBUS_SESSION_BUS_ADDRESS=$address
}
