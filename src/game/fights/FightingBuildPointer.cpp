/*
 * Turns a build preview into a standing building, once for fights and once for the military base.
 * Both variants check everything first, then take the resources, make a record from the preview,
 * add it to the scene, run the definition's expressions and list the record with the military
 * base. The fight variant also clears a broken building from the spot and, while a fight is on,
 * enters the new one as a target.
 */
#include "game/fights/FightingBuildPointer.h"

#include "engine/reflect/Reflect.h"
#include "game/building/BuildData.h"
#include "game/building/BuildManager.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/GameBalance.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(FightingBuildPointer, WgoBuildPointer) {}

REFLECT(MilitaryBaseBuildPointer, WgoBuildPointer) {}

namespace {

constexpr std::string_view BROKEN_SUFFIX = "_broken";
// Compared with a squared distance, which saves the root. An offset of 0.001 gives 1e-6, far above
// this 1e-10, so that building stays.
constexpr float SAME_SPOT_SQUARED = 1e-5f * 1e-5f;

Ref<MilitaryBaseData> MilitaryBase() {
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->gameSave : nullptr;
    return save ? save->militaryBaseData : nullptr;
}

// Each expression is evaluated against the new record for its effects; the boolean results are
// dropped.
void RunAfterBuildingRules(const Ref<BuildingDef>& definition, const Ref<WgoData>& record) {
    if (!definition) return;
    for (const Ref<MireExpression>& expression : definition->expressionAfterBuilding) expression->EvaluateBool(record);
}

// A broken building standing exactly where the new one goes is replaced by it.
void RemoveBrokenBuildingAt(Vector3 position) {
    const Ref<BuildManager> manager = BuildManager::Registered();
    const Ref<WorldZone> zone = manager ? manager->GetWorldZone() : nullptr;
    if (!zone) return;
    // Walks a snapshot, so that removing a building cannot disturb the loop. Entries whose object
    // is gone are skipped.
    for (const Weak<Wgo>& standing : zone->Wgos().Snapshot()) {
        const Ref<WgoData> record = standing ? standing->Data() : nullptr;
        if (!record || !record->id.ends_with(BROKEN_SUFFIX)) continue;
        if ((record->Position() - position).SqrMagnitude() < SAME_SPOT_SQUARED) standing->RemoveWithData();
    }
}

}  // namespace

bool FightingBuildPointer::TryDoBuildAction() {
    const Ref<Wgo> preview = target;
    const Ref<GameScene> scene = gameScene;
    // Every refusal comes before TakeResources, so a failed attempt costs nothing.
    if (!ShownAsActive() || !preview || !preview->Data() || !scene) return false;
    TakeResources();
    const Ref<WgoData> record = NewRecordLikePreview();
    // Runs before the new record enters the scene, so the old building is gone by the time its
    // replacement appears.
    RemoveBrokenBuildingAt(preview->Data()->Position());
    const Ref<Wgo> built = scene->AddWgoData(record, false);
    RunAfterBuildingRules(buildingDef, record);
    if (const Ref<MilitaryBaseData> base = MilitaryBase()) base->AddFightBuilding(record);
    const Ref<FightingGameController> fight = FightingGameController::Registered();
    const Ref<GameBalance> balance = GameBalance::Me();
    // With the fight disabled the building is just placed and recorded; in any other state it has
    // to be sorted into combatants or scenery at once.
    if (fight && built && fight->CurrentFightState() != FightState::Disabled) {
        // Without a balance, or with an id outside the cache, the building is no combatant and is
        // not registered as a target.
        const bool isCombatant = balance && balance->fighterWgoIdsCache.Contains(record->id);
        built->SetIsActiveCombatant(isCombatant);
        if (isCombatant) fight->RegisterCombatantTarget(built, false);
    }
    return true;
}

bool MilitaryBaseBuildPointer::TryDoBuildAction() {
    const Ref<Wgo> preview = target;
    const Ref<GameScene> scene = gameScene;
    if (!ShownAsActive() || !preview || !preview->Data() || !scene) return false;
    TakeResources();
    const Ref<WgoData> record = NewRecordLikePreview();
    scene->AddWgoData(record, false);
    RunAfterBuildingRules(buildingDef, record);
    // Goes to the list of base buildings, not to the fight buildings that the other pointer fills.
    if (const Ref<MilitaryBaseData> base = MilitaryBase()) base->AddBaseBuilding(record);
    return true;
}

}  // namespace hollowmere
