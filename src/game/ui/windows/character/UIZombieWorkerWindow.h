#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/character/UIZombieWorkerWindowData.h"

namespace engine {
class Canvas;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class BodyOrgansInventoryWidget;
class BodyPocketInventoryWidget;
class TalentWidget;
class UIWorkerIcon;
class WgoData;
class ZombieEquipmentInventoryWidget;
class ZombieProgressionWidget;
class ZombieWindowTabButton;

// A zombie worker's page: its portrait, name, skulls, tech points and mastery above two pages, its body and
// equipment, and its perks.
class UIZombieWorkerWindow : public MireWindow<UIZombieWorkerWindowData> {
public:
    // Which page was up last, for whichever zombie opens next in this game.
    static inline bool lastOpenedPerksTab = false;

    using MireWindow::Open;
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}
    void Open(Ref<UIZombieWorkerWindowData> record) override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;

    void RedrawCharacterTab();
    void RedrawPerksTab();
    void RedrawWorkerIcon();
    void RedrawTalentIcons();
    void RedrawSkulls();
    void RedrawPerksTabLabel();
    void RedrawName();
    void RedrawSpheres();
    // What the zombie lacks to work at its post; nothing shows while it lacks nothing.
    void RedrawWorkNeed();
    // Lets the barracks recount when the zombie is one of its fighters.
    void RedrawMilitaryBaseWorldZoneWidget();

    void OnTalentLevelUpPurchased();
    void OnTechPointsChanged(Ref<WgoData> from, Ref<ZombieWgoData> zombie, std::string type, int value);

    bool OnPressedNextTab();
    bool OnPressedPrevTab();
    bool OnPressedNextSubTab();
    bool OnPressedPrevSubTab();
    bool OnItemPressed2();

    bool IsPerksTabShown() const;
    Ref<ZombieEquipmentInventoryWidget> EquipmentWidget() const { return zombieEquipmentInventoryWidget; }
    Ref<ZombieProgressionWidget> ProgressionWidget() const { return zombieProgressionWidget; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UIZombieWorkerWindow);

    void AttachHoverTooltips();
    // A game begins with its zombies' windows on the body page and the first branch of perks, whatever the game
    // before it left up, and so does the next run of the program.
    static void ForgetTheLastGamesPages();
    static void ListenForTheEndOfTheLastGamesPages();
    void ShowOtherPage();
    bool StepSubTab(bool forward);
    void ReinitGamepadItemsIfActive();
    void RefreshContentFitters();

    Weak<Canvas> contentCanvas;
    Weak<UIWorkerIcon> workerIcon;
    List<Ref<TalentWidget>> talentWidgets;
    List<std::string> talents;  // the branch of each talent widget, in the same order
    Weak<TextLabel> nameLabel;
    Weak<TextLabel> whiteSkullsLabel;
    Weak<TextLabel> redSkullsLabel;
    Weak<SceneObject> mainTabWidget;
    Weak<TextLabel> nextTabGamepadHelper;
    Weak<TextLabel> prevTabGamepadHelper;
    Weak<TextLabel> nextSubTabGamepadHelper;
    Weak<TextLabel> prevSubTabGamepadHelper;
    Ref<TextStyle> perksSkullsStyle;
    Weak<ZombieWindowTabButton> characterTabButton;
    Weak<ZombieWindowTabButton> perksTabButton;
    Weak<BodyOrgansInventoryWidget> bodyOrgansInventoryWidget;
    Weak<BodyPocketInventoryWidget> bodyPocketInventoryWidget;
    Weak<ZombieEquipmentInventoryWidget> zombieEquipmentInventoryWidget;
    Weak<ZombieProgressionWidget> zombieProgressionWidget;
    Weak<TextLabel> redSpheresLabel;
    Weak<TextLabel> greenSpheresLabel;
    Weak<TextLabel> blueSpheresLabel;
    Weak<TextLabel> workNeedLabel;
};

}  // namespace hollowmere
