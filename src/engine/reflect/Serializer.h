#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Ref.h"
#include "engine/reflect/ValueType.h"

namespace engine {

// The bytes are damaged, or the graph holds something that cannot be saved.
class SerializationException : public Exception {
public:
    using Exception::Exception;
};

// Writes the saved fields of everything that `root` owns. Subclasses, shared objects and cycles survive; assets are
// stored by address; a `Weak` survives when its target is saved too.
std::vector<uint8_t> SerializeGraph(ConstValueView root);

// Fields that no longer exist are dropped and new ones keep their defaults. A class that no longer exists loads as
// none, with a warning. Empty or all-zero bytes leave `root` untouched. The bytes need not be trusted: anything
// malformed throws SerializationException.
void DeserializeGraphInto(std::span<const uint8_t> bytes, ValueView root);

// What a reader can tell of serialized bytes without reading the objects in them.
constexpr size_t SERIALIZED_GRAPH_HEADER_LENGTH = 16;
// The whole length that the bytes must have, read from their first bytes; none when they do not begin as
// `SerializeGraph` begins its bytes.
std::optional<size_t> SerializedGraphLength(std::span<const uint8_t> head);
// Whether the bytes are whole and undamaged: their header, length and checksum agree.
bool IsSerializedGraphIntact(std::span<const uint8_t> bytes);

// The counterpart of `SerializeGraph(ref)`.
template <class T>
Ref<T> DeserializeGraph(std::span<const uint8_t> bytes) {
    Ref<T> root;
    DeserializeGraphInto(bytes, root);
    return root;
}

}  // namespace engine
