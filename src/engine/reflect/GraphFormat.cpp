/*
 * Wraps the payload of a serialized graph in a header with its length and checksum, and verifies
 * both before handing the payload back. Unsealing reports each fault as a SerializationException,
 * which the public integrity check turns into false. The length query looks at the header alone.
 */
#include "engine/reflect/GraphFormat.h"

#include <zlib.h>

#include <cstring>

#include "engine/core/Format.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeInfo.h"

namespace engine::graph_format {
namespace {

constexpr uint32_t MAGIC = 0x56534d48;  // "HMSV"
constexpr uint32_t VERSION = 1;

// Copied to and from the data as raw memory, so the order and width of these fields are the format
// itself.
struct Header {
    uint32_t magic;
    uint32_t version;
    uint32_t length;
    uint32_t checksum;
};

uint32_t ChecksumOf(std::span<const uint8_t> bytes) { return crc32_z(0, bytes.data(), bytes.size()); }

}  // namespace

std::vector<uint8_t> Seal(std::span<const std::span<const uint8_t>> pieces) {
    size_t length = sizeof(Header);
    for (const std::span<const uint8_t> piece : pieces) length += piece.size();
    // Room for the header comes first; it is filled in last, when length and checksum are known.
    std::vector<uint8_t> bytes(sizeof(Header));
    bytes.reserve(length);
    // Each piece is summed just after it is copied, while it is still in the cache.
    uint32_t checksum = crc32_z(0, nullptr, 0);
    for (const std::span<const uint8_t> piece : pieces) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        // Carrying the sum from piece to piece gives the same CRC as one pass over the whole
        // payload, which is what Unseal computes.
        checksum = crc32_z(checksum, bytes.data() + bytes.size() - piece.size(), piece.size());
    }

    const Header header{MAGIC, VERSION, static_cast<uint32_t>(bytes.size() - sizeof(Header)), checksum};
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

std::vector<uint8_t> Seal(std::span<const uint8_t> payload) { return Seal(std::span(&payload, 1)); }

std::span<const uint8_t> Unseal(std::span<const uint8_t> bytes) {
    Header header;
    if (bytes.size() < sizeof header) throw SerializationException("The data is cut short");
    std::memcpy(&header, bytes.data(), sizeof header);
    const std::span<const uint8_t> payload = bytes.subspan(sizeof header);

    if (header.magic != MAGIC) throw SerializationException("The data is not a saved object graph");
    if (header.version != VERSION) throw SerializationException(Format("Unknown data version {}", header.version));
    if (header.length > payload.size()) throw SerializationException("The data is cut short");
    // Surplus bytes count as damage too. The length is compared first, which spares the checksum
    // when it already differs.
    if (header.length < payload.size() || header.checksum != ChecksumOf(payload)) {
        throw SerializationException("The data is damaged: its checksum does not match");
    }
    // This is a view into `bytes`, which must outlive it.
    return payload;
}

// The first 16 bytes are enough: an announced length of 100 gives 116, whether or not the payload
// has arrived.
std::optional<size_t> SealedLength(std::span<const uint8_t> head) {
    Header header;
    if (head.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, head.data(), sizeof header);
    if (header.magic != MAGIC || header.version != VERSION) return std::nullopt;
    return sizeof header + size_t{header.length};
}

Object* ObjectShownBy(ConstValueView view) {
    if (view.Kind() != ValueKind::Record || !view.Type().Class().IsA<Object>()) return nullptr;
    char* start = static_cast<char*>(const_cast<void*>(view.Address()));
    // The Object base need not lie at the start of the class, so the pointer is moved by its
    // offset.
    return reinterpret_cast<Object*>(start + view.Type().Class().OffsetOf(TypeOf<Object>()));
}

}  // namespace engine::graph_format

namespace engine {

// The public constant must follow any change to the header.
static_assert(SERIALIZED_GRAPH_HEADER_LENGTH == sizeof(graph_format::Header));

std::optional<size_t> SerializedGraphLength(std::span<const uint8_t> head) { return graph_format::SealedLength(head); }

bool IsSerializedGraphIntact(std::span<const uint8_t> bytes) {
    try {
        graph_format::Unseal(bytes);
        return true;
    } catch (const SerializationException&) {
        return false;
    }
}

}  // namespace engine
