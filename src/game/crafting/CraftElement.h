#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class CraftDefBase;
class Item;
class ItemCount;
class Inventory;
class MultiInventory;
class NeedItemData;
class SurveyDef;
class CraftDef;
class CraftParamsData;
class ICraftable;
class IWorker;
class OutputPreview;
enum class CraftStatus;
enum class CraftComponentStatus;
enum class ItemType;

// A craft in a station's queue. The queue never runs the queued element itself: it starts a copy of count 1 and
// lowers the queued count, so a queued element stays unstarted and only its count changes.
class CraftElementBase : public Object {
public:
    Event<CraftStatus> OnStatusChanged;
    Event<> OnCountChanged;
    Event<> OnProgressChanged;

    List<Ref<Item>> customCraftOutput;  // given along with the craft's own output

    void Construct(std::string craftId, int count, Ref<CraftParamsData> params);
    void Construct(std::string craftId, int count, List<Ref<NeedItemData>> requirements, Ref<CraftParamsData> params);
    void Construct(const Ref<CraftDefBase>& definition, Ref<CraftParamsData> params = {});

    // A new element of the same kind with this one's state and the given count.
    virtual Ref<CraftElementBase> Clone(int newCount) const;
    void CopyFrom(const CraftElementBase& other, int newCount);
    // Points the element, and its parameters, at a craft that now goes by another id.
    void RenameCraft(const std::string& newCraftId);

    void SetCraftable(const Ref<ICraftable>& value) { craftable = value; }
    void BindCraftable(const Ref<ICraftable>& value) { craftable = value; }
    Ref<ICraftable> Craftable() const;
    int Count() const { return count; }
    void SetCount(int value);
    bool IsInfinite() const { return isInfinite; }
    void SetIsInfinite(bool value);
    Ref<CraftParamsData> ParamsData() const;

    Ref<CraftDefBase> Def() const;
    virtual Ref<CraftDefBase> GetCraftDef() const;
    bool IsFailed() const;
    CraftStatus GetCraftStatus() const;
    void SetCraftStatus(CraftStatus value);
    int CurrentQuality() const { return GetCurrentQuality(); }
    virtual int GetCurrentQuality() const { return -1; }
    virtual int TotalProgressTicks() const;
    int ProgressTicks() const { return currentProgressTicks; }
    int FailedProgressTicks() const;
    ItemType RequiredToolType() const;
    // Whether the craft has begun, its ingredients taken.
    virtual bool IsStarted() const;
    virtual bool CaBeFinished() const { return true; }
    bool IsFinished() const { return isFinished; }
    bool IsAllRequirementsTaken() const { return isAllRequirementsTaken; }
    bool IsPreFinishUpdated() const { return isPreFinishUpdated; }
    void SetIsPreFinishUpdated(bool value) { isPreFinishUpdated = value; }
    CraftComponentStatus PrevCraftComponentStatus() const;
    void SetPrevCraftComponentStatus(CraftComponentStatus value);
    // Current over total progress ticks; 1 when there are none in total.
    float ProgressTimeNormalized() const;
    float ProgressTimeNormalizedFailed() const;
    const std::string& CraftId() const { return craftId; }
    int SucceededProgressTicks() const { return succeededProgressTicks; }
    const List<Ref<NeedItemData>>& Requirements() const { return requirements; }
    const List<Ref<Item>>& CraftInput() const { return craftInput; }
    const List<Ref<Item>>& CustomItems() const { return customItems; }
    const List<Ref<ItemCount>>& PreToWgoOnStartItems() const { return preToWgoOnStartItems; }
    const List<Ref<ItemCount>>& PreToWgoOnFinishItems() const { return preToWgoOnFinishItems; }
    const List<Ref<ItemCount>>& PreOutputItems() const { return preOutputItems; }
    bool HasCustomCraftOutput() const { return !customCraftOutput.IsEmpty(); }
    std::string CustomCraftOutputItemId() const;

    bool TryMergeWith(const Ref<CraftElementBase>& other);
    Ref<NeedItemData> GetRequirement(std::string_view itemId) const;
    void AddRequirement(const Ref<NeedItemData>& needItemData) { requirements.Add(needItemData); }
    // The element's own list takes the given entries; the list they came from is left as it is.
    void ReplaceRequirements(const List<Ref<NeedItemData>>& entries) { requirements = entries; }
    void RemoveRequirement(std::string_view itemId);
    void SetCustomOutputItems(List<Ref<Item>> outputItems) { customCraftOutput = std::move(outputItems); }
    void SetCustomItems(List<Ref<Item>> items) { customItems = std::move(items); }
    void NotifyProgressChanged() { OnProgressChanged(); }
    void UpdateTotalParamValue();

