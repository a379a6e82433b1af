/*
 * Answers rule questions about a fighter's gear and an item's combat values, and changes fighting
 * levels and barricades. The combat values share one path: choose the item, take its definition,
 * read a value from it, or give a fixed default when there is no item. The level functions share
 * another: read the level id, resolve the scene, and return false if it is unknown. Fighter and
 * barricade come from the evaluation scope, which must be set beforehand.
 */
#include "game/expressions/functions/FightFunctions.h"

#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/expressions/MireExpression.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

constexpr const char* DEFAULT_FIGHT_SCENE = "RuinedTemple";

const List<ItemType> WEAPON_TYPES = {ItemType::Bow, ItemType::Pike, ItemType::Sword};

ExpressionValue GetWeapon(const Arguments&) {
    const Ref<WgoData> fighter = ScopeWgo();
    if (!fighter) return New<ItemDef>();
    // A zombie's drawn weapon wins over its stored ones; the tool inventory is searched when the
    // drawn item is empty.
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(fighter)) {
        const Ref<Item> drawn = zombie->FightWeapon();
        if (!drawn->IsEmpty()) return drawn;
        return zombie->WorkerToolInventory()->GetItemByTypes(WEAPON_TYPES);
    }
    return fighter->GetInventory()->GetItemByTypes(WEAPON_TYPES);
}

ExpressionValue GetArmor(const Arguments&) {
    const Ref<WgoData> fighter = ScopeWgo();
    if (!fighter) return New<ItemDef>();
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(fighter);
    // A zombie's armor is looked up in its worker tool inventory, any other fighter's in the
    // normal one.
    const Ref<Inventory> inventory = zombie ? zombie->WorkerToolInventory() : fighter->GetInventory();
    return inventory->GetItemByType(ItemType::BodyArmor);
}

// The definition of the item passed, or else of the scope's item; none when neither is a real item.
Ref<ItemDef> ChosenItemDefinition(const Arguments& args) {
    Ref<Item> item = As<Item>(args.Value(0).GetObject());
    // An empty item counts as missing, so passing one also falls back to the scope's item. The
    // same test then runs again, since the scope's item may be empty too.
    if (!item || item->IsEmpty()) item = ScopeItem();
    if (!item || item->IsEmpty()) return nullptr;
    return item->Definition();
}

ExpressionValue ItemDamage(const Arguments& args) {
    const Ref<ItemDef> definition = ChosenItemDefinition(args);
    if (!definition) return 0;
    // Damage is an expression of its own. It gets a fresh context with the combat entity copied
    // over, so the scope's item and world object do not reach it through that context.
    MireExpressionContext about;
    about.combatEntity = MireExpressionEvaluationScope::context.combatEntity;
    return definition->damage->EvaluateInt(about);
}

ExpressionValue ItemRange(const Arguments& args) {
    const Ref<ItemDef> definition = ChosenItemDefinition(args);
    return definition ? definition->atkRange : 0.0f;
}

ExpressionValue ItemAttackPause(const Arguments& args) {
    const Ref<ItemDef> definition = ChosenItemDefinition(args);
    // The default is 1, unlike the 0 used for range and armor, so a rule that divides by the pause
    // does not divide by zero when there is no item.
    return definition ? definition->atkPause : 1.0f;
}

ExpressionValue ItemArmor(const Arguments& args) {
    const Ref<ItemDef> definition = ChosenItemDefinition(args);
    // The definition's quality serves as the armor value.
    return definition ? definition->quality : 0;
}

ExpressionValue ItemKnockbackForce(const Arguments& args) {
    const Ref<ItemDef> definition = ChosenItemDefinition(args);
    if (!definition) return 0;
    return definition->knockbackForce;
}

ExpressionValue ItemDockPointTag(const Arguments& args) {
    const Ref<ItemDef> definition = ChosenItemDefinition(args);
    // The tag is handed over as its enum number, so renumbering DockPointTag changes what rules
    // compare against.
    const DockPointTag tag = definition ? definition->dockPointTag : DockPointTag::None;
    return static_cast<int>(tag);
}

