/*
 * Keeps a list for order and a map from item to position for quick lookup. The list is the source,
 * and the map can be rebuilt from it, as happens after loading. Any method that changes one must
 * change the other, or `IndexOf` and `Contains` would disagree with the list.
 */
#pragma once

#include "engine/reflect/Reflected.h"
#include "game/foundation/MireReflection.h"

namespace hollowmere {

// A list of distinct items that knows the position of each. One that is stored needs a block of its own:
// `REFLECT(ListDictionary<SGuid>) { FIELD(list); AFTER_LOAD(OnAfterDeserialize); }`
template <class T>
class ListDictionary {
public:
    int Count() const { return list.Count(); }
    const T& operator[](int position) const { return list[position]; }
    bool Contains(const T& item) const { return dictionary.Contains(item); }
    int IndexOf(const T& item) const { return dictionary.GetOrDefault(item, -1); }

    void Set(int position, T item) {
        // The old item must leave the map before the new one enters, or replacing an item by its
        // equal would erase the entry just made.
        dictionary.Remove(list[position]);
        dictionary.Set(item, position);
        list[position] = std::move(item);
    }

    bool TryAdd(const T& item) {
        // The count before the addition is the position that the item is about to take.
        if (!dictionary.TryAdd(item, Count())) return false;
        list.Add(item);
        return true;
    }

    bool Remove(const T& item) {
        const int position = IndexOf(item);
        if (position >= 0) RemoveAt(position);
        return position >= 0;
    }

    void RemoveAt(int position) {
        dictionary.Remove(list.TakeAt(position));
        // The items behind the gap have moved down by one. Removing position 0 of a, b, c puts b
        // at 0 and c at 1, so removal near the front costs the most.
        IndexFrom(position);
    }

    void Clear() {
        list.Clear();
        dictionary.Clear();
    }

    const List<T>& IterateByList() const { return list; }
    const OrderedMap<T, int>& IterateByDictionary() const { return dictionary; }
    List<T> ToArray() const { return list; }

    std::string ToString() const {
        return Format("ListDictionary<{0}>({1}): {2}", MireReflection::FullName(typeid(T)), Count(),
                      Strings::Join(",", list));
    }

private:
    REFLECTED(ListDictionary);

    void OnAfterDeserialize() {
        dictionary.Clear();
        IndexFrom(0);
    }

    void IndexFrom(int first) {
        for (int position = first; position < Count(); ++position) dictionary.Set(list[position], position);
    }

    List<T> list;
    OrderedMap<T, int> dictionary;
};

}  // namespace hollowmere
