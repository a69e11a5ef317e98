# shellcheck shell=bash
# The Wine environment of the Windows program's tests and scripts. Source
# this file: it exports the project's own prefix, build/win32/wineprefix
# (whatever prefix the caller's environment named), 32-bit, with Wine's
# messages off unless WINEDEBUG asks for them, and without .NET or the HTML
# engine, so that Wine does not offer to install them. Its functions set the
# prefix up and start and end its Wine server.
NIMBREL_WINE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=$NIMBREL_WINE_ROOT/build/win32/wineprefix
export WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=mscoree,mshtml=

# prepare_wine_prefix: sets up the prefix for the Windows program's tests:
# Wine's first start, and the raster "MS Sans Serif" that Windows has (Wine's
# own sserife.fon, from fonts-wine), which the window is laid out for;
# without it Wine substitutes a wider TrueType font.
prepare_wine_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] || env -u DISPLAY timeout 300 wineboot -i >/dev/null 2>&1 </dev/null || true
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    if [ -d "$fonts" ] && [ ! -f "$fonts/sserife.fon" ]; then
        cp /usr/share/wine/fonts/sserife.fon "$fonts/"
    fi
}

# use_density_fonts DPI: the raster "MS Sans Serif" that Windows has on a
# screen of DPI dots per inch in the prefix's Fonts folder: sserife.fon at
# 96, the 120-dpi sseriff.fon on denser screens. For a copy of the prefix
# whose system density is set to DPI.
use_density_fonts() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    [ "$1" -gt 96 ] || return 0
    rm -f "$fonts/sserife.fon"
    cp /usr/share/wine/fonts/sseriff.fon "$fonts/"
}

# start_wine: a Wine server of its own for the prefix, on the display in
# DISPLAY (one left running from another display would serve this one
# badly), kept running (-p) until stop_wine; then one trivial program
# outside any pipe, so that the programs after it do not wait for Wine's
# set-up. The prefix is to be set up (prepare_wine_prefix).
start_wine() {
    stop_wine
    wineserver -p 2>/dev/null || true
    timeout 120 wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

# stop_wine: ends the prefix's Wine server and every program in it.
stop_wine() { timeout 20 wineserver -k 2>/dev/null || true; }
