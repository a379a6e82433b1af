#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// Named texts in the order they were first set. A plain value. In YAML: `{skin: miller, mood: sour}`.
class GameResStr {
public:
    GameResStr() = default;
    GameResStr(std::string key, std::string value);

    const List<std::string>& Keys() const { return keys; }
    const List<std::string>& Values() const { return values; }

    void Set(std::string key, std::string value);
    void Set(const GameResStr& other);
    std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
    std::string GetKeyByValue(std::string_view value, std::string_view emptyKey = {}) const;
    bool Has(std::string_view key) const;
    void Remove(std::string_view key);
    void Clear();
    bool IsEmpty() const { return keys.IsEmpty(); }
    std::string ToString() const;

    // The order of the pairs counts.
    bool operator==(const GameResStr&) const = default;
    bool Equals(const GameResStr& other) const { return *this == other; }

private:
    REFLECTED(GameResStr);
    bool ReadPairs(const Document& node, ReadContext& context);

    List<std::string> keys;
    List<std::string> values;  // parallel to keys
};

}  // namespace hollowmere
