#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/MireConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/SerializedItemProperty.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/NeedItemsWidget.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

const RolledZombieSkin DEFAULT_SKIN{1001, 1050, {}};
constexpr std::string_view DEFAULT_HEAD_LUT = "hed_lut_01";

bool IsInGroup(const Ref<Item>& item, std::string_view group) {
    const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
    return definition && definition->IsInGroup(group);
}

// Over organs and pockets alike, each kind clamped.
void SumSkulls(const Ref<Item>& body, int& red, int& white) {
    red = 0;
    white = 0;
    for (const Ref<Item>& item : body->GetInventory()) {
        const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
        if (!definition) continue;
        red += definition->redSkulls * item->Count();
        white += definition->whiteSkulls * item->Count();
    }
    red = std::clamp(red, 0, UIResurrectionWindowData::MAX_SKULLS);
    white = std::clamp(white, 0, UIResurrectionWindowData::MAX_SKULLS);
}

}  // namespace

REFLECT(UIResurrectionWindowData, MireWidgetDataBase) {}

void UIResurrectionWindowData::Construct(Ref<WgoData> table) {
    collar = Item::Empty();
    if (const Ref<PlayerController> player = MainGame::GetPlayerController()) table->TrySetWorker(player);
    wgo = std::move(table);
    bodyItem = TableItemOfGroup("body");
    if (bodyItem->IsEmpty()) bodyItem = nullptr;

    const Ref<CraftDef> transition = GameBalance::GetCraftDef(TRANSITION_CRAFT);
    List<Ref<NeedItemData>> needs;
    if (transition) {
        for (const Ref<NeedItemData>& need : transition->needItems)
            needs.Add(New<NeedItemData>(need->Id(), need->GetCount()));
    }
    const auto params = New<CraftParamsData>(std::string(TRANSITION_CRAFT), New<SharedValue<GameRes>>());
    craftElementBodyToZombie = New<CraftElement>(std::string(TRANSITION_CRAFT), 1, needs, params);
    isEmpty = !bodyItem;
    needItemsWidgetData = New<NeedItemsWidgetData>(craftElementBodyToZombie->Requirements(),
                                                   wgo->GetCraftableMultiInventory(false), !isEmpty, wgo);
    if (!isEmpty) ReadBody();
}

void UIResurrectionWindowData::ReadBody() {
    Ref<BodyZombieSkinSerializedItemProperty> skin;
    if (bodyItem->TryGetProperty(skin)) {
        rolledSkin = {skin->body, skin->head, skin->headLut};
    } else {
        Log::Error(" Skin was not generated for body:[{0}]. Use default", bodyItem->id);
        rolledSkin = DEFAULT_SKIN;
        rolledSkin.headLut = DEFAULT_HEAD_LUT;
    }
    onPrepareResurrectionButtonPressed = {this, &UIResurrectionWindowData::PrepareResurrection};
    zombieName = Progression::Knowledge()->GetZombieName(zombieNameRandomed);
    SumSkulls(bodyItem, redSkulls, whiteSkulls);
}

Ref<Item> UIResurrectionWindowData::TableItemOfGroup(std::string_view group) const {
    const Ref<Item> found = wgo->GetInventory()->Data()->GetInventory().Find(
        [group](const Ref<Item>& item) { return IsInGroup(item, group); });
    return found ? found : Item::Empty();
}

// The start test

bool UIResurrectionWindowData::HasAllMainOrgans() const {
    if (!bodyItem) return false;
    return MireConsts::MAIN_ORGANS_TYPES.All([this](ItemType type) {
        const Ref<Item> organ = bodyItem->GetItemByType(type);
        const Ref<ItemDef> definition = organ->IsEmpty() ? nullptr : organ->Definition();
        return definition && !definition->isOrganMistake;
    });
}

bool UIResurrectionWindowData::CanStartResurrection() {
    return !isEmpty && CanStartResurrectionWithReason(cantStartResurrectionReason);
}

bool UIResurrectionWindowData::CanStartResurrectionWithReason(std::string& reason) {
    reason.clear();
    if (!TableItemOfGroup("zombie")->IsEmpty()) return false;
    if (!HasAllMainOrgans()) {
        reason = "ui_resurrection_no_organs";
    } else if (!wgo->GetCraftableMultiInventory(false)->HasItemsById(craftElementBodyToZombie->Requirements())) {
        reason = "ui_resurrection_no_liquid";
    } else if (!collar || collar->IsEmpty()) {
        reason = "ui_resurrection_no_collar";
    } else if (!collar->Definition() || !collar->Definition()->SkullsInBorders(whiteSkulls, redSkulls)) {
        reason = "ui_resurrection_insufficient_collar";
    }
    return reason.empty();
}

