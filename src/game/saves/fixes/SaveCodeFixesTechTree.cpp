/*
 * Brings the knowledge record into line with what the world and the player's progress show. Techs
 * are revealed when quests, the tech tree or a standing object call for it, and the oven tech is
 * hidden again while no oven stands. Buildings move between the locked and unlocked lists, and one
 * that is in neither counts here as hidden. The crematorium repair combines these steps with a
 * refund of materials and a progress value that may only rise. Most entry points return early
 * without a knowledge record, since the inner helpers dereference it directly.
 */
#include "game/definitions/TechDef.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"

// The repairs of the tech tree and the buildings it opens: techs an older release left hidden, an oven upgrade bought
// before its repair existed, and the second crematorium opened before the first.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view KITCHEN_OVEN_TECH = "kitchen_oven_2";
constexpr std::string_view KITCHEN_OVEN_UPGRADE_BUILDING = "kitchen_oven_up_s";
constexpr std::string_view KITCHEN_OVENS[] = {"kitchen_oven", "kitchen_oven_t2"};
constexpr std::string_view GARDEN_TECH = "garden_improve_2";
constexpr std::string_view GARDENS[] = {"garden_t1", "garden_t2"};
constexpr std::string_view CREMATORIUM_1[] = {"crematorium_1"};
constexpr std::string_view CREMATORIUM_2[] = {"crematorium_2"};
constexpr std::string_view CREMATORIUM_1_BUILDING = "crematorium_1_s";
constexpr std::string_view CREMATORIUM_2_BUILDING = "crematorium_2_s";

// One object carrying any of the listed ids is enough to reveal the tech.
struct TechShownByObjects {
    std::string_view techId;
    std::span<const std::string_view> wgoIds;
};

constexpr std::string_view POWER_SWITCH_TABLES[] = {"power_switch_table"};
constexpr std::string_view KITCHEN_TABLES[] = {"kitchen_table", "kitchen_table_t2"};
constexpr TechShownByObjects TECHS_SHOWN_BY_OBJECTS[] = {
    {"autopsy_resurection", POWER_SWITCH_TABLES},
    {"kitchen_table_2", KITCHEN_TABLES},
    {"kitchen_oven_2", KITCHEN_OVENS},
};

// Dereferences the record without a test, so a caller must know that the save has one.
KnowledgeSystem& Knowledge(SaveFixContext& ctx) { return *ctx.GameSave()->knowledgeSystem; }

// The number of techs the catch-up took out of the hidden list, or 0 without a knowledge record.
template <class Catchup>
int CountRevealedBy(SaveFixContext& ctx, Catchup catchUp) {
    if (!ctx.GameSave()->knowledgeSystem) return 0;
    // Measured by the length of the hidden list: 10 before and 7 after gives 3.
    const int hiddenBefore = Knowledge(ctx).hiddenTechs.Count();
    catchUp(Knowledge(ctx));
    return hiddenBefore - Knowledge(ctx).hiddenTechs.Count();
}

bool HasGardenFarmingBaseUpgrade(SaveFixContext& ctx) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    // Either sign is enough: the resource above 3, so 4 or more, or a garden of one of the listed
    // ids in the world.
    if (player && player->GetResInt("g_garden_farming_base") > 3) return true;
    return HasAnyWgoWithId(ctx.GameSave(), GARDENS);
}

// Returns whether the id was in the list, which callers use to log only real changes.
bool TakeOutOf(List<std::string>& ids, std::string_view id) { return ids.Remove(std::string(id)); }

void ReturnCrematoriumTwoMaterials(SaveFixContext& ctx) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    // Without an inventory GiveItem would drop the whole amount on the ground, so this case is
    // stopped first and reported as an error.
    if (!player->GetInventory()) {
        ctx.LogError("Player inventory is missing; crematorium II materials were not returned");
        return;
    }
    GiveItem(ctx, "brick", 12);
    GiveItem(ctx, "detail_2_iron", 8);
}

