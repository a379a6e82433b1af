/*
 * Checks how an address is taken apart and which redirects are accepted. Both tests run through
 * tables of plain strings and send no request.
 */
#include <gtest/gtest.h>

#include "engine/web/WebAddress.h"

namespace engine {
namespace {

// The host is the one a request would reach, wherever the text puts a user part, a port or odd letter case.
TEST(WebAddressTest, AnAddressIsReadAsARequestWouldReadIt) {
    struct Case {
        const char* url;
        const char* scheme;
        const char* user;
        const char* host;
        int port;
    };
    // What stands before the @ is the user part, so the first address leads to example.invalid;
    // its :80 belongs to the user part, and the port 80 is the default for http. Scheme and host
    // become lower case. The brackets stay with an IPv6 host, whose own colons do not start a
    // port.
    for (const Case& test : {Case{"http://127.0.0.1:80@example.invalid/", "http", "127.0.0.1", "example.invalid", 80},
                             Case{"HTTPS://Tracker.Example/api", "https", "", "tracker.example", 443},
                             Case{"http://localhost:8080", "http", "", "localhost", 8080},
                             Case{"http://[::1]:9/x", "http", "", "[::1]", 9}}) {
        const std::optional<WebAddress> address = WebAddress::Parse(test.url);
        ASSERT_TRUE(address.has_value()) << test.url;
        EXPECT_EQ(address->scheme, test.scheme) << test.url;
        EXPECT_EQ(address->user, test.user) << test.url;
        EXPECT_EQ(address->host, test.host) << test.url;
        EXPECT_EQ(address->port, test.port) << test.url;
    }
    // Nothing at all, no scheme, no host, and a blank within the host.
    for (const char* notAnAddress : {"", "tracker.example/api", "https://", "http://exa mple.org/"}) {
        EXPECT_FALSE(WebAddress::Parse(notAnAddress).has_value()) << notAnAddress;
    }
}

TEST(WebAddressTest, ARedirectStaysOnItsHostAndPortAndNeverLeavesHttps) {
    struct Case {
        const char* from;
        const char* to;
        bool safe;
    };
    // Going from http to https is accepted on the same port, the way back is not. A written :443
    // equals the default of https. Hosts are compared as names, so localhost is not 127.0.0.1.
    for (const Case& test : {Case{"https://tracker.example/a", "https://tracker.example/b", true},
                             Case{"http://127.0.0.1:5/a", "https://127.0.0.1:5/b", true},
                             Case{"http://127.0.0.1:5/a", "http://127.0.0.1:6/a", false},
                             Case{"https://tracker.example/a", "https://tracker.example:8443/a", false},
                             Case{"https://tracker.example/a", "https://tracker.example:443/b", true},
                             Case{"https://tracker.example/a", "http://tracker.example/a", false},
                             Case{"https://tracker.example/a", "https://elsewhere.example/a", false},
                             Case{"http://127.0.0.1/a", "http://localhost/a", false},
                             Case{"https://tracker.example/a", "ftp://tracker.example/a", false}}) {
        const std::optional<WebAddress> from = WebAddress::Parse(test.from);
        const std::optional<WebAddress> to = WebAddress::Parse(test.to);
        // The ftp address has to parse as well, so its refusal comes from the redirect rule.
        ASSERT_TRUE(from && to) << test.from << " " << test.to;
        // Asked of the target, with the origin as argument; swapping them would turn an upgrade to
        // https into a downgrade.
        EXPECT_EQ(to->IsSafeRedirectFrom(*from), test.safe) << test.from << " to " << test.to;
    }
}

}  // namespace
}  // namespace engine
