# shellcheck shell=bash
# start_xvfb: starts a private Xvfb on a display it picks itself and exports
# DISPLAY. stop_xvfb: stops it. Source this file. NIMBREL_XVFB_SCREEN sets
# the screen's size (1024x768x24), NIMBREL_XVFB_ARGS adds arguments.
start_xvfb() {
    local fifo dir extra n=
    read -r -a extra <<<"${NIMBREL_XVFB_ARGS:-}"
    dir=$(mktemp -d)
    fifo="$dir/displayfd"
    mkfifo "$fifo"
    # -displayfd: the server chooses a free display and writes its number.
    # -noreset: it does not reset when its last client leaves, which would
    # refuse a test that connects in that moment ("Can't open display").
    Xvfb -displayfd 3 -noreset -screen 0 "${NIMBREL_XVFB_SCREEN:-1024x768x24}" -nolisten tcp "${extra[@]}" 3>"$fifo" >/dev/null 2>&1 &
    NIMBREL_XVFB_PID=$!
    read -r -t 20 n <"$fifo" || true
    rm -rf "$dir"
    if [ -z "$n" ] || ! kill -0 "$NIMBREL_XVFB_PID" 2>/dev/null; then
        echo "Could not start Xvfb" >&2
        kill "$NIMBREL_XVFB_PID" 2>/dev/null || true
        NIMBREL_XVFB_PID=
        return 1
    fi
    export DISPLAY=":$n"
}

stop_xvfb() {
    if [ -n "${NIMBREL_XVFB_PID:-}" ]; then
        kill "$NIMBREL_XVFB_PID" 2>/dev/null || true
        wait "$NIMBREL_XVFB_PID" 2>/dev/null || true
        NIMBREL_XVFB_PID=
    fi
}
