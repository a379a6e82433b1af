#include "game/ui/hud/bubbles/UIObjectBubble.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/TypeAnswers.h"
#include "engine/core/math/Bounds.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/GeometryExtensions.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUDKeepClear.h"
#include "game/ui/hud/KeeperOnScreen.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// Screen pixels left between a bubble and the HUD beside it: flush against the day wheel, a prompt's frame reads as
// part of the wheel's.
constexpr float ROOM_BESIDE_THE_HUD = 4;

// Asked of every widget of every bubble in each frame.
bool IsPostponingHide(const Ref<MireWidgetBase>& widget) {
    const IDelayedUIHide* delayed = CachedCast<IDelayedUIHide>(*widget);
    return delayed && delayed->ShouldDelayHide();
}

bool IsSameShape(const List<Ref<MireWidgetDataBase>>& records, const List<Ref<MireWidgetDataBase>>& shown) {
    if (records.Count() != shown.Count()) return false;
    for (int i = 0; i < records.Count(); ++i) {
        if (&TypeOf(*records[i]) != &TypeOf(*shown[i])) return false;
    }
    return true;
}

void PutAwayWidget(const Ref<MireWidgetBase>& widget) {
    widget->Hide();
    widget->GetSceneObject()->SetActive(false);
}

bool IsOnScreen(Vector3 screenPoint, const Bounds& screen) {
    const Vector3 min = screen.Min();
    const Vector3 max = screen.Max();
    return screenPoint.x >= min.x && screenPoint.x <= max.x && screenPoint.y >= min.y && screenPoint.y <= max.y;
}

// How far one side of a rectangle must move to lie within [min, max]; one longer than that keeps its upper or left
// edge inside, where a stack of widgets begins.
float ShiftInto(float low, float high, float min, float max, bool keepHigh) {
    const float intoLow = std::max(0.0f, min - low);
    const float intoHigh = std::min(0.0f, max - high);
    if (high - low <= max - min) return intoLow + intoHigh;
    return keepHigh ? intoHigh : intoLow;
}

Vector3 ShiftOntoScreen(const Rect& shown, const Bounds& screen) {
    const Vector3 min = screen.Min();
    const Vector3 max = screen.Max();
    return {ShiftInto(shown.XMin(), shown.XMax(), min.x, max.x, false),
            ShiftInto(shown.YMin(), shown.YMax(), min.y, max.y, true), 0};
}

// What the bubble draws. A long craft's cell bar reaches past the sides of its widget, so a bubble near a side of the
// screen, where the day wheel is too, is measured part by part; elsewhere its own rectangle will do.
Rect DrawnArea(const Ref<RectTransform>& area, const Bounds& screen) {
    Rect drawn = area->WorldRect();
    const float reach = (screen.Max().x - screen.Min().x) / 4;
    if (drawn.XMin() - reach > screen.Min().x && drawn.XMax() + reach < screen.Max().x) return drawn;
    for (const Ref<RectTransform>& part : area->GetComponentsInChildren<RectTransform>()) {
        drawn = drawn.Union(part->WorldRect());
    }
    return drawn;
}

// A bubble hangs over its thing: the hint of what the keeper is about to use, a station's sign, a furnace's fuel. Where
// he stands behind the thing, or carries something up into it, the bubble would cover him, so it goes up over his
// head and his load instead.
Vector3 LiftOverTheKeeper(const Rect& shown) {
    const std::optional<Rect> keeper = KeeperOnScreen::Figure();
    if (!keeper || !shown.Overlaps(*keeper)) return {};
    return {0, keeper->YMax() - shown.YMin(), 0};
}

// Where a world object's standing pictures show on the screen, without their clear margins and the shadows on the
// ground; none for a thing that draws nothing.
std::optional<Rect> PictureOnScreen(const Wgo& thing) {
    std::optional<Rect> drawn;
    for (const Ref<SpriteRenderer>& look : thing.GetComponentsInChildren<SpriteRenderer>()) {
        if (!look->IsActiveAndEnabled() || !look->sprite || look->pose == SpritePose::Ground) continue;
        const Bounds bounds = look->GetBounds();
        const Vector3 low = CameraSystem::WorldToScreenPoint(bounds.Min());
        const Vector3 high = CameraSystem::WorldToScreenPoint(bounds.Max());
        const Rect whole = Rect::FromMinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                                            {std::max(low.x, high.x), std::max(low.y, high.y)});
        const Rect share = look->sprite->VisibleShare();
        const Rect shown(whole.x + share.x * whole.width, whole.y + share.y * whole.height, share.width * whole.width,
                         share.height * whole.height);
        drawn = drawn ? drawn->Union(shown) : shown;
    }
    return drawn;
}

