/*
 * Keeps a zombie's record: registers the fields that are saved, fills a new zombie with start
 * talents and a name, and builds the records that carry one zombie over into another form. The
 * three public conversions go through CreateFormFromThis, which hands over name, talents, perks,
 * body and equipment; each then adds the numeric and text resources in its own way. Names are
 * drawn from and returned to a pool in the current save's KnowledgeSystem, so a name and its
 * nameRandomed flag have to travel together.
 */
#include "game/zombies/ZombieWgoData.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/Orders.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TalentDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/roles/ZombieGardenerRole.h"

namespace hollowmere {

namespace {

constexpr std::string_view BODY_ID_RES = "zombie_body_id";
constexpr int ASSISTANT_BODY_ID = 1002;
constexpr std::string_view FIGHTER_ID = "zmb_wild_mob_allie";

// Null when there is no game or no save yet, so both callers test it.
Ref<KnowledgeSystem> Knowledge() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : Ref<GameSave>();
    return save ? save->knowledgeSystem : nullptr;
}

// A name from the pool of free ones, or a made-up one when the pool is empty.
std::string TakeName(bool& randomed) {
    const Ref<KnowledgeSystem> knowledge = Knowledge();
    if (knowledge) return knowledge->GetZombieName(randomed);
    // Without a save there is no pool to draw from. The name is then marked as made up, and
    // nothing here stops two zombies from getting the same one.
    randomed = true;
    return Format("zombie_name_{0}", Random::Range(1, KnowledgeSystem::ZOMBIE_NAMES_COUNT + 1));
}

// Only a name that came from the pool goes back to it.
void ReturnName(const std::string& name, bool randomed) {
    if (const Ref<KnowledgeSystem> knowledge = Knowledge()) knowledge->ReturnZombieName(name, randomed);
}

}  // namespace

REFLECT_ENUM(ZombieType);
REFLECT_ENUM(ZombieGardenerState);
REFLECT_ENUM(ZombieCaretakerState);
REFLECT_ENUM(ZombieConveyorTransporterState);
REFLECT_ENUM(ZombieQuarrymanState);

REFLECT(ZombieTalentData, DefinitionLink) {
    FIELD(curTalentValue);
    FIELD(studiedLevelUps);
}

// A field that has to survive saving needs its line here. Runtime ones such as attachedWgoData,
// currentActivity and failedGardenerHPStrikes are left out, so a loaded zombie starts with their
// defaults.
REFLECT(ZombieWgoData, WgoData, IWorker) {
    FIELD(name);
    FIELD(nameRandomed);
    FIELD(zombieType);
    FIELD(zombieItem);
    FIELD(attachedWgoDataUniqueId);
    FIELD(curAnimState);
    FIELD(equippedHand);
    FIELD(equippedArmor);
    FIELD(equippedCollar);
    FIELD(equippedWeapon);
    FIELD(talentData);
    FIELD(disabledTalentLevelUps);
    FIELD(techRed);
    FIELD(techBlue);
    FIELD(techGreen);
    FIELD(crafterOrders);
    FIELD(crafterOrderedCraftId);
    FIELD(caretakerExecutingOrder);
    FIELD(caretakerPortableItem);
    FIELD(caretakerState);
    FIELD(caretakerPreviousState);
    FIELD(caretakerCurrentTargetUniqueId);
    FIELD(caretakerCurrentMovementTargetUniqueId);
    FIELD(caretakerPickingUpFromInventoryTime);
    FIELD(caretakerTimeForCheckFailedPathAgain);
    FIELD(porterInventory);
    FIELD(gardenerExecutingOrder);
    FIELD(gardenerPortableItem);
    FIELD(gardenerState);
    FIELD(gardenerPreviousState);
    FIELD(gardenerCurrentTargetUniqueId);
    FIELD(gardenerCurrentMovementTargetUniqueId);
    FIELD(gardenerPickingUpFromInventoryTime);
    FIELD(gardenerTimeForCheckFailedPathAgain);
    FIELD(gardenerStation);
    FIELD(gardenerCurrentWorkingWgo);
    FIELD(gardenerCargoInventory);
    FIELD(conveyorTransporterExecutingOrder);
    FIELD(conveyorTransporterPortableItem);
    FIELD(conveyorTransporterState);
    FIELD(conveyorTransporterPreviousState);
    FIELD(conveyorTransporterCurrentTargetUniqueId);
    FIELD(conveyorTransporterCurrentMovementTargetUniqueId);
    FIELD(conveyorTransporterTimeForCheckFailedPathAgain);
    FIELD(quarrymanState);
    FIELD(quarrymanPreviousState);
    FIELD(quarrymanCurrentTargetUniqueId);
    FIELD(quarrymanCurrentMovementTargetUniqueId);
    FIELD(quarrymanTimeForCheckFailedPathAgain);
}