    virtual void DoBeforeStartCalculations(const Ref<ICraftable>& host);
    virtual CraftStatus CanStartCraft(const Ref<ICraftable>& host, Ref<MultiInventory> multiInventory);
    virtual CraftStatus CanFinishCraft(const Ref<ICraftable>& host);
    virtual void Start(const Ref<ICraftable>& host);
    virtual void Finish();
    virtual void Cancel() { isStarted = false; }
    virtual void Update(int deltaTicks);
    virtual List<Ref<Item>> MakeOutput() const;
    virtual void UpdateActualOutputBeforeFinish();
    virtual void Clear();
    virtual void RemoveCraftRequirements(const Ref<ICraftable>& host);
    virtual CraftStatus CheckWorkerDependentValues(const Ref<IWorker>& worker, float deltaTime, bool skipEnergyCheck,
                                                   bool skipInsanityCheck);
    virtual void UpdateCountOnFinish();
    void ClearCraftInput() { craftInput.Clear(); }

protected:
    // Every tick counts as a success: the progress grows and the host hears of it.
    void AdvanceSucceededTicks(int deltaTicks);
    void ResetProgressTicks();
    // The ticks of the whole craft, as its definition and perks make them.
    int FullProgressTicks() const { return totalProgressTicks; }

    // The quality that star outputs are rolled with: the run's total for a common star craft, else 0.
    float QualityRollValue() const;
    bool IsCommonStarCraft() const;

    List<Ref<Item>> craftInput;  // the ingredients taken
    List<Ref<NeedItemData>> requirements;

private:
    REFLECTED(CraftElementBase);

    std::string craftId;
    bool isStarted = false;
    bool isPaused = false;
    bool isFinished = false;
    bool isAllRequirementsTaken = false;
    int currentProgressTicks = 0;
    int totalProgressTicks = 0;
    int failedProgressTicks = 0;
    int succeededProgressTicks = 0;
    int count = 0;
    bool isInfinite = false;
    int craftStatus = 0;  // a CraftStatus
    Ref<CraftParamsData> paramsData;
    List<Ref<Item>> customItems;  // chosen by the player
    List<Ref<ItemCount>> preToWgoOnStartItems;
    List<Ref<ItemCount>> preToWgoOnFinishItems;
    List<Ref<ItemCount>> preOutputItems;
    bool isFinishOutputUpdated = false;
    int prevCraftComponentStatus = 0;  // a CraftComponentStatus
    bool isPreFinishUpdated = false;

    Weak<ICraftable> craftable;
    mutable Ref<CraftDefBase> def;
};

class CraftElement : public CraftElementBase {
public:
    using CraftElementBase::Construct;

    Ref<CraftElementBase> Clone(int newCount) const override;
    Ref<CraftDef> Definition() const;
    // Where the worn item comes from and goes back to: the worker's bag, or the station's craft inventory.
    Ref<Inventory> GetDurabilitySourceInventory(const Ref<ICraftable>& host) const;
    // Puts the worn item back where it came from, once; dropped at the station when it does not fit.
    void ReturnDurabilityItem();

    CraftStatus CanStartCraft(const Ref<ICraftable>& host, Ref<MultiInventory> multiInventory) override;
    void Finish() override;
    void Cancel() override;
    void RemoveCraftRequirements(const Ref<ICraftable>& host) override;
    CraftStatus CheckWorkerDependentValues(const Ref<IWorker>& worker, float deltaTime, bool skipEnergyCheck,
                                           bool skipInsanityCheck) override;
    int GetCurrentQuality() const override;

private:
    REFLECTED(CraftElement);

    Ref<Item> durabilityUse;
};

class CraftElementSurvey : public CraftElementBase {
public:
    using CraftElementBase::Construct;

    Ref<CraftElementBase> Clone(int newCount) const override;
    Ref<CraftDefBase> GetCraftDef() const override;
    Ref<SurveyDef> Definition() const;
    const std::string& SelectedSurveyItemId() const { return selectedSurveyItemId; }
    void SetSelectedSurveyItemId(std::string value) { selectedSurveyItemId = std::move(value); }
    // The output of the item that the survey looks at.
    Ref<OutputPreview> GetSelectedItemOutputPreview() const;
    void RemoveCraftRequirements(const Ref<ICraftable>& host) override;

private:
    REFLECTED(CraftElementSurvey);

    std::string selectedSurveyItemId;
};

class CraftElementMix : public CraftElementBase {
public:
    using CraftElementBase::Construct;

    Ref<CraftElementBase> Clone(int newCount) const override;
    // The alchemy window hands the mix its ingredients.
    void RemoveCraftRequirements(const Ref<ICraftable>&) override {}
};

class CraftElementSermon : public CraftElementBase {
public:
    using CraftElementBase::Construct;

    Ref<CraftElementBase> Clone(int newCount) const override;
    Ref<CraftDefBase> GetCraftDef() const override;
};

}  // namespace hollowmere
