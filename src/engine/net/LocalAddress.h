#pragma once

#include <optional>
#include <string>

namespace engine {

// This machine's own IPv4 address as others on its network would reach it, such as "192.168.1.20": the first that
// its host name resolves to. None when the name does not resolve.
std::optional<std::string> LocalIpAddress();

}  // namespace engine
