#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftDef;
class CraftDefBase;
class IWorker;
class Item;
class MireExpression;
class PerkData;
class PlayerController;
class TalentDef;
class UIProgressCellsInfoWidgetData;
class WgoData;

// What the recipe entries and the setup windows read alike about a craft at a station.
namespace CraftEntryValues {

// The player's character; none outside a running game.
Ref<PlayerController> Player();
// The station's worker, else the player.
Ref<IWorker> DisplayableWorker(const Ref<WgoData>& station);
// For each perk the craft links, in order, the player's first active perk of that id.
List<Ref<PerkData>> LinkedActivePerks(const Ref<CraftDefBase>& craft);
// The tool the worker would use; the empty item when there is none.
Ref<Item> ToolFor(const Ref<IWorker>& worker, const Ref<WgoData>& station, const Ref<CraftDefBase>& craft);
// What the tool's use adds to or takes from a resource; 0 for no tool.
float ToolOnUse(const Ref<Item>& tool, std::string_view resourceId);
// What a worker pays per tick of a craft in the resource: the craft's own cost, plus what each linked perk adds (a
// perk that saves energy adds a negative amount), less what the tool gives on use. The work itself pays the same.
float CostPerTick(std::string_view resourceId, const Ref<MireExpression>& perTick, const List<Ref<PerkData>>& perks,
                  const Ref<Item>& tool);
// "energy_1" to "energy_3" or "insanity_1" to "insanity_3", by the balance's two borders for the resource.
std::string CostIconId(std::string_view resourceId, float costPerTick);
Ref<TalentDef> StationTalent(const Ref<WgoData>& station);
int WorkerMastery(const Ref<IWorker>& worker, const Ref<WgoData>& station, const Ref<CraftDefBase>& craft);
int WorkerPerksMasteryBonus(const Ref<IWorker>& worker, const Ref<CraftDefBase>& craft);
// Star, autopsy and pocket crafts show their locks in the star style.
bool IsStarStyled(const Ref<CraftDefBase>& craft);
bool IsMixCraft(const Ref<CraftDefBase>& craft);
// The medal of a star craft's progress cell at that level: 3 gold, 2 silver, 1 bronze, else -1.
int StarMark(const Ref<CraftDef>& craft, int level);
// What the tick chances panel tells of the craft as the worker would work it; none for an automatic craft.
Ref<UIProgressCellsInfoWidgetData> TickChances(const Ref<CraftDef>& craft, const Ref<IWorker>& worker,
                                               const Ref<WgoData>& station);

}  // namespace CraftEntryValues
}  // namespace hollowmere
