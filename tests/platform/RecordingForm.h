// A form for the layer's tests, whose handlers note what they see: Changed,
// KeyDown (which consumes consumeKey) and KeyPress (which refuses refuseChar
// and turns 'a' into 'b'). TEventForm<description> is one of class
// TEventForm built from a test's own description.
#pragma once

#include "Forms.h"
#include "StdCtrls.h"

#include <map>
#include <string>
#include <vector>

class TRecordingForm : public TForm {
public:
    using TForm::TForm;
    std::optional<TEventHandler> FindHandler(const std::string& name) override {
        static const std::map<std::string, THandlerMethod<TRecordingForm>> handlers{
            {"Changed", &TRecordingForm::Changed},
            {"KeyDown", &TRecordingForm::KeyDown},
            {"KeyPress", &TRecordingForm::KeyPress},
        };
        return FindHandlerIn(handlers, this, name);
    }
    void Changed(TObject* sender) {
        changes.push_back(static_cast<TEdit*>(sender)->Text());
        seen.push_back("change " + changes.back());
    }
    void KeyDown(TObject*, WORD& key, TShiftState) {
        keyDowns.push_back(key);
        seen.push_back("down " + std::to_string(key));
        if (key == consumeKey) key = 0;
    }
    void KeyPress(TObject*, char& key) {
        keyPresses.push_back(key);
        seen.push_back(std::string("press ") + key);
        if (key == refuseChar) key = 0;
        if (key == 'a') key = 'b';
    }

    std::vector<std::string> changes;
    std::vector<WORD> keyDowns;
    std::string keyPresses;
    // All of them in the order they came.
    std::vector<std::string> seen;
    WORD consumeKey = 0;
    char refuseChar = 0;
};

template <const char* description> class TEventForm : public TRecordingForm {
    FORM_CLASS(TEventForm)

public:
    explicit TEventForm(TComponent* owner) : TRecordingForm(owner) {
        LoadFromDescription(description);
    }
};
