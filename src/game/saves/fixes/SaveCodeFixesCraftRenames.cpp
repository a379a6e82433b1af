#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

// The zombie crafts of the quarry, the pits, the mine and the sawmill were renamed to the ids the craft hint knows
// them by. A save written before keeps them queued at their stations and known to the keeper under the old ids.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

struct CraftRename {
    std::string_view oldId;
    std::string_view newId;
};

constexpr CraftRename ZOMBIE_SITE_CRAFT_RENAMES[] = {
    {"zombie_quarry_stone", "carrier_stone_zombie_craft"}, {"zombie_clay_digging", "clay_zombie_craft"},
    {"zombie_sand_digging", "sand_zombie_craft"},          {"zombie_mine_ore_coal", "mine_zombie_craft"},
    {"zombie_sawmill_wood", "sawmill_wood_zombie_craft"},
};

const CraftRename* RenameOf(std::string_view craftId) {
    for (const CraftRename& rename : ZOMBIE_SITE_CRAFT_RENAMES) {
        if (rename.oldId == craftId) return &rename;
    }
    return nullptr;
}

int RenameQueuedCrafts(SaveFixContext& ctx, const Ref<WgoData>& wgo) {
    const Ref<CraftComponent> craft = wgo ? wgo->CraftComponentIfMade() : Ref<CraftComponent>();
    if (!craft) return 0;
    int renamed = 0;
    for (const Ref<CraftElementBase>& element : craft->CraftElementsQueue().Snapshot()) {
        const CraftRename* rename = element ? RenameOf(element->CraftId()) : nullptr;
        if (!rename) continue;
        element->RenameCraft(std::string(rename->newId));
        ctx.Log("[" + wgo->id + "] queued craft [" + std::string(rename->oldId) + "] → [" + std::string(rename->newId) +
                "]");
        ++renamed;
    }
    return renamed;
}

// A site's zombie remembers which of the site's crafts it asked its wood or stone for.
void RenameOrderedCraft(SaveFixContext& ctx, const Ref<WgoData>& wgo) {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(wgo);
    const CraftRename* rename = zombie ? RenameOf(zombie->crafterOrderedCraftId) : nullptr;
    if (!rename) return;
    zombie->crafterOrderedCraftId = std::string(rename->newId);
    ctx.Log("Zombie [" + zombie->id + "] ordered craft [" + std::string(rename->oldId) + "] → [" +
            std::string(rename->newId) + "]");
}

void RenameKnownCrafts(SaveFixContext& ctx) {
    const Ref<KnowledgeSystem>& knowledge = ctx.GameSave()->knowledgeSystem;
    if (!knowledge) return;
    for (const CraftRename& rename : ZOMBIE_SITE_CRAFT_RENAMES) {
        const std::string oldId(rename.oldId);
        if (!knowledge->unlockedCrafts.Contains(oldId)) continue;
        knowledge->RemoveUnlockedCraft(oldId);
        const std::string newId(rename.newId);
        if (!knowledge->unlockedCrafts.Contains(newId)) knowledge->UnlockCraft(newId);
        ctx.Log("Known craft [" + oldId + "] → [" + newId + "]");
    }
}

}  // namespace

void RenameZombieSiteCrafts(SaveFixContext& ctx) {
    int renamed = 0;
    for (const Ref<WgoData>& wgo : AllWgos(ctx.GameSave())) {
        renamed += RenameQueuedCrafts(ctx, wgo);
        RenameOrderedCraft(ctx, wgo);
    }
    if (renamed > 0) ctx.Log(Format("Renamed {0} queued zombie site craft(s)", renamed));
    RenameKnownCrafts(ctx);
}

}  // namespace hollowmere::SaveCodeFixes_Helper
