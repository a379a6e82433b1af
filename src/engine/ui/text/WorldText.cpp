/*
 * Turns the quads a text label lays out into a mesh on its own scene object, where a mesh renderer
 * draws it. Enabling shows that renderer and registers this label as its mesh maker; disabling
 * undoes both. The end of the frame and the renderer's own request both go through CurrentMesh.
 */
#include "engine/ui/text/WorldText.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

REFLECT(WorldText, TextLabel) {}

Ref<MeshRenderer> WorldText::GetRenderer() const { return GetSceneObject()->GetOrAddComponent<MeshRenderer>(); }

// Each change of texture starts a sub-mesh, which keeps the quads in their order.
void WorldText::BuildMesh(UIMesh& target) {
    TextLabel::BuildMesh(target);
    MeshData data;
    List<Ref<Texture>> textures;
    for (const UIQuad& quad : target.quads) {
        // Only the texture just before is compared, so quads on pages A, A, B, A get sub-meshes 0,
        // 0, 1, 2.
        if (textures.IsEmpty() || textures.Last() != quad.texture) textures.Add(quad.texture);
        std::array<Vector3, 4> corners;
        std::ranges::transform(quad.corners, corners.begin(), [](Vector2 corner) { return Vector3(corner); });
        data.AddQuad(corners, Rect::FromMinMax(quad.uvs[0], quad.uvs[2]), textures.Count() - 1);
        // Fills in only the vertices this quad added; earlier ones keep their colours.
        data.colors.resize(data.positions.size(), quad.color);
    }

    GetSceneObject()->GetOrAddComponent<MeshFilter>()->mesh = New<Mesh>(std::move(data));
    const Ref<MeshRenderer> renderer = GetRenderer();
    // One material and one texture for each sub-mesh, matched by index.
    renderer->materials = List<Ref<Material>>(textures.Count(), Material::Unlit());
    renderer->textures = std::move(textures);
    renderer->shadowCasting = ShadowCastingMode::Off;
}

void WorldText::OnEnable() {
    TextLabel::OnEnable();
    const Ref<MeshRenderer> renderer = GetRenderer();
    renderer->forceRenderingOff = false;
    renderer->SetMeshMaker(this);
}

void WorldText::OnDisable() {
    TextLabel::OnDisable();
    // GetRenderer would add a renderer to an object that has none.
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        renderer->forceRenderingOff = true;
        renderer->SetMeshMaker(nullptr);
    }
}

void WorldText::OnAfterFrame() { CurrentMesh(); }

void WorldText::MakeMeshCurrent() { CurrentMesh(); }

}  // namespace engine
