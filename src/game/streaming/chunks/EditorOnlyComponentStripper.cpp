#include "game/streaming/chunks/EditorOnlyComponentStripper.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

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

// The place in TYPES_TO_STRIP of the first kind that the type is or derives from; none for a type that stays.
// Every created object is asked about each of its components, so each type is worked out once.
std::optional<size_t> StripRankOf(const TypeInfo& type) {
    static std::unordered_map<const TypeInfo*, std::optional<size_t>> ranks;
    const auto known = ranks.find(&type);
    if (known != ranks.end()) return known->second;
    std::optional<size_t> rank;
    for (size_t i = 0; i < TYPES_TO_STRIP.size() && !rank; ++i) {
        if (IsOrDerivesFrom(type, TYPES_TO_STRIP[i])) rank = i;
    }
    ranks.emplace(&type, rank);
    return rank;
}

bool IsEditorOnly(const TypeInfo& type) { return StripRankOf(type).has_value(); }

}  // namespace

std::span<const std::string_view> EditorOnlyComponentStripper::TypesToStrip() { return TYPES_TO_STRIP; }

bool EditorOnlyComponentStripper::ShouldStrip(const TypeInfo& type) { return StripRankOf(type).has_value(); }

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

// Kind by kind in the list's order, and within a kind in the order the search found them; one walk of the scenes.
void EditorOnlyComponentStripper::StripAll() {
    std::array<std::vector<Ref<Component>>, TYPES_TO_STRIP.size()> doomedByKind;
    for (const Ref<Component>& component : Scenes::FindComponentsOfKinds<IsEditorOnly>(Inactive::Include))
        doomedByKind[*StripRankOf(TypeOf(*component))].push_back(component);
    for (const std::vector<Ref<Component>>& doomed : doomedByKind) {
        for (const Ref<Component>& component : doomed) {
            if (component) TryDestroyEditorOnly(component);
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
