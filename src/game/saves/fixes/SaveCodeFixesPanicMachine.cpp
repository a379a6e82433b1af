/*
 * Carries a save over to the reworked machine by rewriting player resources, the craft queue and
 * the resurrection zone's additional quality. The migration reads the running panic craft, cancels
 * the queue, takes that craft's bonus off the zone and, if such a craft was running, puts the
 * tier's cap raise on instead. A shared comparison of zone quality with the zombie count then
 * decides on the debuff, and the quest-gated refreshes use the same comparison. Order matters: the
 * craft must be read before it is cancelled, and the zone changed before the debuff is compared.
 * Tagging the machines is a separate pass.
 */
#include <algorithm>
#include <cctype>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/PrMachineDef.h"
#include "game/player/PlayerData.h"
#include "game/progression/PerkSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

// The panic reduction machine was reworked: its crafts no longer raise the resurrection zone's quality while they
// run, the machine raises the zombie cap instead. These repairs carry an older save over, and keep the debuff for too
// many zombies in line with the zone's quality afterwards.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view MACHINE_PREFIX = "panic_reduction_machine_";
constexpr std::string_view PANIC_CRAFT_PREFIX = "reduce_panic_";
constexpr std::string_view RESURRECTION_ZONE = "resurrection";
constexpr std::string_view EXCESSIVE_ZOMBIE_DEBUFF = "debuff_excessive_zombie";
constexpr std::string_view CAP_RAISE = "pr_machine_zombie_cap_raise";
constexpr std::string_view PANIC_DURATION = "panic_reduction_duration";
// Indexed by craft level minus one, so level 3 gives 30.
constexpr int PANIC_CRAFT_BONUSES[] = {10, 20, 30, 50, 80};
constexpr int DEFAULT_INITIAL_CAP_RAISE = 10;

// Reads one decimal digit. A position past the end and a character that is no digit both give 0,
// so a caller that must tell these from a real 0 has to test first.
int DigitAt(std::string_view text, size_t index) {
    const char c = index < text.size() ? text[index] : '\0';
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The result has to be tested before use, since a save without world data gives null.
Ref<WorldZoneData> ResurrectionZone(SaveFixContext& ctx) {
    const Ref<WorldData>& world = ctx.GameSave()->worldData;
    return world ? world->GetWorldZoneDataById(RESURRECTION_ZONE) : Ref<WorldZoneData>();
}

// Stands in when the balance has no usable upgrade record. Tier 2 gives 20, tier 3 gives 40, tier
// 4 gives 60, and higher tiers a flat 90. Tiers up to 1 are answered with the initial raise before
// this is reached.
int CapRaiseByTier(int tier) { return tier <= 4 ? 20 * (tier - 1) : 90; }

// With the debuff added or removed as the zone's quality and the number of zombies now ask; false when it already was.
bool TrySyncDebuff(SaveFixContext& ctx, int& zombies, int& quality, bool& added) {
    const Ref<WorldZoneData> zone = ResurrectionZone(ctx);
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    const Ref<PerkSystemData>& perks = ctx.GameSave()->perkSystemData;
    if (!zone || !player || !perks) {
        ctx.LogWarning("Skip excessive zombie debuff refresh: missing [resurrection] zone, player or perk data");
        return false;
    }
    // From here on the out values are filled even if the result is false; after the early return
    // above they still hold what the caller put in.
    zombies = player->GetResInt("cur_zombies_count");
    quality = static_cast<int>(zone->GetTotalQuality());
    const bool has = perks->HasPerk(EXCESSIVE_ZOMBIE_DEBUFF);
    // Equality is still within the limit: 12 zombies at quality 12 need no debuff, 13 do.
    added = quality < zombies;
    // Leaving here when the perk already agrees keeps repeated runs from adding or removing it
    // again, and keeps the callers' logs to real changes.
    if (added == has) return false;
    if (added)
        perks->AddPerk(std::string(EXCESSIVE_ZOMBIE_DEBUFF));
    else
        perks->RemovePerk(EXCESSIVE_ZOMBIE_DEBUFF, false);
    return true;
}

void CancelMachineCrafts(SaveFixContext& ctx, const Ref<WgoData>& machine, const Ref<CraftComponent>& craft) {
    // The three states are tested separately because one alone is enough to mean that there is
    // work to drop. An idle component is left untouched and unlogged.
    if (!craft || !(craft->HasCraftsInQueue() || craft->IsPreFinishHeld() || craft->IsStarted())) return;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    // Copied before the component is cleared, as the log line still needs the id of the craft that
    // was running.
    const std::string currentId = current ? current->CraftId() : std::string();
    craft->Clear();
    craft->ClearPreFinishUpdate();
    ctx.Log(Format("Cancelled crafts on [{0}] [{1}], current was [{2}]", machine->id, machine->UniqueId(), currentId));
}

// Turns the stored duration into days: 0 gives 7, 2 gives 21 and 5 gives 35. A value outside the
// range is taken as the nearer end, so -3 counts as 0 and 9 as 5, while the stored resource itself
// is not changed.
int LeftActiveDays(SaveFixContext& ctx, const Ref<PlayerData>& player) {
    const int duration = player->GetResInt(PANIC_DURATION);
    const int limited = std::clamp(duration, 0, 5);
    if (limited != duration)
        ctx.LogWarning(Format("[{0}] {1} is outside 0..5, using {2}", PANIC_DURATION, duration, limited));
    return 7 * limited + 7;
}

}  // namespace

