/*
 * Carries one queued craft from its start checks through its ticks to its output. CraftElementBase
 * holds the state and the common rules, while the derived elements change where the definition is
 * looked up, what is consumed and which extra checks apply. Items bound for the station are worked
 * out before the checks that test room for them, and Start then sets the tick counters that Update
 * moves. Before the end, the succeeded ticks are turned into a quality and the output is worked
 * out again from it. Outputs are kept as item counts until MakeOutput turns them into items.
 */
#include "game/crafting/CraftElement.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftDefExtensions.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftTransferRoom.h"
#include "game/crafting/ICraftable.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SermonDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/items/SerializedItemProperty.h"
#include "game/player/PlayerController.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// The cached def and the craftable host are not in this list. The definition can be found again
// through craftId, whereas the host is set by Start or copied by CopyFrom, so it can be null on an
// element that has been through neither.
REFLECT(CraftElementBase, Object) {
    FIELD(craftId);
    FIELD(isStarted);
    FIELD(isPaused);
    FIELD(isFinished);
    FIELD(isAllRequirementsTaken);
    FIELD(currentProgressTicks);
    FIELD(totalProgressTicks);
    FIELD(failedProgressTicks);
    FIELD(succeededProgressTicks);
    FIELD(requirements);
    FIELD(count);
    FIELD(isInfinite);
    FIELD(craftInput);
    FIELD(craftStatus);
    FIELD(paramsData);
    FIELD(customCraftOutput);
    FIELD(customItems);
    FIELD(preToWgoOnStartItems);
    FIELD(preToWgoOnFinishItems);
    FIELD(preOutputItems);
    FIELD(isFinishOutputUpdated);
    FIELD(prevCraftComponentStatus);
    FIELD(isPreFinishUpdated);
}
// Holds the durability item while the craft has it, between its removal from an inventory and its
// return.
REFLECT(CraftElement, CraftElementBase) { FIELD(durabilityUse); }
REFLECT(CraftElementSurvey, CraftElementBase) { FIELD(selectedSurveyItemId); }
REFLECT(CraftElementMix, CraftElementBase) {}
REFLECT(CraftElementSermon, CraftElementBase) {}

namespace {

using WgoDataHelpers::RunningSave;

Ref<KnowledgeSystem> Knowledge() {
    const Ref<GameSave> save = RunningSave();
    return save ? save->knowledgeSystem : nullptr;
}

// Without a running save there is no knowledge system, and the craft then counts as not completed.
bool IsOneTimeCraftCompleted(const Ref<CraftDefBase>& definition) {
    const Ref<KnowledgeSystem> knowledge = Knowledge();
    return CraftDefExtensions::IsOneTimeCraft(definition) && knowledge &&
           knowledge->IsOneTimeCraftCompleted(definition);
}

// Compares position by position, so the same needs in another order are unequal and keep two queue
// entries from merging.
bool AreRequirementsEqual(const List<Ref<NeedItemData>>& a, const List<Ref<NeedItemData>>& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (!a[i]->Equals(b[i])) return false;
    }
    return true;
}

// The station record behind a host, when the host is one.
Ref<WgoData> StationOf(const Ref<ICraftable>& host) { return As<WgoData>(host); }

// Creates the concrete element type, so that a clone keeps its own overrides. CopyFrom handles the
// base fields only; a derived class with fields of its own has to copy them in its Clone.
template <class Element>
Ref<CraftElementBase> CloneAs(const CraftElementBase& source, int newCount) {
    const Ref<Element> copy = New<Element>();
    copy->CopyFrom(source, newCount);
    return copy;
}

bool HasRows(const Ref<OutputItems>& table) { return table && table->HasOutputItems(); }

bool IsStarRankedCraft(const Ref<CraftDefBase>& definition) {
    return definition && (definition->isStarCraft || definition->isAutopsyCraft);
}

}  // namespace

void CraftElementBase::Construct(std::string id, int pieces, Ref<CraftParamsData> params) {
    Construct(std::move(id), pieces, List<Ref<NeedItemData>>{}, std::move(params));
}