// Item fields start as the empty item rather than null, and talentData as a list of its own that
// SeedTalents can add to at once.
ZombieWgoData::ZombieWgoData()
    : zombieItem(Item::Empty()),
      talentData(New<SharedList<Ref<ZombieTalentData>>>()),
      caretakerPortableItem(Item::Empty()),
      gardenerPortableItem(Item::Empty()),
      conveyorTransporterPortableItem(Item::Empty()) {}

// The item fields and talentData stay null until the reading sets them, so they must not be used
// before that.
ZombieWgoData::ZombieWgoData(ForReading reading) : WgoData(reading) {}

void ZombieWgoData::Construct(std::string definitionId, Vector3 position, std::string worldId) {
    isConstructing = true;
    WgoData::Construct(std::move(definitionId), position, std::move(worldId));
    isConstructing = false;
    // Runs after the base is constructed, because seeding adds perks through the base class.
    SeedTalents();
    RollName();
}

// Each branch starts with the zombie level-ups that are there from the start.
void ZombieWgoData::SeedTalents() {
    // Every talent gets a branch, even one with no start level-ups; its mastery then stays 0.
    for (const Ref<TalentDef>& talent : GameBalance::Me()->talentDefs) {
        const Ref<ZombieTalentData> branch = New<ZombieTalentData>(talent->id);
        for (const Ref<TalentLevelUpDef>& levelUp : GameBalance::Me()->talentLevelUpDefs) {
            if (!levelUp->isZombiePerk || !levelUp->availableAtStart || levelUp->talentId != talent->id) continue;
            branch->studiedLevelUps.Add(levelUp->id);
            // Mastery is the sum of the studied level-ups: two start ones that add 1 and 2 leave
            // the branch at 3.
            branch->curTalentValue += levelUp->talentValueAdd;
            if (!levelUp->linkedPerk.empty()) AddPerk(levelUp->linkedPerk);
        }
        talentData->Add(branch);
    }
}

std::string ZombieWgoData::ToString() const {
    return Format("[Zombie: id={0}, uniqueId={1}, type={2}, name={3}, item={4}]", id, uniqueId.Id(), zombieType, name,
                  zombieItem ? zombieItem->ToString() : std::string("null"));
}

// Naming

void ZombieWgoData::RollName() {
    // Both old values are copied first because TakeName overwrites the flag through its reference.
    // The old name goes back only after the new one is drawn, so the draw cannot pick it from the
    // pool again.
    const std::string oldName = name;
    const bool oldRandomed = nameRandomed;
    name = TakeName(nameRandomed);
    ReturnName(oldName, oldRandomed);
}

void ZombieWgoData::SetName(std::string newName, bool randomed) {
    ReturnName(name, nameRandomed);
    name = std::move(newName);
    // ReturnName passes this flag on when the name is given up, so it must describe the name just
    // stored. The one-argument overload changes neither the flag nor the pool.
    nameRandomed = randomed;
}

std::string ZombieWgoData::ShownName() const { return MireLocBase::L(name.empty() ? id : name); }

std::string ShownNameOf(const Ref<ZombieWgoData>& zombie) { return zombie ? zombie->ShownName() : std::string(); }

// This zombie keeps its name too, so both records hold it afterwards, and a later rename of either
// one returns it.
void ZombieWgoData::CopyNameTo(const Ref<ZombieWgoData>& target) const { target->SetName(name, nameRandomed); }

// Accessors