Ref<WgoData> FindPanicReductionMachine(const Ref<GameSave>& save) {
    return AllWgos(save).Find(IsPanicReductionMachine);
}

// A missing balance, a missing constant and a value below 1 all fall back to 10. The result is
// therefore at least 1, which matters because the migration reads a stored 0 as "no raise yet".
int GetInitialPanicMachineZombieCapRaise() {
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<ConstDef> constant =
        balance ? balance->GetDataOrNull<ConstDef>("pr_machine_initial_zombie_cap_raise") : Ref<ConstDef>();
    const int value = constant ? constant->IntValue() : 0;
    return value >= 1 ? value : DEFAULT_INITIAL_CAP_RAISE;
}

// The digit after the prefix is the tier, and the upgrade that led to it is numbered one lower:
// panic_reduction_machine_3 reads upgrade_pr_machine_2. Without that record, or with a limit of 0
// or less, the same machine gets 40 from the tier formula. Ids without the prefix or without a
// digit after it get the initial raise.
int GetMigratedPanicMachineZombieCapRaise(std::string_view wgoId) {
    if (wgoId.size() <= MACHINE_PREFIX.size() || !wgoId.starts_with(MACHINE_PREFIX))
        return GetInitialPanicMachineZombieCapRaise();
    const int tier = DigitAt(wgoId, MACHINE_PREFIX.size());
    if (tier <= 1) return GetInitialPanicMachineZombieCapRaise();
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<PrMachineDef> upgrade =
        balance ? balance->GetDataOrNull<PrMachineDef>(Format("upgrade_pr_machine_{0}", tier - 1))
                : Ref<PrMachineDef>();
    if (upgrade && upgrade->newZombieLimit > 0) return upgrade->newZombieLimit;
    return CapRaiseByTier(tier);
}

// True means that the id names a panic craft, not that it has a bonus: reduce_panic_2 gives true
// and 20, reduce_panic_7 gives true and 0.
bool TryGetPanicCraftQualityBonus(std::string_view craftId, int& bonus) {
    bonus = 0;
    if (craftId.size() < PANIC_CRAFT_PREFIX.size() + 1 || !craftId.starts_with(PANIC_CRAFT_PREFIX)) return false;
    // The cast is needed because isdigit is undefined for negative values other than EOF, and a
    // plain char may be negative.
    if (!std::isdigit(static_cast<unsigned char>(craftId[PANIC_CRAFT_PREFIX.size()]))) return false;
    const int level = DigitAt(craftId, PANIC_CRAFT_PREFIX.size());
    if (level >= 1 && level <= std::ssize(PANIC_CRAFT_BONUSES)) bonus = PANIC_CRAFT_BONUSES[level - 1];
    return true;
}

// Only the current craft counts, and only once started; crafts waiting in the queue are ignored.
// On false, bonus is 0 and craftId is empty.
bool TryGetStartedPanicCraftBonus(const Ref<CraftComponent>& craft, int& bonus, std::string& craftId) {
    bonus = 0;
    craftId.clear();
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : Ref<CraftElementBase>();
    if (!current || !current->IsStarted() || !TryGetPanicCraftQualityBonus(current->CraftId(), bonus)) return false;
    craftId = current->CraftId();
    return true;
}

void SyncExcessiveZombieDebuff(SaveFixContext& ctx) {
    int zombies = 0;
    int quality = 0;
    bool added = false;
    if (!TrySyncDebuff(ctx, zombies, quality, added)) return;
    ctx.Log(Format("{0} [{1}] after panic machine migration: zombies {2}, [{3}] quality {4}",
                   added ? "Added" : "Removed", EXCESSIVE_ZOMBIE_DEBUFF, zombies, RESURRECTION_ZONE, quality));
}