// The other two overloads end here, so this is the one place where a new element gets its starting
// fields.
void CraftElementBase::Construct(std::string id, int pieces, List<Ref<NeedItemData>> needs,
                                 Ref<CraftParamsData> params) {
    craftId = std::move(id);
    count = pieces;
    requirements = std::move(needs);
    paramsData = std::move(params);
}

void CraftElementBase::Construct(const Ref<CraftDefBase>& definition, Ref<CraftParamsData> params) {
    Construct(definition->id, 1, definition->needItems, std::move(params));
}

Ref<CraftElementBase> CraftElementBase::Clone(int newCount) const { return CloneAs<CraftElementBase>(*this, newCount); }

// Copies the progress and the prepared items too, so a clone of a running craft is itself running
// at the same tick. A field added to the base class has to be added here as well if clones should
// carry it.
void CraftElementBase::CopyFrom(const CraftElementBase& other, int newCount) {
    craftId = other.craftId;
    isStarted = other.isStarted;
    isPaused = other.isPaused;
    isFinished = other.isFinished;
    isAllRequirementsTaken = other.isAllRequirementsTaken;
    currentProgressTicks = other.currentProgressTicks;
    totalProgressTicks = other.totalProgressTicks;
    failedProgressTicks = other.failedProgressTicks;
    succeededProgressTicks = other.succeededProgressTicks;
    requirements = other.requirements;
    count = newCount;
    // The copy stands for a fixed number of pieces, even when its source repeats without end.
    isInfinite = false;
    craftInput = other.craftInput;
    craftStatus = other.craftStatus;
    // The params get an object of their own because UpdateTotalParamValue writes the quality into
    // them; a shared object would let one element change the quality of the other.
    paramsData = other.paramsData ? New<CraftParamsData>(other.paramsData) : nullptr;
    customCraftOutput = other.customCraftOutput;
    customItems = other.customItems;
    preToWgoOnStartItems = other.preToWgoOnStartItems;
    preToWgoOnFinishItems = other.preToWgoOnFinishItems;
    preOutputItems = other.preOutputItems;
    craftable = other.craftable;
    isFinishOutputUpdated = other.isFinishOutputUpdated;
    // Makes the copy look up its definition through its own GetCraftDef when it is first asked.
    def = nullptr;
}

Ref<ICraftable> CraftElementBase::Craftable() const { return craftable; }

void CraftElementBase::SetCount(int value) {
    count = value;
    OnCountChanged();
}

void CraftElementBase::SetIsInfinite(bool value) {
    isInfinite = value;
    // Turning the endless mode off leaves a single piece, even if the element was already finite:
    // a count of 5 becomes 1. To keep a count, set it after this call.
    if (!value) count = 1;
    OnCountChanged();
}

Ref<CraftParamsData> CraftElementBase::ParamsData() const { return paramsData; }

// The id is held in three places: here, in the params and, indirectly, in the cached definition.
// They have to change together, or Def() would go on returning the old recipe.
void CraftElementBase::RenameCraft(const std::string& newCraftId) {
    craftId = newCraftId;
    if (paramsData) paramsData->craftId = newCraftId;
    def = {};
}

Ref<CraftDefBase> CraftElementBase::Def() const {
    // Looks the definition up on first use. A failed lookup is not remembered, so the next call
    // tries again.
    if (!def) def = GetCraftDef();
    return def;
}

Ref<CraftDefBase> CraftElementBase::GetCraftDef() const { return GameBalance::GetCraftDefBase(craftId); }

// True only when paramsData exists, which is why callers read paramsData->total after this test
// without a null check of their own.
bool CraftElementBase::IsCommonStarCraft() const {
    const Ref<CraftDefBase> definition = Def();
    return definition && definition->isStarCraft && paramsData &&
           paramsData->craftParamsType == CraftParamsData::CraftParamsType::Common;
}

// A total of 0 means that the bronze level was not reached, as UpdateTotalParamValue sets it.
bool CraftElementBase::IsFailed() const { return IsCommonStarCraft() && paramsData->total <= 0; }

