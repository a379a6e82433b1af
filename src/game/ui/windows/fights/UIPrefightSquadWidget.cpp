/*
 * Works out the strength and kit of one squad and draws it as a card. Construct collects the
 * fighters from the occupied dock points of the container and from the military base; each one
 * adds a weapon and an armour entry to two parallel lists and, if it qualifies, its quality to
 * SquadPower. Redraw then picks the squad or the locked look from WgoData and
 * HasAnyFighterInSquad. Button presses go back through the callbacks in the data, and the data in
 * turn holds a callback that redraws the card.
 */
#include "game/ui/windows/fights/UIPrefightSquadWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

bool IsFilled(const Ref<Item>& item) { return item && !item->IsEmpty(); }

// The type of a filled item, or none.
ItemType TypeOf(const Ref<Item>& item) {
    if (!IsFilled(item)) return ItemType::None;
    const Ref<ItemDef> definition = item->Definition();
    return definition ? definition->type : ItemType::None;
}

// The item must not be null; AddZombieFighter calls this only after TypeOf has found a real type
// for it.
int QualityOf(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item->Definition();
    return definition ? definition->quality : 0;
}

// The pike is asked for first, so a mercenary carrying both pike and bow is listed with the pike.
ItemType MercenaryWeapon(const Ref<Inventory>& inventory) {
    if (!inventory) return ItemType::None;
    if (IsFilled(inventory->GetItemByType(ItemType::Pike))) return ItemType::Pike;
    if (IsFilled(inventory->GetItemByType(ItemType::Bow))) return ItemType::Bow;
    return ItemType::None;
}

// Either part missing gives the no-equip icon. The last line stands for the bow, because the lists
// hold only Pike, Bow or None as weapons.
std::string EquipmentIcon(ItemType weapon, ItemType armor) {
    if (weapon == ItemType::None || armor == ItemType::None) return UIExtensions::FontIcon("squad_equip_icon-no_equip");
    if (weapon == ItemType::Pike) return UIExtensions::FontIcon("squad_equip_icon-spear");
    return UIExtensions::FontIcon("squad_equip_icon-arrow");
}

void SetShown(const Weak<SceneObject>& object, bool shown) {
    if (const Ref<SceneObject> target = object) target->SetActive(shown);
}

// For components, whose object is switched. A Weak<SceneObject> still takes the overload above,
// since a plain function wins over a template on an equal match.
template <class T>
void SetShown(const Weak<T>& component, bool shown) {
    if (const Ref<T> target = component) target->GetSceneObject()->SetActive(shown);
}

}  // namespace

REFLECT(UIPrefightSquadWidgetData, MireWidgetDataBase) {}

// Leaves WgoData null and the power at 0, so the card is drawn locked and has no press callbacks.
void UIPrefightSquadWidgetData::Construct() {}

// Power and kit are added to what the record already holds, so a record is to be constructed once:
// a second call would count the squad again.
void UIPrefightSquadWidgetData::Construct(Ref<hollowmere::WgoData> wgoData, bool isMercenary, bool isTurnedOn,
                                          bool canBeTurnedOn, SquadPressed onPressedDefault,
                                          SquadPressed onPressedTurnedOn) {
    WgoData = std::move(wgoData);
    IsMercenary = isMercenary;
    IsTurnedOn = isTurnedOn;
    CanBeTurnedOn = canBeTurnedOn;
    OnPressedDefault = std::move(onPressedDefault);
    OnPressedTurnedOn = std::move(onPressedTurnedOn);
    const Ref<WgoPartData> mainPart = WgoData ? WgoData->MainWgoPartData() : nullptr;
    if (mainPart) {
        for (const Ref<DockPointData>& dockPoint : mainPart->DockPointDataList()) {
            if (dockPoint && dockPoint->IsOccupied()) AddFighterAt(dockPoint->OccupiedBy());
        }
    }
    AddFightersAwayFromTheirSeats();
    // Mercenaries override the isTurnedOn argument and are not locked for lack of kit: as long as
    // there is a container, the card is drawn as a squad that takes part, even with no weapon
    // found.
    if (IsMercenary) {
        HasAnyFighterInSquad = true;
        IsTurnedOn = true;
    }
}