void RefreshExcessiveZombieDebuffIfQuestCompleted(SaveFixContext& ctx, std::string_view questId) {
    if (!IsQuestCompleted(ctx, questId)) return;
    int zombies = 0;
    int quality = 0;
    bool added = false;
    if (!TrySyncDebuff(ctx, zombies, quality, added)) return;
    ctx.Log(Format("{0} [{1}] after [{2}]: zombies {3}, [{4}] quality {5}", added ? "Added" : "Removed",
                   EXCESSIVE_ZOMBIE_DEBUFF, questId, zombies, RESURRECTION_ZONE, quality));
}

void RefreshExcessiveZombieDebuff(SaveFixContext& ctx) {
    RefreshExcessiveZombieDebuffIfQuestCompleted(ctx, "76_astrologer_press_hypno");
}

void RefreshExcessiveZombieDebuffAfterSisterCorpse(SaveFixContext& ctx) {
    RefreshExcessiveZombieDebuffIfQuestCompleted(ctx, "71_doctor_sister_corpse");
}

void MigratePanicReductionMachine(SaveFixContext& ctx) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (!player || !ctx.GameSave()->worldData) return;
    const Ref<WgoData> machine = FindPanicReductionMachine(ctx.GameSave());
    if (!machine) {
        // A raise that is already stored is kept, so a repeated run without a machine changes
        // nothing.
        if (player->GetResInt(CAP_RAISE) != 0) return;
        const int initial = GetInitialPanicMachineZombieCapRaise();
        player->SetRes(CAP_RAISE, static_cast<float>(initial));
        ctx.Log(Format("No panic reduction machine. Stored cap raise {0}", initial));
        return;
    }
    const Ref<WorldZoneData> zone = ResurrectionZone(ctx);
    // Remembered before the first change, because the decision to sync the debuff at the end rests
    // on the net difference.
    const int qualityBefore = zone ? zone->AdditionalQuality() : 0;
    const int capRaise = GetMigratedPanicMachineZombieCapRaise(machine->id);
    const Ref<CraftComponent> craft = machine->GetCraftComponent();
    int bonus = 0;
    std::string craftId;
    // Has to come before CancelMachineCrafts, which clears the craft that is read here.
    const bool started = TryGetStartedPanicCraftBonus(craft, bonus, craftId);
    if (started)
        ctx.Log(Format("Active panic craft [{0}] on [{1}] [{2}], bonus {3}", craftId, machine->id, machine->UniqueId(),
                       bonus));
    CancelMachineCrafts(ctx, machine, craft);
    // With additional quality 50, reduce_panic_3 running and a tier 3 raise of 40, this step
    // leaves 20 and the block below brings it to 60.
    if (zone && started && bonus != 0) zone->SetAdditionalQuality(zone->AdditionalQuality() - bonus);
    player->SetRes(CAP_RAISE, static_cast<float>(capRaise));

    int leftDays = 0;
    // Days and zone quality are granted only for a panic craft that was running. Without one the
    // days are set to 0, though the cap raise is stored either way.
    if (started) {
        leftDays = LeftActiveDays(ctx, player);
        if (zone)
            zone->SetAdditionalQuality(zone->AdditionalQuality() + capRaise);
        else
            ctx.LogWarning("Skip applying panic machine cap: missing [resurrection] zone");
    }
    player->SetRes("pr_machine_left_active_days", static_cast<float>(leftDays));
    player->SetRes("pr_machine_additional_day_added", 0);

    const int qualityAfter = zone ? zone->AdditionalQuality() : qualityBefore;
    ctx.Log(
        Format("Panic machine [{0}] migrated. Cap raise {1}, left days {2}, resurrection quality {3} -> {4}, work "
               "craft active {5}",
               machine->id, capRaise, leftDays, qualityBefore, qualityAfter, started));
    // A bonus of 20 replaced by a raise of 20 leaves the zone as it was, so the debuff is not
    // compared again.
    if (zone && qualityAfter != qualityBefore) SyncExcessiveZombieDebuff(ctx);
}

void TagUntaggedPanicReductionMachines(SaveFixContext& ctx) {
    for (const Ref<WgoData>& machine : AllWgos(ctx.GameSave()).FindAll(IsPanicReductionMachine)) {
        // An existing tag is kept, even if it is a different one.
        if (!machine->CustomTag().empty()) continue;
        ctx.RetagWgo(machine, MireConsts::WgoCustomTags::PANIC_REDUCTION_MACHINE_TAG);
        ctx.Log(Format("Panic machine [{0}] [{1}] tagged [{2}]", machine->id, machine->UniqueId(),
                       MireConsts::WgoCustomTags::PANIC_REDUCTION_MACHINE_TAG));
    }
}

}  // namespace hollowmere::SaveCodeFixes_Helper
