#pragma once

#include <cstdint>

namespace engine {

// A set of graph slots: bit i stands for slot i.
using GraphMask = std::uint32_t;

inline constexpr int MAX_GRAPH_SLOTS = 32;
inline constexpr GraphMask NO_GRAPHS = 0;
inline constexpr GraphMask ALL_GRAPHS = ~NO_GRAPHS;

// The mask of one slot; empty for a number that is no slot, such as -1.
constexpr GraphMask GraphMaskOf(int slot) { return slot >= 0 && slot < MAX_GRAPH_SLOTS ? 1u << slot : NO_GRAPHS; }

constexpr bool HasGraph(GraphMask mask, int slot) { return (mask & GraphMaskOf(slot)) != 0; }

}  // namespace engine
