/*
 * Keeps pairs of texts in two parallel lists, searched by exact match. `Set` keeps a key unique,
 * and the constructor, merging and reading all go through it, so they share that rule. Lookups
 * give copies, with the caller's fallback for a missing entry.
 */
#include "game/foundation/GameResStr.h"

#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {
namespace {

int IndexOf(const List<std::string>& texts, std::string_view wanted) {
    return texts.FindIndex([wanted](const std::string& text) { return text == wanted; });
}

}  // namespace

REFLECT(GameResStr) {
    FIELD(keys);
    FIELD(values);
    READ_WITH(ReadPairs);
}

GameResStr::GameResStr(std::string key, std::string value) { Set(std::move(key), std::move(value)); }

void GameResStr::Set(std::string key, std::string value) {
    const int index = IndexOf(keys, key);
    // A known key keeps its place and only its text changes, which matters because equality
    // compares the order.
    if (index >= 0) {
        values[index] = std::move(value);
    } else {
        keys.Add(std::move(key));
        values.Add(std::move(value));
    }
}

void GameResStr::Set(const GameResStr& other) {
    for (int i = 0; i < other.keys.Count(); ++i) Set(other.keys[i], other.values[i]);
}

// A key stored with an empty text gives that text, not the default.
std::string GameResStr::Get(std::string_view key, std::string_view defaultValue) const {
    const int index = IndexOf(keys, key);
    return index >= 0 ? values[index] : std::string(defaultValue);
}

// Values may repeat; the earliest key in the list wins.
std::string GameResStr::GetKeyByValue(std::string_view value, std::string_view emptyKey) const {
    const int index = IndexOf(values, value);
    return index >= 0 ? keys[index] : std::string(emptyKey);
}

bool GameResStr::Has(std::string_view key) const { return IndexOf(keys, key) >= 0; }

void GameResStr::Remove(std::string_view key) {
    const int index = IndexOf(keys, key);
    if (index < 0) return;
    keys.RemoveAt(index);
    values.RemoveAt(index);
}

void GameResStr::Clear() {
    keys.Clear();
    values.Clear();
}

std::string GameResStr::ToString() const {
    const auto describe = [this](const std::string& key) { return key + "=" + Get(key); };
    return Format("[GameResStr: {}]", Strings::Join(", ", keys.Map(describe)));
}

// A list under `keys` marks the field form and is refused before anything is cleared. `{keys:
// brass}` is still read as an ordinary pair.
bool GameResStr::ReadPairs(const Document& node, ReadContext&) {
    if (!node.IsMap() || node["keys"].IsList()) return false;
    Clear();
    for (const Document& pair : node) Set(pair.Key(), pair.AsText());
    return true;
}

}  // namespace hollowmere
