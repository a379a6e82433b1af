#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftDef;
class CraftDefBase;
enum class CraftStatus;
enum class ItemType;
class CraftParamsData;
class MultiInventory;
class NeedItemData;
class WgoData;

// Questions about a recipe that need a station to answer: whether it can start there now, and with which items.
namespace CraftDefExtensions {

bool IsOneTimeCraft(const Ref<CraftDefBase>& def);
// The queue keeps one of a one-time craft, unless a started copy comes to join one that has not started.
bool ShouldSkipDuplicateOneTimeCraft(bool incomingIsStarted, bool existingIsStarted);
bool CanActuallyStartCraft(const Ref<CraftDef>& def, const Ref<WgoData>& station);
bool CanActuallyStartCraftWithNeeds(const Ref<CraftDef>& def, const List<Ref<NeedItemData>>& needs,
                                    const Ref<CraftParamsData>& params, const Ref<WgoData>& station);
// Why the recipe cannot start at the station now, as `CanActuallyStartCraft` decides it: `OK` when it can, else the
// status of the most promising choice of items, with the tool that the craft asks for.
struct StartAnswer {
    CraftStatus status;
    ItemType requiredTool;
};
StartAnswer WhyCraftCannotStart(const Ref<CraftDef>& def, const Ref<WgoData>& station);
// An instant craft starts and ends at once: it needs what a start needs and the room that its end needs.
CraftStatus InstantCraftStartStatus(const Ref<CraftDef>& def, const List<Ref<NeedItemData>>& needs,
                                    const Ref<WgoData>& station);
bool CanActuallyStartInstantCraft(const Ref<CraftDef>& def, const List<Ref<NeedItemData>>& needs,
                                  const Ref<WgoData>& station);
// Every choice of one item per group need, in order; empty when a need has no item at all.
List<List<Ref<NeedItemData>>> ExpandNeedItemCombinations(const List<Ref<NeedItemData>>& needs,
                                                         const Ref<MultiInventory>& inventory,
                                                         const Ref<WgoData>& station);
List<Ref<NeedItemData>> GetNeedItemVariants(const Ref<NeedItemData>& need, const Ref<MultiInventory>& inventory,
                                            const Ref<WgoData>& station);

}  // namespace CraftDefExtensions
}  // namespace hollowmere
