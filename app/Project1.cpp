// Nimbrel: converts an IPv4 address between its dotted-quad and decimal forms.
#include "Forms.h"
#include "Unit1.h"

#include <exception>
#include <iostream>

int main() {
    try {
        Application->Initialize();
        Application->Title = "Nimbrel";
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception& e) {
        std::cerr << "nimbrel: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
