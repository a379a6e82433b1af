#pragma once

#include "game/Prelude.h"

// Picking from an empty list throws, like any bad index.
namespace MirelightTechnology::ListExtensions {

template <class T>
T GetRandom(const List<T>& list) {
    return list[Random::Range(0, list.Count())];
}

template <class T>
T PopFirst(List<T>& list) {
    return list.TakeFirst();
}

template <class T>
T PopLast(List<T>& list) {
    return list.TakeLast();
}

// Removes the first element that equals the drawn one.
template <class T>
T PopRandom(List<T>& list) {
    T drawn = GetRandom(list);
    list.Remove(drawn);
    return drawn;
}

// Removes handles to nothing and to destroyed objects.
template <class T, class Link>
void RemoveEngineNulls(List<Handle<T, Link>>& list) {
    list.RemoveAll([](const Handle<T, Link>& element) { return !element; });
}

// Leaves destroyed objects, and does nothing to a list of values.
template <class T>
void RemoveNulls(List<T>& list) {
    if constexpr (requires(T element) { element.Identity(); }) {
        list.RemoveAll([](const T& element) { return element.Identity() == 0; });
    }
}

// The item ends up at `newIndex`.
template <class T>
void Move(List<T>& list, const std::type_identity_t<T>& item, int newIndex) {
    const int index = list.IndexOf(item);
    if (index < 0) throw ArgumentException("Item not found in list (Parameter 'item')");
    if (!list.HasIndex(newIndex)) throw ArgumentOutOfRangeException("newIndex");
    if (index != newIndex) list.Insert(newIndex, list.TakeAt(index));
}

// Elements at the start that print as nothing leave no separators behind.
template <class T>
std::string FormatString(const List<T>& list, std::string_view separator = {}) {
    std::string text;
    for (const T& element : list.Items()) {
        if (!text.empty()) text += separator;
        text += ToString(element);
    }
    return text;
}

template <class T>
void AddIfNotContains(List<T>& list, std::type_identity_t<T> item) {
    list.AddUnique(std::move(item));
}

// A cyclic shuffle: every element leaves its place.
template <class T>
void Shuffle(List<T>& list) {
    for (int last = list.Count() - 1; last > 0; --last) std::swap(list[Random::Range(0, last)], list[last]);
}

}  // namespace MirelightTechnology::ListExtensions
