#!/usr/bin/env bash
# End to end: type an address into each panel with real key events, Enter to
# the result, copy it and read it from the clipboard; then make an error and
# deal with its box; step, click the fields and the links. After each step
# the window must look as a full repaint draws it, and the widest texts must
# show whole. The clicks and the fields read go where the window's
# description puts the controls at the screen's density, as LAYOUT_POINTS
# prints them. Usage: converter.sh NIMBREL WINDOW_PIXELS LAYOUT_POINTS
source "$(dirname "$0")/lib.sh"
WINDOW_PIXELS=${2:?usage: $0 NIMBREL WINDOW_PIXELS LAYOUT_POINTS}
load_layout "${3:?usage: $0 NIMBREL WINDOW_PIXELS LAYOUT_POINTS}"
# The desktop's opener is a stand-in that records what it was asked to open.
opener=$(mktemp -d)
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened"\n' "$opener" >"$opener/xdg-open"
chmod +x "$opener/xdg-open"
export PATH="$opener:$PATH"
start_program
rect_of Form1
expect_eq "the window is 361 x 202 at the screen's density ($DPI dpi): ${RW}x${RH}" \
    "$(window_size "$MAIN_WINDOW")" "${RW}x${RH}"
if [ -z "${NIMBREL_LAUNCHER:-}" ]; then
    # The window manager and the task bar pick the icon's size they show.
    expect_eq "the window's icon comes in its six sizes" \
        "$(xprop -id "$MAIN_WINDOW" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | paste -sd ' ')" \
        "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128)"
fi
same_after_repaint "at start"

# Ip To Decimal: the first octet's text is selected at start, so typing
# replaces it; Enter moves on and selects the next.
type_text 192; keys Return
type_text 168; keys Return
same_after_repaint "after typing into the first two octets"
type_text 1; keys Return
type_text 1; keys Return
expect_copied "the decimal of 192.168.1.1 is copied from the result" 3232235777
same_after_repaint "with the result selected"

# Decimal To Ip: Tab goes on from the result to the decimal field.
keys Tab
type_text 3232235777; keys KP_Enter
expect_copied "the dotted quad of 3232235777 is copied from the result" 192.168.1.1
same_after_repaint "after typing into the decimal field"

# An error: empty the first octet, then edit the second.
keys Return Tab BackSpace Tab
type_text 5
BOX=$(find_window '^Nimbrel$' 10)
expect_eq "an error box titled Nimbrel opens" "$([ -n "$BOX" ] && echo open)" open
[ -z "$BOX" ] || xdotool windowfocus --sync "$BOX"
settle
if [ -z "${NIMBREL_LAUNCHER:-}" ] && [ -n "$BOX" ]; then
    # Margins of 12 around the 32-pixel icon and the 23-pixel button.
    expect_eq "the error box is at the screen's density" "$(window_size "$BOX" | cut -dx -f2)" \
        $(($(scaled 12) * 3 + $(scaled 32) + $(scaled 23)))
fi
expect_copied "the box copies its text" "---------------------------
Nimbrel
---------------------------
'' is not a valid integer value.
---------------------------
OK
---------------------------"
keys Return
for _ in $(seq 1 50); do
    [ "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" -eq 0 ] && break
    sleep 0.1
done
expect_eq "Enter dismisses the box" "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" 0
expect_eq "the program goes on" "$(kill -0 "$PROGRAM_PID" 2>/dev/null && echo running)" running

xdotool windowfocus --sync "$MAIN_WINDOW"
settle
same_after_repaint "after the error box closed"
# The focus is back in the second octet (it holds 5): fill the first and
# convert again.
keys shift+Tab
type_text 10; keys Return Return Return Return
expect_copied "converting goes on after the error" 168100097

# From the result, Enter returns to the first octet; 300 there is pulled back
# to 255 when Enter leaves it.
keys Return
type_text 300; keys Return Return Return Return
expect_copied "an octet above 255 becomes 255 on leaving" 4278518017
same_after_repaint "after the pull into range"

# The spin buttons: two clicks on the fourth octet's up button. The box
# takes the focus; Enter goes on to the result.
move_to ip4.up
xdotool click 1
settle
xdotool click 1
keys Return
expect_copied "the up button steps the octet" 4278518019
same_after_repaint "after stepping with the buttons"
# The arrow keys step the first octet (255: up stays, down goes to 254).
keys Return Up Up Down
same_after_repaint "after stepping with the arrow keys"

# The edit's menu, opened with a right click on the decimal field and
# closed with Escape.
move_to decimal
xdotool click 3
settle
keys Escape
same_after_repaint "after the edit's menu closed"

