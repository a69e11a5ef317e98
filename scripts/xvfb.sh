# start_xvfb: starts a private Xvfb on a free display and exports DISPLAY.
# stop_xvfb: stops it. Source this file.
start_xvfb() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        NIMBREL_XVFB_PID=$!
        local i
        for i in $(seq 1 100); do
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            kill -0 "$NIMBREL_XVFB_PID" 2>/dev/null || break
            sleep 0.05
        done
        kill "$NIMBREL_XVFB_PID" 2>/dev/null || true
    done
    echo "Could not start Xvfb" >&2
    return 1
}

stop_xvfb() {
    if [ -n "${NIMBREL_XVFB_PID:-}" ]; then
        kill "$NIMBREL_XVFB_PID" 2>/dev/null || true
        wait "$NIMBREL_XVFB_PID" 2>/dev/null || true
        NIMBREL_XVFB_PID=
    fi
}
