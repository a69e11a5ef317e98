/*
 * Turns colour identifiers into colour values, and colour values into red, green and blue. System
 * colours get fixed values here and are not asked of the desktop.
 */
#include "Graphics.h"

#include <array>
#include <utility>

TRGB ColorToRGB(TColor color) {
    switch (color) {
    case clWindowText:
        return {0, 0, 0};
    case clWindow:
        return {255, 255, 255};
    case clBtnFace:
        return {240, 240, 240};
    case clBtnShadow:
        return {160, 160, 160};
    case clBtnHighlight:
        return {255, 255, 255};
    case clHighlight:
        return {0, 120, 215};
    case clHighlightText:
        return {255, 255, 255};
    default:
        // A plain colour has red in its lowest byte: clMaroon, 0x000080, gives 128, 0, 0, and
        // clNavy, 0x800000, gives 0, 0, 128.
        return {static_cast<std::uint8_t>(color & 0xFF),
                static_cast<std::uint8_t>(color >> 8 & 0xFF),
                static_cast<std::uint8_t>(color >> 16 & 0xFF)};
    }
}

std::optional<TColor> ColorFromIdent(const std::string& ident) {
    static const std::array<std::pair<const char*, TColor>, 21> names{{
        {"clBlack", clBlack},
        {"clMaroon", clMaroon},
        {"clGreen", clGreen},
        {"clOlive", clOlive},
        {"clNavy", clNavy},
        {"clPurple", clPurple},
        {"clTeal", clTeal},
        {"clGray", clGray},
        {"clSilver", clSilver},
        {"clRed", clRed},
        {"clLime", clLime},
        {"clYellow", clYellow},
        {"clBlue", clBlue},
        {"clWhite", clWhite},
        {"clWindowText", clWindowText},
        {"clWindow", clWindow},
        {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},
        {"clBtnHighlight", clBtnHighlight},
        {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText},
    }};
    // The match is exact, case included, so "clgreen" gives no colour; PropertyColor turns that
    // into a description error.
    for (const auto& [name, color] : names)
        if (ident == name) return color;
    return std::nullopt;
}
