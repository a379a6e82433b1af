#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class BodyOrgansInventoryWidget;
class BodyOrgansInventoryWidgetData;
class CraftElement;
class Item;
class MultiInventory;
class NeedItemsWidget;
class NeedItemsWidgetData;
class UICorpseWidget;
class UICorpseWidgetData;
class UIInfoWidget;
class UIInfoWidgetData;
class UIItemCell;
class UIMouseTooltip;
class UIWorkerIcon;
class WgoData;

// The skin that the raised zombie will have.
struct RolledZombieSkin {
    int body = 0;
    int head = 0;
    std::string headLut;
};

// What the resurrection window shows of its table and does to it. Building it takes a name from the pool of free
// names; closing the window without raising gives the name back.
class UIResurrectionWindowData : public MireWidgetDataBase {
public:
    static constexpr std::string_view TRANSITION_CRAFT = "corpse_zombie_transition";
    static constexpr std::string_view PREPARED_RES = "resurrection_prepared";
    static constexpr int MAX_SKULLS = 999;

    Callback<> onPrepareResurrectionButtonPressed;
    Callback<> onCollarUpdated;
    Callback<void(Ref<MireButton>)> onPrepareResurrectionNonInteractableButtonOver;
    Ref<Item> bodyItem;
    Ref<CraftElement> craftElementBodyToZombie;  // for its needs only: it is never started
    Ref<MultiInventory> currentMultiInventory;   // where the chosen collar came from
    std::string cantStartResurrectionReason;

    bool IsEmpty = true;
    Ref<UICorpseWidgetData> CorpseWidgetData;
    Ref<hollowmere::BodyOrgansInventoryWidgetData> BodyOrgansInventoryWidgetData;
    Ref<UIInfoWidgetData> InfoWidgetData;
    Ref<hollowmere::NeedItemsWidgetData> NeedItemsWidgetData;
    Ref<WgoData> Wgo;
    std::string ZombieName;
    bool ZombieNameRandomed = false;
    Ref<Item> Collar;
    int RedSkulls = 0;
    int WhiteSkulls = 0;
    RolledZombieSkin RolledSkin;

    void Construct(Ref<WgoData> table);

    bool CanStartResurrection();
    // The first of the reasons below, or none.
    bool CanStartResurrectionWithReason(std::string& reason);
    // The text id of everything that is missing, all at once, each of which says where it is found.
    List<std::string> CantStartResurrectionReasons();
    // The six main organs are there and none of them is a surgeon's mistake.
    bool HasAllMainOrgans() const;
    void TakeBody();
    void ShowResurrectionPrepareButtonTooltip(Ref<MireButton> button);
    void ChooseCollar(Ref<Item> chosen, Ref<MultiInventory> source);
    void OnCollarPressed();
    void PrepareResurrection();
    // A new name from the pool; the previous one goes back.
    // `freeNamesAfterGet`, when given, learns how many free names were left between taking and giving back.
    void RollName(int* freeNamesAfterGet = nullptr);
    // Closing without raising: the rolled name goes back to the pool, and the body remembers it for the next opening.
    void ReturnUnusedName();

private:
    REFLECTED(UIResurrectionWindowData);

    void ReadBody();
    void OfferName();
    void KeepOfferedNameOnBody() const;
    void BuildPanels();
    Ref<Item> MakeZombieBody() const;
    bool TableHasRoomForRaisedBody() const;
    void TakeNeeds();
    Ref<Item> TableItemOfGroup(std::string_view group) const;
};

// The resurrection table: the body on it, its skulls, a name and a collar for the zombie, and what raising it costs.
class UIResurrectionWindow : public MireWindow<UIResurrectionWindowData> {
public:
    using MireWindow::Open;

    void Init() override;
    // Opened by the keys, the window lights what the keeper does next, so the first key acts on what he sees.
    void Open(Ref<UIResurrectionWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void HideWindow() override;
    void TestDraw() override;
    void TestDrawBody();
    void PrintTips() override;
    // Return and the name key are named only where they act.
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    bool StartResurrectionButtonPressed();
    bool OnDiceButtonPressed();
    bool OnTakeBodyButtonPressed();
    // Why the body cannot rise yet: a dialog for the pad, a tooltip at the button for the mouse.
    void ShowCantStartResurrectionDialog();
    void OnPrepareResurrectionNotInteractableOver();
    void RedrawLite();
    void UpdateResurrectionTip();

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    void OnFrame() override;
    // With a body and no collar yet, the collar's cell; else the prepare button, which says what is missing.
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIResurrectionWindow);

    // What a roll of the name saw, for the warning when the shown name stayed the same.
    struct NameRoll {
        std::string previousRaw;
        std::string previousLocalized;
        std::string rolledRaw;
        std::string rolledLocalized;
        std::string previousLabel;
        int freeNamesBeforeRoll = 0;
        int freeNamesAfterGet = 0;
        int freeNamesAfterReturn = 0;
        bool freeNamesContainedPrevious = false;
    };

    void RedrawCollar();
    void OnCollarCellPressed(Ref<UIItemCell> cell);
    void RedrawBody();
    void RedrawWorkerIcon();
    void ApplyBodyStyles(bool hasBody);
    bool ReturnActsOn(const Ref<GamepadNavigationItem>& item) const;
    static void WarnNameDidNotChange(const NameRoll& roll);

    Weak<UIInfoWidget> infoWidget;
    Weak<UICorpseWidget> corpseWidget;
    Weak<BodyOrgansInventoryWidget> bodyOrgansInventoryWidget;
    Weak<TextLabel> zombieNameLabel;
    Weak<TextLabel> redSkullsValue;
    Weak<TextLabel> whiteSkullsValue;
    Weak<TextLabel> prepareResurrectionLabel;
    Weak<TextLabel> reasonLabel;
    Weak<TextLabel> nextStepLabel;  // says when the prepared body rises
    Weak<NeedItemsWidget> needItemsWidget;
    Weak<UIItemCell> collarCell;
    Weak<SceneObject> collarSlot;
    Weak<UIMouseTooltip> emptyCollarTooltip;  // what the empty cell takes; a chosen collar has its own
    Weak<MireButton> prepareResurrectionButton;
    Weak<MireButton> diceBtn;
    Weak<SceneObject> emptyOverlay;
    Weak<TextLabel> resurrectionGameKeyTip;
    Weak<UIWorkerIcon> workerIcon;
    Weak<SceneObject> noBodyPortrait;
    Ref<TextStyle> skullsActiveStyle;
    Ref<TextStyle> skullsInactiveStyle;
    Ref<TextStyle> nameActiveStyle;
    Ref<TextStyle> nameInactiveStyle;
};

}  // namespace hollowmere
