// The converter's main window: two conversion panels and the About panel.
#pragma once

#include "Forms.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "WebLabel.h"

#include <cstdint>
#include <optional>
#include <vector>

class TForm1 : public TForm {
    FORM_CLASS(TForm1)

public:
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label5;
    TLabel* Label6;
    TEdit* SpecialIp;
    TSpinEdit* ip1;
    TSpinEdit* ip2;
    TSpinEdit* ip3;
    TSpinEdit* ip4;
    TGroupBox* GroupBox2;
    TLabel* Label4;
    TLabel* Label7;
    // Holds what decimalChange produced: a dotted quad, the invalid-address text, or nothing when
    // decimal is empty.
    TEdit* ip;
    TEdit* decimal;
    TGroupBox* GroupBox3;
    TLabel* Label8;
    TLabel* Label9;
    TWEBLabel* WEBLabel1;
    TLabel* Label10;
    TWEBLabel* WEBLabel2;

    void ip1Change(TObject* Sender);
    void ip2Change(TObject* Sender);
    void ip3Change(TObject* Sender);
    void ip4Change(TObject* Sender);
    void ip1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void ip2KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void ip3KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void ip4KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void decimalChange(TObject* Sender);
    // Key is a reference so that a refused character can be replaced by 0; a minus sign is
    // refused, for instance.
    void decimalKeyPress(TObject* Sender, char& Key);
    void decimalKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void ipKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void SpecialIpKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

    explicit TForm1(TComponent* Owner);
    // The table behind this is static and holds member pointers, so it is built once and the form
    // is supplied at each lookup.
    std::optional<TEventHandler> FindHandler(const std::string& name) override;

private:
    // The octet handlers differ only in the field they test.
    void OctetChange(TSpinEdit* own);
    // The result field's "Copy as" entries, one for each form of ADDRESS,
    // the address it shows (disabled when it shows none).
    static void AddCopyAsEntries(TEdit* result, std::optional<std::uint32_t> address,
                                 std::vector<TMenuEntry>& entries);
};

extern TForm1* Form1;

// The window description of Form1, compiled in from Unit1.dfm.
extern const char* const Form1Description;
