/*
 * Looks up this machine's own host name and returns the first IPv4 address found as dotted text,
 * or nothing when a step fails.
 */
#include "engine/net/LocalAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <array>

namespace engine {

std::optional<std::string> LocalIpAddress() {
    std::array<char, 256> hostName{};
    // The last byte is held back, so the name ends in a zero even when it is cut short.
    if (gethostname(hostName.data(), hostName.size() - 1) != 0) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostName.data(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    std::array<char, INET_ADDRSTRLEN> text{};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool isWritten = inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) != nullptr;
    freeaddrinfo(found);
    return isWritten ? std::optional<std::string>(text.data()) : std::nullopt;
}

}  // namespace engine