// Crematorium II placed before crematorium I: the first lock goes and the second building waits for its turn.
void UndoCrematoriumTwoBeforeOne(SaveFixContext& ctx) {
    KnowledgeSystem& knowledge = Knowledge(ctx);
    // The refund depends on both buildings being locked. The hiding step at the end takes
    // crematorium II off the locked list, so a second run no longer finds the pair and does not
    // return the materials again.
    const bool lockedBoth = knowledge.lockedBuildings.Contains(std::string(CREMATORIUM_1_BUILDING)) &&
                            knowledge.lockedBuildings.Contains(std::string(CREMATORIUM_2_BUILDING));
    if (lockedBoth) {
        if (TakeOutOf(knowledge.lockedBuildings, CREMATORIUM_1_BUILDING))
            ctx.Log("Cleared lock on [crematorium_1_s]: crematorium II was placed before crematorium I");
        ReturnCrematoriumTwoMaterials(ctx);
    }
    HideBuildingUntilUnlockedAgain(ctx, CREMATORIUM_2_BUILDING);
}

}  // namespace

void RevealTechsFromCompletedQuests(SaveFixContext& ctx) {
    const int revealed = CountRevealedBy(ctx, [](KnowledgeSystem& knowledge) { knowledge.ReplayQuestReveals(); });
    if (revealed > 0) ctx.Log(Format("Revealed {0} tech(s) from completed quests", revealed));
}

void RevealHiddenTechsIfParentRevealed(SaveFixContext& ctx) {
    const int revealed =
        CountRevealedBy(ctx, [](KnowledgeSystem& knowledge) { knowledge.CatchUpRevealsFromTechTree(); });
    if (revealed > 0)
        ctx.Log(Format("Revealed {0} tech(s) whose parent is already visible in the tech tree", revealed));
}

void RevealTechIfAnyWgoPresent(SaveFixContext& ctx, std::string_view techId, std::span<const std::string_view> wgoIds) {
    // An empty id list finds no object and returns here, so the log line below can take the first
    // id. It names that first id even if another one of the list was found.
    if (!Knowledge(ctx).IsTechHidden(techId) || !HasAnyWgoWithId(ctx.GameSave(), wgoIds)) return;
    Knowledge(ctx).RevealTech(std::string(techId));
    ctx.Log("Revealed tech [" + std::string(techId) + "]: world object [" + std::string(wgoIds.front()) +
            "] is present");
}

void RevealHiddenTechsFromWorldObjects(SaveFixContext& ctx) {
    if (!ctx.GameSave()->knowledgeSystem) return;
    for (const TechShownByObjects& rule : TECHS_SHOWN_BY_OBJECTS)
        RevealTechIfAnyWgoPresent(ctx, rule.techId, rule.wgoIds);
    // The garden tech stands apart from the table because a player resource can reveal it too, not
    // only an object.
    if (!Knowledge(ctx).IsTechHidden(GARDEN_TECH) || !HasGardenFarmingBaseUpgrade(ctx)) return;
    Knowledge(ctx).RevealTech(std::string(GARDEN_TECH));
    ctx.Log("Revealed tech [garden_improve_2]: garden farming base was upgraded");
}

