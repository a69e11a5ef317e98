// A window with the tests' meter kind (tests/platform/TestMeter.h) beside a
// label, at 7 of 10, for the screen-reader tests to read; closing the
// window ends it. Usage: meter_window
#include "Forms.h"
#include "StdCtrls.h"
#include "TestMeter.h"

#include <cstdio>
#include <exception>

namespace {

const char* const kDescription = R"(object MeterForm: TMeterForm
  Left = 100
  Top = 100
  ClientWidth = 220
  ClientHeight = 60
  Caption = ' Meter'
  Font.Height = -11
  object LevelLabel: TLabel
    Left = 8
    Top = 8
    Caption = 'Level:'
  end
  object Level: TTestMeter
    Left = 8
    Top = 28
    Width = 200
    Height = 17
    Position = 7
    Maximum = 10
    Caption = 'Level'
  end
end
)";

class TMeterForm : public TForm {
    FORM_CLASS(TMeterForm)

public:
    explicit TMeterForm(TComponent* owner) : TForm(owner) { LoadFromDescription(kDescription); }
};

} // namespace

int main() {
    try {
        TApplication application;
        Application->Initialize();
        Application->Title = "Nimbrel meter";
        TMeterForm* form = nullptr;
        Application->CreateForm(form);
        Application->Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "meter_window: %s\n", e.what());
        return 1;
    }
    return 0;
}
