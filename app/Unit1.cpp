#include "Unit1.h"

#include "AddressForms.h"
#include "IntText.h"
#include "IpConversion.h"

#include <map>

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    LoadFromDescription(Form1Description);
    Field(GroupBox1, "GroupBox1");
    Field(Label1, "Label1");
    Field(Label2, "Label2");
    Field(Label3, "Label3");
    Field(Label5, "Label5");
    Field(Label6, "Label6");
    Field(SpecialIp, "SpecialIp");
    Field(ip1, "ip1");
    Field(ip2, "ip2");
    Field(ip3, "ip3");
    Field(ip4, "ip4");
    Field(GroupBox2, "GroupBox2");
    Field(Label4, "Label4");
    Field(Label7, "Label7");
    Field(ip, "ip");
    Field(decimal, "decimal");
    Field(GroupBox3, "GroupBox3");
    Field(Label8, "Label8");
    Field(Label9, "Label9");
    Field(WEBLabel1, "WEBLabel1");
    Field(Label10, "Label10");
    Field(WEBLabel2, "WEBLabel2");
    // Each result's menu copies the address it shows in other forms: the
    // left one's only while it holds a decimal in 0 ... 4294967295, the
    // right one's while it holds a dotted quad.
    SpecialIp->OnContextPopup = [this](TObject*, std::vector<TMenuEntry>& entries) {
        AddCopyAsEntries(SpecialIp, AddressOfDecimal(SpecialIp->Text()), entries);
    };
    ip->OnContextPopup = [this](TObject*, std::vector<TMenuEntry>& entries) {
        AddCopyAsEntries(ip, AddressOfDottedQuad(ip->Text()), entries);
    };
}

void TForm1::AddCopyAsEntries(TEdit* result, std::optional<std::uint32_t> address,
                              std::vector<TMenuEntry>& entries) {
    for (const TAddressForm& form : kAddressForms) {
        TMenuEntry entry;
        entry.Caption = std::string("Copy as ") + form.name;
        entry.Enabled = address.has_value();
        if (address) {
            const std::string text = form.write(*address);
            entry.Caption += ": " + text;
            entry.OnClick = [result, text] { result->CopyToClipboard(text); };
        }
        entries.push_back(std::move(entry));
    }
}

std::optional<TEventHandler> TForm1::FindHandler(const std::string& name) {
    static const std::map<std::string, THandlerMethod<TForm1>> handlers{
        {"ip1Change", &TForm1::ip1Change},
        {"ip2Change", &TForm1::ip2Change},
        {"ip3Change", &TForm1::ip3Change},
        {"ip4Change", &TForm1::ip4Change},
        {"ip1KeyDown", &TForm1::ip1KeyDown},
        {"ip2KeyDown", &TForm1::ip2KeyDown},
        {"ip3KeyDown", &TForm1::ip3KeyDown},
        {"ip4KeyDown", &TForm1::ip4KeyDown},
        {"decimalChange", &TForm1::decimalChange},
        {"decimalKeyPress", &TForm1::decimalKeyPress},
        {"decimalKeyDown", &TForm1::decimalKeyDown},
        {"ipKeyDown", &TForm1::ipKeyDown},
        {"SpecialIpKeyDown", &TForm1::SpecialIpKeyDown},
    };
    return FindHandlerIn(handlers, this, name);
}

// Ip To Decimal: an empty own field or an own value above 255 empties the
// result; otherwise the result is the sum of all four fields. A text that is
// not an integer raises the conversion error and leaves the result as it was.
void TForm1::OctetChange(TSpinEdit* own) {
    if (own->Text().empty()) {
        SpecialIp->SetText("");
        return;
    }
    if (StrToInt(own->Text()) > 255) {
        SpecialIp->SetText("");
        return;
    }
    SpecialIp->SetText(IpToDecimal(ip1->Text(), ip2->Text(), ip3->Text(), ip4->Text()));
}

void TForm1::ip1Change(TObject*) {
    OctetChange(ip1);
}
void TForm1::ip2Change(TObject*) {
    OctetChange(ip2);
}
void TForm1::ip3Change(TObject*) {
    OctetChange(ip3);
}
void TForm1::ip4Change(TObject*) {
    OctetChange(ip4);
}

// Enter walks ip1, ip2, ip3, ip4, the result, and back to ip1. A field
// entered from code has its whole text selected (TEdit::DoEnter): Enter
// lands on the result ready to copy.
void TForm1::ip1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vkReturn) ip2->SetFocus();
}

void TForm1::ip2KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vkReturn) ip3->SetFocus();
}

void TForm1::ip3KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vkReturn) ip4->SetFocus();
}

void TForm1::ip4KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vkReturn) SpecialIp->SetFocus();
}

void TForm1::SpecialIpKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vkReturn) ip1->SetFocus();
}

// Decimal To Ip: only digits, carriage return and backspace may be typed.
void TForm1::decimalKeyPress(TObject*, char& Key) {
    if (!((Key >= '0' && Key <= '9') || Key == 13 || Key == 8)) Key = 0;
}

void TForm1::decimalChange(TObject*) {
    if (decimal->Text().empty()) {
        ip->SetText("");
        return;
    }
    ip->SetText(DecimalToIp(decimal->Text()));
}

// Enter toggles between the input and its selected result, and goes no
// further.
void TForm1::decimalKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vkReturn) {
        Key = 0;
        ip->SetFocus();
    }
}

void TForm1::ipKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == vkReturn) {
        Key = 0;
        decimal->SetFocus();
    }
}
