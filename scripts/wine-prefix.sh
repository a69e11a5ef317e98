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
