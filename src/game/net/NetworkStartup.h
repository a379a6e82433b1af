#pragma once

#include <string_view>

namespace hollowmere::NetworkStartup {

// Networked play is for trying out: only a game started with this argument offers it.
inline constexpr std::string_view NETWORK_ARGUMENT = "--network";
// The object that carries the network layer for the rest of the run.
inline constexpr std::string_view NETWORK_TEMPLATE = "net/network";

bool IsRequested();
// Makes the network object and starts the layer, once, when the argument was given.
void InitIfRequested();

}  // namespace hollowmere::NetworkStartup