// What the player does

void UIResurrectionWindowData::TakeBody() {
    if (!bodyItem) return;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<Item> body = wgo->GetInventory()->Data()->RemoveItemFromInventoryByUID(bodyItem->UniqueId());
    if (player->HasFreeOverheadSlot()) {
        player->AddOverheadItem(body);
    } else {
        MainGame::Instance()->dropSystem->DropItem(body, wgo->WorldId(), wgo->Position());
    }
    bodyItem = nullptr;
    isEmpty = true;
}

void UIResurrectionWindowData::ChooseCollar(Ref<Item> chosen, Ref<MultiInventory> source) {
    collar = chosen ? std::move(chosen) : Item::Empty();
    currentMultiInventory = std::move(source);
    if (onCollarUpdated) onCollarUpdated();
}

void UIResurrectionWindowData::OnCollarPressed() {
    if (!bodyItem) return;
    const int red = redSkulls;
    const int white = whiteSkulls;
    const ItemCondition fits = {
        this, [red, white](Ref<Item> item) {
            const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
            return definition && definition->type == ItemType::Collar && definition->SkullsInBorders(white, red);
        }};
    // The picker shows the player's inventories and the storages of his zone: the collar is taken from the same.
    const ItemCellAction pick = {this, [this](Ref<UIItemCell> cell) {
                                     const Ref<Item> picked = cell->DisplayingItem();
                                     MireUI::GetWindow<UIMultiInventoryWindow>()->Close();
                                     ChooseCollar(picked, New<MultiInventory>(MainGame::GetPlayerData(), true));
                                 }};
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(
        New<UIMultiInventoryWindowData>(MainGame::GetPlayerData(), pick, fits, true));
}

// The body on the table makes way for a zombie's body with the same organs, and the zombie is registered.
Ref<Item> UIResurrectionWindowData::MakeZombieBody() const {
    const Ref<Item> zombieBody = New<Item>(bodyItem->id == "body_corpse" ? "body_zombie" : "body_corpse", 1);
    Ref<BodyZombieStartItemsSerializedItemProperty> startItems;
    if (bodyItem->TryGetProperty(startItems)) {
        zombieBody->AddProperty(Cast<BodyZombieStartItemsSerializedItemProperty>(startItems->Clone()));
    }
    for (const Ref<Item>& part : bodyItem->GetInventory().Snapshot()) zombieBody->InsertItemToInventory(part);
    return zombieBody;
}

void UIResurrectionWindowData::TakeNeeds() {
    if (currentMultiInventory) currentMultiInventory->RemoveItemFromInventoryByUID(collar, 1);
    wgo->GetCraftableMultiInventory(false)->RemoveItems(craftElementBodyToZombie->Requirements());
    for (const Ref<NeedItemData> need : craftElementBodyToZombie->Requirements().Snapshot()) {
        craftElementBodyToZombie->RemoveRequirement(need->Id());
    }
}

void UIResurrectionWindowData::PrepareResurrection() {
    if (!bodyItem) return;
    const Ref<Item> zombieBody = MakeZombieBody();
    const std::string collarId = collar->id;
    TakeNeeds();
    const Ref<Inventory> table = wgo->GetInventory();
    table->Data()->RemoveItemFromInventoryByUID(bodyItem->UniqueId());
    table->AddItemToInventory(zombieBody);
    const Ref<Item> lying = TableItemOfGroup("body");
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Vector3 at = player->Position();
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->CreateZombieDrop(
        std::string(ZombieSystemData::COMMON_ID), at.x, at.y, at.z, player->currentGameSceneId, lying, collarId, false);
    ZombieSkinHelper::ApplySkinToZombieWgoData(zombie, rolledSkin.body, rolledSkin.head, {}, rolledSkin.headLut);
    zombie->SetName(zombieName, zombieNameRandomed);
    zombieName.clear();
    wgo->SetGameRes(std::string(PREPARED_RES), 1);
    bodyItem = nullptr;
}

void UIResurrectionWindowData::RollName(int* freeNamesAfterGet) {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    const std::string previous = zombieName;
    const bool previousRandomed = zombieNameRandomed;
    zombieName = knowledge->GetZombieName(zombieNameRandomed);
    if (freeNamesAfterGet) *freeNamesAfterGet = knowledge->freeZombieNames.Count();
    knowledge->ReturnZombieName(previous, previousRandomed);
}

void UIResurrectionWindowData::ReturnUnusedName() {
    if (zombieName.empty()) return;
    Progression::Knowledge()->ReturnZombieName(std::exchange(zombieName, {}), zombieNameRandomed);
}

}  // namespace hollowmere
