/*
 * Keeps the repair state of a ruined structure as stages of parts and works out which model a part
 * shows. A repair call goes from the structure to a stage, which asks the replacement config
 * whether each broken part is swapped or removed. The setters leave a part with at most one of its
 * two flags on, and with neither it is broken. A stage's own flag is a stored result, renewed when
 * its parts are repaired or reset through the stage.
 */
#include "game/world/data/WsoRepairablePartData.h"

#include "engine/reflect/Reflect.h"
#include "game/world/objects/ConstructorPartReplacementConfig.h"

namespace hollowmere {

REFLECT(ConstructorPartStateData, Object) {
    FIELD(originalModelId);
    FIELD(localPosition);
    FIELD(localRotation);
    FIELD(localXScale);
    FIELD(lutName);
    FIELD(isRepaired);
    FIELD(isDeleted);
}

REFLECT(WsoStageData, Object) {
    FIELD(stageIndex);
    FIELD(isRepaired);
    FIELD(partsData);
}

REFLECT(WsoRepairablePartData, WsoComponentDataBase) {
    FIELD(stages);
    FIELD(isTownQualityAdded);
}

void ConstructorPartStateData::Construct(std::string originalModelId, Vector3 localPosition, float localXScale,
                                         std::string lutName) {
    this->originalModelId = std::move(originalModelId);
    this->localPosition = localPosition;
    this->localXScale = localXScale;
    this->lutName = std::move(lutName);
}

void ConstructorPartStateData::SetRepaired() {
    isRepaired = true;
    isDeleted = false;
}

void ConstructorPartStateData::SetDeleted() {
    isRepaired = false;
    isDeleted = true;
}

void ConstructorPartStateData::Reset() {
    isRepaired = false;
    isDeleted = false;
}

std::string ConstructorPartStateData::GetCurrentModelId(const Ref<ConstructorPartReplacementConfig>& config) const {
    if (isDeleted || originalModelId.empty()) return {};

    std::string repairedModelId;
    // A repaired part without a config or a listed replacement falls back to its broken model, so
    // it still shows something.
    if (isRepaired && config && config->TryGetRepairedModel(originalModelId, repairedModelId)) return repairedModelId;
    return originalModelId;
}

std::string ConstructorPartStateData::GetCurrentAssetPath(const Ref<ConstructorPartReplacementConfig>& config) const {
    // Paths come only from the config, so without one the result is empty, whereas the model ID
    // lookup can still give the broken model.
    if (isDeleted || originalModelId.empty() || !config) return {};

    std::string modelId;
    std::string path;
    // A replacement with an empty path counts as none, and the broken model's path is tried next.
    if (isRepaired && config->TryGetRepairedModelWithPath(originalModelId, modelId, path) && !path.empty()) return path;
    return config->TryGetBrokenAssetPath(originalModelId, path) ? path : std::string();
}

int WsoStageData::RepairParts(const Ref<ConstructorPartReplacementConfig>& config) {
    if (!config || isRepaired) return 0;

    const auto brokenParts = partsData.FindAll([](const auto& part) { return part->IsBroken(); });
    for (const Ref<ConstructorPartStateData>& part : brokenParts) {
        if (config->ShouldDeleteModel(part->OriginalModelId())) {
            part->SetDeleted();
        } else {
            part->SetRepaired();
        }
    }
    // With nothing broken, as in an empty stage, the flag keeps its value.
    if (!brokenParts.IsEmpty()) isRepaired = CheckAllPartsRepaired();
    return brokenParts.Count();
}

void WsoStageData::ResetParts() {
    for (const Ref<ConstructorPartStateData>& part : partsData) part->Reset();
    isRepaired = false;
}

// A deleted part counts as done: two repaired parts and a deleted one give true, while a single
// broken part gives false.
bool WsoStageData::CheckAllPartsRepaired() const {
    return !partsData.IsEmpty() && !partsData.Any([](const auto& part) { return part->IsBroken(); });
}

Ref<WsoStageData> WsoRepairablePartData::GetStage(int stageIndex) const {
    // Looks up the position in the list and does not compare it with the stage's own StageIndex.
    return stages.HasIndex(stageIndex) ? stages[stageIndex] : nullptr;
}

// Zero can mean no config, an unknown index, or a stage with nothing left to repair. Only the
// unknown index is logged.
int WsoRepairablePartData::RepairStage(int stageIndex, const Ref<ConstructorPartReplacementConfig>& config) {
    if (!config) return 0;
    if (const Ref<WsoStageData> stage = GetStage(stageIndex)) return stage->RepairParts(config);

    Log::Warning("[WsoRepairablePartData] Stage index '{0}' not found", stageIndex);
    return 0;
}

// Stages that are already repaired add nothing: with stages of 4 and 3 broken parts, a second call
// returns 0 after the first returned 7.
int WsoRepairablePartData::RepairAllStages(const Ref<ConstructorPartReplacementConfig>& config) {
    int changedParts = 0;
    for (const Ref<WsoStageData>& stage : stages) changedParts += stage->RepairParts(config);
    return changedParts;
}

void WsoRepairablePartData::ResetStage(int stageIndex) {
    if (const Ref<WsoStageData> stage = GetStage(stageIndex)) stage->ResetParts();
}

void WsoRepairablePartData::ResetAllStages() {
    for (const Ref<WsoStageData>& stage : stages) stage->ResetParts();
}

int WsoRepairablePartData::GetTotalPartsCount() const {
    return stages.Sum([](const auto& stage) { return stage->PartsData().Count(); });
}

bool WsoRepairablePartData::AreAllStagesRepaired() const {
    // All holds for an empty list, so a structure without stages has to be ruled out first.
    return !stages.IsEmpty() && stages.All([](const auto& stage) { return stage->IsRepaired(); });
}

bool WsoRepairablePartData::IsAnyStageRepaired() const {
    return stages.Any([](const auto& stage) { return stage->IsRepaired(); });
}

}  // namespace hollowmere
