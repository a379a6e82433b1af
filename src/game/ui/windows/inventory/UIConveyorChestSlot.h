/*
 * Declares the slot that stands for one side of a conveyor chest, with its state, its look and the
 * two actions it reports to the window. The window calls a Draw overload to derive the state from
 * the link, or SetState to force one during item selection. Both keep the state that was replaced,
 * which is how a cancelled selection finds its way back.
 */
#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace engine {
class Canvas;
class Image;
class Sprite;
}  // namespace engine

namespace hollowmere {

class ConveyorChestComponent;
class ConveyorChestOutComponent;
class ConveyorChestSlotData;
class UIItemCell;

// One side of a conveyor chest in its window: whether a belt is linked there, which way the items go, and on a side
// that feeds a belt the item the chest hands to it.
class UIConveyorChestSlot : public UIBehaviour {
public:
    // The two filled or empty output states differ only in whether the record has an item id.
    // OutDuringSelection comes from a press or SetState, never from Draw.
    enum class State { EmptyIn = 0, EmptyOut = 1, NotConnected = 2, FilledOut = 3, OutDuringSelection = 4 };

    using SlotAction = Callback<void(Ref<UIConveyorChestSlot>)>;

    void Draw(const Ref<ConveyorChestSlotData>& record, const Ref<ConveyorChestComponent>& chestComponent,
              SlotAction press, SlotAction press2);
    // Same as the other overload, but for a chest that only gives items out, so no input state can
    // result.
    void Draw(const Ref<ConveyorChestSlotData>& record, const Ref<ConveyorChestOutComponent>& chestOutComponent,
              SlotAction press, SlotAction press2);
    void DrawCurrentState();
    // Changes the state and redraws at once, without looking at the link again.
    void SetState(State value);

    void OnCellPressed(Ref<UIItemCell> cell);
    void OnCellPressed2(Ref<UIItemCell> cell);
    void UpdateConnectionTooltip();
    void ShowConnectionTooltip(Ref<UIItemCell> cell);

    Ref<UIItemCell> ItemCell() const { return itemCell; }
    Direction ChestPosDirection() const { return chestPosDirection; }
    int SlotIndex() const { return slotIndex; }
    State GetState() const { return state; }
    State PreviousState() const { return previousState; }
    Ref<ConveyorChestSlotData> SlotData() const { return slotData; }

private:
    REFLECTED(UIConveyorChestSlot);

    void KeepDrawArguments(const Ref<ConveyorChestSlotData>& record, SlotAction press, SlotAction press2);
    void ChangeState(State value);
    void DrawCell();
    void DrawChosenItemOrEmpty();
    void ShowArrow(const Ref<Sprite>& arrow);
    void UpdateRaisedLayers(int windowSortingOrder, bool hasWindowLayer);
    void RemoveRaisedLayers();
    void ListenToCell();

    int slotIndex = -1;
    Weak<UIItemCell> itemCell;
    Ref<Sprite> itemCellBackEmptyIn;
    Ref<Sprite> itemCellBackNotConnected;
    Ref<Sprite> itemCellBackOut;
    Weak<Image> directionImage;
    Weak<SceneObject> questionMark;
    Weak<SceneObject> backDirection;
    Ref<Sprite> directionInSprite;
    Ref<Sprite> directionOutSprite;
    Direction chestPosDirection = Direction::None;
    // The state before the last ChangeState, read by the window when a selection is cancelled.
    State previousState = State::NotConnected;
    State state = State::NotConnected;
    SlotAction onPress;
    SlotAction onPress2;
    Ref<ConveyorChestSlotData> slotData;
    // Links found by the last Draw. Both false means NotConnected; if both are true the slot is
    // drawn as an input.
    bool isParent = false;
    bool isChild = false;
    // True while the cell's background and icon carry their own raised layers, so these are added
    // and removed once.
    bool hasCanvases = false;
};

}  // namespace hollowmere
