#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A web address taken apart the way the request layer itself reads it, so that a check of its host looks at the
// host a request would really reach.
struct WebAddress {
    std::string scheme;  // lower case
    std::string user;    // empty when the address names none
    std::string host;    // lower case; an IPv6 host keeps its brackets
    int port = 0;        // the scheme's default when the address names none

    // None when the text is not an absolute address the request layer would send to.
    static std::optional<WebAddress> Parse(std::string_view url);

    // Whether what is sent to `url` is kept from everyone on the way: HTTPS, or plain HTTP that never leaves this
    // machine. An address with a user part is refused, since such a part is only ever used to disguise the host.
    static bool IsSecureOrThisMachine(std::string_view url);

    bool IsLoopback() const;
    // Whether an answer of `from` may send a request on to this address: the same host and port (another port may be
    // another program), and never from HTTPS to HTTP.
    bool IsSafeRedirectFrom(const WebAddress& from) const;
};

}  // namespace engine
