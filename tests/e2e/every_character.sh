#!/usr/bin/env bash
# Characters that the window's face lacks are drawn from a font that has
# them: full-width digits, as a Japanese input method types them, pasted
# into the decimal field (through the real clipboard, with Ctrl+V) open the
# error box, and both the field and the box show the digits as the fallback
# font (WenQuanYi Micro Hei) draws them, not the face's empty boxes. The
# field's caret, placed by the field's measuring, stands right after the
# last digit drawn; the box, sized by measuring its text, shows all of it.
# Read back from the window's pixels, glyph by glyph (glyph_match.py),
# against the fallback font's own drawing by Pango in a GTK 3 window
# (fallback_peer.py), at each density given (96 and 144 unless told), each
# on a private Xvfb with Xft.dpi set to it.
#
# Calibrated: the same checks pass on the GTK window's own entry and label
# holding the same texts (Pango's fallback); with the program's text driver
# left out (FLTK's own), the field and the box showed empty boxes and both
# failed; with its measuring left to FLTK (drawing kept), the caret stood
# among the digits and the box cut its text off.
#
# Usage: every_character.sh NIMBREL WINDOW_PIXELS LAYOUT_POINTS [DPI...]
set -euo pipefail
NIMBREL=${1:?usage: $0 NIMBREL WINDOW_PIXELS LAYOUT_POINTS [DPI...]}
WINDOW_PIXELS=${2:?}
LAYOUT_POINTS=${3:?}
shift 3
densities=("$@")
[ ${#densities[@]} -gt 0 ] || densities=(96 144)
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own Python, which has the GTK bindings.
PYTHON=/usr/bin/python3
source "$here/../../scripts/xvfb.sh"

DIGITS=３２３２２３５７７７
MESSAGE="'$DIGITS' is not a valid integer value."
unset DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
SHOTS="$(cd "$(dirname "$NIMBREL")/.." && pwd)/e2e-shots-every-character"
mkdir -p "$SHOTS"
failures=0
checks=0
program=''
peer=''
cleanup() {
    for pid in $program $peer; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# check WHAT MODE SHOT RECT REFERENCE RECT: glyph_match.py's check holds.
check() {
    local what=$1
    shift
    checks=$((checks + 1))
    if "$PYTHON" "$here/glyph_match.py" "$@" | sed 's/^/    /'; then
        echo "ok: $what"
    else
        fail "$what ($2, $4)"
    fi
}
# find_window TITLE-PATTERN: the first shown window whose title matches,
# waited for at most 10 s.
find_window() {
    local window
    for _ in $(seq 1 200); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -z "$window" ] || { echo "$window"; return 0; }
        sleep 0.05
    done
}
put_clipboard() {
    printf '%s' "$1" | xclip -i -selection clipboard
    for _ in $(seq 1 200); do
        [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" != "$1" ] || return 0
        sleep 0.05
    done
}
# inset X Y W H BY: the rectangle BY pixels in from each side, as WxH+X+Y.
inset() { echo "$(($3 - 2 * $5))x$(($4 - 2 * $5))+$(($1 + $5))+$(($2 + $5))"; }

for dpi in "${densities[@]}"; do
    echo "--- at $dpi dpi"
    scaled() { echo $((($1 * dpi + 48) / 96)); }
    # The fields' face: Liberation Sans, standing in for the 11-pixel face of
    # the description, one pixel in eleven smaller.
    face=$(scaled 11)
    size=$(((face * 10 + 5) / 11))
    line=$(scaled 1)
    NIMBREL_XVFB_ARGS="-dpi $dpi -noreset" \
        NIMBREL_XVFB_SCREEN="$((1024 * dpi / 96))x$((768 * dpi / 96))x24" start_xvfb
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    shots="$SHOTS/$dpi"
    mkdir -p "$shots"

    # The peer: the reference drawing and the calibration.
    "$PYTHON" "$here/fallback_peer.py" "$size" "$DIGITS" "$MESSAGE" >"$shots/peer.txt" &
    peer=$!
    for _ in $(seq 1 200); do
        grep -q '^drawn$' "$shots/peer.txt" && break
        sleep 0.05
    done
    peer_window=$(find_window '^fallback peer$')
    [ -n "$peer_window" ] || { fail "the GTK window did not appear"; stop_xvfb; continue; }
    # Focused, for its focused entry to draw its caret.
    xdotool windowfocus --sync "$peer_window"
    "$WINDOW_PIXELS" still "$peer_window" "$shots/peer.ppm" 0.3
    declare -A part=()
    while read -r name x y w h; do part[$name]="$x $y $w $h"; done < <(grep -v '^drawn$' "$shots/peer.txt")
    read -r x y w h <<<"${part[reference]}"
    reference=$(inset "$x" "$y" "$w" "$h" 0)
    read -r x y w h <<<"${part[field]}"
    check "the GTK entry draws the digits from the fallback font" slice \
        "$shots/peer.ppm" "$(inset "$x" "$y" "$w" "$h" 3)" "$shots/peer.ppm" "$reference"
    read -r x y w h <<<"${part[caret]}"
    check "the GTK entry's caret stands right after the last digit" caret \
        "$shots/peer.ppm" "$(inset "$x" "$y" "$w" "$h" 3)" "$shots/peer.ppm" "$reference" "$size"
    read -r x y w h <<<"${part[message]}"
    check "the GTK label draws the digits from the fallback font" contains \
        "$shots/peer.ppm" "$(inset "$x" "$y" "$w" "$h" 0)" "$shots/peer.ppm" "$reference"
    kill "$peer" 2>/dev/null || true
    wait "$peer" 2>/dev/null || true
    peer=

    # The program: the digits pasted into the decimal field.
    "$NIMBREL" </dev/null &
    program=$!
    main=$(find_window '^ Nimbrel$')
    [ -n "$main" ] || { fail "the window did not appear"; stop_xvfb; continue; }
    read -r _ x y w h < <("$LAYOUT_POINTS" "$dpi" | grep '^decimal ')
    field=$(inset "$x" "$y" "$w" "$h" $((2 * line)))
    read -r _ _ _ _ main_h < <("$LAYOUT_POINTS" "$dpi" | grep '^Form1 ')
    xdotool windowfocus --sync "$main" mousemove --window "$main" $((x + w / 2)) $((y + h / 2)) click 1
    put_clipboard "$DIGITS"
    xdotool key --delay 20 ctrl+a ctrl+v
    box=$(find_window '^Nimbrel$')
    [ -n "$box" ] || { fail "pasting the digits opened no error box"; stop_xvfb; continue; }
    # Below the window, so that the field shows whole.
    timeout 5 xdotool windowmove --sync "$box" 0 $((main_h + 40 * line)) || true
    "$WINDOW_PIXELS" still "$box" "$shots/box.ppm" 0.3
    "$WINDOW_PIXELS" still "$main" "$shots/field.ppm" 0.3
    check "the field draws the digits from the fallback font" slice \
        "$shots/field.ppm" "$field" "$shots/peer.ppm" "$reference"
    # The box's text, right of its icon and above its button (margins of
    # 12 around the 32-pixel icon and the 23-pixel button).
    read -r box_w box_h < <(xwininfo -id "$box" | sed -n 's/^ *\(Width\|Height\): *\([0-9]*\)$/\2/p' | paste -sd ' ')
    margin=$(scaled 12)
    left=$((margin + $(scaled 32) + margin / 2))
    text="$((box_w - left))x$((box_h - 2 * margin - $(scaled 23)))+$left+0"
    check "the error box draws the digits from the fallback font" contains \
        "$shots/box.ppm" "$text" "$shots/peer.ppm" "$reference"
    check "the error box shows its text whole, within its right margin" within \
        "$shots/box.ppm" "$text" "$((box_w - margin / 2))"

    # Back in the field, the caret after the last digit.
    xdotool windowfocus --sync "$box" key Return
    for _ in $(seq 1 100); do
        [ -n "$(xdotool search --onlyvisible --name '^Nimbrel$' 2>/dev/null)" ] || break
        sleep 0.05
    done
    xdotool windowfocus --sync "$main" key End
    "$WINDOW_PIXELS" still "$main" "$shots/caret.ppm" 0.3 "$shots/field.ppm" "$field"
    check "the field's caret stands right after the last digit drawn" caret \
        "$shots/caret.ppm" "$field" "$shots/peer.ppm" "$reference" "$size"
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    program=
    stop_xvfb
done
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