CraftStatus CraftElementBase::GetCraftStatus() const { return static_cast<CraftStatus>(craftStatus); }

void CraftElementBase::SetCraftStatus(CraftStatus value) {
    // Setting the same status again is silent, so OnStatusChanged reports real changes only.
    if (GetCraftStatus() == value) return;
    craftStatus = static_cast<int>(value);
    OnStatusChanged(value);
}

CraftComponentStatus CraftElementBase::PrevCraftComponentStatus() const {
    return static_cast<CraftComponentStatus>(prevCraftComponentStatus);
}

void CraftElementBase::SetPrevCraftComponentStatus(CraftComponentStatus value) {
    prevCraftComponentStatus = static_cast<int>(value);
}

int CraftElementBase::TotalProgressTicks() const { return totalProgressTicks; }

int CraftElementBase::FailedProgressTicks() const { return failedProgressTicks; }

ItemType CraftElementBase::RequiredToolType() const {
    return paramsData ? paramsData->RequiredToolType() : ItemType::None;
}

bool CraftElementBase::IsStarted() const { return isStarted; }

float CraftElementBase::ProgressTimeNormalized() const {
    const int total = TotalProgressTicks();
    // A craft without any ticks counts as complete, which also avoids a division by zero.
    // Otherwise 30 of 120 ticks give 0.25.
    return total == 0 ? 1.0f : static_cast<float>(currentProgressTicks) / static_cast<float>(total);
}

float CraftElementBase::ProgressTimeNormalizedFailed() const {
    const int total = TotalProgressTicks();
    return total == 0 ? 1.0f : static_cast<float>(failedProgressTicks) / static_cast<float>(total);
}

std::string CraftElementBase::CustomCraftOutputItemId() const {
    return customCraftOutput.IsEmpty() ? std::string() : customCraftOutput[0]->id;
}

// Joins two queue entries that would run identically, so 3 pieces and 2 pieces become one entry of
// 5. The other element is left unchanged, and the caller has to drop it after a true result or its
// pieces would be counted twice. One-time crafts refuse to merge, since their count must not grow.
bool CraftElementBase::TryMergeWith(const Ref<CraftElementBase>& other) {
    if (CraftDefExtensions::IsOneTimeCraft(Def()) || craftId != other->craftId) return false;
    if (isStarted != other->isStarted || isPaused != other->isPaused) return false;
    // Two elements without params match; one with and one without do not.
    const bool sameParams = paramsData ? paramsData->Equals(other->paramsData) : !other->paramsData;
    if (!sameParams || !AreRequirementsEqual(requirements, other->requirements)) return false;

    count += other->count;
    OnCountChanged();
    return true;
}

Ref<NeedItemData> CraftElementBase::GetRequirement(std::string_view itemId) const {
    return requirements.Find([&](const Ref<NeedItemData>& need) { return need->id == itemId; });
}

void CraftElementBase::RemoveRequirement(std::string_view itemId) {
    const int index = requirements.FindIndex([&](const Ref<NeedItemData>& need) { return need->id == itemId; });
    // Removes the first match only, and an unknown id changes nothing.
    if (index >= 0) requirements.RemoveAt(index);
}

float CraftElementBase::QualityRollValue() const { return IsCommonStarCraft() ? paramsData->total : 0.0f; }

// Prepares the items that go into the station at the start and at the end. CanStartCraft and
// CanFinishCraft read these lists, so this has to run first. The lists are replaced and not
// extended, so it can be repeated when the params change.
void CraftElementBase::DoBeforeStartCalculations(const Ref<ICraftable>& host) {
    const Ref<CraftDefBase> definition = Def();
    const float quality = QualityRollValue();
    preToWgoOnStartItems = definition->addItemsToWgoOnStart
                               ? definition->addItemsToWgoOnStart->MakePreOutput(host, quality)
                               : List<Ref<ItemCount>>{};
    preToWgoOnFinishItems = definition->addItemsToWgoOnFinish
                                ? definition->addItemsToWgoOnFinish->MakePreOutput(host, quality)
                                : List<Ref<ItemCount>>{};
}

