/*
 * Stores shader values under numbered names and hashes them so that equal sets can be recognised.
 * Setters turn their argument into one of the kinds of `Value`, and changes end in `Set`, `Remove`
 * or `Clear`, which also drop the cached fingerprint. Getters go through `Find`, a binary search
 * that relies on the entries staying sorted. The name table is shared by all threads under a lock,
 * but the value sets have none.
 */
#include "engine/render/ShaderValues.h"

#include <bit>
#include <deque>
#include <mutex>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// A thread that builds shader programs ahead of the frames names their uniforms too.
struct PropertyNames {
    std::mutex mutex;
    std::deque<std::string> byId;  // a deque never moves the texts that the map points at
    std::unordered_map<std::string_view, int> ids;
};

// A local static is made at its first use, so constants of type `ShaderProperty` in other files
// can be built before `main`.
PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

void Mix(uint64_t& hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    hash ^= hash >> 29;
}

void Mix(uint64_t& hash, Vector4 vector) {
    for (const uint64_t half : std::bit_cast<std::array<uint64_t, 2>>(vector)) Mix(hash, half);
}

void Mix(uint64_t& hash, const std::vector<Vector4>& rows) {
    for (const Vector4 row : rows) Mix(hash, row);
}

// A texture counts by its identity, not by its pixels.
void Mix(uint64_t& hash, const Ref<Texture>& texture) { Mix(hash, texture.Identity()); }

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    PropertyNames& names = Names();
    const std::scoped_lock lock(names.mutex);
    if (const auto known = names.ids.find(name); known != names.ids.end()) {
        id = known->second;
    } else {
        // The number is the index that the name is about to get in `byId`.
        id = static_cast<int>(names.byId.size());
        // The map's key must view the text stored in the deque, as the caller's text may be gone
        // after the call.
        names.ids.emplace(names.byId.emplace_back(name), id);
    }
}

const std::string& ShaderProperty::Name() const {
    PropertyNames& names = Names();
    // The lock guards the lookup against a deque growing meanwhile. The reference outlives it
    // because names are never moved or removed.
    const std::scoped_lock lock(names.mutex);
    return names.byId[id];
}

void ShaderValues::SetFloat(ShaderProperty name, float value) { Set(name, Vector4(value, 0, 0, 0)); }

void ShaderValues::SetVector(ShaderProperty name, Vector4 value) { Set(name, value); }

void ShaderValues::SetColor(ShaderProperty name, Color value) { Set(name, value.ToVector4()); }

void ShaderValues::SetMatrix(ShaderProperty name, const Matrix4& value) {
    Set(name, std::vector<Vector4>(std::begin(value.columns), std::end(value.columns)));
}

void ShaderValues::SetVectorArray(ShaderProperty name, std::vector<Vector4> values) { Set(name, std::move(values)); }

void ShaderValues::SetTexture(ShaderProperty name, const Ref<Texture>& value) {
    // A stored null would hide the texture of the material or the globals, so the entry goes
    // instead.
    value ? Set(name, value) : Remove(name);
}

void ShaderValues::SetKeyword(ShaderProperty keyword, bool enabled) {
    // Off means no entry, so a renderer's block cannot switch off a keyword that its material
    // enables.
    enabled ? SetFloat(keyword, 1) : Remove(keyword);
}

void ShaderValues::SetAll(const ShaderValues& other) {
    if (&other == this) return;
    for (const Entry& entry : other.entries) Set(entry.name, entry.value);
}

float ShaderValues::GetFloat(ShaderProperty name) const { return GetVector(name).x; }

Vector4 ShaderValues::GetVector(ShaderProperty name) const {
    // `get_if` takes a null pointer and gives null, so a name that is not set and one that holds
    // another kind both read as zero.
    const auto* vector = std::get_if<Vector4>(Find(name));
    return vector ? *vector : Vector4::ZERO;
}

Color ShaderValues::GetColor(ShaderProperty name) const {
    const Vector4 vector = GetVector(name);
    return {vector.x, vector.y, vector.z, vector.w};
}

Ref<Texture> ShaderValues::GetTexture(ShaderProperty name) const {
    const auto* texture = std::get_if<Ref<Texture>>(Find(name));
    return texture ? *texture : nullptr;
}

bool ShaderValues::IsKeywordEnabled(ShaderProperty keyword) const { return GetFloat(keyword) != 0; }

const ShaderValues::Value* ShaderValues::Find(ShaderProperty name) const {
    // The pointer lasts only until the entries next change.
    const auto place = std::ranges::lower_bound(entries, name, {}, &Entry::name);
    return place != entries.end() && place->name == name ? &place->value : nullptr;
}

void ShaderValues::Set(ShaderProperty name, Value value) {
    // The place found is also where a new entry keeps the order: with numbers 2 and 7 present, 5
    // goes between them, while 7 is replaced.
    const auto place = std::ranges::lower_bound(entries, name, {}, &Entry::name);
    if (place != entries.end() && place->name == name) {
        place->value = std::move(value);
    } else {
        entries.insert(place, {name, std::move(value)});
    }
    fingerprint.reset();
}

void ShaderValues::Remove(ShaderProperty name) {
    std::erase_if(entries, [name](const Entry& entry) { return entry.name == name; });
    fingerprint.reset();
}

void ShaderValues::Clear() {
    entries.clear();
    fingerprint.reset();
}

uint64_t ShaderValues::Fingerprint() const {
    if (fingerprint) return *fingerprint;
    uint64_t hash = 0;
    // The entries are in the order of their numbers, so the order in which they were set does not
    // matter.
    for (const Entry& entry : entries) {
        Mix(hash, std::hash<std::string>()(entry.name.Name()));
        std::visit([&hash](const auto& value) { Mix(hash, value); }, entry.value);
    }
    return fingerprint.emplace(hash);
}

}  // namespace engine