# The widest texts show whole: typed, with the caret after them, and the
# results, selected by Enter. The right click left the focus in the decimal
# field: Ctrl+A selects its text for the typing to replace. Tab goes on from
# there to the first octet and selects its text.
keys ctrl+a
type_text 4294967295
shows_whole "the decimal field with 4294967295" decimal
keys Return
shows_whole "the result with 255.255.255.255" ip
keys Return
type_text 9999999999
keys Return
shows_whole "the result with Invalid Decimal Ip adress" ip
keys Return Tab
type_text 888
shows_whole "the first octet with 888" ip1.text
keys Return
type_text 255; keys Return
type_text 255; keys Return
type_text 255; keys Return
shows_whole "the result with 4294967295" SpecialIp

# A click on a field focuses it, also when it comes soon after another
# click on it (a double click): click the first octet, Tab away, click it
# again, and replace its text.
move_to ip1.text
xdotool click 1 key Tab click 1
keys End BackSpace BackSpace BackSpace
type_text 7; keys Return
type_text 0; keys Return
type_text 0; keys Return
type_text 0; keys Return
expect_copied "the second click of a double click focuses the field" 117440512

# A spin button's step that raises the error box steps once: with the third
# octet empty, the second octet's up button steps it to 101 and the box
# opens; after it is dismissed nothing steps again.
keys Return Return
type_text 100; keys Return BackSpace
move_to ip2.up
xdotool click 1
BOX=$(find_window '^Nimbrel$' 10)
expect_eq "the step opens the error box" "$([ -n "$BOX" ] && echo open)" open
[ -z "$BOX" ] || xdotool windowfocus --sync "$BOX"
keys Return
for _ in $(seq 1 50); do
    [ "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" -eq 0 ] && break
    sleep 0.1
done
sleep 1 # a repeated step would come 0.5 s after the box closed
expect_eq "and no second box opens after it" "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" 0
xdotool windowfocus --sync "$MAIN_WINDOW"
settle
keys Return
type_text 0; keys Return Return
expect_copied "the button stepped once" 124059648

# Undo in the decimal field: a click puts the caret in it; 1 replaces all, and after Enter and back, 42 replaces it
# again. Ctrl+Z takes the last edit back and raises the change; a second
# Ctrl+Z brings it again.
move_to decimal
xdotool click 1
keys ctrl+a
type_text 1
keys Return Return
type_text 42
keys ctrl+z Return
expect_copied "Ctrl+Z undoes the last edit" 0.0.0.1
keys Return ctrl+z Return
expect_copied "a second Ctrl+Z redoes it" 0.0.0.42

# A whole address pasted into the third octet goes across the four; any
# other text is pasted into the third alone, in place of its selected
# text, cut to 3 characters. The focus stays in the third octet: two
# Enters land on the result, which is copied. Calibrated, on Linux and
# under Wine: with the row's paste taken out of the layer, the checks of
# the addresses pasted whole failed; with its undo taken out, the undo's;
# under Wine, with each change raised as the system's edit tells it (not
# once all four are set), the first address opened the error box.
put_clipboard() { # TEXT [SELECTION]: xclip holds TEXT, once it serves it
    printf '%s' "$1" | xclip -i -selection "${2:-clipboard}"
    for _ in $(seq 1 200); do
        [ "$(timeout 5 xclip -o -selection "${2:-clipboard}" 2>/dev/null)" != "$1" ] || return 0
        sleep 0.05
    done
}
# to_ip3: a click into the first octet, and Enter to the third, whose text
# Enter selects.
to_ip3() { move_to ip1.text; xdotool click 1; keys Return Return; }
# paste_error TEXT MESSAGE: Ctrl+V of TEXT into the third octet (0 typed
# into it first, so that the paste changes it) opens the error box with
# MESSAGE; Enter dismisses it.
paste_error() {
    to_ip3
    type_text 0
    keys ctrl+a
    put_clipboard "$1"
    keys ctrl+v
    BOX=$(find_window '^Nimbrel$' 10)
    expect_eq "pasting '$1' opens the error box" "$([ -n "$BOX" ] && echo open)" open
    [ -z "$BOX" ] || xdotool windowfocus --sync "$BOX"
    settle
    expect_copied "its message for '$1'" "$(printf -- '---------------------------\nNimbrel\n---------------------------\n%s\n---------------------------\nOK\n---------------------------' "$2")"
    keys Return
    for _ in $(seq 1 50); do
        [ "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" -eq 0 ] && break
        sleep 0.1
    done
    xdotool windowfocus --sync "$MAIN_WINDOW"
    settle
}
# Pasting does not depend on the density: at 96 dpi only.
if [ "$DPI" == 96 ]; then
    paste_error 1.2.3 "'1.2' is not a valid integer value."
    paste_error 1.2.3.4.5 "'1.2' is not a valid integer value."
    # The third octet holds "1.2", no number: a change raised before all four
    # are set would open the error box.
    to_ip3
    put_clipboard " 10.0.0.1 "
    keys shift+Insert Return Return
    expect_copied "Shift+Insert pastes ' 10.0.0.1 ' across the octets" 167772161
    to_ip3
    put_clipboard 192.168.1.1
    keys ctrl+v Return Return
    expect_copied "192.168.1.1 pasted into the third octet fills all four" 3232235777
    same_after_repaint "after pasting an address"
    # Enter back to the third octet: Ctrl+Z there brings back 10.0.0.1.
    keys Return Return Return ctrl+z Return Return
    expect_copied "Ctrl+Z takes back the pasted address in all four octets" 167772161
    # 256 in the third octet empties the result; leaving it pulls it to 255.
    to_ip3
    put_clipboard 256.1.1.1
    keys ctrl+v Return Return
    expect_copied "256.1.1.1 is pasted into the third octet alone, as 256" 167837441
    if [ -z "${NIMBREL_LAUNCHER:-}" ]; then
        # The middle button pastes the primary selection where it is pressed.
        put_clipboard 172.16.0.1 primary
        move_to ip3.text
        xdotool click 2
        keys Return Return
        expect_copied "the middle button pastes 172.16.0.1 across the octets" 2886729729
    fi