void ZombieWgoData::SetZombieItem(const Ref<Item>& item) { zombieItem = item; }

Ref<CraftSystemData> ZombieWgoData::SavedCraftSystem() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : Ref<GameSave>();
    return save ? save->craftSystemData : nullptr;
}

// The station is cached once found; a lookup that finds nothing is tried again on the next call.
// The cache is not compared with the id, so code that changes attachedWgoDataUniqueId has to
// update or clear attachedWgoData as well.
Ref<WgoData> ZombieWgoData::AttachedWgoData() const {
    if (!attachedWgoData && !attachedWgoDataUniqueId.IsEmpty()) {
        const Ref<WorldData> world = MainGame::GetWorldData();
        if (world) const_cast<ZombieWgoData*>(this)->attachedWgoData = world->GetWgoData(attachedWgoDataUniqueId);
    }
    return attachedWgoData;
}

Ref<ZombieCraftActivity> ZombieWgoData::GetZombieCraftActivity() const {
    return As<ZombieCraftActivity>(currentActivity);
}

Ref<ZombieHPActivity> ZombieWgoData::GetZombieHPActivity() const { return As<ZombieHPActivity>(currentActivity); }

bool ZombieWgoData::IsAssignedToWorkstation() const {
    if (!attachedWgoDataUniqueId.IsEmpty()) return true;
    // Relies on the order of ZombieType: the range runs from 1 to 7 and leaves out Free (0),
    // Fighter (8) and Quarryman (9). A quarryman without a station id therefore answers false.
    // Moving or inserting a type changes the result.
    return zombieType >= ZombieType::Crafter && zombieType <= ZombieType::ConveyorTransporter;
}

bool ZombieWgoData::ShouldShowNoStorageIcon() const {
    if (zombieType == ZombieType::Quarryman) return quarrymanState == ZombieQuarrymanState::WaitingForStorage;
    if (zombieType == ZombieType::Gardener) return gardenerState == ZombieGardenerState::CanNotPutItemToInventory;
    return false;
}

void ZombieWgoData::UpdateAttachedWgoViewWidgets() {
    const Ref<WgoData> station = AttachedWgoData();
    if (!station) return;
    if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(station->UniqueId())) view->DrawWidgets();
}

void ZombieWgoData::UpdateOwnWgoViewWidgets() {
    if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(uniqueId)) view->DrawWidgets();
}

bool ZombieWgoData::IsAtWorkPoint(const Ref<CraftElementBase>& craft, std::string_view pointKey,
                                  std::string_view waitKey) const {
    // The point key is looked up among the zombie's text resources, the wait key among the craft's
    // own values. Any wait value but 0 answers false.
    if (!craft || !GetGameResStr().Has(pointKey)) return false;
    const Ref<CraftParamsData> params = craft->ParamsData();
    return params && params->customRes->Get(waitKey) == 0;
}

bool ZombieWgoData::CrafterHasOrderMatching(const std::function<bool(const Ref<OrderBase>&)>& match) const {
    const Ref<WorldZoneData> zone = GetWorldZoneData();
    if (!zone) return false;
    // The crafter holds only order ids, so each is looked up in the zone; an id that the zone does
    // not find counts as no match.
    return crafterOrders.Any([&](const SGuid& orderId) {
        const Ref<OrderBase> order = zone->FindOrder(orderId);
        return order && match(order);
    });
}

// Animation

void ZombieWgoData::SetCustomAnimationState(AnimationState state) {
    // Stored before the event is raised, so listeners that read the record see the new state and
    // InvokeOnAnimationStateChanged can repeat it later.
    curAnimState = state;
    OnAnimationStateChanged(state, false);
}

void ZombieWgoData::InvokeOnAnimationStateChanged(bool playSound) { OnAnimationStateChanged(curAnimState, playSound); }

void ZombieWgoData::SetDefaultAnimState() { SetCustomAnimationState(AnimationState{}); }

// Conversions

