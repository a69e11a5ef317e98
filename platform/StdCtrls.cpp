// Labels and group boxes.
#include "StdCtrls.h"

#include "Forms.h"
#include "Scale.h"

#include <algorithm>
#include <cstdint>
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
    ReadDescribedWidth();
    Width = width;
    Height = height;
    return true;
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

// The labels in CONTROL and in the controls inside it.
void CollectLabels(TControl& control, std::vector<TLabel*>& labels) {
    if (TLabel* label = ControlAs<TLabel>(&control)) labels.push_back(label);
    if (TWinControl* container = control.AsWinControl())
        for (TControl* child : container->Controls())
            CollectLabels(*child, labels);
}

// The labels of CONTROL's form (CONTROL alone when it has none).
std::vector<TLabel*> LabelsOfForm(TControl& control) {
    std::vector<TLabel*> labels;
    if (TForm* form = control.Form())
        CollectLabels(*form, labels);
    else if (TLabel* label = ControlAs<TLabel>(&control))
        labels.push_back(label);
    return labels;
}

// The labels of CONTROL's form in FONT's face, height and weight.
std::vector<TLabel*> LabelsInFace(TControl& control, const TFont& font) {
    std::vector<TLabel*> labels = LabelsOfForm(control);
    std::erase_if(labels, [&](const TLabel* label) {
        return label->Font.Name != font.Name || label->Font.Height != font.Height ||
               label->Font.Bold != font.Bold;
    });
    return labels;
}

// FONT, given at DPI, at its height at the design density.
TFont AtDesignHeight(TFont font, int dpi) {
    font.Height = MulDivRound(font.Height, kDesignDensity, dpi);
    return font;
}

// Whether FONT, given at DPI, is drawn at 96 in a face standing in for its own.
bool StandsInAt96(const TFont& font, int dpi) {
    return ShownFaceAt96(font, dpi).Name != font.Name;
}

// A text whose width at 96 is kept to scale.
struct TScaledText {
    std::string text;
    int widthAt96;
};
// A wrapped label's line, which is to fit the label's width.
struct TLineInPlace {
    std::string text;
    int width;
};
// A label's caption, which is to end its gap at 96 times the scale, less a
// pixel, before the control beside it: no wider than SPAN pixels less that
// gap, kept as span * 96 - gap * dpi to stay whole.
struct TTextBeside {
    std::string text;
    std::int64_t room;
};
// What the texts of a face are to keep to at a density.
struct TPlaces {
    std::vector<TScaledText> scaled;
    std::vector<TLineInPlace> lines;
    std::vector<TTextBeside> beside;
};

// LENGTH of CONTROL, whose PROPERTY it is, at the design density: as it was
// given there, or taken back from DPI.
int AtDesignDensity(const TControl& control, const char* property, int length, int dpi) {
    return control.GivenAtDesignDensity(property).value_or(
        MulDivRound(length, kDesignDensity, dpi));
}

// The control beside LABEL: the nearest one to its right, in its parent,
// level with some of it; nullptr if none is.
const TControl* ControlBeside(const TLabel& label) {
    const TWinControl* parent = label.Parent();
    if (!parent) return nullptr;
    const TControl* beside = nullptr;
    for (const TControl* other : parent->Controls())
        if (other != &label && other->Left > label.Left && other->Top < label.Top + label.Height &&
            label.Top < other->Top + other->Height && (!beside || other->Left < beside->Left))
            beside = other;
    return beside;
}

// The width of LABEL's TEXT at 96, in DESIGN (DesignFont of its Font).
int WidthAt96(TLabel& label, const std::string& text, const TFont& design, bool standsIn) {
    if (standsIn && label.FitsText() && text == label.Caption)
        if (const std::optional<int> described = label.DescribedTextWidth()) return *described;
    return TextWidth(design, text);
}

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

// A wrapped LABEL's lines as they break at the design density, in DESIGN
// (DesignFont of its Font).
std::vector<std::string> LinesAt96(TLabel& label, int dpi, const TFont& design) {
    return BreakLines(label.Caption, design, MulDivRound(label.Width, kDesignDensity, dpi));
}

// What the texts of LABEL keep to at DPI: its caption, or its lines as they
// break at the design density. DESIGN is DesignFont of its Font; STANDSIN
// whether that face stands in for the described one.
void AddPlaces(TLabel& label, int dpi, const TFont& design, bool standsIn, TPlaces& places) {
    if (label.WordWrap) {
        for (std::string& line : LinesAt96(label, dpi, design)) {
            const int width = WidthAt96(label, line, design, standsIn);
            places.lines.push_back({line, label.Width});
            places.scaled.push_back({std::move(line), width});
        }
        return;
    }
    const int width = WidthAt96(label, label.Caption, design, standsIn);
    places.scaled.push_back({label.Caption, width});
    if (!label.FitsText()) return;
    if (const TControl* beside = ControlBeside(label)) {
        // In 64 bits: lengths may be anywhere in an int.
        const std::int64_t gapAt96 =
            std::int64_t{AtDesignDensity(*beside, "Left", beside->Left, dpi)} -
            AtDesignDensity(label, "Left", label.Left, dpi) - width;
        const std::int64_t span = std::int64_t{beside->Left} - label.Left;
        if (gapAt96 >= 0)
            places.beside.push_back({label.Caption, (span + 1) * kDesignDensity - gapAt96 * dpi});
    }
}