// Reports the first obstacle it meets, so the order of the checks decides which reason is seen:
// mastery comes before resources, and resources before space.
CraftStatus CraftElementBase::CanStartCraft(const Ref<ICraftable>& host, Ref<MultiInventory> multiInventory) {
    const Ref<CraftDefBase> definition = Def();
    if (IsOneTimeCraftCompleted(definition)) return CraftStatus::Other;
    if (!multiInventory) multiInventory = host->GetCraftableMultiInventory(false);
    // A free craft skips the checks below, but not the one above: a completed one-time craft stays
    // blocked.
    if (paramsData && paramsData->dev_isCraftFree) return CraftStatus::OK;

    const Ref<WgoData> station = StationOf(host);
    if (IsStarRankedCraft(definition) && station) {
        // The worker named by the params takes precedence over the one attached to the host, so a
        // craft can be judged for someone who is not at the station yet.
        const Ref<IWorker> worker = paramsData && paramsData->WorkerForParams() ? paramsData->WorkerForParams()
                                                                                : host->CraftableAttachedWorker();
        // Star and autopsy crafts need at least level 1 in the station's talent branch. With no
        // worker known, the test is skipped.
        if (worker && worker->GetMasteryLevelForTalentBranch(station->Definition()->talent, definition) < 1) {
            return CraftStatus::NotEnoughMastery;
        }
    }
    if (!requirements.IsEmpty() && !multiInventory->HasItemsById(requirements, station)) {
        return CraftStatus::NotEnoughResources;
    }
    // Items demanded from the station itself must lie in its own inventory; having them in the
    // wider multi-inventory does not help. The wrapper is only there to reuse HasItemsById.
    const Ref<Inventory> ownInventory = host->CraftableObjectInventory();
    if (!definition->needItemsFromWgo.IsEmpty() &&
        !New<MultiInventory>(ownInventory)->HasItemsById(definition->needItemsFromWgo, 1, station)) {
        return CraftStatus::NotEnoughResources;
    }
    if (HasRows(definition->addItemsToWgoOnStart) && !ownInventory->CanAddItemsToInventory(preToWgoOnStartItems)) {
        return CraftStatus::NotEnoughSpaceInWgo;
    }
    return CraftStatus::OK;
}

CraftStatus CraftElementBase::CanFinishCraft(const Ref<ICraftable>& host) {
    const Ref<CraftDefBase> definition = Def();
    // An automatic craft leaves its output in the station's craft inventory, so the prepared
    // output and the custom items have to fit there together.
    if (definition->isAuto) {
        List<Ref<ItemCount>> output = preOutputItems;
        for (const Ref<Item>& item : customCraftOutput) output.Add(New<ItemCount>(item));
        if (!host->CraftableObjectCraftInventory()->CanAddItemsToInventory(output)) {
            return CraftStatus::NotEnoughSpaceInWgo;
        }
    }
    if (HasRows(definition->addItemsToWgoOnFinish) &&
        !host->CraftableObjectInventory()->CanAddItemsToInventoryConsideringDestination(this, preToWgoOnFinishItems)) {
        return CraftStatus::NotEnoughSpaceInWgo;
    }

    const Ref<IWorker> worker = host->CraftableAttachedWorker();
    const bool skipsSpaceCheck =
        paramsData && paramsData->customRes && paramsData->customRes->Get("do_not_check_multiinventory_space") != 0;
    // Only a zombie's output is tested against the multi-inventory. Automatic crafts were tested
    // above, and a craft without a worker, or with the custom flag set to a nonzero value, passes
    // here.
    if (definition->isAuto || !worker || skipsSpaceCheck) return CraftStatus::OK;
    if (Is<ZombieWgoData>(worker) && !host->GetCraftableMultiInventory(true)->CanAddItems(preOutputItems)) {
        return CraftStatus::NotEnoughSpaceInMultiInventory;
    }
    return CraftStatus::OK;
}

