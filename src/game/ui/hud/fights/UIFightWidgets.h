#pragma once

#include "game/foundation/Direction.h"
#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/hud/fights/UIFightingTimelineRendererWidget.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class AlliesSpawn;
class AttackComponent;
class HPComponent;
class Item;
class ItemDef;
class WgoData;
class PlayerController;
enum class ItemType;

class FightingLevel;

class UIFightingSquadHudGroupWidgetData : public MireWidgetDataBase {
public:
    void Construct(const Ref<hollowmere::FightingLevel>& level) { FightingLevel = level; }
    Ref<hollowmere::FightingLevel> CurrentLevel() const { return FightingLevel; }

    Ref<hollowmere::FightingLevel> FightingLevel;
};

class UISquadHudWidgetData : public MireWidgetDataBase {
public:
    void Construct(const Ref<hollowmere::AlliesSpawn>& spawn, const Ref<Sprite>& banner) {
        AlliesSpawn = spawn;
        Banner = banner;
    }

    Ref<hollowmere::AlliesSpawn> AlliesSpawn;
    Ref<Sprite> Banner;
};

class UISquadHudElementWidgetData : public MireWidgetDataBase {
public:
    void Construct(const Ref<WgoData>& fighter) { Fighter = fighter; }

    Ref<WgoData> Fighter;
};

// A thin line between two squads.
class UISquadHudSeparator : public Behaviour {
    REFLECTED(UISquadHudSeparator);
};

// One fighter of a squad: its health and the kind of weapon it carries.
class UISquadHudElementWidget : public MireWidget<UISquadHudElementWidgetData> {
public:
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    // None without a weapon, or with one that has no icon here.
    static Ref<Item> CurrentWeapon(const Ref<WgoData>& fighter);

private:
    REFLECTED(UISquadHudElementWidget);

    void HandleHpChanged(Ref<HPComponent> component);
    void Unsubscribe();
    void UpdateHealthBar();
    void UpdateWeaponIcon();
    Ref<Sprite> IconOf(const Ref<Item>& weapon) const;

    Weak<Image> weaponIcon;
    Weak<Slider> healthBar;
    Ref<Sprite> bowIcon;
    Ref<Sprite> spearIcon;
    Ref<Sprite> swordIcon;
    Weak<HPComponent> hpComponent;
};

// One squad: its banner and a row of its fighters.
class UISquadHudWidget : public MireWidget<UISquadHudWidgetData> {
public:
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    const List<Weak<UISquadHudElementWidget>>& DrawnElements() const { return drawnElements; }

private:
    REFLECTED(UISquadHudWidget);

    void Clear();

    Weak<Image> bannerIcon;
    Weak<RectTransform> elementsParent;
    List<Weak<UISquadHudElementWidget>> drawnElements;
};

// The player's squads in a fight, one after another with a separator between each two.
class UIFightingSquadHudGroupWidget : public MireWidget<UIFightingSquadHudGroupWidgetData> {
public:
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    Ref<Sprite> GetBanner(int index) const;
    const List<Weak<UISquadHudWidget>>& DrawnSquads() const { return drawnSquads; }

private:
    REFLECTED(UIFightingSquadHudGroupWidget);

    void Clear();

    List<Ref<Sprite>> banners;
    Weak<RectTransform> widgetsParent;
    List<Weak<UISquadHudWidget>> drawnSquads;
    List<Weak<UISquadHudSeparator>> drawnSeparators;
};

class UIFightingControlsWidgetData : public MireWidgetDataBase {};

// The player's combat state in a fight: the weapon in hand and the other one, whether they can be swapped, the
// attack focus with its direction, and the pad keys of the three combat actions.
class UIFightingControlsWidget : public MireWidget<UIFightingControlsWidgetData> {
public:
    void Redraw() override;
    void CustomUpdate() override;
    void DrawGamepadTips(bool isGamepad);
    void TestDraw() override {}

    bool CanChangeWeapon() const { return canChangeWeapon; }
    bool IsPlayerInFocus() const { return isPlayerInFocus; }
    Direction FocusedDirection() const { return focusedDirection; }

private:
    REFLECTED(UIFightingControlsWidget);

    void RedrawWeapons();
    void RedrawPose();
    void UpdateCombatFlags();
    static void ShowWeaponIcon(const Ref<Image>& icon, const Ref<ItemDef>& weapon, Color tint);
    Ref<SceneObject> ArrowOf(Direction direction) const;

    Weak<SceneObject> changeWeaponObj;
    Weak<Image> poseImage;
    Ref<Sprite> poseLocked;
    Ref<Sprite> poseFree;
    Weak<SceneObject> arrowDown;
    Weak<SceneObject> arrowUp;
    Weak<SceneObject> arrowLeft;
    Weak<SceneObject> arrowRight;
    Weak<SceneObject> lockedPosGlow;
    Weak<SceneObject> lockedPosSelection;
    Color activeCol = Color::WHITE;
    Color inactiveCol = Color::GRAY;
    Weak<Image> activeWeaponIcon;
    Weak<Image> inactiveWeaponIcon;
    Weak<TextLabel> poseGamepadTip;
    Weak<TextLabel> attackGamepadTip;
    Weak<TextLabel> changeWeaponGamepadTip;
    bool canChangeWeapon = false;
    bool isPlayerInFocus = false;
    bool isAttackAnimPlaying = false;
    Direction focusedDirection = Direction::None;
    ItemType activeWeaponType{};
};

}  // namespace hollowmere
