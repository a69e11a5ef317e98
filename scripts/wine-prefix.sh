# prepare_wine_prefix: sets up the Wine prefix in WINEPREFIX for the Windows
# program's tests: Wine's first start, and the raster "MS Sans Serif" that
# Windows has (Wine's own sserife.fon, from fonts-wine), which the window is
# laid out for; without it Wine substitutes a wider TrueType font. Source
# this file.
prepare_wine_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] || env -u DISPLAY timeout 300 wineboot -i >/dev/null 2>&1 </dev/null || true
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    if [ -d "$fonts" ] && [ ! -f "$fonts/sserife.fon" ]; then
        cp /usr/share/wine/fonts/sserife.fon "$fonts/"
    fi
}