// A piece set in a belt line, such as a saw bench, hangs its sign over its own picture; a pallet up the line stands
// just there on the screen, and the player who stacks logs on it must see them. The bubble goes up over the pallet.
Vector3 LiftOverThePalletsUpTheLine(const Ref<IBubbleDrawable>& target, const Rect& shown) {
    const Ref<Wgo> piece = As<Wgo>(target);
    if (!piece) return {};
    float lift = 0;
    for (const Ref<Wgo>& pallet : piece->PalletsUpItsLine()) {
        const std::optional<Rect> picture = PictureOnScreen(*pallet);
        const Rect lifted(shown.x, shown.y + lift, shown.width, shown.height);
        if (picture && lifted.Overlaps(*picture)) lift = picture->YMax() + 1 - shown.YMin();
    }
    return {0, lift, 0};
}

// The top of the pictures a world object draws, on the screen; none for a target that draws none of its own.
std::optional<float> DrawnTopOnScreen(const Ref<IBubbleDrawable>& target) {
    const Ref<Wgo> thing = As<Wgo>(target);
    if (!thing) return std::nullopt;
    std::optional<float> top;
    for (const Ref<SpriteRenderer>& look : thing->GetComponentsInChildren<SpriteRenderer>()) {
        if (!look->IsActiveAndEnabled() || !look->sprite) continue;
        const Bounds bounds = look->GetBounds();
        const float high = std::max(CameraSystem::WorldToScreenPoint(bounds.Min()).y,
                                    CameraSystem::WorldToScreenPoint(bounds.Max()).y);
        top = top ? std::max(*top, high) : high;
    }
    return top;
}

// A bubble hangs a little over its thing, so its anchor is still on the screen when the thing has left the view at
// the bottom.
bool HasLeftTheViewAtTheBottom(const Ref<IBubbleDrawable>& target, const Bounds& screen) {
    const std::optional<float> top = DrawnTopOnScreen(target);
    return top && *top < screen.Min().y;
}

// A bubble hung on the keeper himself is over his head already.
bool IsTheKeeper(const Ref<IBubbleDrawable>& target) {
    const Ref<PlayerController> keeper = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const Ref<PlayerView> view = keeper ? keeper->View() : Ref<PlayerView>();
    return view && As<IBubbleDrawable>(view) == target;
}

}  // namespace

REFLECT(UIObjectBubble, UIWidgetContainer) { FIELD(rect); }

void UIObjectBubble::TryCompareDataAndRedrawExistingOrDisplay(const Ref<IBubbleDrawable>& newTarget, Records records) {
    if (needsRebuild || !IsSameShape(records, dataList)) {
        Display(newTarget, std::move(records));
    } else {
        RedrawExistingWidgetsOnly(std::move(records));
    }
}

void UIObjectBubble::RedrawExistingWidgetsOnly(Records records) {
    List<Ref<MireWidgetBase>> redrawn;
    for (int i = 0; i < displayedWidgets.Count() && i < records.Count(); ++i) {
        const Ref<MireWidgetBase> widget = displayedWidgets[i];
        if (!widget || IsPostponingHide(widget)) continue;
        widget->Draw(records[i]);
        redrawn.Add(widget);
    }
    const bool mayChangeSize = redrawn.Any(
        [](const Ref<MireWidgetBase>& widget) { return !Is<IUIObjectBubbleWidgetWithoutRebuildingLayout>(widget); });
    if (mayChangeSize) {
        UIExtensions::RefreshContentFitterAndDisable(GetTransform());
        UpdatePos();
    }
    for (const Ref<MireWidgetBase>& widget : redrawn) {
        if (Is<IBubbleLayoutAlwaysActive>(widget))
            UIExtensions::EnableLayoutGroupsAndRefreshContentFitter(widget->GetTransform());
    }
}

