// Colours and fonts as the window description names them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// 0x00BBGGRR for a plain colour; system colours have the top bit set.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clBtnHighlight = 0x80000014;
constexpr TColor clHighlight = 0x8000000D;
constexpr TColor clHighlightText = 0x8000000E;

struct TRGB {
    std::uint8_t r, g, b;
};

// The red, green and blue of a colour, system colours included.
TRGB ColorToRGB(TColor color);
// The colour of an identifier such as "clGreen", if it names one.
std::optional<TColor> ColorFromIdent(const std::string& ident);

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11; // negative: character height in pixels
    TColor Color = clWindowText;
    bool Bold = false;
    bool Underline = false;

    int PixelSize() const { return Height < 0 ? -Height : Height; }
};

// How wide TEXT is, in pixels, drawn in FONT as this platform draws it.
int TextWidth(const TFont& font, const std::string& text);
// Whether this platform draws FONT's face at FONT's height: false for a
// raster face that has no size of that height (the system would draw the
// nearest size it has).
bool FaceHasHeight(const TFont& font);

// A rectangle: its left-top corner and its size.
struct TRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TRect&) const = default;
};
