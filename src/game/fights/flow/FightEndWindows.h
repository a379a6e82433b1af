#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class Animator;
}

namespace hollowmere {

class FightDef;
class UIDialogWindowButton;
class UIItemCell;

// What a result window shows: the balance row of the fight that has just ended.
class FightEndWindowData : public MireWidgetDataBase {
public:
    void Construct(Ref<FightDef> definition) { fightDefinition = std::move(definition); }
    Ref<FightDef> FightDefinition() const { return fightDefinition; }

private:
    Ref<FightDef> fightDefinition;
};

// The window that closes a fight: its ending picture and one OK button, which carries the game on.
class FightEndWindow : public MireWindow<FightEndWindowData> {
public:
    using MireWindow::Open;

    void Open(Ref<FightEndWindowData> record) override;
    void HideWindow() override;
    void Redraw() override;
    void PrintTips() override;
    void TestDraw() override;
    // The foot offers Back, which the window's one button answers as OK does.
    bool OnPressedBack() override;

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;
    // What a window adds after its button is drawn.
    virtual void RedrawContent() {}

private:
    REFLECTED(FightEndWindow);

    Weak<UIDialogWindowButton> okButton;
    UIDialogWindowData::ButtonData btnData;
};

// After a victory: the fight's rewards, as many as there are cells.
class FightWinWindow : public FightEndWindow {
public:
    const List<Weak<UIItemCell>>& RewardCells() const { return rewardCells; }

protected:
    void RedrawContent() override;

private:
    REFLECTED(FightWinWindow);

    void DrawRewards();

    List<Weak<UIItemCell>> rewardCells;
    Weak<SceneObject> rewardsObj;
    Weak<SceneObject> noRewardsObj;
};

class FightLoseWindow : public FightEndWindow {
private:
    REFLECTED(FightLoseWindow);
};

// After the keeper's death: the death screen plays its animation.
class FightDeadWindow : public FightEndWindow {
protected:
    void RedrawContent() override;

private:
    REFLECTED(FightDeadWindow);

    static const int start;  // the hash of the trigger "start"

    Weak<Animator> animator;
};

}  // namespace hollowmere