// Whether the texts of PLACES in SHOWN keep to their places at DPI.
bool KeepsToPlaces(const TFont& shown, const TPlaces& places, int dpi) {
    // Widths are whole pixels: 1.05 times the scaled width, rounded up.
    for (const TScaledText& t : places.scaled)
        if (static_cast<std::int64_t>(TextWidth(shown, t.text) - 1) * kDesignDensity * 100 >=
            static_cast<std::int64_t>(t.widthAt96) * dpi * 105)
            return false;
    for (const TLineInPlace& line : places.lines)
        if (TextWidth(shown, line.text) > line.width) return false;
    for (const TTextBeside& t : places.beside)
        if (static_cast<std::int64_t>(TextWidth(shown, t.text)) * kDesignDensity > t.room)
            return false;
    return true;
}

// FONT at DPI: the largest whole height, from its scaled one down, at which
// the texts keep to PLACES, in the face shown at that height.
TFont FittingFont(const TFont& described, const TPlaces& places, int dpi) {
    const int sign = described.Height < 0 ? -1 : 1;
    const int smallest = std::max(1, MulDivRound(described.PixelSize(), kDesignDensity, dpi));
    TFont font = described;
    for (int size = described.PixelSize(); size > smallest; --size) {
        font.Height = sign * size;
        const TFont shown = ShownFace(font);
        if (KeepsToPlaces(shown, places, dpi)) return shown;
    }
    font.Height = sign * smallest;
    return ShownFace(font);
}

// The font of LABEL drawn at DPI, as DrawFont tells it.
TFont MeasureDrawFont(TLabel& self, int dpi) {
    // The labels of the face share the font at 96.
    const TFont design = DesignFont(self, self.Font, dpi);
    const bool standsIn = StandsInAt96(self.Font, dpi);
    TPlaces places;
    for (TLabel* label : LabelsInFace(self, self.Font))
        AddPlaces(*label, dpi, design, standsIn, places);
    return FittingFont(self.Font, places, dpi);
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

TFont ShownFaceAt96(TFont font, int dpi) {
    return ShownFace(AtDesignHeight(font, dpi));
}

TFont DesignFont(TControl& control, TFont font, int dpi) {
    font = AtDesignHeight(font, dpi);
    const TFont shown = ShownFace(font);
    if (shown.Name == font.Name) return shown;
    // The labels that say how wide the face is, with their widths.
    std::vector<std::pair<TLabel*, int>> described;
    for (TLabel* label : LabelsOfForm(control)) {
        if (label->Font.Name != font.Name || !label->FitsText() ||
            AtDesignHeight(label->Font, dpi).Height != font.Height)
            continue;
        if (const std::optional<int> width = label->DescribedTextWidth())
            described.emplace_back(label, *width);
    }
    TFont standIn = shown;
    for (int size = font.PixelSize(); size > 1 && !described.empty(); --size) {
        standIn.Height = font.Height < 0 ? -size : size;
        const bool asWide = std::all_of(described.begin(), described.end(), [&](const auto& d) {
            TFont labelFont = standIn;
            labelFont.Bold = d.first->Font.Bold;
            return TextWidth(labelFont, d.first->Caption) <= d.second;
        });
        if (asWide) return standIn;
    }
    return shown;
}

TFont DrawFontOf(TControl& control, const std::string& caption) {
    const int dpi = DensityOf(control);
    if (control.Font.Height == 0) return ShownFace(control.Font);
    if (dpi == kDesignDensity) return DesignFont(control, control.Font, dpi);
    TFont font = control.Font;
    const std::vector<TLabel*> labels = LabelsInFace(control, font);
    TFont drawn;
    if (labels.empty()) {
        TPlaces places;
        places.scaled.push_back({caption, TextWidth(DesignFont(control, font, dpi), caption)});
        drawn = FittingFont(font, places, dpi);
    } else {
        drawn = labels.front()->DrawFont();
    }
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
    if (Font.Height == 0) return ShownFace(Font);
    if (dpi == kDesignDensity) return DesignFont(*this, Font, dpi);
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
        std::vector<std::string> lines = LinesAt96(*this, dpi, DesignFont(*this, Font, dpi));
        bool fit = true;
        for (const std::string& line : lines)
            fit = fit && TextWidth(font, line) <= Width;
        if (fit) lines_ = std::move(lines);
    }
    if (!lines_) lines_ = BreakLines(Caption, font, Width);
    return *lines_;
}

void TLabel::ReadDescribedWidth() {
    if (describedRead_) return;
    // Not laid out yet: what it was given is not known to be final.
    if (!Form() || !GivenAtDesignDensity("Left")) return;
    describedRead_ = true;
    if (const std::optional<int> width = GivenAtDesignDensity("Width"))
        described_ = TDescribed{Caption, *width};
}

std::optional<int> TLabel::DescribedTextWidth() {
    ReadDescribedWidth();
    if (!FitsText() || !described_ || described_->caption != Caption) return std::nullopt;
    return described_->width;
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
