// Labels and group boxes.
#include "StdCtrls.h"

#include "Forms.h"
#include "Scale.h"

#include <algorithm>
#include <utility>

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

TFont DesignFont(TFont font, int dpi) {
    font.Height = MulDivRound(font.Height, kDesignDensity, dpi);
    return ShownFace(font);
}

namespace {

// The outline faces made to match raster ones, by the raster face's name.
constexpr struct {
    const char* raster;
    const char* outline;
} kOutlineFaces[] = {
    {"MS Sans Serif", "Microsoft Sans Serif"},
};

// The density of CONTROL's form: the design's when it has none yet.
int DensityOf(TControl& control) {
    const TForm* form = control.Form();
    return form ? form->PixelsPerInch : kDesignDensity;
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

// The labels of CONTROL's form (CONTROL alone when it has none) in FONT's
// face.
std::vector<TLabel*> LabelsInFace(TControl& control, const TFont& font) {
    std::vector<TLabel*> labels;
    if (TForm* form = control.Form())
        CollectLabels(*form, labels);
    else if (TLabel* label = ControlAs<TLabel>(&control))
        labels.push_back(label);
    std::erase_if(labels, [&](const TLabel* label) {
        return label->Font.Name != font.Name || label->Font.Height != font.Height ||
               label->Font.Bold != font.Bold;
    });
    return labels;
}

// A text with its width at 96 times the scale (kept as width * dpi, to
// compare with width * 96).
struct TScaledText {
    std::string text;
    long scaledWidth;
};

TScaledText ScaledText(std::string text, const TFont& font, int dpi) {
    const long width = static_cast<long>(TextWidth(DesignFont(font, dpi), text)) * dpi;
    return {std::move(text), width};
}

// FONT at DPI: the largest whole height, from its scaled one down, at which
// no text of TEXTS is wider than at 96 times the scale, in the face shown at
// that height.
TFont FittingFont(const TFont& described, const std::vector<TScaledText>& texts, int dpi) {
    const int sign = described.Height < 0 ? -1 : 1;
    const int smallest = std::max(1, MulDivRound(described.PixelSize(), kDesignDensity, dpi));
    TFont font = described;
    for (int size = described.PixelSize(); size > smallest; --size) {
        font.Height = sign * size;
        const TFont shown = ShownFace(font);
        bool fit = true;
        // Widths are whole pixels: the scaled width rounded up.
        for (const TScaledText& t : texts)
            fit = fit &&
                  static_cast<long>(TextWidth(shown, t.text) - 1) * kDesignDensity < t.scaledWidth;
        if (fit) return shown;
    }
    font.Height = sign * smallest;
    return ShownFace(font);
}

// The font of LABEL drawn at DPI, as DrawFont tells it.
TFont MeasureDrawFont(TLabel& self, int dpi) {
    std::vector<TScaledText> texts;
    for (TLabel* label : LabelsInFace(self, self.Font))
        for (std::string& text : ScaledTexts(*label, dpi))
            texts.push_back(ScaledText(std::move(text), label->Font, dpi));
    return FittingFont(self.Font, texts, dpi);
}

} // namespace

TFont ShownFace(TFont font) {
    if (FaceHasHeight(font)) return font;
    for (const auto& face : kOutlineFaces)
        if (font.Name == face.raster) {
            font.Name = face.outline;
            break;
        }
    return font;
}

TFont DrawFontOf(TControl& control, const std::string& caption) {
    const int dpi = DensityOf(control);
    if (dpi == kDesignDensity || control.Font.Height == 0) return ShownFace(control.Font);
    TFont font = control.Font;
    const std::vector<TLabel*> labels = LabelsInFace(control, font);
    const TFont drawn = labels.empty() ? FittingFont(font, {ScaledText(caption, font, dpi)}, dpi)
                                       : labels.front()->DrawFont();
    font.Name = drawn.Name;
    font.Height = drawn.Height;
    return font;
}

void TLabel::ForgetIfChanged() {
    const TMeasuredFor now{DensityOf(*this), Font.Name, Font.Height, Font.Bold,
                           Caption,          Width,     WordWrap};
    if (measuredFor_ == now) return;
    measuredFor_ = now;
    drawFont_.reset();
    lines_.reset();
}

TFont TLabel::DrawFont() {
    const int dpi = DensityOf(*this);
    if (dpi == kDesignDensity || Font.Height == 0) return ShownFace(Font);
    ForgetIfChanged();
    if (!drawFont_) {
        const TFont drawn = MeasureDrawFont(*this, dpi);
        drawFont_ = std::make_pair(drawn.Name, drawn.Height);
    }
    TFont font = Font;
    font.Name = drawFont_->first;
    font.Height = drawFont_->second;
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
