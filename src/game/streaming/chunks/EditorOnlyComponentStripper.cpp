#include "game/streaming/chunks/EditorOnlyComponentStripper.h"

#include <array>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"

namespace hollowmere {
namespace {

// Snapping and rounding aids, baking and optimising markers, gizmos and debugging aids, in the order they are removed.
constexpr std::array<std::string_view, 24> TYPES_TO_STRIP{
    "RoundPos",
    "BoxColliderGridSnapper",
    "Shadowcaster",
    "RoundTextureScale",
    "EditorObjectMarkerComponent",
    "CubeGizmo",
    "RadiosphereCutterMarker",
    "ClippedColliderMarkerComponent",
    "MeshSubtractor",
    "MireTerrainMeshRoot",
    "WgoPartPlannerMeshBakeMarker",
    "WgoPartGraphUpdateSceneBoxMarker",
    "Object3DOptimized",
    "Object3DOptimizeExclude",
    "TransparencyOccluderObject",
    "UniqueId",
    "SceneHelper",
    "UIPixelPerfect",
    "EditorCinematicCamera",
    "TownBuildingComponent",
    "TownClusterRepairComponent",
    "WorldZonePrebuiltWgo",
    "ParticleAnimationActivatorEditor",
    "MovementPathDebugManager",
};

constexpr std::string_view GRAPH_UPDATE_BOX_MARKER = "WgoPartGraphUpdateSceneBoxMarker";

// Instance ids of templates stripped already: a template is stripped once, its copies every time.
OrderedSet<int>& StrippedAssets() {
    static OrderedSet<int> stripped;
    return stripped;
}

bool IsOrDerivesFrom(const TypeInfo& type, std::string_view name) {
    for (const TypeInfo* current = &type; current; current = current->Base()) {
        if (current->Name() == name) return true;
    }
    return false;
}

}  // namespace

std::span<const std::string_view> EditorOnlyComponentStripper::TypesToStrip() { return TYPES_TO_STRIP; }

bool EditorOnlyComponentStripper::ShouldStrip(const TypeInfo& type) {
    for (const std::string_view name : TYPES_TO_STRIP) {
        if (IsOrDerivesFrom(type, name)) return true;
    }
    return false;
}

void EditorOnlyComponentStripper::TryDestroyEditorOnly(const Ref<Component>& component) {
    if (!component || !ShouldStrip(TypeOf(*component))) return;
    // The marker's box must not count as a collider for the moment the object still lives.
    const Ref<SceneObject> object = component->GetSceneObject();
    if (IsOrDerivesFrom(TypeOf(*component), GRAPH_UPDATE_BOX_MARKER) && object->IsActiveSelf())
        object->SetActive(false);
    DestroyNow(component);
}

void EditorOnlyComponentStripper::StripAllOf(const TypeInfo& type) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>(Inactive::Include)) {
        if (component && TypeOf(*component).IsA(type)) TryDestroyEditorOnly(component);
    }
}

void EditorOnlyComponentStripper::StripAll() {
    const List<Ref<Component>> all = Scenes::FindComponents<Component>(Inactive::Include);
    for (const std::string_view name : TYPES_TO_STRIP) {
        for (const Ref<Component>& component : all) {
            if (component && IsOrDerivesFrom(TypeOf(*component), name)) TryDestroyEditorOnly(component);
        }
    }
}

void EditorOnlyComponentStripper::StripCreated(const Ref<SceneObject>& root) {
    if (!root) return;
    const bool isTemplate = !root->GetScene();
    if (isTemplate && !StrippedAssets().Add(root->InstanceId())) return;
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include))
        TryDestroyEditorOnly(component);
}

void EditorOnlyComponentStripper::StripInHierarchy(const Ref<SceneObject>& root) { StripCreated(root); }

}  // namespace hollowmere
