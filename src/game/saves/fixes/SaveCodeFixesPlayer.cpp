/*
 * Repairs player resources, carried items, customization and village life in separate steps that
 * do not call one another. The corpse recount is the largest: it sums bodies in scene drops, in
 * world objects and on the player, then overwrites the stored counter. Two resource repairs share
 * a clamp that writes only for negative values, and the perk repair applies resource settings
 * again from the definitions. The steps work on the save, but the customization one also needs the
 * live player controller.
 */
#include "game/definitions/GameBalance.h"
#include "game/definitions/PerkDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/town/NPCLifeSimulatorConfiguration.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

// The repairs of the player's record: items owed by quests, resources an older release left out of range, the count
// of bodies, carried items, colours and the village life that the player walks through.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view BODY_CORPSE = "body_corpse";
constexpr std::string_view CUR_BODIES_COUNT = "cur_bodies_count";
// Bodies in these objects are counted from their inventories. The resurrection table and body
// graves follow rules of their own in CountBodyCorpsesInWgos.
constexpr std::string_view CORPSE_HOLDERS[] = {AutopsyTable1WgoId, AutopsyTable2WgoId, EmbalmTable1WgoId,
                                               EmbalmTable2WgoId,  PalletCorpse1WgoId, PalletCorpse2WgoId};

void ClampNegativeResToZero(SaveFixContext& ctx, std::string_view resId) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (!player) return;
    const float old = player->GetRes(resId);
    // A stored -2.5 is written as 0 and logged, while 0 or 3 is neither written nor logged.
    if (old >= 0) return;
    player->SetRes(resId, 0);
    ctx.Log(Format("Set [{0}] {1} -> 0", resId, old));
}

// Adds up stack counts, not entries: a drop of one body and a drop of two make 3. Null drops and
// drops without an item are skipped.
int CountBodyCorpsesInDrops(const List<Ref<DropData>>& drops) {
    int count = 0;
    for (const Ref<DropData>& drop : drops) {
        const Ref<Item> item = drop ? drop->GetItem() : Ref<Item>();
        if (item && item->id == BODY_CORPSE) count += item->Count();
    }
    return count;
}

}  // namespace

int CountBodyCorpsesInItems(const List<Ref<Item>>& items) {
    int count = 0;
    for (const Ref<Item>& item : items) {
        if (item && item->id == BODY_CORPSE) count += item->Count();
    }
    return count;
}

// An absent inventory, or one without data, counts as holding no bodies.
int CountBodyCorpsesInInventory(const Ref<Inventory>& inventory) {
    return inventory && inventory->Data() ? CountBodyCorpsesInItems(inventory->Data()->GetInventory()) : 0;
}

int CountBodyCorpsesInWgos(const List<Ref<WgoData>>& wgos) {
    int count = 0;
    for (const Ref<WgoData>& wgo : wgos) {
        if (!wgo) continue;
        if (ContainsWgoId(wgo->id, CORPSE_HOLDERS)) {
            count += CountBodyCorpsesInInventory(wgo->GetInventory());
        } else if (wgo->id == ResurrectionTable1WgoId) {
            // A prepared table counts as exactly one body and its inventory is not read. Adding
            // both would count 2 if the body also lay in the inventory.
            const bool prepared = wgo->GetGameResInt("resurrection_prepared") == 1;
            count += prepared ? 1 : CountBodyCorpsesInInventory(wgo->GetInventory());
        } else if (wgo->id == "grave_body") {
            // The object itself stands for one body, so no inventory is consulted.
            count += 1;
        }
    }
    return count;
}

// Covers the scenes only. Bodies carried by the player are added by RecalculateCorpseCount.
int CountBodyCorpses(const Ref<WorldData>& world) {
    int count = 0;
    if (!world) return 0;
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList) {
        if (!scene) continue;
        // Queued drops are summed beside the ones already dropped, so a body in either list
        // reaches the total.
        count += CountBodyCorpsesInDrops(scene->droppedItems) + CountBodyCorpsesInDrops(scene->queuedDrops);
        count += CountBodyCorpsesInWgos(scene->wgoDataList);
    }
    return count;
}

void GiveItemIfQuestCompleted(SaveFixContext& ctx, std::string_view questId, std::string_view itemId, int count) {
    if (IsQuestCompleted(ctx, questId)) GiveItem(ctx, itemId, count);
}

