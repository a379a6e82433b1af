/*
 * Resolves the colliders of building areas, decides whether a blocking area forbids a definition,
 * and paints the slot and buff quads. Colliders come from the grid's probes: TryGet turns one into
 * its blocking area, and IsBlockingFor goes on from there to the owner's definition and its group.
 * The drawing methods keep no state of their own beyond a slot's availability; they push textures
 * and sizes to the mesh helpers they point at.
 */
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/building/BuildArea.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/WGODef.h"
#include "game/rendering/meshes/MeshBoundsUvToShader.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

const ShaderProperty DATA_TEX("_DataTex");
const ShaderProperty OBJECT_SCALE("_ObjectScale");

// The assigned collider wins; otherwise the host object is searched on each call, and the result
// is not stored back.
Ref<engine::Collider> OwnOrFirstCollider(const Weak<engine::Collider>& own, const Component& host) {
    if (own) return own;
    return host.GetComponent<engine::Collider>();
}

}  // namespace

REFLECT(BuildArea, Behaviour) {
    FIELD(collider);
    FIELD(id);
    FIELD(hasRotationRequirement);
    FIELD(rotationIndexRequirement);
    FIELD(fullCoveringMode);
    FIELD(ignoreForPointerPlacement);
    FIELD(foprceShowAsBuffAreaForPointerPlacement);
}

Ref<engine::Collider> BuildArea::GetCollider() const { return OwnOrFirstCollider(collider, *this); }

REFLECT(PlacementBlockingArea, Behaviour) { FIELD(collider); }

Ref<engine::Collider> PlacementBlockingArea::GetCollider() const { return OwnOrFirstCollider(collider, *this); }

// The out parameter is overwritten on every call, so a null collider or a miss leaves it null
// instead of holding an earlier area.
bool PlacementBlockingArea::TryGet(const Ref<engine::Collider>& collider, Ref<PlacementBlockingArea>& area) {
    area = collider ? collider->GetComponent<PlacementBlockingArea>() : nullptr;
    return static_cast<bool>(area);
}

// Walks from the collider to the owning object, its record and its definition, and a gap anywhere
// in that chain means "not blocking". An owner that is the given target itself never blocks;
// passing null for the target turns that exemption off.
bool PlacementBlockingArea::IsBlockingFor(const Ref<engine::Collider>& collider, const Ref<BuildingDef>& placingDef,
                                          const Ref<Behaviour>& selfTarget) {
    Ref<PlacementBlockingArea> area;
    if (!placingDef || !TryGet(collider, area)) return false;
    const Ref<Wgo> owner = collider->GetComponentInParent<Wgo>(Inactive::Include);
    if (!owner || owner == As<Wgo>(selfTarget)) return false;
    const Ref<WgoData> record = owner->Data();
    const Ref<WGODef> definition = record ? record->Definition() : nullptr;
    // Temporary objects do not block, whatever their group.
    if (!definition || record->isTempObject) return false;
    return placingDef->IsAlwaysBlockedByWgoGroup(definition->wgoGroup);
}

REFLECT(ModuleSlotArea, Behaviour) {
    FIELD(meshBoundsUvToShader);
    FIELD(iconTexture);
    FIELD(unavailableIconTexture);
    FIELD(gridTexture);
    FIELD(unavailableGridTexture);
    FIELD(buildArea);
    FIELD(fontIconId);
    FIELD(cellsCount);
}

void ModuleSlotArea::OnCreate() { ApplyVisibility(isAvailable); }

// With the drawer or one of the four textures unset, this returns before the flag changes, so
// IsAvailable keeps its earlier answer.
void ModuleSlotArea::ApplyVisibility(bool available) {
    const Ref<MeshBoundsUvToShader> drawer = meshBoundsUvToShader;
    if (!drawer || !iconTexture || !unavailableIconTexture || !gridTexture || !unavailableGridTexture) return;
    isAvailable = available;
    if (available) {
        drawer->SetTextures(iconTexture, gridTexture);
    } else {
        drawer->SetTextures(unavailableIconTexture, unavailableGridTexture);
    }
    drawer->SetCellsCount(cellsCount.x, cellsCount.y);
    drawer->Apply();
}

REFLECT(BuffArea, Behaviour) { FIELD(meshRenderer); }

void BuffArea::Draw(const Ref<Texture>& texture, Vector3 position, Vector2 size) {
    const Ref<Transform> quad = GetTransform();
    const Ref<Transform> parent = quad->Parent();
    const Vector3 parentScale = parent ? parent->LocalScale() : Vector3::ONE;
    // The parent's own scale is divided out so that the quad ends up at the asked size: 4 by 2
    // under a parent scaled by 2 gives a local scale of 2 by 1.
    quad->SetLocalScale({size.x / parentScale.x, size.y / parentScale.y, 1});
    quad->SetPosition(position);
    // The world position set above may leave a depth offset from the parent; zeroing local z puts
    // the quad back in the parent's plane.
    const Vector3 local = quad->LocalPosition();
    quad->SetLocalPosition({local.x, local.y, 0});

    const Ref<MeshRenderer> renderer = meshRenderer;
    if (!renderer) return;
    // Read after the new scale is set, as the shader gets the resulting world scale.
    const Vector3 worldScale = quad->WorldScale();
    renderer->PropertyBlock().SetTexture(DATA_TEX, texture);
    renderer->PropertyBlock().SetVector(OBJECT_SCALE, {worldScale.x, worldScale.y, worldScale.z, 0});
}

}  // namespace hollowmere
