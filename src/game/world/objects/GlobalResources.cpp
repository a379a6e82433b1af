/*
 * Registers the shared materials and settings for reflection and lends the transparent materials
 * to meshes. The loans live in two structures that must agree: a table packed from slot 0 to
 * `lastOccupiedIdx` in ascending depth, and a map from mesh to slot. A request looks in the map
 * first, then purges destroyed meshes, inserts by depth and shifts the later entries up; a release
 * closes the gap. Meshes are held weakly, so a loan does not keep one alive.
 */
#include "game/world/objects/GlobalResources.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "game/world/objects/FXSettings.h"
#include "game/world/objects/Object3DMesh.h"

namespace hollowmere {

REFLECT(GlobalResources, Asset) {
    FIELD(matObject3D);
    FIELD(matObject3DDeforming);
    FIELD(matObject3DLUT);
    FIELD(matsObject3DTransparent);
    FIELD(matBlackout);
    FIELD(matHorizontalSprite);
    FIELD(matHorizontalSpriteVertLight);
    FIELD(matVerticalSprite);
    FIELD(matVerticalSpriteShadowCaster);
    FIELD(matGround);
    FIELD(shadowMaterial);
    FIELD(cloudsMaterial);
    FIELD(windClothMaterial);
    FIELD(matDeformingGrass);
    FIELD(fullTransparent);
    FIELD(fakeLightMaterial);
    FIELD(smartRasterizerShader);
    FIELD(humanoidSizedPlaneMesh);
    FIELD(fxSettings);
    FIELD(fighting);
}

namespace {

constexpr float SAME_DEPTH_TOLERANCE = 0.00001f;

}  // namespace

// Registers this instance and drops the loans of an earlier enable, so it starts with an empty
// table.
void GlobalResources::OnEnable() {
    aliveInstance = this;
    ClearTransparentMaterialAllocations();
}

void GlobalResources::OnDisable() {
    // Another instance may have registered itself in the meantime, and then its registration must
    // stay.
    if (aliveInstance.Get() == this) aliveInstance = nullptr;
}

int GlobalResources::SlotOf(const Ref<Object3DMesh>& mesh) const {
    return mesh ? object3DMeshes.GetOrDefault(Weak<Object3DMesh>(mesh), -1) : -1;
}

// Finds the first slot whose depth is greater or about equal, so a newcomer goes before its
// equals. With depths 1, 2 and 3, a depth of 2 gives slot 1 and a depth of 5 gives slot 3, one
// past the last.
int GlobalResources::FindInsertionSlot(float depth) const {
    for (int slot = 0; slot <= lastOccupiedIdx; ++slot) {
        const float occupied = obj3DMeshWithZPos[slot].depth;
        if (occupied > depth || std::abs(occupied - depth) <= SAME_DEPTH_TOLERANCE) return slot;
    }
    return lastOccupiedIdx + 1;
}

bool GlobalResources::GetTransparentMaterialFor(const Ref<Object3DMesh>& mesh, const Ref<Material>& defaultIfNotGet,
                                                Ref<Material>& material, float zOffset) {
    material = defaultIfNotGet;
    if (!mesh) return false;
    // A mesh that holds a slot keeps it: its depth is not measured again, and `zOffset` has no
    // effect until it has released the slot.
    if (const int slot = SlotOf(mesh); slot >= 0) {
        material = matsObject3DTransparent[slot];
        return true;
    }
    // Must come before the test for a full table, because destroyed meshes may still occupy slots.
    PurgeStaleTransparentMaterialAllocations();
    if (lastOccupiedIdx == TRANSPARENT_MATERIALS_COUNT - 1) return false;

    const float depth = mesh->GetTransform()->Position().z + zOffset;
    const int insertAt = FindInsertionSlot(depth);
    SlotTable table;
    for (int slot = 0; slot < insertAt; ++slot) table[slot] = obj3DMeshWithZPos[slot];
    table[insertAt] = {depth, mesh};
    List<Ref<Object3DMesh>> moved;
    // `slot + 1` stays inside the table, since a full one has returned above.
    for (int slot = insertAt; slot <= lastOccupiedIdx; ++slot) {
        table[slot + 1] = obj3DMeshWithZPos[slot];
        const Weak<Object3DMesh>& movedMesh = table[slot + 1].mesh;
        object3DMeshes.Set(movedMesh, slot + 1);
        if (movedMesh) moved.Add(movedMesh);
    }
    object3DMeshes.Set(Weak<Object3DMesh>(mesh), insertAt);
    ++lastOccupiedIdx;
    obj3DMeshWithZPos = table;
    // Only now, since a mesh that reapplies its materials asks for its slot again.
    for (const Ref<Object3DMesh>& each : moved) each->ApplyMaterials();
    return true;
}

// Entries above the freed slot move down by one in the table and the map: releasing slot 1 of 0 to
// 3 turns 2 and 3 into 1 and 2. A mesh without a slot changes nothing.
void GlobalResources::ReleaseTransparentMaterialFor(const Ref<Object3DMesh>& mesh) {
    const int released = SlotOf(mesh);
    if (released < 0) return;
    object3DMeshes.Remove(Weak<Object3DMesh>(mesh));

    SlotTable table;
    for (int slot = 0; slot < released; ++slot) table[slot] = obj3DMeshWithZPos[slot];
    for (int slot = released + 1; slot <= lastOccupiedIdx; ++slot) {
        table[slot - 1] = obj3DMeshWithZPos[slot];
        if (object3DMeshes.Contains(table[slot - 1].mesh)) object3DMeshes.Set(table[slot - 1].mesh, slot - 1);
    }
    obj3DMeshWithZPos = table;
    lastOccupiedIdx = std::clamp(lastOccupiedIdx - 1, -1, TRANSPARENT_MATERIALS_COUNT - 1);
}

void GlobalResources::TryReleaseTransparentMaterialFor(const Ref<Object3DMesh>& mesh) {
    if (const Ref<GlobalResources> alive = aliveInstance) alive->ReleaseTransparentMaterialFor(mesh);
}

void GlobalResources::ClearTransparentMaterialAllocations() {
    object3DMeshes.Clear();
    obj3DMeshWithZPos = {};
    lastOccupiedIdx = -1;
}

void GlobalResources::PurgeStaleTransparentMaterialAllocations() {
    if (lastOccupiedIdx < 0) return;
    SlotTable packed;
    int alive = 0;
    bool metDestroyed = false;
    // Packs the living entries in their old order: if only slot 1 of 0 to 3 is dead, 2 and 3
    // become 1 and 2, and `lastOccupiedIdx` ends at 2.
    for (int slot = 0; slot <= lastOccupiedIdx; ++slot) {
        const MeshAtDepth& entry = obj3DMeshWithZPos[slot];
        if (!entry.mesh) {
            metDestroyed = true;
            continue;
        }
        packed[alive] = entry;
        object3DMeshes.Set(entry.mesh, alive);
        ++alive;
    }
    // With none destroyed each entry kept its index, so the table and the map already agree.
    if (!metDestroyed) return;
    object3DMeshes.RemoveAll([](const Weak<Object3DMesh>& mesh, int) { return !mesh; });
    obj3DMeshWithZPos = packed;
    lastOccupiedIdx = alive - 1;
}

}  // namespace hollowmere
