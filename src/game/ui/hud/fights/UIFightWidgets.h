#pragma once

#include "game/foundation/Direction.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class AttackComponent;
class Item;
class PlayerController;
enum class ItemType;

class FightingLevel;

// What the fight timeline is drawn from.
class UIFightingTimelineRendererData : public MireWidgetDataBase {
public:
    Ref<FightingLevel> CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(Ref<FightingLevel> level) { currentLevel = std::move(level); }

private:
    Ref<FightingLevel> currentLevel;
};

// The phases and waves of a fight, along the top of the screen.
class UIFightingTimelineRendererWidget : public MireWidget<UIFightingTimelineRendererData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIFightingTimelineRendererWidget);
};

class UIFightingSquadHudGroupWidgetData : public MireWidgetDataBase {
public:
    void Construct(const Ref<FightingLevel>& level) { currentLevel = level; }
    Ref<FightingLevel> CurrentLevel() const { return currentLevel; }

private:
    Ref<FightingLevel> currentLevel;
};

// The player's squads in a fight.
class UIFightingSquadHudGroupWidget : public MireWidget<UIFightingSquadHudGroupWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIFightingSquadHudGroupWidget);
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
    void ShowWeaponIcon(const Ref<Image>& icon, const Ref<Item>& weapon, Color tint) const;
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