Ref<ZombieWgoData> ZombieWgoData::CreateFormFromThis(std::string definitionId, Vector3 position,
                                                     std::string gameSceneId) {
    const Ref<ZombieWgoData> form = New<ZombieWgoData>(std::move(definitionId), position, std::move(gameSceneId));
    // The new form's own roll of a name and talents is replaced by this zombie's.
    ReturnName(form->name, form->nameRandomed);
    // CopyNameTo goes through SetName, which returns the target's current name. Left in place, the
    // rolled name would go back to the pool a second time.
    form->name.clear();
    // Drops the perks that seeding gave the form. It has to come before activePerks is assigned,
    // else it would strip the perks just handed over.
    form->RemoveAllPerks();
    CopyNameTo(form);
    // The same list, not a copy: a talent studied through one record shows in the other.
    form->talentData = talentData;
    form->activePerks = activePerks;
    form->zombieItem = zombieItem;
    ZombieGardenerRole(*this).MoveGardenerCargoTo(form);
    // The slots hold only item ids, which are looked up in the body, so they mean something only
    // together with the zombieItem handed over above.
    form->equippedHand = equippedHand;
    form->equippedArmor = equippedArmor;
    form->equippedCollar = equippedCollar;
    form->equippedWeapon = equippedWeapon;
    form->techRed = techRed;
    form->techBlue = techBlue;
    form->techGreen = techGreen;
    // Switched-off level-ups stay switched off in the new form, else their mastery would count twice.
    form->disabledTalentLevelUps = disabledTalentLevelUps;
    return form;
}

void ZombieWgoData::CopyTextResourcesTo(const Ref<ZombieWgoData>& target) const {
    const GameResStr& texts = GetGameResStr();
    // Keys and values are parallel lists, paired by index. Keys that only the target has are left
    // alone.
    for (int index = 0; index < texts.Keys().Count(); ++index) {
        target->GetGameResStr().Set(texts.Keys()[index], texts.Values()[index]);
    }
}

Ref<ZombieWgoData> ZombieWgoData::CreateAssistantFromThis(Vector3 position, std::string gameSceneId,
                                                          Direction direction) {
    const Ref<ZombieWgoData> assistant =
        CreateFormFromThis(std::string(ZombieSystemData::ASSISTANT_ID), position, std::move(gameSceneId));
    assistant->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(direction));
    // The body is shared by both records, and its id has to be that of the zombie it now belongs
    // to.
    zombieItem->SetUniqueId(assistant->UniqueId());
    for (const GameResAtom& atom : GetGameRes().GetList()) assistant->SetGameRes(atom.type, atom.value);
    // Set after the loop, which could otherwise overwrite it with this zombie's own value.
    assistant->SetGameRes(std::string(BODY_ID_RES), ASSISTANT_BODY_ID);
    CopyTextResourcesTo(assistant);
    return assistant;
}

Ref<ZombieWgoData> ZombieWgoData::CreateCommonZombieFromThis(Vector3 position, std::string gameSceneId,
                                                             Direction direction) {
    const Ref<ZombieWgoData> common =
        CreateFormFromThis(std::string(ZombieSystemData::COMMON_ID), position, std::move(gameSceneId));
    common->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(direction));
    zombieItem->SetUniqueId(common->UniqueId());
    // Clears the body id on this record before the copy, so the common zombie does not inherit it:
    // an assistant's 1002 becomes 0, the entry is removed, and the loop copies what remains. Other
    // zero values are dropped on the way.
    SetGameRes(std::string(BODY_ID_RES), 0);
    GetGameRes().RemoveZeroValues();
    for (const GameResAtom& atom : GetGameRes().GetList()) common->SetGameRes(atom.type, atom.value);
    CopyTextResourcesTo(common);
    return common;
}

// Unlike the other two conversions, this one does not change the unique id of the shared body and
// sets no direction.
Ref<ZombieWgoData> ZombieWgoData::CreateFighterFromThis(Vector3 position, std::string gameSceneId) {
    const Ref<ZombieWgoData> fighter = CreateFormFromThis(std::string(FIGHTER_ID), position, std::move(gameSceneId));
    // Hands over the whole resource set in one call, body id included, instead of type by type.
    fighter->SetGameRes(GetGameRes());
    CopyTextResourcesTo(fighter);
    return fighter;
}

}  // namespace hollowmere