// Acts only when no oven of either id stands and the tech is visible. A purchased tech is moved to
// the list of hidden purchases, so the purchase stays on record while its building is withdrawn; a
// tech that was merely revealed is just hidden.
void HideRevealedKitchenOvenUpgradeUntilRepair(SaveFixContext& ctx) {
    if (!ctx.GameSave()->knowledgeSystem) return;
    KnowledgeSystem& knowledge = Knowledge(ctx);
    if (HasAnyWgoWithId(ctx.GameSave(), KITCHEN_OVENS) || knowledge.IsTechHidden(KITCHEN_OVEN_TECH)) return;
    const std::string techId(KITCHEN_OVEN_TECH);
    if (knowledge.IsTechUnlocked(techId)) {
        knowledge.unlockedTechs.Remove(techId);
        // The list is optional and may not exist yet, so it is created before the first entry.
        if (!knowledge.hiddenPurchasedTechs) knowledge.hiddenPurchasedTechs.emplace();
        knowledge.hiddenPurchasedTechs->AddUnique(techId);
        if (TakeOutOf(knowledge.unlockedBuildings, KITCHEN_OVEN_UPGRADE_BUILDING))
            ctx.Log("Removed building [kitchen_oven_up_s] from tech [kitchen_oven_2] until kitchen_oven_repair");
        ctx.Log("Hid purchased tech [kitchen_oven_2] until kitchen_oven_repair");
    } else {
        ctx.Log("Hid tech [kitchen_oven_2]: kitchen_oven_repair is not done");
    }
    // Done for both cases: the tech must leave the revealed list as it enters the hidden one, or
    // it would stand in both.
    if (knowledge.revealedTechs) knowledge.revealedTechs->Remove(techId);
    knowledge.hiddenTechs.AddUnique(techId);
}

void EnsureBuildingLocked(SaveFixContext& ctx, std::string_view buildingId) {
    // Makes a repeated call harmless: a building already locked is neither locked nor logged
    // again.
    if (Knowledge(ctx).lockedBuildings.Contains(std::string(buildingId))) return;
    Knowledge(ctx).LockBuilding(std::string(buildingId));
    ctx.Log("Locked building [" + std::string(buildingId) + "]");
}

void EnsureBuildingUnlocked(SaveFixContext& ctx, std::string_view buildingId) {
    KnowledgeSystem& knowledge = Knowledge(ctx);
    // The lock is lifted even if the building is already unlocked, so it does not stay in both
    // lists. The log line appears if either list changed.
    const bool wasLocked = TakeOutOf(knowledge.lockedBuildings, buildingId);
    const bool wasUnlocked = knowledge.unlockedBuildings.Contains(std::string(buildingId));
    if (!wasUnlocked) knowledge.UnlockBuilding(std::string(buildingId));
    if (!wasUnlocked || wasLocked) ctx.Log("Opened building [" + std::string(buildingId) + "]");
}

void HideBuildingUntilUnlockedAgain(SaveFixContext& ctx, std::string_view buildingId) {
    // Both removals run before the test, so a building listed as unlocked and locked leaves both
    // lists.
    const bool fromUnlocked = TakeOutOf(Knowledge(ctx).unlockedBuildings, buildingId);
    const bool fromLocked = TakeOutOf(Knowledge(ctx).lockedBuildings, buildingId);
    if (fromUnlocked || fromLocked)
        ctx.Log("Hid building [" + std::string(buildingId) + "] until crematorium I is built");
}

void CatchUpCrematoriumTwoAfterBodyPlacesTech(SaveFixContext& ctx) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (!ctx.GameSave()->knowledgeSystem || !player) return;
    const bool hasOne = HasAnyWgoWithId(ctx.GameSave(), CREMATORIUM_1);
    const bool hasTwo = HasAnyWgoWithId(ctx.GameSave(), CREMATORIUM_2);
    int target = 1;
    if (Knowledge(ctx).IsTechUnlocked("body_places_2")) {
        EnsureBuildingLocked(ctx, "crematorium_2_tech_s");
        if (hasTwo) {
            EnsureBuildingLocked(ctx, CREMATORIUM_1_BUILDING);
            EnsureBuildingLocked(ctx, CREMATORIUM_2_BUILDING);
            target = 2;
        } else if (hasOne) {
            EnsureBuildingUnlocked(ctx, CREMATORIUM_2_BUILDING);
            target = 2;
        } else {
            UndoCrematoriumTwoBeforeOne(ctx);
        }
    } else if (!hasOne || hasTwo) {
        return;
    }
    // Sets a minimum, so a save that already has 2 keeps it when the target is 1.
    SetResAtLeast(ctx, player, "crematorium_built", static_cast<float>(target));
}

}  // namespace hollowmere::SaveCodeFixes_Helper
