// The screen's density and the window's scale. A window description lays
// its form out in pixels at 96 per inch; on a screen of another density
// every position, size and font height of it is multiplied by density / 96
// when the form is created (TControl::ChangeScale), and made again from the
// same described lengths at each change of density, never from the lengths
// at the density before.
#pragma once

#include <cstddef>
#include <optional>

// The density that a description is laid out at.
constexpr int kDesignDensity = 96;

// A * B / C rounded to the nearest integer, halves away from zero, as the
// Windows MulDiv rounds; none when C is 0 or the result does not fit an int.
std::optional<int> MulDivChecked(int a, int b, int c);
// The same, -1 when there is none, as MulDiv answers: for the backends'
// own small lengths, which always fit.
int MulDivRound(int a, int b, int c);

// A density as the screen reports it, if it is a sane one: 48 ... 480 dots
// per inch; any other is taken as 96.
int SaneDensity(int dpi);
// The density that the X resource Xft.dpi gives (a number, a fraction
// rounded, blanks around it allowed): 96 when absent, not a number, or
// outside 48 ... 480.
int DensityFromResource(const char* value);
// The density that the desktop's XSETTINGS give (the bytes of the settings
// manager's _XSETTINGS_SETTINGS property): its Xft/DPI, in 1024ths of a dot
// per inch, rounded; none where the settings lack it, give the default (-1)
// or are malformed. Where it is given it is the desktop's density, as GTK
// takes it; else the Xft.dpi resource's (DensityFromResource).
std::optional<int> DensityFromSettings(const unsigned char* data, std::size_t size);
