// Labels and group boxes.
#include "StdCtrls.h"

#include "Forms.h"
#include "Scale.h"

#include <algorithm>

const TControlClass& TLabel::Class() {
    static const TControlClass cls(
        "TLabel", &TControl::Class(), MakeControl<TLabel>,
        {
            Member<&TLabel::Caption>("Caption"),
            Member<&TLabel::AutoSize>("AutoSize"),
            Member<&TLabel::WordWrap>("WordWrap"),
        },
        {}, TControlKind{.role = TAccessibleRole::Label, .sizedByText = true});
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

namespace {

// The density of CONTROL's form: the design's when it has none yet.
int DensityOf(TControl& control) {
    const TForm* form = control.Form();
    return form ? form->PixelsPerInch : kDesignDensity;
}

// FONT taken back from DPI to the density the window is laid out at.
TFont DesignFont(TFont font, int dpi) {
    font.Height = MulDivRound(font.Height, kDesignDensity, dpi);
    return font;
}

// The texts of LABEL whose widths are kept to scale: its caption, or the
// lines it breaks into at the design density.
std::vector<std::string> ScaledTexts(TLabel& label, int dpi) {
    if (!label.WordWrap) return {label.Caption};
    return BreakLines(label.Caption, DesignFont(label.Font, dpi),
                      MulDivRound(label.Width, kDesignDensity, dpi));
}

// The labels in CONTROL and in the controls inside it.
void CollectLabels(TControl& control, std::vector<TLabel*>& labels) {
    if (TLabel* label = ControlAs<TLabel>(&control)) labels.push_back(label);
    if (TWinControl* container = control.AsWinControl())
        for (TControl* child : container->Controls())
            CollectLabels(*child, labels);
}

bool SameFace(const TFont& a, const TFont& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Bold == b.Bold;
}

// The font of LABEL drawn at DPI, as DrawFont tells it.
TFont MeasureDrawFont(TLabel& self, int dpi) {
    std::vector<TLabel*> labels;
    if (TForm* form = self.Form())
        CollectLabels(*form, labels);
    else
        labels.push_back(&self);
    // Every text of every label in this face, with its width at 96 times
    // the scale (kept as width * dpi, to compare with width * 96).
    struct TText {
        std::string text;
        long scaledWidth;
    };
    std::vector<TText> texts;
    for (TLabel* label : labels) {
        if (!SameFace(label->Font, self.Font)) continue;
        const TFont design = DesignFont(label->Font, dpi);
        for (std::string& text : ScaledTexts(*label, dpi)) {
            const long width = static_cast<long>(TextWidth(design, text)) * dpi;
            texts.push_back({std::move(text), width});
        }
    }
    const int sign = self.Font.Height < 0 ? -1 : 1;
    const int smallest = std::max(1, DesignFont(self.Font, dpi).PixelSize());
    TFont font = self.Font;
    for (int size = self.Font.PixelSize(); size > smallest; --size) {
        font.Height = sign * size;
        bool fit = true;
        for (const TText& t : texts)
            fit =
                fit && static_cast<long>(TextWidth(font, t.text)) * kDesignDensity <= t.scaledWidth;
        if (fit) return font;
    }
    font.Height = sign * smallest;
    return font;
}

} // namespace

void TLabel::ForgetIfChanged() {
    const TMeasuredFor now{DensityOf(*this), Font.Name, Font.Height, Font.Bold,
                           Caption,          Width,     WordWrap};
    if (measuredFor_ == now) return;
    measuredFor_ = now;
    drawHeight_.reset();
    lines_.reset();
}

TFont TLabel::DrawFont() {
    const int dpi = DensityOf(*this);
    if (dpi == kDesignDensity || Font.Height == 0) return Font;
    ForgetIfChanged();
    if (!drawHeight_) drawHeight_ = MeasureDrawFont(*this, dpi).Height;
    TFont font = Font;
    font.Height = *drawHeight_;
    return font;
}

std::vector<std::string> TLabel::WrappedLines() {
    ForgetIfChanged();
    if (lines_) return *lines_;
    const int dpi = DensityOf(*this);
    const TFont font = DrawFont();
    if (dpi != kDesignDensity) {
        std::vector<std::string> lines =
            BreakLines(Caption, DesignFont(Font, dpi), MulDivRound(Width, kDesignDensity, dpi));
        bool fit = true;
        for (const std::string& line : lines)
            fit = fit && TextWidth(font, line) <= Width;
        if (fit) lines_ = std::move(lines);
    }
    if (!lines_) lines_ = BreakLines(Caption, font, Width);
    return *lines_;
}

std::unique_ptr<TNativeControl> TLabel::MakeNative(TNativeControl& parent) {
    return MakeNativeLabel(*this, parent);
}

const TControlClass& TGroupBox::Class() {
    static const TControlClass cls("TGroupBox", &TWinControl::Class(), MakeControl<TGroupBox>,
                                   {Member<&TGroupBox::Caption>("Caption")}, {},
                                   TControlKind{.role = TAccessibleRole::Panel});
    return cls;
}

REGISTER_CONTROL_CLASS(TGroupBox);

std::unique_ptr<TNativeControl> TGroupBox::MakeNative(TNativeControl& parent) {
    return MakeNativeGroupBox(*this, parent);
}
