/*
 * Makes a control a stop for directional focus: it keeps the focus flag and frame, runs the focus
 * and select events, and holds up to four hand-set neighbours. The controller binds it through
 * Init, then asks it, for a position and a direction, whether it lies that way, whether it is in
 * line and how far off it is. The static focus events carry each change on to listeners outside
 * the item, such as the gliding frame.
 */
#include "game/ui/framework/controls/GamepadNavigationItem.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"

namespace MirelightTechnology {

namespace {

GUIDirection Opposite(GUIDirection direction) {
    switch (direction) {
        case GUIDirection::Left: return GUIDirection::Right;
        case GUIDirection::Right: return GUIDirection::Left;
        case GUIDirection::Up: return GUIDirection::Down;
        default: return GUIDirection::Up;
    }
}

float Heading(GUIDirection direction) {
    // Up and right are the positive ends of their axes, so an offset times this sign is positive
    // when it points the given way.
    return direction == GUIDirection::Right || direction == GUIDirection::Up ? 1 : -1;
}

void Replace(Event<>& event, const Callback<>& listener) {
    event.Clear();
    event.Add(listener);
}

}  // namespace

Axis AxisOf(GUIDirection direction) {
    return direction == GUIDirection::Left || direction == GUIDirection::Right ? Axis::Horizontal : Axis::Vertical;
}

AxisDistances GetAlongAndCrossDistance(Vector2 offset, GUIDirection direction) {
    const float across = Math::Abs(offset.x);
    const float upright = Math::Abs(offset.y);
    // Signs are dropped, so this does not tell which side the offset is on. An offset of (30, -4)
    // gives 30 along and 4 across for Right, and 4 along and 30 across for Up.
    return AxisOf(direction) == Axis::Horizontal ? AxisDistances{across, upright} : AxisDistances{upright, across};
}

REFLECT_ENUM(GUIDirection);

REFLECT(GamepadNavigationItem, UIBehaviour) {
    FIELD(group);
    FIELD(focusFrame);
    FIELD(focusRect);
    FIELD(configuredForButton);
    FIELD(ignoreScroll);
    FIELD(active);
    FIELD(leftItem);
    FIELD(rightItem);
    FIELD(upItem);
    FIELD(downItem);
    FIELD(onFocus);
    FIELD(onUnfocus);
    FIELD(onSelect);
    FIELD(drivesButton);
}

void GamepadNavigationItem::OnCreate() {
    if (drivesButton) GetComponent<MireButton>()->SetCallbacksIntoGamepadNavigationItem();
}

void GamepadNavigationItem::Init(int newIndex, const Ref<GamepadNavigationController>& owner, float) {
    index = newIndex;
    controller = owner;
    // At one unit each way the position tests treat the item almost as a point, whatever the size
    // of its rectangle.
    halfSize = {1, 1};
}

void GamepadNavigationItem::Focus() {
    if (isFocused) return;
    // The flag and the frame change first, so listeners already see the item as focused; its own
    // listeners run before the static ones.
    SetFocus(true);
    onFocus();
    OnFocusStatic(this);
}

void GamepadNavigationItem::Unfocus() {
    // The controller calls this on unfocused items too. Without the check each of them would raise
    // the static event, and GamepadDynamicSelector would note the wrong previous item.
    if (!isFocused) return;
    SetFocus(false);
    onUnfocus();
    OnUnfocusStatic(this);
}

void GamepadNavigationItem::SetFocus(bool value) {
    isFocused = value;
    if (focusFrame) focusFrame->SetActive(value);
}

void GamepadNavigationItem::Select() {
    // A button that is not interactable swallows the selection; with no button configured the
    // event always runs.
    if (configuredForButton && !configuredForButton->Interactable()) return;
    OnSelect()();
}

// While synced, selecting runs the button's click event itself. Syncing or SetCallbacks may change
// which event this returns, so ask again after them instead of keeping the reference.
AuthoredEvent<>& GamepadNavigationItem::OnSelect() { return syncedButton ? syncedButton->onClick : onSelect; }

void GamepadNavigationItem::SetCallbacks(const Callback<>& focused, const Callback<>& unfocused,
                                         const Callback<>& selected) {
    // In the button's own click event, a callback that clicks the button would never end.
    syncedButton = nullptr;
    Replace(onFocus, focused);
    Replace(onUnfocus, unfocused);
    Replace(onSelect, selected);
}

void GamepadNavigationItem::SyncOnSelectWithButton() {
    // If no button is found, selection uses the item's own onSelect.
    syncedButton = GetComponent<Button>();
    if (!syncedButton) Log::Error("SyncOnSelectWithButton() couldn't find a button [{}]", Name());
}

void GamepadNavigationItem::SetCustomDirectionItem(GUIDirection direction, const Ref<GamepadNavigationItem>& item,
                                                   bool setAlsoBackwardsCustomDirection) {
    this->*NeighbourField(direction) = item;
    // Linking A down to B this way makes A the upper neighbour of B, replacing the one B had. A
    // null item clears this side alone and leaves the old neighbour's link back.
    if (setAlsoBackwardsCustomDirection && item) item->SetCustomDirectionItem(Opposite(direction), this);
}

void GamepadNavigationItem::ChainDownwards(const Ref<SceneObject>& upper, const Ref<SceneObject>& lower) {
    if (!upper || !lower) return;
    const Ref<GamepadNavigationItem> first = upper->GetComponent<GamepadNavigationItem>();
    const Ref<GamepadNavigationItem> second = lower->GetComponent<GamepadNavigationItem>();
    if (first && second) first->SetCustomDirectionItem(GUIDirection::Down, second, true);
}

Ref<GamepadNavigationItem> GamepadNavigationItem::GetCustomDirectionItem(GUIDirection direction) const {
    const Ref<GamepadNavigationItem> item = this->*NeighbourField(direction);
    // An unavailable neighbour counts as none, which sends the controller on to its search by
    // position. The link is kept and works again once the neighbour is available.
    return item && item->IsAvailable() ? item : nullptr;
}

GamepadNavigationItem::Link GamepadNavigationItem::NeighbourField(GUIDirection direction) {
    switch (direction) {
        case GUIDirection::Left: return &GamepadNavigationItem::leftItem;
        case GUIDirection::Right: return &GamepadNavigationItem::rightItem;
        case GUIDirection::Up: return &GamepadNavigationItem::upItem;
        default: return &GamepadNavigationItem::downItem;
    }
}

void GamepadNavigationItem::ResetCustomDirections() { leftItem = rightItem = upItem = downItem = nullptr; }

bool GamepadNavigationItem::CorrectDirection(Vector2 position, GUIDirection direction) const {
    const Axis axis = AxisOf(direction);
    // From (0, 0) an item at (0, -50) lies Down, as -50 times -1 is 50 and more than 1; for Up it
    // gives -50 and fails. An item within one unit along the axis lies in neither direction.
    return Along(Pos() - position, axis) * Heading(direction) > Along(halfSize, axis);
}

bool GamepadNavigationItem::CorrectGrid(Vector2 position, GUIDirection direction) const {
    const auto [along, cross] = GetAlongAndCrossDistance(Pos() - position, direction);
    // For Right, an offset of (100, 0.5) is in the row and (100, 8) is not. The side is not tested
    // here; the controller has already filtered by CorrectDirection.
    return cross < along && cross <= GetAlongAndCrossDistance(halfSize, direction).cross;
}

float GamepadNavigationItem::CalcDistToCurrentPos(Vector2 position, GUIDirection direction) const {
    const Axis axis = AxisOf(direction);
    Vector2 nearEdge = Pos();
    // Moves the point to the edge facing the asker, along the axis alone. For Right from (0, 0),
    // an item at (30, 40) is measured at (29, 40), about 49.4 away.
    Along(nearEdge, axis) -= Heading(direction) * Along(halfSize, axis);
    return (nearEdge - position).Magnitude();
}

Ref<RectTransform> GamepadNavigationItem::FocusRect() {
    // Chosen on the first request and then kept, so a focusFrame set later does not change it.
    if (!focusRect) focusRect = focusFrame ? RectTransform::Of(focusFrame) : GetRectTransform();
    return focusRect;
}

Vector2 GamepadNavigationItem::Pos() const {
    const Vector3 position = GetTransform()->Position();
    return {position.x, position.y};
}

}  // namespace MirelightTechnology