void UIObjectBubble::Display(const Ref<IBubbleDrawable>& newTarget, Records records) {
    target = newTarget;
    needsRebuild = false;
    if (HasDelayedHide()) {
        ConstructWidgetsWithoutTouchingDelayed(std::move(records));
    } else {
        ConstructWidgets(std::move(records));
    }
    LayOut();
    UpdatePos();
    GetSceneObject()->SetActive(true);
}

void UIObjectBubble::LayOut() {
    const bool keepsLayoutActive = displayedWidgets.Any([](const Weak<MireWidgetBase>& widget) {
        return widget && widget->GetSceneObject()->IsActiveSelf() &&
               Is<IBubbleLayoutAlwaysActive>(Ref<MireWidgetBase>(widget));
    });
    if (keepsLayoutActive) {
        UIExtensions::EnableLayoutGroupsAndRefreshContentFitter(GetTransform());
    } else {
        UIExtensions::RefreshContentFitterAndDisable(GetTransform());
    }
}

// A widget that is finishing its own hide keeps its place and its look; the others are drawn anew around it.
void UIObjectBubble::ConstructWidgetsWithoutTouchingDelayed(Records records) {
    for (const Weak<MireWidgetBase>& widget : usedWidgetsList) {
        if (widget && !IsPostponingHide(widget)) PutAwayWidget(widget);
    }
    displayedWidgets.RemoveAll([](const Weak<MireWidgetBase>& widget) { return !widget || !IsPostponingHide(widget); });
    List<Ref<MireWidgetBase>> taken;
    for (int index = 0; index < records.Count(); ++index) {
        const Ref<MireWidgetDataBase>& record = records[index];
        const Ref<MireWidgetBase> widget = TakeWidgetFor(record, taken);
        if (widget) {
            widget->GetTransform()->SetSiblingIndex(index);
            continue;
        }
        AddWidget(record, WidgetParent(), index);
        taken.Add(displayedWidgets.Last());
    }
    dataList = std::move(records);
}

// Reuses a postponing widget of the record's type as it is, or an idle one drawn with the record.
Ref<MireWidgetBase> UIObjectBubble::TakeWidgetFor(const Ref<MireWidgetDataBase>& record,
                                                  List<Ref<MireWidgetBase>>& taken) {
    for (const Weak<MireWidgetBase>& candidate : usedWidgetsList) {
        const Ref<MireWidgetBase> widget = candidate;
        if (!widget || taken.Contains(widget) || &widget->GetDataType() != &TypeOf(*record)) continue;
        if (IsPostponingHide(widget)) {
            taken.Add(widget);
            return widget;
        }
        if (widget->GetSceneObject()->IsActiveSelf()) continue;
        widget->Draw(record);
        widget->GetSceneObject()->SetActive(true);
        displayedWidgets.Add(widget);
        taken.Add(widget);
        return widget;
    }
    return {};
}

void UIObjectBubble::Hide() {
    for (const Weak<MireWidgetBase>& widget : usedWidgetsList) {
        if (widget) PutAwayWidget(widget);
    }
    displayedWidgets.Clear();
    if (!IsDestroyed()) GetSceneObject()->SetActive(false);
    target = {};
}

void UIObjectBubble::HideParticularWidget(const Ref<MireWidgetDataBase>& widgetData) {
    if (widgetData) HideParticularWidget(TypeOf(*widgetData));
}

// The record list no longer matches the widgets by place, so the next display rebuilds instead of redrawing.
void UIObjectBubble::HideParticularWidget(const TypeInfo& widgetDataType) {
    for (const Weak<MireWidgetBase>& widget : displayedWidgets.Snapshot()) {
        if (!widget || &widget->GetDataType() != &widgetDataType) continue;
        PutAwayWidget(widget);
        displayedWidgets.Remove(widget);
        needsRebuild = true;
        UIExtensions::RefreshContentFitterAndDisable(GetTransform());
    }
}

bool UIObjectBubble::TryDelayHide(Callback<> onReadyToHide) {
    for (const Weak<MireWidgetBase>& widget : displayedWidgets) {
        if (!widget || !IsPostponingHide(widget)) continue;
        As<IDelayedUIHide>(Ref<MireWidgetBase>(widget))->AddHideAfterDelayCallback(std::move(onReadyToHide));
        return true;
    }
    return false;
}