// Sets up the counters so that current = succeeded + failed, a sum that Update and
// ResetProgressTicks preserve.
void CraftElementBase::Start(const Ref<ICraftable>& host) {
    const Ref<CraftDefBase> definition = Def();
    const bool isGardenGrowing =
        paramsData && paramsData->craftParamsType == CraftParamsData::CraftParamsType::GardenGrowing;
    const bool startsAhead = paramsData && (IsStarRankedCraft(definition) || isGardenGrowing);

    succeededProgressTicks = startsAhead ? paramsData->CraftStartTicks() : 0;
    failedProgressTicks = isGardenGrowing ? paramsData->FailedStartTicks() : 0;
    // Star, autopsy and garden crafts can begin part of the way in. A garden with 10 succeeded and
    // 5 failed starting ticks begins at 15.
    currentProgressTicks = succeededProgressTicks + failedProgressTicks;

    craftable = host;
    const int perkTicks = paramsData ? paramsData->PerksCraftAddTotalProgressTicksValue() : 0;
    // The duration is evaluated for the station, and the perk ticks are added on top: 100 and 20
    // give 120. The total is fixed here, so later changes to the perks do not alter a running
    // craft.
    totalProgressTicks = definition->duration->EvaluateInt(StationOf(host)) + perkTicks;
    isStarted = true;

    if (definition->outputItems) {
        // The final quality is not known yet, so a common star craft gets a provisional output at
        // quality 1, the bronze result. CanFinishCraft can test space with it until
        // UpdateActualOutputBeforeFinish replaces it.
        const float quality = IsCommonStarCraft() ? 1.0f : 0.0f;
        preOutputItems = definition->outputItems->MakePreOutput(host, quality);
    }
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::CraftStart, craftId);
}

void CraftElementBase::Finish() {
    // Remembered before the flag is cleared: only a craft that really ran is recorded as a
    // completed one-time craft.
    const bool wasStarted = isStarted;
    isStarted = false;
    isFinished = true;
    const Ref<KnowledgeSystem> knowledge = Knowledge();
    if (wasStarted && knowledge && CraftDefExtensions::IsOneTimeCraft(Def())) knowledge->CompleteOneTimeCraft(Def());
    // Fired last, so that listeners find the element finished and the knowledge already updated.
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::CraftFinish, craftId);
}

// Moves the craft on by a step. For crafts that can fail, a delta of 0 means a failed step, not an
// idle one: it still brings the end nearer but adds nothing to quality. From 7 current and 2
// failed ticks, such a call leads to 8 and 3, with the succeeded ticks unchanged.
void CraftElementBase::Update(int deltaTicks) {
    const Ref<CraftDefBase> definition = Def();
    const bool isGardenGrowing =
        paramsData && paramsData->craftParamsType == CraftParamsData::CraftParamsType::GardenGrowing;
    const bool canFail = IsStarRankedCraft(definition) || isGardenGrowing;
    const bool byZombie = paramsData && Is<ZombieWgoData>(paramsData->WorkerForParams());

    // Steps credited to a zombie, and crafts that cannot fail, take this path even with a delta of
    // 0, which then leaves the counters as they are.
    if (deltaTicks != 0 || !canFail || byZombie) {
        AdvanceSucceededTicks(deltaTicks);
    } else {
        currentProgressTicks += 1;
        failedProgressTicks += 1;
    }
    OnProgressChanged();
}

void CraftElementBase::AdvanceSucceededTicks(int deltaTicks) {
    const int before = succeededProgressTicks;
    currentProgressTicks += deltaTicks;
    succeededProgressTicks += deltaTicks;
    // The host receives the counter from before and after the step, so it can tell which ticks
    // were crossed. There may be no host if the craft has not been started.
    if (const Ref<ICraftable> host = Craftable()) host->OnSuccessfulTicksChange(before, succeededProgressTicks, this);
}

