#!/usr/bin/env bash
# End to end: type an address into each panel with real key events, Enter to
# the result, copy it and read it from the clipboard; then make an error and
# deal with its box.
source "$(dirname "$0")/lib.sh"
# The desktop's opener is a stand-in that records what it was asked to open.
opener=$(mktemp -d)
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened"\n' "$opener" >"$opener/xdg-open"
chmod +x "$opener/xdg-open"
export PATH="$opener:$PATH"
start_program

# Ip To Decimal: the first octet's text is selected at start, so typing
# replaces it; Enter moves on and selects the next.
type_text 192; keys Return
type_text 168; keys Return
type_text 1; keys Return
type_text 1; keys Return
clear_clipboard
keys ctrl+c
expect_eq "the decimal of 192.168.1.1 is copied from the result" "$(clipboard)" 3232235777

# Decimal To Ip: Tab goes on from the result to the decimal field.
keys Tab
type_text 3232235777; keys KP_Enter
clear_clipboard
keys ctrl+c
expect_eq "the dotted quad of 3232235777 is copied from the result" "$(clipboard)" 192.168.1.1

# An error: empty the first octet, then edit the second.
keys Return Tab BackSpace Tab
type_text 5
BOX=$(timeout 10 xdotool search --sync --onlyvisible --name '^Nimbrel$' | head -1 || true)
expect_eq "an error box titled Nimbrel opens" "$([ -n "$BOX" ] && echo open)" open
[ -z "$BOX" ] || xdotool windowfocus --sync "$BOX"
settle
clear_clipboard
keys ctrl+c
expect_eq "the box copies its text" "$(clipboard)" "---------------------------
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
# The focus is back in the second octet (it holds 5): fill the first and
# convert again.
keys shift+Tab
type_text 10; keys Return Return Return Return
clear_clipboard
keys ctrl+c
expect_eq "converting goes on after the error" "$(clipboard)" 168100097

# From the result, Enter returns to the first octet; 300 there is pulled back
# to 255 when Enter leaves it.
keys Return
type_text 300; keys Return Return Return Return
clear_clipboard
keys ctrl+c
expect_eq "an octet above 255 becomes 255 on leaving" "$(clipboard)" 4278518017

# The spin buttons: two clicks on the fourth octet's up button (the box is at
# 152,32 in the window, 41 wide, its buttons the right 15 pixels). The box
# takes the focus; Enter goes on to the result.
xdotool mousemove --window "$MAIN_WINDOW" 186 37 click 1
settle
xdotool click 1
settle
keys Return
clear_clipboard
keys ctrl+c
expect_eq "the up button steps the octet" "$(clipboard)" 4278518019

# The web link (at 66,60 in the About panel, which is at 0,106).
xdotool mousemove --window "$MAIN_WINDOW" 76 172 click 1
for _ in $(seq 1 100); do [ -s "$opener/opened" ] && break; sleep 0.1; done
expect_eq "a click on the web link opens its address" "$(cat "$opener/opened" 2>/dev/null)" \
    https://nimbrel.example.org/
rm -rf "$opener"

finish