// Unlike the combat values above, this looks at the scope's item alone and ignores arguments.
ExpressionValue CollectedCount(const Arguments&) {
    const Ref<Item> item = ScopeItem();
    if (!item || item->IsEmpty()) return 0;
    return item->Count();
}

// The scene named by the optional argument at `index`; none, which is logged, when there is no such scene.
Ref<GameSceneData> FightScene(const Arguments& args, int index) {
    const std::string sceneId = args.Has(index) ? args.Text(index) : DEFAULT_FIGHT_SCENE;
    const Ref<GameSceneData> scene = World()->GetGameSceneDataById(sceneId);
    if (!scene) Log::Error("Scene with name [" + sceneId + "] not found");
    return scene;
}

ExpressionValue SpawnFightingLevel(const Arguments& args) {
    const std::string levelId = args.Text(0);
    const Ref<GameSceneData> scene = FightScene(args, 1);
    if (!scene) return false;
    scene->AddFightingLevelData(levelId);
    return true;
}

ExpressionValue DespawnFightingLevel(const Arguments& args) {
    const std::string levelId = args.Text(0);
    const Ref<GameSceneData> scene = FightScene(args, 1);
    if (!scene) return false;
    scene->RemoveFightingLevelData(levelId);
    return true;
}

ExpressionValue SetFightingLevelStage(const Arguments& args) {
    const std::string levelId = args.Text(0);
    const int stageId = args.Integer(1);
    // The stage takes position 1 here, which moves the optional scene to position 2; a rule that
    // writes two arguments gets RuinedTemple.
    const Ref<GameSceneData> scene = FightScene(args, 2);
    if (!scene) return false;
    scene->ApplyStageForFightingLevel(levelId, stageId);
    return true;
}

// The broken twin stands where the barricade stands, turned the same way; the fight takes it down when it ends.
ExpressionValue ReplaceToBrokenBarricade(const Arguments&) {
    const Ref<WgoData> barricade = ScopeWgo();
    if (!barricade) return false;
    const int rotationIndex = barricade->MainWgoPartData()->rotationIndex;
    // The twin's id is derived by suffix: a barricade with the id fence yields fence_broken, so
    // the definitions need an entry under that name.
    const auto broken = New<WgoData>(barricade->id + "_broken", barricade->Position(), barricade->WorldId());
    World()->AddWgoData(broken);
    // Applied after the twin has joined the world. The twin keeps its own variation and takes just
    // the rotation from the old barricade.
    broken->ApplyWgoPartState(broken->MainWgoPartData()->variationId, rotationIndex);
    FightingGameController::Instance()->AddTemporaryWgoData(broken);
    return true;
}

ExpressionValue SetMercenariesPaymentId(const Arguments& args) {
    Save()->militaryBaseData->AssignMercenariesPaymentId(args.Text(0));
    return true;
}

ExpressionValue IsFightActive(const Arguments&) {
    return FightingGameController::Instance()->CurrentFightState() != FightState::Disabled;
}

}  // namespace

void RegisterFightFunctions(FunctionContext& functions) {
    functions.Register("GetWeapon", GetWeapon);
    functions.Register("GetArmor", GetArmor);
    functions.Register("Item_Dmg", ItemDamage);
    functions.Register("Item_Range", ItemRange);
    functions.Register("Item_AtkPause", ItemAttackPause);
    functions.Register("Item_Armor", ItemArmor);
    functions.Register("Item_KnForce", ItemKnockbackForce);
    functions.Register("Item_DPTag", ItemDockPointTag);
    functions.Register("CollectedCount", CollectedCount);
    functions.Register("Spawn_FightingLvl", SpawnFightingLevel);
    functions.Register("Despawn_FightingLvl", DespawnFightingLevel);
    functions.Register("SetStage_FightingLvl", SetFightingLevelStage);
    functions.Register("Replace_To_Broken_Barricade", ReplaceToBrokenBarricade);
    functions.Register("SetMercenariesPaymentId", SetMercenariesPaymentId);
    functions.Register("IsFightActive", IsFightActive);
}

}  // namespace hollowmere