// Goes back to zero and not to the head start that Start grants; the total number of ticks stays.
void CraftElementBase::ResetProgressTicks() {
    currentProgressTicks = 0;
    failedProgressTicks = 0;
    succeededProgressTicks = 0;
}

List<Ref<Item>> CraftElementBase::MakeOutput() const {
    List<Ref<Item>> output = OutputItems::MakeOutput(preOutputItems);
    output.AddRange(customCraftOutput);
    return output;
}

// Translates succeeded ticks into the quality stored in the params, from 0 for a failure to 3 for
// gold. The levels are tested from the top down, because a gold result passes the lower tests as
// well. With levels of 10, 20 and 30, 25 ticks give 2.
void CraftElementBase::UpdateTotalParamValue() {
    if (!IsCommonStarCraft()) return;
    const Ref<CraftDef> craft = As<CraftDef>(Def());
    // Star recipes that are not a CraftDef have no levels to compare with, and their total stays
    // as it was.
    if (!craft) return;
    if (succeededProgressTicks >= craft->goldLevel) {
        paramsData->total = 3;
    } else if (succeededProgressTicks >= craft->silverLevel) {
        paramsData->total = 2;
    } else if (succeededProgressTicks >= craft->bronzeLevel) {
        paramsData->total = 1;
    } else {
        paramsData->total = 0;
    }
}

void CraftElementBase::UpdateActualOutputBeforeFinish() {
    // Works once per element: the flag keeps a repeated call from replacing an output that has
    // already been settled.
    if (isFinishOutputUpdated) return;
    // Has to precede QualityRollValue below, which reads the total that this call writes;
    // otherwise the output would be made for the earlier quality.
    UpdateTotalParamValue();

    const Ref<CraftDefBase> definition = Def();
    const Ref<ICraftable> host = Craftable();
    const float quality = QualityRollValue();
    if (definition->outputItems) preOutputItems = definition->outputItems->MakePreOutput(host, quality);
    if (definition->addItemsToWgoOnFinish) {
        preToWgoOnFinishItems = definition->addItemsToWgoOnFinish->MakePreOutput(host, quality);
    }
    isFinishOutputUpdated = true;
}

void CraftElementBase::Clear() {
    craftId.clear();
    // The cached definition has to go along with the id, or Def() would still return the old
    // recipe.
    def = nullptr;
    paramsData = nullptr;
    isStarted = false;
    isPaused = false;
    currentProgressTicks = 0;
    failedProgressTicks = 0;
    succeededProgressTicks = 0;
    craftInput.Clear();
}

void CraftElementBase::RemoveCraftRequirements(const Ref<ICraftable>& host) {
    // What was actually removed is kept in craftInput, so the element still knows which items went
    // into the craft.
    craftInput = host->GetCraftableMultiInventory(false)->RemoveItems(requirements, StationOf(host));
    isAllRequirementsTaken = true;
}

// The base element makes no demands on its worker; CraftElement replaces this with real checks.
CraftStatus CraftElementBase::CheckWorkerDependentValues(const Ref<IWorker>&, float, bool, bool) {
    return CraftStatus::OK;
}

void CraftElementBase::UpdateCountOnFinish() {
    count -= 1;
    OnCountChanged();
}

// CraftElement

Ref<CraftElementBase> CraftElement::Clone(int newCount) const {
    const Ref<CraftElementBase> copy = CloneAs<CraftElement>(*this, newCount);
    As<CraftElement>(copy)->durabilityUse = durabilityUse;
    return copy;
}

Ref<CraftDef> CraftElement::Definition() const { return GameBalance::GetCraftDef(CraftId()); }

// Finds the inventory that lends the durability item: the attached worker's first, then the
// station's craft inventory when the params override the worker. An empty result means there is
// nowhere to look, and CanStartCraft then skips the durability check instead of refusing.
Ref<Inventory> CraftElement::GetDurabilitySourceInventory(const Ref<ICraftable>& host) const {
    if (!host) return {};
    if (const Ref<IWorker> worker = host->CraftableAttachedWorker()) return worker->WorkerInventory();
    const Ref<CraftParamsData> params = ParamsData();
    if (params && params->WorkerOverride() && StationOf(host)) return host->CraftableObjectCraftInventory();
    return {};
}

