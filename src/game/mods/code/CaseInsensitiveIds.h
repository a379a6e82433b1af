#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// A set of ids that compares them ignoring letter case; each keeps the spelling it was first added with.
class CaseInsensitiveIds {
public:
    // False when the id was there already.
    bool Add(std::string_view id);
    bool Remove(std::string_view id);
    bool Contains(std::string_view id) const;
    void Clear() { byKey.Clear(); }
    int Count() const { return byKey.Count(); }
    bool IsEmpty() const { return byKey.IsEmpty(); }
    // In the order they were added.
    List<std::string> Ids() const;

    static std::string KeyOf(std::string_view id);

private:
    OrderedMap<std::string, std::string> byKey;
};

}  // namespace MirelightTechnology
