// Text that the face lacks, on FLTK: a label that fits full-width digits
// (which Liberation Sans lacks) is measured in the font that draws them, and
// drawn within what it is measured at.
#include "GuiTest.h"
#include "RecordingForm.h"

#include <FL/fl_draw.H>

#include <memory>

namespace {

constexpr char kDescription[] = R"(object F: TEventForm
  ClientWidth = 300
  ClientHeight = 60
  object digits: TLabel
    Left = 8
    Top = 8
    Caption = '３２３２２３５７７７'
  end
end
)";

using TDigitsForm = TEventForm<kDescription>;

class FallbackTextTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Application->CreateForm(form);
        ShowForm(form);
    }
    TDigitsForm* form = nullptr;
};

// Full-width digits are about as wide as the face is high: ten of them
// measure more than eight times its height (the face's empty boxes do not),
// and the ink, read back from the window up to its right side, ends within
// the label's measured width, less than one digit short of it. Calibrated
// at 96 dpi (a height of 11): with the text driver left out, the label
// measured 80 pixels (100 with it) and this failed; with its measuring left
// to FLTK, it measured 80 and the ink ran to 98.
TEST_F(FallbackTextTest, ALabelIsMeasuredAsItsDigitsAreDrawn) {
    auto& label = Control<TLabel>("digits");
    const int size = label.Font.PixelSize();
    EXPECT_GT(label.Width, 8 * size);
    auto* window = static_cast<Fl_Window*>(FltkWidget(*form));
    window->redraw();
    Pump();
    window->make_current();
    const int width = window->w() - label.FormLeft();
    const std::unique_ptr<uchar[]> pixels(
        fl_read_image(nullptr, label.FormLeft(), label.FormTop(), width, label.Height));
    const TRGB background = ColorToRGB(label.Color);
    int inked = 0;
    for (int y = 0; y < label.Height; ++y)
        for (int x = 0; x < width; ++x) {
            const uchar* p = &pixels[static_cast<std::size_t>((y * width + x) * 3)];
            if (p[0] != background.r || p[1] != background.g || p[2] != background.b)
                inked = std::max(inked, x + 1);
        }
    EXPECT_LE(inked, label.Width);
    EXPECT_GT(inked, label.Width - size);
}

} // namespace
