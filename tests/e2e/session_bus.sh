# shellcheck shell=bash
# in_private_session SCRIPT [ARGUMENT...]: runs the end-to-end SCRIPT again,
# with its arguments, in a private D-Bus session of its own whose settings
# folders are new and private too (the settings daemon that xfsettingsd
# starts, xfconfd, keeps its files there), and exits with its status. The
# bus's, xfsettingsd's and xfconfd's own notes are not the test's. In that
# second run it returns at once. Source this file.
in_private_session() {
    [ -z "${NIMBREL_PRIVATE_SESSION:-}" ] || return 0
    local settings status=0
    settings=$(mktemp -d)
    NIMBREL_PRIVATE_SESSION=1 XDG_CONFIG_HOME="$settings/config" XDG_CACHE_HOME="$settings/cache" \
        XDG_DATA_HOME="$settings/data" timeout 90 dbus-run-session -- bash "$@" \
        2> >(grep -v -e '^dbus-daemon\[' -e xfconfd -e xfsettingsd -e 'session manager' \
            -e 'SpiRegistry daemon' -e '^$' >&2) ||
        status=$?
    # xfconfd may still be writing its files as the bus ends.
    for _ in 1 2 3 4 5; do rm -rf "$settings" 2>/dev/null && break; sleep 0.2; done
    exit "$status"
}
