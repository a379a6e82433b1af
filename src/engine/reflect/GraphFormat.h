#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/reflect/ValueType.h"

// The bytes of a serialized graph. Counts and indices are 7-bit varints; a text is its length and its bytes.
//
//     header   magic, version, length of the payload, CRC-32 of the payload: four little-endian 32-bit words
//     layouts  a count; for each the class's name, the number of its saved fields and their names
//     objects  a count; for each its layout + 1 (0: only weakly held, not saved) and where its fields start in `values`
//     values   the root value, then the field values of each object
namespace engine::graph_format {

constexpr int MAX_DEPTH = 100;  // of values within values; a reference to an object adds nothing

// Every value starts with a tag, so a reader can step over what it does not know.
enum class Tag : uint8_t {
    None,
    False,
    True,
    Integer,  // a zigzag varint
    Float,    // 4 bytes
    Double,   // 8 bytes
    Text,
    Record,  // a layout's index, then a value for each of its fields
    List,    // a count, then the elements
    Map,     // a count, then keys and values in turn
    Object,  // an object's index
    Asset,   // an address
};

// Puts the header before a payload, which may come in pieces.
std::vector<uint8_t> Seal(std::span<const std::span<const uint8_t>> pieces);
std::vector<uint8_t> Seal(std::span<const uint8_t> payload);
// The length of the header and payload that the header announces; none when it is not a header of ours.
std::optional<size_t> SealedLength(std::span<const uint8_t> head);
// Checks the header and returns the payload.
std::span<const uint8_t> Unseal(std::span<const uint8_t> bytes);

// The object that a view shows; null if it shows anything else, a handle included.
Object* ObjectShownBy(ConstValueView view);

}  // namespace engine::graph_format
