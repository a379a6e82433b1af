#pragma once

#include "game/Prelude.h"

namespace engine {
class Mesh;
}

namespace hollowmere {

// Copies of meshes and their lists.
namespace MireMesh {

// The first list's elements, then the second's.
template <class T>
List<T> MergeArrays(const List<T>& first, const List<T>& second) {
    List<T> merged;
    merged.Reserve(first.Count() + second.Count());
    for (const T& element : first) merged.Add(element);
    for (const T& element : second) merged.Add(element);
    return merged;
}

// A new mesh with the source's vertices, triangles and every uv set, and its name.
Ref<Mesh> CloneMesh(const Ref<Mesh>& source);
void CloneMeshInto(const Ref<Mesh>& destination, const Ref<Mesh>& source);

}  // namespace MireMesh

}  // namespace hollowmere