fi

# A press that raises the error box ends as the box opens. With the third
# octet empty, two quick clicks on the first octet's up button each raise
# the box, each closed at once; the button is drawn raised in the first
# frame after the box closes, and the first click after the second box
# acts at once: it focuses the decimal field, typing goes into it, and a
# click on a link opens its address once. Calibrated on both builds: with
# the press left to run on (no EndPress), the button was still drawn
# pressed after the box closed on Linux, and under Wine the up-down
# control kept the mouse, so the click on the decimal field, the typing
# and the link did nothing.
to_ip3_emptied() { move_to ip3.text; xdotool click 1; keys ctrl+a BackSpace; }
to_ip3_emptied
# The reference with the pointer over the button, as it is after the box
# (a button under the pointer may be drawn lit).
move_to ip1.up
settle
mkdir -p "$SHOTS"
"$WINDOW_PIXELS" still "$MAIN_WINDOW" "$SHOTS/press-raised.ppm" "$SETTLE"
rect_of ip1.up
buttons="${RW}x$((RH * 2))+${RX}+${RY}"
raised_after_box=
for click in 1 2; do
    move_to ip1.up
    xdotool click 1
    BOX=$(find_window '^Nimbrel$' 10)
    expect_eq "click $click on a spin button opens the error box" "$([ -n "$BOX" ] && echo open)" open
    [ -z "$BOX" ] || xdotool windowfocus "$BOX"
    keys Return
    for _ in $(seq 1 100); do
        [ "$(xdotool search --onlyvisible --name '^Nimbrel$' | wc -l)" -eq 0 ] && break
        sleep 0.02
    done
    if [ "$click" == 1 ]; then
        # The window as it first stands still (for 50 ms) after the box.
        "$WINDOW_PIXELS" still "$MAIN_WINDOW" "$SHOTS/press-after-box.ppm" 0.05
        raised_after_box=$("$WINDOW_PIXELS" differ "$SHOTS/press-raised.ppm" \
            "$SHOTS/press-after-box.ppm" "$buttons" || echo "?")
    fi
done
expect_eq "the spin button is drawn raised in the first frame after the box closed" \
    "$raised_after_box" 0
[ "$raised_after_box" != 0 ] || rm -f "$SHOTS/press-raised.ppm" "$SHOTS/press-after-box.ppm"
move_to decimal
xdotool click 1
keys ctrl+a
type_text 42
keys Return
expect_copied "after the boxes, the first click focuses the field and typing goes into it" 0.0.0.42
rm -f "$opener/opened"
move_to WEBLabel2 start
xdotool click 1
for _ in $(seq 1 100); do
    [ -s "$opener/opened" ] && break
    sleep 0.1
done
sleep 0.5
expect_eq "and a click on a link opens its address once" "$(cat "$opener/opened" 2>/dev/null)" \
    mailto:nimbrel@example.org
rm -f "$opener/opened"
xdotool windowfocus --sync "$MAIN_WINDOW"
settle

