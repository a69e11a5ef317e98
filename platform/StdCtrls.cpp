// Labels and group boxes.
#include "StdCtrls.h"

#include "Forms.h"
#include "Scale.h"

const TControlClass& TLabel::Class() {
    static const TControlClass cls("TLabel", &TControl::Class(), MakeControl<TLabel>,
                                   {
                                       Member<&TLabel::Caption>("Caption"),
                                       Member<&TLabel::AutoSize>("AutoSize"),
                                       Member<&TLabel::WordWrap>("WordWrap"),
                                   });
    return cls;
}

REGISTER_CONTROL_CLASS(TLabel);

bool TLabel::TextMeasured(int width, int height) {
    if (!FitsText()) return false;
    Width = width;
    Height = height;
    return true;
}

namespace {

// TEXT broken at spaces into lines no wider than WIDTH in FONT.
std::vector<std::string> BreakLines(const std::string& text, const TFont& font, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::size_t end = space == std::string::npos ? text.size() : space;
        const std::string word = text.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(font, longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        if (space == std::string::npos) break;
        at = space + 1;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::string> TLabel::WrappedLines() {
    const TForm* form = Form();
    const int dpi = form ? form->PixelsPerInch : kDesignDensity;
    if (dpi != kDesignDensity) {
        TFont design = Font;
        design.Height = MulDivRound(Font.Height, kDesignDensity, dpi);
        std::vector<std::string> lines =
            BreakLines(Caption, design, MulDivRound(Width, kDesignDensity, dpi));
        bool fit = true;
        for (const std::string& line : lines)
            fit = fit && TextWidth(Font, line) <= Width;
        if (fit) return lines;
    }
    return BreakLines(Caption, Font, Width);
}

std::unique_ptr<TNativeControl> TLabel::MakeNative(TNativeControl& parent) {
    return MakeNativeLabel(*this, parent);
}

const TControlClass& TGroupBox::Class() {
    static const TControlClass cls("TGroupBox", &TWinControl::Class(), MakeControl<TGroupBox>,
                                   {Member<&TGroupBox::Caption>("Caption")});
    return cls;
}

REGISTER_CONTROL_CLASS(TGroupBox);

std::unique_ptr<TNativeControl> TGroupBox::MakeNative(TNativeControl& parent) {
    return MakeNativeGroupBox(*this, parent);
}
