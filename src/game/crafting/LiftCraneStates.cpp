/*
 * Ties a crane's animation to its cargo: leaving the deliver state unloads the crane into its
 * target storage, and entering the idle state clears the target. The two states share nothing but
 * the target id kept in the crane's record. Deliver reads that id and leaves it in place, so it
 * has to run before ResetTarget, or the load would have nowhere to go.
 */
#include "game/crafting/LiftCraneStates.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(LiftCraneDeliverSMB, StateBehaviour) {}
REFLECT(LiftCraneIdleSMB, StateBehaviour) {}

namespace {

Ref<Wgo> CraneOf(const Ref<Animator>& animator) { return animator ? animator->GetComponentInParent<Wgo>() : nullptr; }

std::string NameOf(const Ref<Animator>& animator) {
    return animator ? animator->GetSceneObject()->Name() : std::string();
}

}  // namespace

void LiftCraneDeliverSMB::OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) {
    StateBehaviour::OnStateExit(animator, state, layer);
    Deliver(CraneOf(animator), NameOf(animator));
}

void LiftCraneDeliverSMB::Deliver(const Ref<Wgo>& crane, std::string_view craneName) {
    const Ref<WgoData> record = crane ? crane->Data() : nullptr;
    if (!record) {
        Log::Error("[LiftCraneDeliverSMB] No WGO found for crane {0}", craneName);
        return;
    }
    const std::string targetId = record->GameResStrIfMade().Get(TARGET_STORAGE_RES);
    // Without a pending id the load stays in the crane untouched; the same holds for the other
    // early returns.
    if (targetId.empty()) {
        Log::Warning("[LiftCraneDeliverSMB] No target storage ID found for crane {0}", craneName);
        return;
    }
    const Ref<WgoData> target = MainGame::GetWorldData()->GetWgoData(targetId);
    if (!target) {
        Log::Error("[LiftCraneDeliverSMB] Target storage WGO {0} not found!", targetId);
        return;
    }
    const Ref<Inventory> load = record->GetInventory();
    const Ref<Inventory> storage = target->GetInventory();
    List<Ref<Item>> leftOver;
    // Walks a snapshot, so nothing done while adding can disturb the list being read. A target
    // without an inventory accepts nothing, which sends the whole load to the drop below.
    for (const Ref<Item>& item : load->Data()->GetInventory().Snapshot()) {
        if (!storage || !storage->AddItemToInventory(item)) leftOver.Add(item);
    }
    // Clearing comes after the loop has sorted out what was refused; `leftOver` holds its own
    // references, so those items outlive the clearing.
    load->Clear();
    if (!leftOver.IsEmpty()) WgoDrops::MakeDrop(*target, leftOver);
}

void LiftCraneIdleSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) {
    StateBehaviour::OnStateEnter(animator, state, layer);
    ResetTarget(CraneOf(animator), NameOf(animator));
}

void LiftCraneIdleSMB::ResetTarget(const Ref<Wgo>& crane, std::string_view craneName) {
    const Ref<WgoData> record = crane ? crane->Data() : nullptr;
    if (!record) {
        Log::Error("[LiftCraneIdleSMB] No WGO found for crane {0}", craneName);
        return;
    }
    record->GetGameResStr().Set(TARGET_STORAGE_RES, "");
}

}  // namespace hollowmere
