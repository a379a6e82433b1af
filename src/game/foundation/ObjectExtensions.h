#pragma once

#include "engine/reflect/Cloner.h"
#include "engine/reflect/Serializer.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

namespace ObjectExtensions {

using engine::DeepClone;

// The copy that saving and loading gives.
template <class T>
Ref<T> DeepCloneBySerializer(const Ref<T>& original) {
    return DeserializeGraph<T>(SerializeGraph(original));
}

}  // namespace ObjectExtensions

namespace ClassExtensions {

// Sets an object up inside an expression.
template <class T, class Action>
T InvokeMethod(T object, Action action) {
    action(object);
    return object;
}

}  // namespace ClassExtensions

namespace JobArrayExtensions {

template <class T>
std::vector<T> CombineJobArrays(const std::vector<std::vector<T>>& arrays) {
    std::vector<T> combined;
    for (const std::vector<T>& array : arrays) combined.insert(combined.end(), array.begin(), array.end());
    return combined;
}

}  // namespace JobArrayExtensions
}  // namespace MirelightTechnology
