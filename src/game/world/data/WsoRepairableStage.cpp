/*
 * Turns the constructor parts below a marker into the data of one repair stage. Creating the stage
 * collects the parts afresh, which also updates their baking flags, and then makes a state record
 * for each part that has a model ID. Positions and scales are stored relative to the marker.
 */
#include "game/world/data/WsoRepairableStage.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/world/data/WsoRepairablePartData.h"
#include "game/world/objects/ConstructorPart.h"

namespace hollowmere {

namespace {

// "ruins/hut-wall.prefab" gives "hut-wall".
std::string ModelIdOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // The last dot must come after the last slash. In the example they are at 14 and 5, so 8
    // characters are taken from 6 on. A bare file name without a folder gives an empty ID.
    if (slash == std::string::npos || dot == std::string::npos || dot < slash) return {};
    return path.substr(slash + 1, dot - slash - 1);
}

float RelativeXScale(const Transform& part, const Transform& marker) {
    const Vector3 markerScale = marker.WorldScale();
    // Avoids a division by zero for a flattened marker. Otherwise a part of world scale 3 under a
    // marker of scale 2 gives 1.5.
    if (markerScale.x == 0 || markerScale.y == 0 || markerScale.z == 0) return part.LocalScale().x;
    return part.WorldScale().x / markerScale.x;
}

}  // namespace

REFLECT(WsoRepairableStage, Behaviour) { FIELD(constructorParts); }

void WsoRepairableStage::CollectParts() {
    // Parts of the last collection are released first, so one that has left the marker can be
    // baked again. Those still below it are flagged again by the next loop.
    for (const Weak<ConstructorPart>& part : constructorParts) {
        if (part) part->constructorPartChildData->canNotBeBaked = false;
    }
    constructorParts.Clear();

    for (const Ref<ConstructorPart>& part : GetComponentsInChildren<ConstructorPart>(Inactive::Include)) {
        part->constructorPartChildData->canNotBeBaked = true;
        constructorParts.Add(part);
    }
}

Ref<WsoStageData> WsoRepairableStage::CreateStageData(int stageIndex) {
    CollectParts();

    Ref<WsoStageData> stage = New<WsoStageData>(stageIndex);
    for (const Weak<ConstructorPart>& part : constructorParts) {
        // Skipped parts leave no gap, so an index into the stage's parts may not match one into
        // constructorParts.
        if (const Ref<ConstructorPartStateData> state = CreatePartStateData(part)) stage->AddPartData(state);
    }
    return stage;
}

Ref<ConstructorPartStateData> WsoRepairableStage::CreatePartStateData(const Ref<ConstructorPart>& part) const {
    const Ref<ConstructorPartChildData> model = part->constructorPartChildData;
    const std::string modelId = ModelIdOf(model->pathToObject);
    if (modelId.empty()) {
        Log::Warning("[WsoRepairableStage] ConstructorPart '{}' has no model ID, skipping", part->Name());
        return {};
    }

    const Ref<Transform> placement = part->GetTransform();
    return New<ConstructorPartStateData>(modelId, GetTransform()->InverseTransformPoint(placement->Position()),
                                         RelativeXScale(*placement, *GetTransform()),
                                         model->lut ? model->lut->Name() : std::string());
}

}  // namespace hollowmere
