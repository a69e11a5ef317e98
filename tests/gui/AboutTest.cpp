// The About panel's links, with a stand-in opener first on PATH that records
// the arguments it was started with.
#include "Form1Fixture.h"
#include "StandInOpener.h"

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Drives the shown form with pointer events at a link's centre, then compares the opener's whole
// record as text, which checks the number of starts and the exact arguments together. The record
// grows by a line per start, so a test that checks two links clears it in between.
class AboutTest : public Form1Test {
protected:
    std::string Opened(bool expectSomething = true) { return opener.Record(expectSomething); }
    // Form coordinates, as Click and Move take them, not the control's place in its panel.
    int MidX(TControl& c) { return c.FormLeft() + c.Width / 2; }
    int MidY(TControl& c) { return c.FormTop() + c.Height / 2; }

    StandInOpener opener;
};

TEST_F(AboutTest, AClickOnALinkOpensItsAddressOnce) {
    Move(MidX(*form->WEBLabel1), MidY(*form->WEBLabel1));
    Click(MidX(*form->WEBLabel1), MidY(*form->WEBLabel1));
    EXPECT_EQ(Opened(), "1 [https://nimbrel.example.org/]\n");
    opener.Clear();
    Move(MidX(*form->WEBLabel2), MidY(*form->WEBLabel2));
    Click(MidX(*form->WEBLabel2), MidY(*form->WEBLabel2));
    EXPECT_EQ(Opened(), "1 [mailto:nimbrel@example.org]\n");
    // Links take no focus.
    EXPECT_EQ(Focused(), form->ip1);
}

TEST_F(AboutTest, ReleasingOffTheLinkOpensNothing) {
    TWEBLabel& link = *form->WEBLabel1;
    Move(MidX(link), MidY(link));
    Press(MidX(link), MidY(link));
    // The press was on the link, so the release point alone decides.
    Move(MidX(link), link.FormTop() - 20);
    Release(MidX(link), link.FormTop() - 20);
    EXPECT_EQ(Opened(false), "");
}

TEST_F(AboutTest, ARightClickOpensNothing) {
    TWEBLabel& link = *form->WEBLabel2;
    Move(MidX(link), MidY(link));
    Click(MidX(link), MidY(link), 3);
    EXPECT_EQ(Opened(false), "");
    EXPECT_EQ(Fl::grab(), nullptr) << "no menu";
}

TEST_F(AboutTest, TheAddressIsOneArgumentWhateverItHolds) {
    // A shell would split this at the spaces and run the touch, creating the file looked for
    // below.
    const std::string address =
        "https://example.org/a b'c\"d$(touch " + (opener.Dir() / "owned").string() + ");e|f&g`h`";
    ASSERT_TRUE(OpenAddress(address));
    EXPECT_EQ(Opened(), "1 [" + address + "]\n");
    EXPECT_FALSE(fs::exists(opener.Dir() / "owned")) << "no shell read the address";
}

TEST_F(AboutTest, AMissingOpenerChangesNothingAndLeavesNoZombie) {
    opener.HideAll();
    Click(MidX(*form->WEBLabel1), MidY(*form->WEBLabel1));
    EXPECT_TRUE(form->Visible());
    EXPECT_TRUE(errorBoxes.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // With WNOHANG, waitpid gives 0 for a child still running and its pid for a zombie; -1 means
    // no child is left.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "every child was reaped";
    Retype(*form->decimal, "1");
    EXPECT_EQ(form->ip->Text(), "0.0.0.1");
}

} // namespace