// Applies the resource settings of perks the player already holds, without adding the perks again.
// Perks that are not held are skipped silently; a held perk without a definition is logged and the
// loop goes on with the next.
void ApplyActivePerkSetResOnAdd(SaveFixContext& ctx, std::span<const std::string_view> perkIds) {
    const Ref<PerkSystemData>& perks = ctx.GameSave()->perkSystemData;
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (!perks || !player) return;
    // May be null. Held perks then take the missing definition path below instead of stopping the
    // loop.
    const Ref<GameBalance> balance = GameBalance::Me();
    for (std::string_view perkId : perkIds) {
        if (!perks->HasPerk(perkId)) continue;
        const Ref<PerkDef> definition = balance ? balance->GetDataOrNull<PerkDef>(perkId) : Ref<PerkDef>();
        if (!definition) {
            ctx.LogError("Missing PerkDef [" + std::string(perkId) + "]");
            continue;
        }
        // Skipping an empty set keeps the log to perks that really had something to apply.
        if (definition->setGameResOnAdd.IsEmpty()) continue;
        player->SetRes(definition->setGameResOnAdd);
        ctx.Log("Applied set_res_on_add for active perk [" + std::string(perkId) + "]");
    }
}

void TryFixWrongPanicReductionMachineCraftPlayerRes(SaveFixContext& ctx) {
    ClampNegativeResToZero(ctx, "panic_reduction_duration");
}

void ResetNegativeFoodEnergyBuff(SaveFixContext& ctx) { ClampNegativeResToZero(ctx, "food_eng_buff"); }

void RecalculateCorpseCount(SaveFixContext& ctx) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (!player) return;
    // The total is built from scratch and the stored count plays no part in it: two bodies in
    // drops, one on a prepared table and one overhead give 4, whatever was saved before.
    const int total = CountBodyCorpses(ctx.GameSave()->worldData) + CountBodyCorpsesInItems(player->OverheadItems());
    const int old = player->GetResInt(CUR_BODIES_COUNT);
    player->SetRes(CUR_BODIES_COUNT, static_cast<float>(total));
    ctx.Log(Format("Recalculated [{0}] {1} → {2}", CUR_BODIES_COUNT, old, total));
}

void RemoveEmptyPlayerOverheadItems(SaveFixContext& ctx) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (!player) return;
    // The callback only reports; PlayerData picks and removes the items. A null item is accepted
    // and logged with empty ids.
    player->RemoveEmptyOverheadItems([&ctx](const Ref<Item>& item) {
        const std::string itemId = item ? item->id : std::string();
        const std::string uniqueId = item ? item->UniqueId().ToString() : std::string();
        ctx.Log(Format("Removed empty overhead item [{0}] uniqueId [{1}]", itemId, uniqueId));
    });
}

void CatchUpBodyColorsAndHair(SaveFixContext& ctx) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (!player || !player->customization) {
        ctx.LogWarning("Skip customization catch-up: no player customization data");
        return;
    }
    // The colour data comes from the running game, not from the save, so this step needs a
    // MainGame with a player controller. A gap anywhere in this chain ends in the warning below,
    // before the customization is changed.
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<PlayerController> controller =
        game ? Ref<PlayerController>(game->playerController) : Ref<PlayerController>();
    const Ref<PlayerColorCustomizationData> colors =
        controller ? controller->CharacterCustomizationData() : Ref<PlayerColorCustomizationData>();
    if (!colors) {
        ctx.LogWarning("Skip customization catch-up: no PlayerColorCustomizationData");
        return;
    }
    // The returned number of costumes is used only for the log; the hair and beard unlocks run
    // even if it is 0.
    const int costumes = player->customization->CatchUpSuperUnlockedBodyPalettes(colors);
    player->customization->UnlockHairAndBeardCustomization(colors);
    ctx.Log(Format("Caught up extra body colors on {0} costume(s) and hair/beard unlocks", costumes));
}

// Starts the village life over instead of repairing it. The old data is cleared first, then set up
// from the configuration as in a new game, and only then prepared for play. A save without
// simulator data is left as it is.
void ResetNpcLifeSimulator(const Ref<GameSave>& gameSave) {
    if (!gameSave || !gameSave->npcLifeSimulatorData) return;
    NPCLifeSimulatorData& lifeSimulator = *gameSave->npcLifeSimulatorData;
    lifeSimulator.ClearData();
    lifeSimulator.SetupNewGame(NPCLifeSimulatorConfiguration::Instance());
    lifeSimulator.PrepareForGame();
}

}  // namespace hollowmere::SaveCodeFixes_Helper
