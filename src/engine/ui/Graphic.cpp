/*
 * Holds what drawable elements share: material, hit test, canvas lookup and a cached mesh. Setters
 * and rect changes only mark the mesh dirty; CurrentMesh rebuilds it through the subclass's
 * BuildMesh when next asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILoop.h"

namespace engine {

REFLECT(Graphic, UIBehaviour) {
    FIELD(color);
    FIELD(material);
    FIELD(raycastTarget);
    FIELD(raycastPadding);
    FIELD(softMaskable);
    AFTER_FIELD_SET(SetMeshDirty);
}

Graphic::Graphic() = default;

Graphic::~Graphic() = default;

Ref<Material> Graphic::GetMaterial() const { return material ? material : DefaultMaterial(); }

void Graphic::SetMaterial(const Ref<Material>& value) { material = value; }

Ref<Material> Graphic::DefaultMaterial() {
    // The weak reference does not keep the material alive, so it is loaded again once nobody else
    // holds it.
    static Weak<Material> shared;
    if (!shared) shared = Assets::Load<Material>("materials/ui");
    return shared;
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    return GetRectTransform()->ContainsScreenPoint(screenPoint, raycastPadding);
}

Ref<Canvas> Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(Inactive::Include); }

const UIMesh& Graphic::CurrentMesh() {
    const bool pagesGrew = meshPageGrowths != AtlasPacker::PageGrowths();
    if (!isMeshDirty && !pagesGrew && !IsMeshOutdated()) return mesh;
    ++UILoop::WorkDone().meshBuilds;
    // BuildMesh appends, so the old quads must go first.
    mesh.quads.clear();
    // Noted before the build: if building itself makes a page grow, the next call builds again
    // with the right places.
    meshPageGrowths = AtlasPacker::PageGrowths();
    Guarded([this] { BuildMesh(mesh); });
    isMeshDirty = false;
    OnMeshBuilt();
    return mesh;
}

void Graphic::OnEnable() {
    SetMeshDirty();
    SetLayoutDirty();
}

// The mesh stays as it is, since OnEnable marks it dirty anyway.
void Graphic::OnDisable() { SetLayoutDirty(); }

void Graphic::OnRectChanged() { SetMeshDirty(); }

}  // namespace engine
