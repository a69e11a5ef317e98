// The program's own few words with the session bus: where its socket is,
// what it asks, and what it makes of the answers (written out here byte by
// byte as the bus sends them). The real bus is asked end to end
// (e2e.accessibility, e2e.orca).
#include "FltkBusStatus.h"

#include <gtest/gtest.h>

namespace {

TEST(BusStatusTest, TheSocketOfASessionBusAddress) {
    struct TCase {
        const char* address;
        const char* socket;
        bool abstract;
    };
    const TCase cases[] = {
        {"unix:path=/run/user/1000/bus", "/run/user/1000/bus", false},
        {"unix:abstract=/tmp/dbus-Xy,guid=0123", "/tmp/dbus-Xy", true},
        {"unix:guid=0123,path=/tmp/b", "/tmp/b", false},
        {"tcp:host=localhost,port=4;unix:path=/tmp/c", "/tmp/c", false},
        {"unix:tmpdir=/tmp", "", false},
        {"unix:path=", "", false},
        {"", "", false},
    };
    for (const TCase& c : cases) {
        bool abstract = false;
        EXPECT_EQ(UnixSocketOfBusAddress(c.address, abstract), c.socket) << c.address;
        if (*c.socket) {
            EXPECT_EQ(abstract, c.abstract) << c.address;
        }
    }
}

TEST(BusStatusTest, TheRequestAuthenticatesByTheUserAndSaysHelloFirst) {
    const std::string request = BusStatusRequest(1000);
    const std::string start = std::string(1, '\0') + "AUTH EXTERNAL 31303030\r\nBEGIN\r\n";
    EXPECT_EQ(request.substr(0, start.size()), start);
    // Hello: a little-endian method call, serial 1, no body.
    EXPECT_EQ(request.substr(start.size(), 12), std::string("l\1\0\1\0\0\0\0\1\0\0\0", 12));
    EXPECT_NE(request.find("ScreenReaderEnabled"), std::string::npos);
}

// Get's reply to call 3 (IsEnabled): the variant true.
const std::string kIsEnabledTrue("l\2\0\1"
                                 "\x08\0\0\0"
                                 "\7\0\0\0"
                                 "\x0f\0\0\0"
                                 "\5\1u\0"
                                 "\3\0\0\0"
                                 "\x08\1g\0"
                                 "\1v\0"
                                 "\0"
                                 "\1b\0\0"
                                 "\1\0\0\0",
                                 40);
// An error in answer to call 4 (ScreenReaderEnabled).
const std::string kScreenReaderError("l\3\0\1"
                                     "\0\0\0\0"
                                     "\x08\0\0\0"
                                     "\x08\0\0\0"
                                     "\5\1u\0"
                                     "\4\0\0\0",
                                     24);

TEST(BusStatusTest, BothAnswersTellTheStatusWhicheverWayTheyArrive) {
    const std::string stream = "OK 0123456789abcdef\r\n" + kIsEnabledTrue + kScreenReaderError;
    TBusStatusReader whole(3, 4);
    ASSERT_TRUE(whole.Take(stream.data(), stream.size()));
    EXPECT_TRUE(whole.Answered());
    EXPECT_TRUE(whole.Enabled());
    // A byte at a time: nothing is told before both have come.
    TBusStatusReader bytes(3, 4);
    for (std::size_t i = 0; i < stream.size(); ++i) {
        EXPECT_FALSE(bytes.Answered()) << i;
        ASSERT_TRUE(bytes.Take(&stream[i], 1)) << i;
    }
    EXPECT_TRUE(bytes.Answered());
    EXPECT_TRUE(bytes.Enabled());
    // The error alone: off.
    TBusStatusReader error(4, 5);
    const std::string errorOnly = "OK 01\r\n" + kScreenReaderError;
    ASSERT_TRUE(error.Take(errorOnly.data(), errorOnly.size()));
    EXPECT_FALSE(error.Answered());
    EXPECT_FALSE(error.Enabled());
}

TEST(BusStatusTest, ARefusedAuthenticationOrAnotherByteOrderEndsIt) {
    TBusStatusReader refused(3, 4);
    const std::string rejected = "REJECTED EXTERNAL\r\n";
    EXPECT_FALSE(refused.Take(rejected.data(), rejected.size()));
    TBusStatusReader big(3, 4);
    const std::string bigEndian = "OK 01\r\n" + std::string("B\2\0\1") + std::string(36, '\0');
    EXPECT_FALSE(big.Take(bigEndian.data(), bigEndian.size()));
}

} // namespace
