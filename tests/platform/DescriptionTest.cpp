// The loader's errors for classes, properties and handlers it does not know.
#include "FormDescription.h"
#include "Forms.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "WebLabel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Broken {
    const char* text;
    int line;
    const char* says;
};

// A form with handlers of each kind, two of them alike, built from a
// description given by the test. Each handler notes its name when it runs.
class TTestForm : public TForm {
public:
    TTestForm(TComponent* owner, const std::string& description) : TForm(owner) {
        LoadFromDescription(description);
    }
    const char* ClassName() const override { return "TTestForm"; }
    std::optional<TEventHandler> FindHandler(const std::string& name) override {
        static const std::map<std::string, THandlerMethod<TTestForm>> handlers{
            {"Changed", &TTestForm::Changed},   {"OtherChanged", &TTestForm::OtherChanged},
            {"KeyDown", &TTestForm::KeyDown},   {"OtherKeyDown", &TTestForm::OtherKeyDown},
            {"KeyPress", &TTestForm::KeyPress},
        };
        return FindHandlerIn(handlers, this, name);
    }
    void Changed(TObject* sender) { Ran("Changed", sender); }
    void OtherChanged(TObject* sender) { Ran("OtherChanged", sender); }
    void KeyDown(TObject* sender, WORD&, TShiftState) { Ran("KeyDown", sender); }
    void OtherKeyDown(TObject* sender, WORD&, TShiftState) { Ran("OtherKeyDown", sender); }
    void KeyPress(TObject* sender, char&) { Ran("KeyPress", sender); }
    std::vector<std::string> ran;

private:
    void Ran(const char* handler, TObject* sender) {
        ran.push_back(std::string(handler) + " " + static_cast<TComponent*>(sender)->Name);
    }
};

class LoaderTest : public testing::Test {};

TEST_F(LoaderTest, RefusesWhatItDoesNotKnow) {
    const Broken cases[] = {
        {"object F: TForm1\nend", 1, "of class 'TForm1', not TTestForm"},
        {"object F: TTestForm\n  object a: TButton\n  end\nend", 2, "unknown class 'TButton'"},
        {"object F: TTestForm\n  object a: TEdit\n    Colour = clRed\n  end\nend", 3,
         "unknown property 'Colour' of TEdit"},
        {"object F: TTestForm\n  object a: TEdit\n    OnChange = Missing\n  end\nend", 3,
         "no handler 'Missing' in TTestForm"},
        {"object F: TTestForm\n  object a: TEdit\n    OnChange = KeyDown\n  end\nend", 3,
         "handler 'KeyDown' does not fit 'OnChange'"},
        {"object F: TTestForm\n  object a: TLabel\n    OnChange = Changed\n  end\nend", 3,
         "unknown event 'OnChange' of TLabel"},
        {"object F: TTestForm\n  object a: TEdit\n    Left = 'x'\n  end\nend", 3,
         "'Left' needs a number"},
        {"object F: TTestForm\n  object a: TEdit\n    Color = clPlaid\n  end\nend", 3,
         "needs a colour"},
        {"object F: TTestForm\n  object a: TEdit\n    ReadOnly = Yes\n  end\nend", 3,
         "needs True or False"},
        {"object F: TTestForm\n  object a: TEdit\n  end\n  object a: TLabel\n  end\nend", 4,
         "a second control named 'a'"},
        {"object F: TTestForm\n  object a: TEdit\n    object b: TLabel\n    end\n  end\nend", 3,
         "TEdit 'a' cannot hold controls"},
        {"object F: TTestForm\n  object a: TLabel\n    Font.Style = [fsWavy]\n  end\nend", 3,
         "unknown font style 'fsWavy'"},
        {"object F: TTestForm\n  object a: TWEBLabel\n    UsePopup = True\n  end\nend", 3,
         "'UsePopup' cannot be True"},
        {"object F: TTestForm\n  object a: TWEBLabel\n    Cursor = crCross\n  end\nend", 3,
         "'Cursor' needs crHandPoint or crDefault"},
    };
    for (const Broken& c : cases) {
        try {
            TTestForm form(Application, c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EDescriptionError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text << "\n" << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(LoaderTest, BindsEachEventToTheNamedHandler) {
    TTestForm form(Application, "object F: TTestForm\n"
                                "  object a: TEdit\n"
                                "    OnChange = OtherChanged\n"
                                "    OnKeyDown = KeyDown\n"
                                "    OnKeyPress = KeyPress\n"
                                "  end\n"
                                "  object b: TSpinEdit\n"
                                "    OnChange = Changed\n"
                                "    OnKeyDown = OtherKeyDown\n"
                                "  end\n"
                                "end");
    for (const char* name : {"a", "b"}) {
        auto* edit = dynamic_cast<TEdit*>(form.FindComponent(name));
        ASSERT_NE(edit, nullptr);
        WORD key = 'K';
        char ch = 'k';
        if (edit->OnChange) edit->OnChange(edit);
        if (edit->OnKeyDown) edit->OnKeyDown(edit, key, {});
        if (edit->OnKeyPress) edit->OnKeyPress(edit, ch);
    }
    EXPECT_EQ(form.ran, (std::vector<std::string>{"OtherChanged a", "KeyDown a", "KeyPress a",
                                                  "Changed b", "OtherKeyDown b"}));
}

} // namespace