bool UIObjectBubble::TryDelayHideWidget(const TypeInfo& widgetDataType, Callback<> onReadyToHide) {
    for (const Weak<MireWidgetBase>& widget : displayedWidgets) {
        if (!widget || &widget->GetDataType() != &widgetDataType || !IsPostponingHide(widget)) continue;
        As<IDelayedUIHide>(Ref<MireWidgetBase>(widget))->AddHideAfterDelayCallback(std::move(onReadyToHide));
        return true;
    }
    return false;
}

bool UIObjectBubble::HasDelayedHide() const {
    return displayedWidgets.Any([](const Weak<MireWidgetBase>& widget) { return widget && IsPostponingHide(widget); });
}

void UIObjectBubble::ForceCancelDelayedHides() {
    for (const Weak<MireWidgetBase>& widget : displayedWidgets) {
        if (const Ref<IDelayedUIHide> delayed = As<IDelayedUIHide>(Ref<MireWidgetBase>(widget)))
            delayed->ForceCancelDelayedHide();
    }
}

void UIObjectBubble::UpdatePos() {
    const Ref<IBubbleDrawable> shown = target;
    if (!shown) return;
    const Vector3 anchor = CameraSystem::WorldToScreenPoint(shown->BubbleDrawablePosition());
    GetTransform()->SetPosition(anchor);
    const Ref<RectTransform> area = Area();
    const Bounds screen = MireUI::GetScreenBounds();
    // The stack grows up from its anchor, so over a tall object near the top of the view it would leave the screen
    // while the object is still in sight. While the anchor is on the screen, the whole bubble is, clear of the keeper
    // and clear of the HUD's corners and of the notices under the day wheel.
    if (HasLeftTheViewAtTheBottom(shown, screen)) {
        // It goes with its thing, wholly under the screen's foot.
        const Rect drawn = DrawnArea(area, screen);
        GetTransform()->SetPosition(anchor - Vector3(0, drawn.YMax() - screen.Min().y + 1, 0));
    } else if (IsOnScreen(anchor, screen)) {
        Vector3 placed = anchor;
        placed += LiftOverThePalletsUpTheLine(shown, DrawnArea(area, screen));
        GetTransform()->SetPosition(placed);
        if (!IsTheKeeper(shown)) placed += LiftOverTheKeeper(DrawnArea(area, screen));
        GetTransform()->SetPosition(placed);
        placed += ShiftOntoScreen(DrawnArea(area, screen), screen);
        GetTransform()->SetPosition(placed);
        for (const HUDPieceOnScreen& piece : HUDKeepClear::ShownCornersAndNotices()) {
            const HUDPieceOnScreen withRoom = {piece.area.Expanded(ROOM_BESIDE_THE_HUD), piece.atTheRight};
            placed += HUDKeepClear::ShiftOutOf(DrawnArea(area, screen), withRoom);
            GetTransform()->SetPosition(placed);
        }
    }
    isOutOfScreen = !HasDelayedHide() && UIElementRectExtension::IsRectOutOfScreen(area, screen);
}

Ref<RectTransform> UIObjectBubble::Area() const {
    return rect ? Ref<RectTransform>(rect) : RectTransform::Of(GetSceneObject());
}

Rect UIObjectBubble::ShownArea() const { return DrawnArea(Area(), MireUI::GetScreenBounds()); }

void UIObjectBubble::MoveClearOf(const Rect& kept) {
    const Rect shown = ShownArea();
    if (!shown.Overlaps(kept)) return;
    const Bounds screen = MireUI::GetScreenBounds();
    const float up = kept.YMax() + 1 - shown.YMin();
    const bool fitsAbove = shown.YMax() + up <= screen.Max().y;
    const float shift = fitsAbove ? up : kept.YMin() - 1 - shown.YMax();
    GetTransform()->SetPosition(GetTransform()->Position() + Vector3(0, shift, 0));
    isOutOfScreen = !HasDelayedHide() && UIElementRectExtension::IsRectOutOfScreen(Area(), screen);
}

void UIObjectBubble::CustomUpdate() {
    if (!isOutOfScreen) UIWidgetContainer::CustomUpdate();
}

}  // namespace hollowmere
