/*
 * Draws the mesh held by a `MeshFilter` on the same object, and lets cloth bend that mesh. The
 * renderer looks the mesh up at each draw, so cloth can swap in its own copy while enabled and put
 * the shared one back afterwards.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/DrawList.h"

namespace engine {

REFLECT(MeshFilter, Component) { FIELD(mesh); }

REFLECT(MeshRenderer, Renderer) {
    FIELD(textures);
    FIELD(color);
}

REFLECT(Cloth, Behaviour) {
    FIELD(sway);
    FIELD(wavesPerSecond);
    FIELD(waveCount);
}

Ref<Material> MeshRenderer::DefaultMaterial() const { return Material::LitMesh(); }

Mesh* MeshRenderer::FindMesh() const {
    if (!filter) filter = GetComponent<MeshFilter>();
    return filter && filter->mesh ? filter->mesh.Get() : nullptr;
}

Bounds MeshRenderer::GetBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform()->LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    // Comes before the lookup, so that the mesh drawn is the one in place after this call.
    if (maker) maker->MakeMeshCurrent();
    Mesh* mesh = FindMesh();
    if (!mesh) return;
    for (int slot = 0; slot < mesh->SubMeshCount(); ++slot) {
        // Slots beyond the list reuse its last texture: with two textures, slots 1, 2 and 3 all
        // get the second.
        Texture* texture = textures.IsEmpty() ? nullptr : textures[std::min(slot, textures.Count() - 1)].Get();
        list.AddMesh(*this, *mesh, slot, texture, GetTransform()->LocalToWorld(), color);
    }
}

void Cloth::OnEnable() {
    filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    restingMesh = filter->mesh;
    // Bends a copy, because the original may be shared with other objects.
    filter->mesh = restingMesh->Copy();
}

void Cloth::OnFrame() {
    if (!filter || !restingMesh) return;
    const Bounds& bounds = restingMesh->GetBounds();
    const float phase = Time::Now() * wavesPerSecond + GetTransform()->Position().x;
    // Starts from the resting shape in each frame, so the offsets do not add up over time.
    MeshData data = restingMesh->Data();
    for (Vector3& point : data.positions) {
        // Runs from 0 at the lowest x, which stays fixed, to 1 at the highest, which moves by up
        // to the whole `sway`.
        const float freedom = Math::InverseLerp(bounds.Min().x, bounds.Max().x, point.x);
        point += sway * (freedom * Math::Sin((phase - freedom * waveCount) * 2 * Math::PI));
    }
    data.RecalculateNormals();
    filter->mesh->SetData(std::move(data));
}

void Cloth::OnDisable() {
    if (filter && restingMesh) filter->mesh = restingMesh;
    restingMesh = nullptr;
}

}  // namespace engine