# The links, each clicked on its first letter: each click opens its
# address once.
opened_lines() { # N: waits for the record to have N lines
    for _ in $(seq 1 100); do
        [ "$(wc -l <"$opener/opened" 2>/dev/null || echo 0)" -ge "$1" ] && break
        sleep 0.1
    done
    sleep 0.5 # time for a second request that must not come
}
move_to WEBLabel1 start
xdotool click 1
opened_lines 1
expect_eq "a click on the web link opens its address once" "$(cat "$opener/opened" 2>/dev/null)" \
    https://nimbrel.example.org/
move_to WEBLabel2 start
xdotool click 1
opened_lines 2
expect_eq "a click on the mail link opens its address once" "$(cat "$opener/opened" 2>/dev/null)" \
    "https://nimbrel.example.org/
mailto:nimbrel@example.org"
# Every release after a press on a link opens it: a double click opens it
# twice and a triple click three times, on both builds (the system's second
# press of a double click is a press). Calibrated under Wine with the
# double-click press left to the system's label, which opened once and
# twice.
for clicks in 2 3; do
    rm -f "$opener/opened"
    move_to WEBLabel1 start
    xdotool click --repeat "$clicks" --delay 60 1
    opened_lines "$clicks"
    expect_eq "$clicks quick clicks on a link open its address $clicks times" \
        "$(grep -c . "$opener/opened" 2>/dev/null)" "$clicks"
    xdotool windowfocus --sync "$MAIN_WINDOW"
    settle
done
same_after_repaint "after a click on a link"
rm -rf "$opener"

# Copy as: each result's menu copies its address in each form, exactly (no
# line break after it), chosen by the arrow keys and Enter; the menu opens
# on a right click, and on the focused result with the Menu key and
# Shift+F10. Up from no highlighted entry goes to the last one, on both
# builds. Disabled entries copy nothing. Both results show 192.168.1.1.
# Calibrated on Linux: with a line break planted after each copied form,
# the 16 copy checks failed; with FLTK's Menu key left unmapped, the Menu
# key's check failed. (Under Wine the system opens the menu for the Menu
# key and Shift+F10 by itself, so those checks pass there without the
# layer's rule as well.)
# read_clipboard: COPIED holds the clipboard's text, every byte of it (a
# line break at its end too, which a command substitution would drop).
read_clipboard() {
    COPIED=$(timeout 5 xclip -o -selection clipboard 2>/dev/null; echo x) || true
    COPIED=${COPIED%x}
}
# expect_menu_copies WHAT EXPECTED OPEN KEY...: OPEN (a command) opens the
# menu, KEY... choose; the clipboard then holds EXPECTED exactly.
expect_menu_copies() {
    local what=$1 expected=$2 open=$3
    shift 3
    clear_clipboard
    $open
    settle
    keys "$@"
    for _ in $(seq 1 100); do
        read_clipboard
        [ "$COPIED" != "$expected" ] || break
        sleep 0.05
    done
    expect_eq "$what" "$COPIED" "$expected"
}
right_click() { move_to "$RESULT"; xdotool click 3; }
menu_key() { keys "$MENU_KEY"; }
xdotool windowfocus --sync "$MAIN_WINDOW"
move_to decimal
xdotool click 1
keys ctrl+a
type_text 3232235777
# The third octet is empty: it first.
for octet in ip3:1 ip1:192 ip2:168 ip4:1; do
    move_to "${octet%:*}.text"
    xdotool click 1
    keys ctrl+a
    type_text "${octet#*:}"
done
forms=(3232235777 192.168.1.1 C0A80101 0xC0A80101 11000000.10101000.00000001.00000001
    ::ffff:192.168.1.1 1.1.168.192.in-addr.arpa)
for RESULT in SpecialIp ip; do
    ups=()
    for i in 7 6 5 4 3 2 1; do
        ups+=(Up)
        expect_menu_copies "$RESULT's menu copies ${forms[$((i - 1))]}" "${forms[$((i - 1))]}" \
            right_click "${ups[@]}" Return
    done
done
# The Menu key and Shift+F10 on the focused result (the right click
# focused ip).
for MENU_KEY in Menu shift+F10; do
    expect_menu_copies "$MENU_KEY opens the focused result's menu" \
        1.1.168.192.in-addr.arpa menu_key Up Return
done
# The editing commands are still there: Select All, then Copy, by the
# keys (a read-only field: Select All is the last command before them).
expect_menu_copies "the editing commands are unchanged" 192.168.1.1 right_click \
    Up Up Up Up Up Up Up Up Return ctrl+c
same_after_repaint "after the Copy as menus"
# An address out of range: the entries copy nothing.
move_to decimal
xdotool click 1
keys ctrl+a
type_text 4294967296
RESULT=ip
expect_menu_copies "with Invalid Decimal Ip adress, nothing is copied" "" right_click Up Return
keys Escape

finish
