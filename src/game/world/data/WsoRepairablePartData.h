#pragma once

#include "game/world/data/WsoData.h"

namespace hollowmere {

class ConstructorPartReplacementConfig;

// One small model of a repairable structure: broken, repaired or deleted.
class ConstructorPartStateData : public Object {
public:
    void Construct(std::string originalModelId, Vector3 localPosition, float localXScale, std::string lutName);

    // The broken model.
    const std::string& OriginalModelId() const { return originalModelId; }
    // In the space of the stage's marker.
    Vector3 LocalPosition() const { return localPosition; }
    float LocalXScale() const { return localXScale; }
    const std::string& LutName() const { return lutName; }
    bool IsRepaired() const { return isRepaired; }
    bool IsDeleted() const { return isDeleted; }
    bool IsBroken() const { return !isRepaired && !isDeleted; }

    void SetRepaired();
    void SetDeleted();
    void Reset();

    // Both are empty for a part that shows nothing.
    std::string GetCurrentModelId(const Ref<ConstructorPartReplacementConfig>& config) const;
    std::string GetCurrentAssetPath(const Ref<ConstructorPartReplacementConfig>& config) const;

private:
    REFLECTED(ConstructorPartStateData);

    std::string originalModelId;
    Vector3 localPosition;
    Quaternion localRotation;
    float localXScale = 0;
    std::string lutName;
    bool isRepaired = false;
    bool isDeleted = false;
};

// The parts that are repaired in one step.
class WsoStageData : public Object {
public:
    void Construct(int index) { stageIndex = index; }

    int StageIndex() const { return stageIndex; }
    bool IsRepaired() const { return isRepaired; }
    const List<Ref<ConstructorPartStateData>>& PartsData() const { return partsData; }
    void AddPartData(Ref<ConstructorPartStateData> partData) { partsData.Add(std::move(partData)); }

    // Returns how many parts changed.
    int RepairParts(const Ref<ConstructorPartReplacementConfig>& config);
    void ResetParts();
    // A stage without parts is never repaired.
    bool CheckAllPartsRepaired() const;

private:
    REFLECTED(WsoStageData);

    int stageIndex = 0;
    bool isRepaired = false;
    List<Ref<ConstructorPartStateData>> partsData;
};

// The repair state of a ruined structure.
class WsoRepairablePartData : public WsoComponentDataBase {
public:
    bool isTownQualityAdded = false;  // granted once, whatever is reset later

    WsoRepairablePartData() : WsoComponentDataBase("WsoRepairablePartData") {}

    const List<Ref<WsoStageData>>& Stages() const { return stages; }
    void ClearStages() { stages.Clear(); }
    void AddStage(Ref<WsoStageData> stageData) { stages.Add(std::move(stageData)); }
    // None for an index out of range.
    Ref<WsoStageData> GetStage(int stageIndex) const;

    // Both return how many parts changed.
    int RepairStage(int stageIndex, const Ref<ConstructorPartReplacementConfig>& config);
    int RepairAllStages(const Ref<ConstructorPartReplacementConfig>& config);
    void ResetStage(int stageIndex);
    void ResetAllStages();

    int GetTotalPartsCount() const;
    bool AreAllStagesRepaired() const;
    bool IsAnyStageRepaired() const;

private:
    REFLECTED(WsoRepairablePartData);

    List<Ref<WsoStageData>> stages;
};

}  // namespace hollowmere