// Between two fights of a chain the squad is still out on the field it has won, off its seats, and it is the same
// squad that fights the next one.
void UIPrefightSquadWidgetData::AddFightersAwayFromTheirSeats() {
    const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase();
    if (!base || !WgoData) return;
    for (const MilitaryBaseFighter& away : base->Fighters()) {
        if (away.containerParent == WgoData->UniqueId()) AddFighterAt(away.uniqueId);
    }
}

// An occupant the world doesn't know is passed on as null, and both branches then add a None pair,
// so it still takes up a place in the lists.
void UIPrefightSquadWidgetData::AddFighterAt(SGuid occupant) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<hollowmere::WgoData> fighter = world ? world->GetWgoData(occupant) : nullptr;
    if (IsMercenary) {
        AddMercenary(fighter);
    } else {
        AddZombieFighter(fighter);
    }
}

// A mercenary counts with its own quality, equipped or not.
void UIPrefightSquadWidgetData::AddMercenary(const Ref<hollowmere::WgoData>& mercenary) {
    if (!mercenary) {
        FightersWeapons.Add(ItemType::None);
        FightersArmors.Add(ItemType::None);
        return;
    }
    // Added before the kit is looked at: a mercenary of quality 4 with no armour still adds 4,
    // though its icon will be the no-equip one.
    SquadPower += static_cast<int>(mercenary->Quality());
    const Ref<Inventory> inventory = mercenary->GetInventory();
    const ItemType weapon = MercenaryWeapon(inventory);
    const ItemType armor = inventory ? TypeOf(inventory->GetItemByType(ItemType::BodyArmor)) : ItemType::None;
    FightersWeapons.Add(weapon);
    FightersArmors.Add(armor);
    if (weapon != ItemType::None && armor != ItemType::None) HasAnyFighterInSquad = true;
}

// A zombie counts only with both a pike or a bow and body armour, and then with their qualities.
void UIPrefightSquadWidgetData::AddZombieFighter(const Ref<hollowmere::WgoData>& fighter) {
    // A null fighter or one that is not a zombie ends up with both types None and leaves by the
    // early return below.
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(fighter);
    const Ref<Item> weapon = zombie ? zombie->Weapon() : nullptr;
    const Ref<Item> armor = zombie ? zombie->Armor() : nullptr;
    const ItemType weaponType = TypeOf(weapon);
    const ItemType armorType = TypeOf(armor);
    const bool armed = weaponType == ItemType::Pike || weaponType == ItemType::Bow;
    const bool armoured = armorType == ItemType::BodyArmor;
    if (!armed || !armoured) {
        FightersWeapons.Add(ItemType::None);
        FightersArmors.Add(ItemType::None);
        return;
    }
    // A bow of quality 2 with armour of quality 3 adds 5; the same bow without armour has already
    // returned and adds 0.
    SquadPower += QualityOf(weapon) + QualityOf(armor);
    FightersWeapons.Add(weaponType);
    FightersArmors.Add(armorType);
    HasAnyFighterInSquad = true;
}

// The card

REFLECT(UIPrefightSquadWidget, MireWidgetBase) {
    FIELD(buttonDefault);
    FIELD(buttonTurnedOn);
    FIELD(turnedOnMercenaries);
    FIELD(icon);
    FIELD(iconLocked);
    FIELD(powerLabel);
    FIELD(squadWeaponsLabel);
    FIELD(turnedOnSelection);
    FIELD(shading);
    FIELD(gamepadNavigationItem);
}

void UIPrefightSquadWidget::Init() {
    MireWidget::Init();
    if (const Ref<MireButton> button = buttonDefault)
        button->onClick.Add(this, &UIPrefightSquadWidget::OnPressedDefault);
    if (const Ref<MireButton> button = buttonTurnedOn)
        button->onClick.Add(this, &UIPrefightSquadWidget::OnPressedTurnedOn);
    if (const Ref<TextLabel> label = powerLabel) UIMouseTooltip::Attach(label->GetSceneObject(), "tt_prefight_3");
}

void UIPrefightSquadWidget::OnPressedDefault() {
    if (data && data->OnPressedDefault) data->OnPressedDefault(this);
}

void UIPrefightSquadWidget::OnPressedTurnedOn() {
    if (data && data->OnPressedTurnedOn) data->OnPressedTurnedOn(this);
}

