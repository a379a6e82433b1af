#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// The identity of a saved instance. A plain value that compares and hashes by content; content and saves hold its text.
// `SGuid()` is the empty identity, which stands for none. A fresh one comes from `SGuid::NewGuid()`.
class SGuid {
public:
    constexpr SGuid() = default;
    constexpr explicit SGuid(const Guid& value) : id(value) {}
    // Throws FormatException for a text that is no GUID, as do `Parse` and `SetId`.
    explicit SGuid(std::string_view text);

    static SGuid NewGuid();
    static SGuid Parse(std::string_view text) { return SGuid(text); }
    // The empty identity for an empty text or one that is no GUID, as a resource written by hand may be.
    static SGuid ParseOrEmpty(std::string_view text);
    static constexpr SGuid Empty() { return {}; }
    static bool IsNullOrEmpty(const std::optional<SGuid>& guid) { return !guid || guid->IsEmpty(); }

    const Guid& GetGuid() const { return id; }
    void SetGuid(const SGuid& other) { id = other.id; }

    // Lower case, with hyphens.
    std::string Id() const;
    void SetId(std::string_view text);

    bool IsEmpty() const { return id.IsEmpty(); }
    bool Equals(const SGuid& other) const { return *this == other; }
    std::string ToString() const { return Id(); }

    auto operator<=>(const SGuid&) const = default;

private:
    REFLECTED(SGuid);

    Guid id;
};

}  // namespace hollowmere

template <>
struct std::hash<hollowmere::SGuid> {
    size_t operator()(const hollowmere::SGuid& guid) const noexcept { return hash<engine::Guid>{}(guid.GetGuid()); }
};
