/*
 * Only web and mail links may reach the system, so file paths, command options and links with line
 * breaks are refused; a refused link is still remembered as the last one.
 */
#include "platform/services/DesktopLinkOpener.h"

#include <gtest/gtest.h>

#include <string>

TEST(DesktopLinkOpenerTest, OpensOnlyWebAndMailAddressesAndRemembersEveryRequest) {
    struct Case {
        std::string link;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/game", true},
        {"http://example.org", true},
        {"mailto:support@example.org?subject=Hello%20there", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://example.org/\nrm -rf", false},
        {"", false},
    };
    // Nothing is started on the machine running the test; Open still gives its verdict.
    DesktopLinkOpener opener(/*launch=*/false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(DesktopLinkOpener::IsOpenable(c.link), c.openable);
        EXPECT_EQ(opener.Open(c.link), c.openable);
        EXPECT_EQ(opener.LastLink(), c.link);
    }
}
