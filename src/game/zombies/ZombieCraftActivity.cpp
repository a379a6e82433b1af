/*
 * Turns elapsed time into tool uses, and tool uses into progress of the craft at a zombie's
 * station. Update checks that the zombie may work and fills a cycle, which a tool in hand can
 * shorten. A full cycle on a craft that is not automatic calls UseTool, which counts sub-ticks on
 * the craft component and, on a full set, passes on the ticks that GetActionDamage draws from
 * mastery. Station, craft and current element are looked up afresh in each method, since any of
 * them may be absent.
 */
#include "game/zombies/ZombieCraftActivity.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/Item.h"
#include "game/scripting/nodes/ZombieSiteWork.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieCraftActivity, ZombieWorkActivity) {}

namespace {

Ref<CraftElementBase> CurrentElement(const Ref<CraftComponent>& craft) {
    return craft ? craft->CurrentCraftElement() : nullptr;
}

bool IsToolInHand(const Ref<Item>& hand) {
    const Ref<ItemDef> definition = hand && !hand->IsEmpty() ? hand->Definition() : nullptr;
    return definition && definition->isTool;
}

}  // namespace

Ref<CraftComponent> ZombieCraftActivity::GetCraftComponent() {
    const Ref<WgoData> station = GetWgoData();
    return station ? station->GetCraftComponent() : nullptr;
}

// The update

void ZombieCraftActivity::Update(float deltaTime) {
    // The cycle's progress is kept, so a zombie that can work again goes on from where it stopped.
    if (!CanWorkNow()) {
        SetIsActive(false);
        return;
    }
    // Unlike the check above, waiting leaves the active flag as it was.
    if (WaitsForSiteCrafter()) return;

    oneTickAnimationProgress += deltaTime;
    const float modifier = SpeedModifier();
    // The whole progress so far is scaled, not only this step's share.
    oneTickAnimationProgress += modifier * oneTickAnimationProgress;
    // With steps of 0.2 and a modifier of 0.5 the progress runs 0.3, then 0.5 * 1.5 = 0.75, then
    // 0.95 * 1.5 = 1.425, so the third step ends the cycle.
    if (oneTickAnimationProgress < 1) return;

    // Only the fraction carries over, 0.425 from 1.425. A step that fills several cycles still
    // makes one tool use.
    oneTickAnimationProgress -= std::floor(oneTickAnimationProgress);
    const Ref<CraftElementBase> current = CurrentElement(GetCraftComponent());
    if (!current) {
        SetIsActive(false);
        return;
    }
    // An automatic craft gets no tool use from the zombie, which is marked active all the same.
    if (!current->Def() || !current->Def()->isAuto) UseTool(Item::Empty(), 0);
    SetIsActive(true);
}

bool ZombieCraftActivity::CanWorkNow() {
    const Ref<ZombieWgoData> worker = Zombie();
    const Ref<CraftComponent> craft = GetCraftComponent();
    // Open crafter orders come before the craft: the zombie does no tool work until they are gone.
    if (!worker || !craft || craft->IsWorkPausedByMove() || !worker->crafterOrders.IsEmpty()) return false;
    const CraftComponentStatus status = craft->Status();
    if (status == CraftComponentStatus::WaitingForOutputDrop || status == CraftComponentStatus::WaitingForWorkerPickUp)
        return false;
    return CanUseTool(worker->Hand());
}

bool ZombieCraftActivity::WaitsForSiteCrafter() {
    const Ref<CraftElementBase> current = CurrentElement(GetCraftComponent());
    const Ref<CraftParamsData> params = current ? current->ParamsData() : nullptr;
    if (!params || !params->customRes) return false;
    // A site crafter walks to its work point first; until its script clears the site's flag, the craft waits.
    for (const ZombieSiteWork::Site* site : ZombieSiteWork::ALL_SITES) {
        if (params->customRes->Get(site->waitFlag) == 1) return true;
    }
    return false;
}