CraftStatus CraftElement::CanStartCraft(const Ref<ICraftable>& host, Ref<MultiInventory> multiInventory) {
    const Ref<CraftDef> craft = Definition();
    if (craft && craft->hasDurabilityUseItem && craft->durabilityUseItem) {
        const Ref<Inventory> source = GetDurabilitySourceInventory(host);
        // One item must have enough durability by itself, since a single item is later taken for
        // the whole craft.
        const bool hasWornItem = source && New<MultiInventory>(source)->HasItemWithEnoughDurability(
                                               craft->durabilityUseItem->id, craft->needItemsDurabilityUse);
        if (source && !hasWornItem) return CraftStatus::DoesntHaveItemWithEnoughDurability;
    }
    // Resolved here and not left to the base class, because the transfer check below needs the
    // same inventory.
    if (!multiInventory) multiInventory = host->GetCraftableMultiInventory(false);
    const CraftStatus status = CraftElementBase::CanStartCraft(host, multiInventory);
    // An earlier refusal is passed on unchanged, and a free craft skips the room check too.
    if (status != CraftStatus::OK || !craft || (ParamsData() && ParamsData()->dev_isCraftFree)) return status;

    // What the craft moves into its station has to find room there before anything is taken.
    const bool hasRoom =
        CraftTransferRoom::HasRoomForTransfers(*craft, requirements, PreToWgoOnStartItems(), host, multiInventory);
    return hasRoom ? CraftStatus::OK : CraftStatus::NotEnoughSpaceInWgo;
}

void CraftElement::RemoveCraftRequirements(const Ref<ICraftable>& host) {
    CraftElementBase::RemoveCraftRequirements(host);
    const Ref<CraftDef> craft = Definition();
    if (!craft || !craft->hasDurabilityUseItem || !craft->durabilityUseItem) return;
    if (const Ref<Inventory> source = GetDurabilitySourceInventory(host)) {
        // The item leaves its inventory for the duration of the craft, so nothing else can use it
        // meanwhile. Finish and Cancel give it back.
        durabilityUse = source->Data()->GetAndRemoveItemWithEnoughDurability(craft->durabilityUseItem->id,
                                                                             craft->needItemsDurabilityUse);
    }
}

// The worn item is only lent to the craft: it goes back to whoever gave it, or onto the ground.
void CraftElement::ReturnDurabilityItem() {
    if (!durabilityUse || durabilityUse->IsEmpty()) return;
    const Ref<Item> worn = durabilityUse;
    // Cleared before the item is handed back, so a second call finds nothing and cannot return the
    // same item twice.
    durabilityUse = nullptr;

    const Ref<ICraftable> host = Craftable();
    if (!host) return;
    const Ref<Inventory> source = GetDurabilitySourceInventory(host);
    // If the inventory has no room, the item is dropped at the host instead of being lost.
    if (source && source->AddItemToInventory(worn)) return;
    host->MakeDrop(worn);
}

void CraftElement::Finish() {
    CraftElementBase::Finish();
    const Ref<CraftDef> craft = Definition();
    if (!durabilityUse || !craft) return;
    if (const auto wear = durabilityUse->GetProperty<DurabilitySerializedItemProperty>()) {
        // The wear is charged before the item goes back: a durability of 50 and a use of 5 return
        // it at 45. Cancel skips this step, so an abandoned craft costs no durability.
        wear->SetDurability(wear->Durability() - craft->needItemsDurabilityUse);
    }
    ReturnDurabilityItem();
}

void CraftElement::Cancel() {
    CraftElementBase::Cancel();
    ReturnDurabilityItem();
}

