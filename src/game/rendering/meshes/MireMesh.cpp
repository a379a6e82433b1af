/*
 * Cloning fills a fresh mesh with the source's data and then copies the name, which CloneMeshInto
 * leaves alone; the meshes passed in must exist.
 */
#include "game/rendering/meshes/MireMesh.h"

#include "engine/render/Mesh.h"

namespace hollowmere::MireMesh {

Ref<Mesh> CloneMesh(const Ref<Mesh>& source) {
    const Ref<Mesh> copy = New<Mesh>();
    CloneMeshInto(copy, source);
    copy->SetName(source->Name());
    return copy;
}

void CloneMeshInto(const Ref<Mesh>& destination, const Ref<Mesh>& source) { destination->SetData(source->Data()); }

}  // namespace hollowmere::MireMesh
