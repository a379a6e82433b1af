#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {
class MireWidgetDataBase;
}

namespace hollowmere {

class CraftComponent;
class CraftDefBase;
class MultiInventory;
class NeedItemData;
class OrderBase;
class WgoData;
enum class CraftStatus;

// The words behind the small pictures over a station: what the station waits for, as a player reads it.
namespace StationSignText {

// The crafts of the sites where zombies dig, haul or saw raw goods.
inline const char* const ZOMBIE_RESOURCE_CRAFTS[] = {"sawmill_wood_zombie_craft",  "mine_zombie_craft",
                                                     "sand_zombie_craft",          "clay_zombie_craft",
                                                     "carrier_stone_zombie_craft", "carrier_marble_zombie_craft"};
bool IsZombieResourceCraft(std::string_view craftId);
// The delivery, start and finish orders of the station's zone that aim at it; the highest priority, the first on ties.
Ref<OrderBase> CurrentWorkbenchOrder(const Ref<WgoData>& station);

// A good that a craft still lacks, with the picture that shows it.
struct LackingGood {
    std::string itemId;  // of an item or a group
    int count = 0;
    std::string iconId;
};

// What the stores still lack of the needs for that many runs, in the order of the needs.
List<LackingGood> LackingGoodsOf(const List<Ref<NeedItemData>>& needs, int runs, const Ref<MultiInventory>& stores,
                                 const Ref<WgoData>& station);
// The same for a craft at its station, with what it takes from the station itself.
List<LackingGood> LackingGoodsOfCraft(const Ref<CraftDefBase>& craft, const List<Ref<NeedItemData>>& needs, int runs,
                                      const Ref<WgoData>& station);
// What the current craft waits for while it lacks goods; empty while it lacks none.
List<LackingGood> LackingGoodsOfCraft(const Ref<CraftComponent>& craft);

// "Log ×5, Coal ×1": what the stores still lack of the needs for that many runs; empty when nothing is short.
std::string MissingGoodsOf(const List<Ref<NeedItemData>>& needs, int runs, const Ref<MultiInventory>& stores,
                           const Ref<WgoData>& station);
// The same for a craft at its station: the goods its stores lack, and what it burns or takes from the station
// itself (a furnace's fuel) that the station lacks.
std::string MissingGoodsOfCraft(const Ref<CraftDefBase>& craft, const List<Ref<NeedItemData>>& needs, int runs,
                                const Ref<WgoData>& station);
// Whether the craft hint's words are the goods that the craft lacks.
bool WaitsForGoods(const Ref<CraftComponent>& craft);
// What the craft hint over the station waits for; empty while it shows none.
std::string ForCraft(const Ref<CraftComponent>& craft);
// Why a craft in that state cannot go on; empty for `OK`.
std::string ForCraftStatus(const Ref<CraftComponent>& craft, CraftStatus status);
// What the signs among a bubble's records wait for, one line each, in the order they stack.
List<std::string> OfSigns(const List<Ref<MireWidgetDataBase>>& records);

// The text ids of the signs that are not about a craft.
inline constexpr char NO_CARETAKER_HERE[] = "tt_no_caretaker_in_zone";
inline constexpr char POST_WITHOUT_CARETAKER[] = "sign_post_without_caretaker";
inline constexpr char ZOMBIE_WITHOUT_STORAGE[] = "sign_zombie_without_storage";

}  // namespace StationSignText
}  // namespace hollowmere