// Some tools speed a craft up: the craft names them with their factor. Holding a tool also marks the zombie working.
float ZombieCraftActivity::SpeedModifier() {
    const Ref<Item> hand = Zombie()->Hand();
    const Ref<CraftElementBase> current = CurrentElement(GetCraftComponent());
    // The result is added on top of normal speed, so 0 means no change and not a standstill.
    if (!IsToolInHand(hand) || !current) return 0;
    SetIsActive(true);
    const Ref<CraftDef> craftDef = As<CraftDef>(current->Def());
    if (!craftDef || craftDef->isAuto) return 0;
    return craftDef->zombieSpeedItemModificators.Get(hand->id);
}

// The work itself

int ZombieCraftActivity::GetActionDamage(const Ref<Item>&) {
    const Ref<ZombieWgoData> worker = Zombie();
    const Ref<WgoData> station = GetWgoData();
    const Ref<CraftElementBase> current = CurrentElement(GetCraftComponent());
    if (!worker || !current || !current->Def()) return 0;
    const Ref<CraftDefBase> craftDef = current->Def();
    const Ref<WGODef> stationDef = station->Definition();
    const int mastery = worker->GetMasteryLevelForTalentBranch(stationDef ? stationDef->talent : "", craftDef);
    const int lock = craftDef->talentLock;
    // Raised to the lock at least, so a mastery of 2 against a lock of 3 still gives 3 / 3 = 1
    // tick, and a mastery of 7 gives 7 / 3 = 2.
    const int best = Math::Max(mastery, lock);
    int ticks = 0;
    if (craftDef->isStarCraft) {
        // A star craft without a lock yields no ticks, which also avoids dividing by zero. A plain
        // craft with lock 0 and mastery 4 yields 4 / 1 = 4.
        ticks = lock == 0 ? 0 : best / lock;
    } else {
        ticks = Math::Max(best, 1) / Math::Max(lock, 1);
    }
    return Math::Clamp(ticks, 0, ConstDef::Get("max_cells_per_one_hit")->IntValue());
}

bool ZombieCraftActivity::CanStartActivity() {
    const Ref<CraftComponent> craft = GetCraftComponent();
    if (!craft || craft->IsAutoCraftable()) return false;
    // A delayed queue is reason enough to start, even with no current element.
    return craft->CurrentCraftElement() || craft->IsQueueDelayed();
}

bool ZombieCraftActivity::IsEnoughMastery() {
    const Ref<ZombieWgoData> worker = Zombie();
    return worker && worker->CrafterIsEnoughMastery(GetWgoData());
}

// The tool passed in is not looked at. The answer is false with no current element, which is how
// CanWorkNow also stops a zombie with nothing to craft.
bool ZombieCraftActivity::CanUseTool(const Ref<Item>&) {
    const Ref<WgoData> station = GetWgoData();
    const Ref<CraftElementBase> current = CurrentElement(GetCraftComponent());
    const Ref<ZombieWgoData> worker = Zombie();
    return current && worker && worker->CrafterCanUseTool(station, current->Def());
}

// A full set of sub-ticks makes one hit on the craft; the parts in between only count.
void ZombieCraftActivity::UseTool(const Ref<Item>&, int) {
    const Ref<WgoData> station = GetWgoData();
    const Ref<CraftComponent> craft = GetCraftComponent();
    if (!station || !craft) return;
    const int subTicksPerHit = ConstDef::Get("zombie_craft_sub_ticks_count")->IntValue();
    int subTicks = craft->ZombieSubTicks();
    // With 4 sub-ticks to a hit, the stored count runs 1, 2, 3, and the fourth use hits and stores
    // 0. A stored count already at 4 or more is first lowered by one set.
    if (subTicks >= subTicksPerHit) subTicks -= subTicksPerHit;
    subTicks += 1;
    int ticks = 0;
    if (subTicks >= subTicksPerHit) {
        ticks = GetActionDamage(Item::Empty());
        subTicks -= subTicksPerHit;
    }
    craft->SetZombieSubTicks(subTicks);
    // Runs on every use, with 0 ticks between hits.
    craft->UpdateManual(ticks);
    station->NotifyApplyTool(false);
}

}  // namespace hollowmere
