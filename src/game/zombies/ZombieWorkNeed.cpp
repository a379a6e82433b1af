/*
 * Works out what keeps a zombie from its job and returns it as one value, where a default-made
 * need means nothing is lacking. The tool is tested before mastery, so a zombie short of both is
 * reported as lacking the tool. ForPost judges the whole post, while ForCraft judges a single
 * craft.
 */
#include "game/zombies/ZombieWorkNeed.h"

#include "game/crafting/CraftComponent.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

ZombieWorkNeed NeedsTool(ItemType tool) { return {ZombieWorkNeed::Kind::Tool, tool}; }

bool HoldsToolOfType(const Ref<ZombieWgoData>& zombie, ItemType type) {
    const Ref<Item> hand = zombie->Hand();
    return hand && !hand->IsEmpty() && hand->Definition() && hand->Definition()->type == type;
}

// A crafter works when at least one craft of its station is within its tool and mastery.
ZombieWorkNeed ForStation(const Ref<ZombieWgoData>& zombie, const Ref<WgoData>& station) {
    ItemType tool = ItemType::None;
    if (!zombie->HasToolForWork(station, tool)) return NeedsTool(tool);
    const Ref<CraftComponent> crafts = station->CraftComponentIfMade();
    // Without a craft component, or when it reports no crafts by balance, there is no mastery to
    // test and the tool alone is enough.
    if (!crafts || !crafts->HasCraftsByBalance()) return {};
    for (const Ref<CraftDefBase>& craft : crafts->AvailableCrafts()) {
        if (zombie->HasEnoughMasteryForCraft(station, craft)) return {};
    }
    // Reached when no available craft passed, which includes an empty list; the tool field stays
    // None.
    return {ZombieWorkNeed::Kind::Mastery};
}

}  // namespace

ZombieWorkNeed ZombieWorkNeed::ForPost(const Ref<ZombieWgoData>& zombie) {
    if (!zombie) return {};
    // A gardener is judged by its hand alone, before any station is looked up.
    if (zombie->GetZombieType() == ZombieType::Gardener)
        return HoldsToolOfType(zombie, ItemType::Shovel) ? ZombieWorkNeed() : NeedsTool(ItemType::Shovel);
    const Ref<WgoData> station = zombie->AttachedWgoData();
    const bool crafts = zombie->GetZombieType() == ZombieType::Crafter || zombie->GetZombieType() == ZombieType::Worker;
    // Other zombie types, and crafters or workers with no station, lack nothing.
    return station && crafts ? ForStation(zombie, station) : ZombieWorkNeed();
}

ZombieWorkNeed ZombieWorkNeed::ForCraft(const Ref<ZombieWgoData>& zombie, const Ref<WgoData>& station,
                                        const Ref<CraftDefBase>& craft) {
    if (!zombie || !station || !craft) return {};
    if (!zombie->HasToolForWork(station, craft)) {
        ItemType tool = ItemType::None;
        // Called for the tool type it fills in, which the craft overload above does not give; its
        // own result is not used.
        zombie->HasToolForWork(station, tool);
        return NeedsTool(tool);
    }
    return zombie->HasEnoughMasteryForCraft(station, craft) ? ZombieWorkNeed() : ZombieWorkNeed{Kind::Mastery};
}

}  // namespace hollowmere
