/*
 * Keeps a set of ids in one ordered map, whose key is the upper-cased id and whose value is the
 * spelling added first.
 */
#include "game/mods/code/CaseInsensitiveIds.h"

#include "engine/core/text/Strings.h"

namespace MirelightTechnology {

std::string CaseInsensitiveIds::KeyOf(std::string_view id) { return Strings::ToUpper(id); }

bool CaseInsensitiveIds::Add(std::string_view id) {
    const std::string key = KeyOf(id);
    // Adding "moda" after "ModA" finds the key "MODA" and leaves the stored "ModA" untouched.
    if (byKey.Contains(key)) return false;
    byKey.Set(key, std::string(id));
    return true;
}

bool CaseInsensitiveIds::Remove(std::string_view id) { return byKey.Remove(KeyOf(id)); }

bool CaseInsensitiveIds::Contains(std::string_view id) const { return byKey.Contains(KeyOf(id)); }

List<std::string> CaseInsensitiveIds::Ids() const {
    List<std::string> ids;
    for (int i = 0; i < byKey.Count(); ++i) ids.Add(byKey.ValueAt(i));
    return ids;
}

}  // namespace MirelightTechnology