void UIPrefightSquadWidget::Redraw() {
    MireWidget::Redraw();
    // Lets whoever changes the record redraw this card without knowing it; the next card drawn
    // from the same record would take the callback over.
    data->OnRedraw = {this, &UIPrefightSquadWidget::Redraw};
    // Has to come before the drawing: DrawButton sets callbacks only for a pressable button, so
    // otherwise a card that became locked would keep the pad bound to its former button.
    ResetNavigationCallbacks();
    if (const Ref<TextLabel> label = powerLabel)
        label->SetText(Format("{0}{1}", UIExtensions::FontIcon("barracks"), data->SquadPower));
    if (data->WgoData && data->HasAnyFighterInSquad) {
        DrawSquad();
    } else {
        DrawLocked();
    }
    // The first card is reused for every fight, with or without mercenaries.
    SetShown(turnedOnMercenaries, data->IsMercenary);
}

void UIPrefightSquadWidget::DrawSquad() {
    SetShown(icon, true);
    SetShown(iconLocked, false);
    SetShown(shading, false);
    DrawWeaponsLabel();
    if (data->IsTurnedOn) {
        DrawButton(buttonTurnedOn, buttonDefault, !data->IsMercenary);
        SetSelectionActive(true);
    } else {
        DrawButton(buttonDefault, buttonTurnedOn, data->CanBeTurnedOn);
        SetSelectionActive(false);
    }
    // This must follow DrawButton, which has just activated one of the two buttons; a mercenary
    // squad can't be switched, so neither is left visible.
    if (data->IsMercenary) {
        SetShown(buttonDefault, false);
        SetShown(buttonTurnedOn, false);
    }
}

void UIPrefightSquadWidget::DrawLocked() {
    SetShown(shading, true);
    SetShown(iconLocked, true);
    SetShown(icon, false);
    if (const Ref<TextLabel> label = squadWeaponsLabel)
        label->SetText(UIExtensions::FontIcon("squad_equip_icon-no_equip"));
    if (const Ref<MireButton> button = buttonDefault) {
        button->GetSceneObject()->SetActive(true);
        button->SetInteractable(false);
    }
    SetShown(buttonTurnedOn, false);
    SetSelectionActive(false);
    if (data->IsMercenary) SetShown(buttonDefault, false);
}

void UIPrefightSquadWidget::DrawWeaponsLabel() {
    const Ref<TextLabel> label = squadWeaponsLabel;
    if (!label) return;
    std::string icons;
    for (int i = 0; i < data->FightersWeapons.Count(); ++i) {
        // The two lists are paired by index; a weapon without an armour entry is treated as having
        // None and gets the no-equip icon.
        const ItemType armor = i < data->FightersArmors.Count() ? data->FightersArmors[i] : ItemType::None;
        icons += EquipmentIcon(data->FightersWeapons[i], armor);
    }
    label->SetText(icons);
}

// The pad drives the shown button only while it can be pressed.
void UIPrefightSquadWidget::DrawButton(const Ref<MireButton>& shown, const Ref<MireButton>& hidden, bool interactable) {
    if (hidden) hidden->GetSceneObject()->SetActive(false);
    if (!shown) return;
    shown->SetInteractable(interactable);
    shown->GetSceneObject()->SetActive(true);
    const Ref<GamepadNavigationItem> item = gamepadNavigationItem;
    if (!interactable || !item) return;
    item->SetCallbacks({shown, &MireButton::ForceOnEnter}, {shown, &MireButton::ForceOnExit},
                       {shown, &MireButton::ForceOnClick});
}

void UIPrefightSquadWidget::SetSelectionActive(bool active) {
    for (const Weak<SceneObject>& each : turnedOnSelection) SetShown(each, active);
}

void UIPrefightSquadWidget::ResetNavigationCallbacks() {
    const Ref<GamepadNavigationItem> item = gamepadNavigationItem;
    if (!item) return;
    // Do-nothing callbacks replace the old ones, so the pad reaches no button of this card until
    // DrawButton sets new ones.
    const Callback<> nothing{this, &UIPrefightSquadWidget::Empty};
    item->SetCallbacks(nothing, nothing, nothing);
}

}  // namespace hollowmere