// Passes the question to whoever does the work. A zombie judges itself, any other worker is judged
// by the player controller, and without a player nothing stands in the way. The custom flag in the
// params comes first and switches off both.
CraftStatus CraftElement::CheckWorkerDependentValues(const Ref<IWorker>& worker, float deltaTime, bool skipEnergyCheck,
                                                     bool skipInsanityCheck) {
    const Ref<CraftParamsData> params = ParamsData();
    if (params && params->IsCustomSet("do_not_check_worker_dependent_values")) return CraftStatus::OK;
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(worker)) {
        return zombie->CheckWorkerDependentValues(this, deltaTime, skipEnergyCheck, skipInsanityCheck);
    }
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (!player) return CraftStatus::OK;
    return player->CheckWorkerDependentValues(this, deltaTime, skipEnergyCheck, skipInsanityCheck);
}

// Reads the quality reached so far without storing it, using the same scale and top-down order as
// UpdateTotalParamValue, so it can be called while the craft runs. A result of -1 means that the
// craft has no quality at all, as opposed to 0, which means below bronze.
int CraftElement::GetCurrentQuality() const {
    const Ref<CraftDef> craft = Definition();
    if (!craft || !craft->isStarCraft) return -1;
    // With no levels set, even 0 ticks would satisfy the gold test and give 3.
    if (craft->bronzeLevel == 0 && craft->silverLevel == 0 && craft->goldLevel == 0) return -1;
    const int ticks = SucceededProgressTicks();
    if (ticks >= craft->goldLevel) return 3;
    if (ticks >= craft->silverLevel) return 2;
    if (ticks >= craft->bronzeLevel) return 1;
    return 0;
}

// CraftElementSurvey

Ref<CraftElementBase> CraftElementSurvey::Clone(int newCount) const {
    const Ref<CraftElementBase> copy = CloneAs<CraftElementSurvey>(*this, newCount);
    As<CraftElementSurvey>(copy)->selectedSurveyItemId = selectedSurveyItemId;
    return copy;
}

// Survey ids are looked up among the surveys, so the inherited Def() returns a SurveyDef here.
Ref<CraftDefBase> CraftElementSurvey::GetCraftDef() const { return GameBalance::GetSurveyDef(CraftId()); }

Ref<SurveyDef> CraftElementSurvey::Definition() const { return GameBalance::GetSurveyDef(CraftId()); }

Ref<OutputPreview> CraftElementSurvey::GetSelectedItemOutputPreview() const {
    const Ref<SurveyDef> survey = Definition();
    const Ref<ItemDef> item =
        selectedSurveyItemId.empty() ? nullptr : GameBalance::Me()->GetDataOrNull<ItemDef>(selectedSurveyItemId);
    // With no item selected, or an id that is not found, the survey's own preview is used, and the
    // result is null if there is no survey either.
    if (!item) return survey ? survey->GetOutputPreview() : nullptr;
    return New<OutputPreview>(survey ? survey->id : std::string(), std::string(), false, 1, -1, item->iconId);
}

// The first need of a survey is the item being studied, which stays in the inventory unless the
// survey is a science fuel craft. Needs A, B and C therefore consume B and C. The order of the
// needs matters for this reason.
void CraftElementSurvey::RemoveCraftRequirements(const Ref<ICraftable>& host) {
    const Ref<SurveyDef> survey = Definition();
    // A separate list is trimmed, so the element's own requirements stay complete.
    List<Ref<NeedItemData>> consumed = requirements;
    if (!(survey && survey->isScienceFuelCraft) && !consumed.IsEmpty()) consumed.RemoveAt(0);
    craftInput = host->GetCraftableMultiInventory(false)->RemoveItems(consumed, StationOf(host));
}

// Mixes and sermons

Ref<CraftElementBase> CraftElementMix::Clone(int newCount) const { return CloneAs<CraftElementMix>(*this, newCount); }

Ref<CraftElementBase> CraftElementSermon::Clone(int newCount) const {
    return CloneAs<CraftElementSermon>(*this, newCount);
}

// Sermon ids are resolved among the sermons; a mix has no such override and uses the base lookup.
Ref<CraftDefBase> CraftElementSermon::GetCraftDef() const { return GameBalance::GetSermonDef(CraftId()); }

}  // namespace hollowmere
