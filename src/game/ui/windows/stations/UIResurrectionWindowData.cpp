/*
 * Finds the body on a station's table, works out what raising it lacks, and on success swaps the
 * corpse for a raised body and registers a zombie. Construct must run first: it sets Wgo, through
 * which the other methods reach the table, and leaves bodyItem null when no body lies there.
 * CantStartResurrectionReasons feeds both the yes-or-no test and the tooltip, so the two agree.
 * The current ZombieName is on loan from the pool in KnowledgeSystem: PrepareResurrection hands it
 * to the zombie, ReturnUnusedName gives it back, and both leave the string empty to mark that it
 * has gone.
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/SerializedItemProperty.h"
#include "game/items/drops/DropSystem.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/NeedItemsWidget.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// The fallback of ReadBody for a body without a skin property. headLut is empty here; ReadBody
// fills it from DEFAULT_HEAD_LUT after copying this value.
const RolledZombieSkin DEFAULT_SKIN{1001, 1050, {}};
constexpr std::string_view DEFAULT_HEAD_LUT = "hed_lut_01";

// A raised corpse lies on as a zombie's body; any other body becomes a corpse.
std::string_view RaisedBodyId(std::string_view bodyId) {
    // TableHasRoomForRaisedBody and MakeZombieBody both ask here, so the room is tested for the
    // same item id that is later made.
    return bodyId == "body_corpse" ? "body_zombie" : "body_corpse";
}

// False for a null item, an empty one, or one whose id has no definition, so callers may pass any
// slot of an inventory.
bool IsInGroup(const Ref<Item>& item, std::string_view group) {
    const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
    return definition && definition->IsInGroup(group);
}

// Over organs and pockets alike, each kind clamped.
void SumSkulls(const Ref<Item>& body, int& red, int& white) {
    // The results are reset first, so whatever the caller's variables held does not leak into the
    // sums.
    red = 0;
    white = 0;
    for (const Ref<Item>& item : body->GetInventory()) {
        const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
        if (!definition) continue;
        // A stack counts once per piece: a definition with 2 red skulls and a count of 3 adds 6.
        red += definition->redSkulls * item->Count();
        white += definition->whiteSkulls * item->Count();
    }
    // Clamping comes after the whole sum, so negative values offset positive ones first: 3 and -5
    // make -2, which is shown as 0.
    red = std::clamp(red, 0, UIResurrectionWindowData::MAX_SKULLS);
    white = std::clamp(white, 0, UIResurrectionWindowData::MAX_SKULLS);
}

}  // namespace

REFLECT(UIResurrectionWindowData, MireWidgetDataBase) {}

void UIResurrectionWindowData::Construct(Ref<WgoData> table) {
    Collar = Item::Empty();
    // The worker is set through the parameter, which must happen before the next line moves it
    // into Wgo.
    if (const Ref<PlayerController> player = MainGame::GetPlayerController()) table->TrySetWorker(player);
    Wgo = std::move(table);
    bodyItem = TableItemOfGroup("body");
    // TableItemOfGroup answers with an empty item, never null. From here on a null bodyItem means
    // that there is no body, and the other methods test just the pointer.
    if (bodyItem->IsEmpty()) bodyItem = nullptr;

    const Ref<CraftDef> transition = GameBalance::GetCraftDef(TRANSITION_CRAFT);
    List<Ref<NeedItemData>> needs;
    // The craft element gets its own NeedItemData objects, since TakeNeeds later strikes
    // requirements off it and the shared craft definition must keep its list.
    if (transition) {
        for (const Ref<NeedItemData>& need : transition->needItems)
            needs.Add(New<NeedItemData>(need->Id(), need->GetCount()));
    }
    const auto params = New<CraftParamsData>(std::string(TRANSITION_CRAFT), New<SharedValue<GameRes>>());
    craftElementBodyToZombie = New<CraftElement>(std::string(TRANSITION_CRAFT), 1, needs, params);
    IsEmpty = !bodyItem;
    // The word class is needed because the member of the same name hides the type inside this
    // class. IsEmpty has to be set by now, as it is passed on here.
    NeedItemsWidgetData = New<class NeedItemsWidgetData>(craftElementBodyToZombie->Requirements(),
                                                         Wgo->GetCraftableMultiInventory(false), !IsEmpty, Wgo);
    if (!IsEmpty) ReadBody();
    BuildPanels();
}

// The info block shows what the table makes; the corpse panel and the organ grid show the body, or ask for one.
void UIResurrectionWindowData::BuildPanels() {
    InfoWidgetData = New<UIInfoWidgetData>(Wgo, std::string(), false);
    const Ref<CraftDef> transition = GameBalance::GetCraftDef(TRANSITION_CRAFT);
    const std::string iconId = transition ? transition->GetCraftResultIcon(Wgo) : std::string();
    if (!iconId.empty()) InfoWidgetData->Icon = EasySpritesCollection::Instance()->GetSprite(iconId);
    // The greyed prepare button says what is missing, an empty table's as well.
    onPrepareResurrectionNonInteractableButtonOver = {this,
                                                      &UIResurrectionWindowData::ShowResurrectionPrepareButtonTooltip};
    // An empty table still gets both panel records, built without a body, so the window has
    // something to draw from in either case.
    if (IsEmpty) {
        CorpseWidgetData = New<UICorpseWidgetData>(GameKey::ExtractBody);
        BodyOrgansInventoryWidgetData = New<class BodyOrgansInventoryWidgetData>();
        return;
    }
    CorpseWidgetData =
        New<UICorpseWidgetData>(bodyItem, Wgo, Callback<>{this, &UIResurrectionWindowData::TakeBody}, true,
                                GameKey::ExtractBody, MireLocBase::L("ui_grave_corpse_widget_header"), std::string(),
                                MireLocBase::L("btn_take_body_two_lines"), Callback<void(Ref<MireButton>)>{});
    BodyOrgansInventoryWidgetData =
        New<class BodyOrgansInventoryWidgetData>(true, Wgo, Ref<ZombieWgoData>{}, New<Inventory>(bodyItem),
                                                 ItemCellAction{}, ItemCellAction{}, ItemCellAction{});
}

void UIResurrectionWindowData::ReadBody() {
    // The skin is read from the body rather than rolled here, so reopening the window on the same
    // body shows the same zombie.
    Ref<BodyZombieSkinSerializedItemProperty> skin;
    if (bodyItem->TryGetProperty(skin)) {
        RolledSkin = {skin->body, skin->head, skin->headLut};
    } else {
        Log::Error(" Skin was not generated for body:[{0}]. Use default", bodyItem->id);
        RolledSkin = DEFAULT_SKIN;
        RolledSkin.headLut = DEFAULT_HEAD_LUT;
    }
    // Bound only when a body was found; on an empty table the callback stays unset.
    onPrepareResurrectionButtonPressed = {this, &UIResurrectionWindowData::PrepareResurrection};
    OfferName();
    SumSkulls(bodyItem, RedSkulls, WhiteSkulls);
}

// Gives the first match in the order of the table's inventory. With no match it returns
// Item::Empty(), so callers can ask IsEmpty() without a null test.
Ref<Item> UIResurrectionWindowData::TableItemOfGroup(std::string_view group) const {
    const Ref<Item> found = Wgo->GetInventory()->Data()->GetInventory().Find(
        [group](const Ref<Item>& item) { return IsInGroup(item, group); });
    return found ? found : Item::Empty();
}

// The start test

bool UIResurrectionWindowData::HasAllMainOrgans() const {
    // The answer comes from the organ grid's record, so it is false until BuildPanels has made
    // that record, whatever the body holds.
    return bodyItem && BodyOrgansInventoryWidgetData && BodyOrgansInventoryWidgetData->HasAllMainOrgans();
}

// Refreshes the stored single reason too, while the tooltip receives the complete list.
void UIResurrectionWindowData::ShowResurrectionPrepareButtonTooltip(Ref<MireButton> button) {
    CanStartResurrectionWithReason(cantStartResurrectionReason);
    UITooltip::ShowResurrectionPrepareButtonWidget(button, CantStartResurrectionReasons());
}

bool UIResurrectionWindowData::CanStartResurrection() {
    // On an empty table the second test is skipped, so cantStartResurrectionReason keeps its
    // earlier value.
    return !IsEmpty && CanStartResurrectionWithReason(cantStartResurrectionReason);
}

bool UIResurrectionWindowData::CanStartResurrectionWithReason(std::string& reason) {
    reason.clear();
    // A zombie already on the table forbids the start but leaves the reason empty. An empty reason
    // therefore does not by itself mean that raising can begin; the return value decides.
    if (!TableItemOfGroup("zombie")->IsEmpty()) return false;
    const List<std::string> reasons = CantStartResurrectionReasons();
    if (!reasons.IsEmpty()) reason = reasons.First();
    return reason.empty();
}

// The order of the tests is a ranking, because CanStartResurrectionWithReason reports the first
// entry. A table without body, liquid and collar lists three reasons, and the single one is the
// missing body.
List<std::string> UIResurrectionWindowData::CantStartResurrectionReasons() {
    List<std::string> reasons;
    // With a zombie on the table the list is empty although nothing can start, so do not read an
    // empty list as permission.
    if (!TableItemOfGroup("zombie")->IsEmpty()) return reasons;
    // An empty table lacks a body, which brings its organs with it.
    if (!bodyItem) {
        reasons.Add("ui_resurrection_no_body");
    } else if (!HasAllMainOrgans()) {
        reasons.Add("ui_resurrection_no_organs");
    }
    if (!Wgo->GetCraftableMultiInventory(false)->HasItemsById(craftElementBodyToZombie->Requirements()))
        reasons.Add("ui_resurrection_no_liquid");
    if (!Collar || Collar->IsEmpty()) {
        // SkullsInBorders takes white before red, the reverse of SumSkulls; both are ints, so a
        // swap would compile unnoticed.
        reasons.Add("ui_resurrection_no_collar");
    } else if (!Collar->Definition() || !Collar->Definition()->SkullsInBorders(WhiteSkulls, RedSkulls)) {
        reasons.Add("ui_resurrection_insufficient_collar");
    }
    // The body test must come first, since TableHasRoomForRaisedBody reads bodyItem->id.
    if (bodyItem && !TableHasRoomForRaisedBody()) reasons.Add("ui_resurrection_no_room");
    return reasons;
}

// The raised body takes the corpse's place: in the slot the corpse leaves, which a table holding no more than its
// slots always has, or else beside it in a bag.
bool UIResurrectionWindowData::TableHasRoomForRaisedBody() const {
    const Ref<Item> table = Wgo->GetInventory()->Data();
    const std::string raisedId(RaisedBodyId(bodyItem->id));
    const Ref<ItemDef> raised = GameBalance::Me()->GetDataOrNull<ItemDef>(raisedId);
    // An id without a definition skips this test and is judged by the space alone.
    if (raised && !table->Accepts(raised)) return false;
    // With 4 slots and 4 filled, the corpse's own slot is enough. With 5 filled, taking the corpse
    // away still leaves 4, so the table has to be asked whether it can take one more.
    return table->InventoryFillSize() <= table->InventorySize() || table->CanAddItemToInventory(raisedId, 1);
}

// What the player does

void UIResurrectionWindowData::TakeBody() {
    if (!bodyItem) return;
    // The name must be written before bodyItem is cleared below: ReturnUnusedName can still give
    // the name back to the pool afterwards, but it has no body left to note it on.
    KeepOfferedNameOnBody();
    BodyTableWindowParts::GiveBodyToPlayer(Wgo, bodyItem, Wgo->Position());
    bodyItem = nullptr;
    IsEmpty = true;
    MireUI::GetWindow<UIResurrectionWindow>()->Close();
}

void UIResurrectionWindowData::ChooseCollar(Ref<Item> chosen, Ref<MultiInventory> source) {
    // A null choice becomes the empty item, so Collar stays non-null. Both fields are set before
    // the callback, which lets listeners see the collar together with its source.
    Collar = chosen ? std::move(chosen) : Item::Empty();
    currentMultiInventory = std::move(source);
    if (onCollarUpdated) onCollarUpdated();
}

void UIResurrectionWindowData::OnCollarPressed() {
    if (!bodyItem) return;
    // Copied into locals so that the filter keeps the counts of the body for which the picker was
    // opened.
    const int red = RedSkulls;
    const int white = WhiteSkulls;
    const ItemCondition fits = {
        this, [red, white](Ref<Item> item) {
            const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
            // The same skull test as in CantStartResurrectionReasons, so a collar offered here is
            // not refused there for these counts.
            return definition && definition->type == ItemType::Collar && definition->SkullsInBorders(white, red);
        }};
    // The picker shows the player's inventories and the storages of his zone: the collar is taken from the same.
    const ItemCellAction pick = {this, [this](Ref<UIItemCell> cell) {
                                     // The item is read from the cell before the picker that shows
                                     // the cell is closed.
                                     const Ref<Item> picked = cell->DisplayingItem();
                                     MireUI::GetWindow<UIMultiInventoryWindow>()->Close();
                                     ChooseCollar(picked, New<MultiInventory>(MainGame::GetPlayerData(), true));
                                 }};
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(
        New<UIMultiInventoryWindowData>(MainGame::GetPlayerData(), pick, fits, true));
}

// The body on the table makes way for a zombie's body with the same organs, and the zombie is registered.
Ref<Item> UIResurrectionWindowData::MakeZombieBody() const {
    // Only builds the new item; the exchange on the table is left to PrepareResurrection, which
    // can still back out.
    const Ref<Item> zombieBody = New<Item>(std::string(RaisedBodyId(bodyItem->id)), 1);
    Ref<BodyZombieStartItemsSerializedItemProperty> startItems;
    if (bodyItem->TryGetProperty(startItems)) {
        zombieBody->AddProperty(Cast<BodyZombieStartItemsSerializedItemProperty>(startItems->Clone()));
    }
    // The parts themselves are passed on, not copies. The loop runs over a snapshot, so it does
    // not depend on the corpse's live list.
    for (const Ref<Item>& part : bodyItem->GetInventory().Snapshot()) zombieBody->InsertItemToInventory(part);
    return zombieBody;
}

void UIResurrectionWindowData::TakeNeeds() {
    if (currentMultiInventory) currentMultiInventory->RemoveItemFromInventoryByUID(Collar, 1);
    // The items must be taken before the loop below, which empties the very list that says what to
    // take. The loop in turn needs a snapshot, because it removes from the list it walks.
    Wgo->GetCraftableMultiInventory(false)->RemoveItems(craftElementBodyToZombie->Requirements());
    for (const Ref<NeedItemData> need : craftElementBodyToZombie->Requirements().Snapshot()) {
        craftElementBodyToZombie->RemoveRequirement(need->Id());
    }
}

void UIResurrectionWindowData::PrepareResurrection() {
    if (!bodyItem) return;
    const Ref<Item> zombieBody = MakeZombieBody();
    const std::string collarId = Collar->id;
    const Ref<Inventory> table = Wgo->GetInventory();
    // The corpse goes first to free its slot for the new body. Payment waits until the new body is
    // in, so the failure branch has just the corpse to put back.
    table->Data()->RemoveItemFromInventoryByUID(bodyItem->UniqueId());
    if (!table->AddItemToInventory(zombieBody)) {
        // An overfull table takes no new body: the corpse stays as it lay, and nothing is spent or prepared.
        table->Data()->InsertItemToInventory(bodyItem);
        return;
    }
    TakeNeeds();
    // Looked up again after the exchange, so the zombie is registered with the item that now lies
    // on the table.
    const Ref<Item> lying = TableItemOfGroup("body");
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Vector3 at = player->Position();
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->CreateZombieDrop(
        std::string(ZombieSystemData::COMMON_ID), at.x, at.y, at.z, player->currentGameSceneId, lying, collarId, false);
    ZombieSkinHelper::ApplySkinToZombieWgoData(zombie, RolledSkin.body, RolledSkin.head, {}, RolledSkin.headLut);
    zombie->SetName(ZombieName, ZombieNameRandomed);
    // The zombie owns the name now. Left in place, it would go back to the pool through
    // ReturnUnusedName and could be offered to another body.
    ZombieName.clear();
    Wgo->SetGameRes(std::string(PREPARED_RES), 1);
    // A further call stops at the check at the top.
    bodyItem = nullptr;
}

void UIResurrectionWindowData::RollName(int* freeNamesAfterGet) {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    const std::string previous = ZombieName;
    const bool previousRandomed = ZombieNameRandomed;
    // The new name is drawn while the previous one is still out of the pool, so the draw cannot
    // pick it from there. The old flag was saved above because this call is handed the member
    // itself.
    ZombieName = knowledge->GetZombieName(ZombieNameRandomed);
    if (freeNamesAfterGet) *freeNamesAfterGet = knowledge->freeZombieNames.Count();
    knowledge->ReturnZombieName(previous, previousRandomed);
}

// The name offered for this body the last time, unless another zombie has been given it since.
void UIResurrectionWindowData::OfferName() {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    Ref<BodyZombieNameSerializedItemProperty> offered;
    if (bodyItem->TryGetProperty(offered)) {
        // A randomed name need not be in the pool to be reused. One from the pool must still be
        // listed there; if it is gone, the code falls through to a fresh name.
        const bool stillFree = offered->randomed || knowledge->freeZombieNames.Contains(offered->name);
        if (stillFree && !offered->name.empty()) {
            // Taken out of the pool again, as ReturnUnusedName had put it back, so that no other
            // body is offered it meanwhile.
            knowledge->freeZombieNames.Remove(offered->name);
            ZombieName = offered->name;
            ZombieNameRandomed = offered->randomed;
            return;
        }
    }
    ZombieName = knowledge->GetZombieName(ZombieNameRandomed);
}

void UIResurrectionWindowData::KeepOfferedNameOnBody() const {
    if (!bodyItem || ZombieName.empty()) return;
    // The old entry is dropped first, so repeated openings leave one name on the body, the latest.
    bodyItem->RemoveProperty<BodyZombieNameSerializedItemProperty>();
    const auto offered = New<BodyZombieNameSerializedItemProperty>();
    offered->name = ZombieName;
    offered->randomed = ZombieNameRandomed;
    bodyItem->AddProperty(offered);
}

void UIResurrectionWindowData::ReturnUnusedName() {
    if (ZombieName.empty()) return;
    // Has to precede the exchange, which empties ZombieName. After that a second call returns at
    // once, so the name is not given back twice.
    KeepOfferedNameOnBody();
    Progression::Knowledge()->ReturnZombieName(std::exchange(ZombieName, {}), ZombieNameRandomed);
}

}  // namespace hollowmere
