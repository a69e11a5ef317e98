// The object model shared by every part of the windowing layer: components
// with names and owners, key codes, shift states and event signatures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

using WORD = std::uint16_t;

class TControl;

class TObject {
public:
    virtual ~TObject() = default;
};

// A named object with an owner. The owner destroys what it owns, newest first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    std::string Name;
    TComponent* Owner() const { return owner_; }
    // The owned component of that name, or nullptr.
    TComponent* FindComponent(const std::string& name) const;
    const std::vector<TComponent*>& Components() const { return components_; }
    // The component as a control; nullptr if it is not one.
    virtual TControl* AsControl() { return nullptr; }

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};

struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// Virtual-key codes, as the key-down event reports them (the system's own
// numbers; named apart from <windows.h>'s macros for them).
enum TVirtualKey : WORD {
    vkBack = 8,
    vkTab = 9,
    vkReturn = 13,
    vkShift = 16,
    vkControl = 17,
    vkMenu = 18,
    vkEscape = 27,
    vkSpace = 32,
    vkPrior = 33,
    vkNext = 34,
    vkEnd = 35,
    vkHome = 36,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkInsert = 45,
    vkDelete = 46,
    vkApps = 0x5D,
    vkNumpad0 = 0x60,
    vkMultiply = 0x6A,
    vkAdd = 0x6B,
    vkSubtract = 0x6D,
    vkDecimal = 0x6E,
    vkDivide = 0x6F,
    vkF1 = 0x70,
    vkF10 = 0x79,
};

// Event signatures. Setting Key to 0 in a key handler consumes the key.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
// A handler of the form, as the window description binds it to an event.
using TEventHandler = std::variant<TNotifyEvent, TKeyEvent, TKeyPressEvent>;
