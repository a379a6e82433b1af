/*
 * Pairs the record of a squad with the card that draws it. The record is filled by Construct and
 * then handed to the card, whose buttons call its two press callbacks. The card writes back just
 * one thing, OnRedraw, through which a changed record can be shown again.
 */
#pragma once

#include "game/definitions/ItemType.h"
#include "game/foundation/SGuid.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class UIPrefightSquadWidget;
class WgoData;

// One squad of the barracks as the pre-fight window offers it: its container, its power and each fighter's kit.
class UIPrefightSquadWidgetData : public MireWidgetDataBase {
public:
    using SquadPressed = Callback<void(Ref<UIPrefightSquadWidget>)>;

    // An empty slot.
    void Construct();
    void Construct(Ref<hollowmere::WgoData> wgoData, bool isMercenary, bool isTurnedOn, bool canBeTurnedOn,
                   SquadPressed onPressedDefault, SquadPressed onPressedTurnedOn);

    Ref<hollowmere::WgoData> WgoData;
    int SquadPower = 0;
    // Runs parallel to FightersArmors: entry i of both lists belongs to the same fighter, and a
    // missing part is stored as None rather than left out.
    List<ItemType> FightersWeapons;
    List<ItemType> FightersArmors;
    // Called by the button shown while the squad is off; the other callback belongs to the one
    // shown while it is on.
    SquadPressed OnPressedDefault;
    SquadPressed OnPressedTurnedOn;
    bool IsMercenary = false;
    // Together with a non-null WgoData this decides between the squad and the locked look.
    bool HasAnyFighterInSquad = false;
    bool IsTurnedOn = false;
    // Read only for a squad that is off, to make its button pressable.
    bool CanBeTurnedOn = false;
    // Empty until a card has been drawn from this record, so test it before calling.
    Callback<> OnRedraw;

private:
    REFLECTED(UIPrefightSquadWidgetData);

    void AddFightersAwayFromTheirSeats();
    void AddFighterAt(SGuid occupant);
    void AddMercenary(const Ref<hollowmere::WgoData>& mercenary);
    void AddZombieFighter(const Ref<hollowmere::WgoData>& fighter);
};

// The card of one squad: on, ready to be switched on, or locked.
class UIPrefightSquadWidget : public MireWidget<UIPrefightSquadWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override {}

    void OnPressedDefault();
    void OnPressedTurnedOn();
    // Target of the callbacks that ResetNavigationCallbacks sets.
    void Empty() {}

    Ref<UIPrefightSquadWidgetData> Data() const { return data; }
    Ref<MireButton> ButtonDefault() const { return buttonDefault; }
    Ref<MireButton> ButtonTurnedOn() const { return buttonTurnedOn; }
    Ref<SceneObject> TurnedOnMercenaries() const { return turnedOnMercenaries; }
    Ref<Image> Icon() const { return icon; }
    Ref<Image> IconLocked() const { return iconLocked; }
    Ref<TextLabel> PowerLabel() const { return powerLabel; }
    Ref<TextLabel> SquadWeaponsLabel() const { return squadWeaponsLabel; }
    Ref<SceneObject> Shading() const { return shading; }

private:
    REFLECTED(UIPrefightSquadWidget);

    void DrawSquad();
    void DrawLocked();
    void DrawWeaponsLabel();
    void DrawButton(const Ref<MireButton>& shown, const Ref<MireButton>& hidden, bool interactable);
    void SetSelectionActive(bool active);
    void ResetNavigationCallbacks();

    Weak<MireButton> buttonDefault;
    Weak<MireButton> buttonTurnedOn;
    Weak<SceneObject> turnedOnMercenaries;
    Weak<Image> icon;
    Weak<Image> iconLocked;
    Weak<TextLabel> powerLabel;
    Weak<TextLabel> squadWeaponsLabel;
    List<Weak<SceneObject>> turnedOnSelection;
    Weak<SceneObject> shading;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
};

}  // namespace hollowmere
