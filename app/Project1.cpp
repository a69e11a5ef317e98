// Nimbrel: converts an IPv4 address between its dotted-quad and decimal forms.
#include "Forms.h"
#include "Unit1.h"

#include <cstddef>
#include <cstdio>
#include <exception>

// The program's icon, compiled in from its PNG.
extern const unsigned char MAINICON[];
extern const std::size_t MAINICON_size;

int main() {
    try {
        // The application and its form end here, before main returns.
        TApplication application;
        Application->Initialize();
        Application->Title = "Nimbrel";
        Application->SetIcon(MAINICON, MAINICON_size);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception& e) {
        std::fputs("nimbrel: ", stderr);
        std::fputs(e.what(), stderr);
        std::fputc('\n', stderr);
        return 1;
    }
    return 0;
}
