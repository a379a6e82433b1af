#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class FishingDef;
class Item;
class ItemDef;
class PlayerFishingComponent;
class UIDialogWindowButton;
class UIItemCell;
class Wgo;

// The pond that the player fishes at, the rod he fishes with, the pond's fish and the baits to choose from.
class UIFishingWindowData : public MireWidgetDataBase {
public:
    void Construct(Ref<Wgo> reservoirWgo, Ref<ItemDef> playerFishingRodDef);

    // The pond's fish in balance order; the baits start with "no_bait" and list those the player has none of too.
    void UpdateAvailableFishingAndBaits();

    const Ref<Wgo>& Reservoir() const { return reservoir; }
    const Ref<ItemDef>& FishingRodDef() const { return fishingRodDef; }
    const List<Ref<FishingDef>>& ReservoirFishings() const { return reservoirFishings; }
    const List<Ref<Item>>& BaitItems() const { return baitItems; }

private:
    REFLECTED(UIFishingWindowData);

    Ref<Wgo> reservoir;
    Ref<ItemDef> fishingRodDef;
    List<Ref<FishingDef>> reservoirFishings;
    List<Ref<Item>> baitItems;  // each counted in the player's main inventory
};

// One fish of the pond in the row of what the chosen bait may catch.
class UIPossibleFishCell : public Behaviour {
public:
    void Draw(const Ref<Item>& item);
    void DrawInactive(const Ref<Item>& item);
    void DrawLocked();
    void DrawLockedInactive();

    bool IsLockedShown() const;
    bool IsInactiveShown() const;
    Ref<UIItemCell> ItemCell() const { return itemCell; }

private:
    REFLECTED(UIPossibleFishCell);

    void Show(const Ref<Item>& item, bool isLocked, bool isInactive);

    Weak<UIItemCell> itemCell;
    Weak<SceneObject> locked;    // the fish was never caught here
    Weak<SceneObject> inactive;  // the bait does not catch it, or none is left
};

// Shown while the player fishes: first the choice of bait, then during the mini-game only the keys to pull and to
// leave. The game runs on behind it.
class UIFishingWindow : public MireWindow<UIFishingWindowData> {
public:
    using MireWindow::Open;

    void Init() override;
    void Open(Ref<UIFishingWindowData> record) override;
    void Close() override;
    void Redraw() override;
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override {}
    void TestDraw() override {}

    // Hides everything while the rod is cast and while a catch is shown.
    void SetWindowVisible(bool isVisible);
    // Back to choosing a bait for the next cast, with the last one chosen again while the player has it.
    void DisplayChoicePanel();

    bool CanSelectNextItem(bool reverse) const;
    bool SelectNextItem(bool reverse);
    // Picks the fish by weighted chance, takes one bait and starts the mini-game.
    bool OnSubmitBait();

    bool IsFishingMiniGameActive() const;
    bool IsBaitSelectionVisible() const;
    int SelectionPointer() const { return selectionPointer; }
    // The bait at the pointer, or none.
    Ref<Item> SelectedBait() const;
    const List<Weak<UIPossibleFishCell>>& PossibleFishes() const { return possibleFishes; }

protected:
    void InitCloseButton(Ref<MireButton> button) override;
    GameKeyDelegates GetGameKeyDelegates() override;
    void OnDestroy() override;

private:
    REFLECTED(UIFishingWindow);

    bool HasSelectableBait() const;
    void RedrawInternal();
    void DrawBaitCell(const Ref<Item>& bait);
    bool DrawPossibleFishes(const std::string& baitId);
    void DrawSubmitButton(const Ref<Item>& bait, bool hasCatchableFish);
    void PrintKeyTips();
    void ShowMouseHints(bool shown);
    static void ShowKeyHint(const Ref<Image>& keyPicture, const Ref<TextLabel>& label, GameKey key,
                            std::string_view textId);
    void ReleasePossibleFishes();
    Ref<FishingDef> ChooseFishing(const List<Ref<FishingDef>>& fishings, const std::string& baitId) const;
    void OnCloseButtonPressed();

    Weak<SceneObject> baitSelection;
    Weak<SceneObject> contentParent;
    Weak<TextLabel> header;
    Weak<MireButton> leftButton;
    Weak<MireButton> rightButton;
    Weak<UIDialogWindowButton> submutButton;
    Weak<UIItemCell> itemCell;
    Weak<Transform> possibleFishesParent;
    Vector2 posBig;
    Vector2 posSmall;
    Weak<SceneObject> mouseAndKeyboardHints;
    Weak<TextLabel> hintRodLabel;
    Weak<TextLabel> hintExitLabel;
    Weak<Image> hintRodKey;   // the picture of the key that pulls
    Weak<Image> hintExitKey;  // the picture of the key that leaves

    int selectionPointer = 0;
    Weak<PlayerFishingComponent> fishingComponent;
    List<Weak<UIPossibleFishCell>> possibleFishes;
};

}  // namespace hollowmere
