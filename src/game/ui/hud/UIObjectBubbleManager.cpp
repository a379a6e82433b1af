/*
 * Shows bubbles for world targets, taking them from a pool and giving them back when hidden. A
 * request waits under its target's id until the frame ends; then Display either hands the new
 * widgets to the bubble already shown for that id or sets up a pooled one. A shown bubble is held
 * in a list, in a map by id and in a map by depth key, and these three have to change together.
 * Each camera update places the bubbles, moves others clear of a favoured one and then settles the
 * drawing order.
 */
#include "game/ui/hud/UIObjectBubbleManager.h"

#include <optional>

#include "engine/reflect/Reflect.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"

namespace hollowmere {

REFLECT(UIObjectBubbleManager, Behaviour, IMireGUIElement) {
    FIELD(bubbleTemplate);
    FIELD(poolParent);
}

void UIObjectBubbleManager::Init() {
    // A second instance stops here, without a pool or subscriptions, and Instance() keeps
    // returning the first.
    if (instance) {
        Log::Error("Found duplication of UIObjectBubbleManager");
        return;
    }
    instance = this;
    pool =
        New<Pool>(Ref<Component>(bubbleTemplate), Ref<Transform>(poolParent), 0, Pool::PoolType::ImmediateActivation);
    canvas = GetComponent<Canvas>();
    if (canvas) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(GUIElements::OBJECT_BUBBLE_DEFAULT_SORTING_ORDER_VALUE);
    }
    CameraBrain::OnCameraUpdated.Add(this, &UIObjectBubbleManager::OnCameraUpdated);
    MainGame::OnGoToMainMenu.Add(this, &UIObjectBubbleManager::ForgetTheGame);
}

void UIObjectBubbleManager::OnDestroy() {
    CameraBrain::OnCameraUpdated.Remove(this, &UIObjectBubbleManager::OnCameraUpdated);
    MainGame::OnGoToMainMenu.Remove(this, &UIObjectBubbleManager::ForgetTheGame);
}

void UIObjectBubbleManager::OnCameraUpdated(Ref<CameraBrain>) { UpdatePos(); }

// An idle bubble keeps a widget of every kind it ever showed, each with the record it showed last: left over from a
// game, they would hold on to that game's things and grow with every game the player starts.
void UIObjectBubbleManager::ForgetTheGame() {
    // Clear comes first because it puts the shown bubbles back among the idle ones, which the trim
    // to 0 then drops.
    Clear();
    pool->TrimIdleToSize(0);
}

// Null gives false, so callers test for null themselves. A target that is not an Object never
// counts as destroyed.
bool UIObjectBubbleManager::IsTargetDestroyed(const Ref<IBubbleDrawable>& target) {
    if (!target) return false;
    const Ref<Object> object = As<Object>(target);
    return object && object->IsDestroyed();
}

void UIObjectBubbleManager::RequestDisplay(const Ref<IBubbleDrawable>& target) {
    if (!target || IsTargetDestroyed(target)) return;
    pendingDisplayTargets.Set(target->BubbleDrawableUniqueId(), target);
}

// Requests made while the flush runs wait for the next frame.
void UIObjectBubbleManager::OnAfterFrame() {
    if (pendingDisplayTargets.IsEmpty()) return;
    pendingDisplayTargetsBuffer.Clear();
    // The loop below walks a copy because Display may call Hide, which removes entries from
    // pendingDisplayTargets.
    for (const auto& [id, target] : pendingDisplayTargets) pendingDisplayTargetsBuffer.Add(target);
    pendingDisplayTargets.Clear();
    for (const Weak<IBubbleDrawable>& target : pendingDisplayTargetsBuffer) {
        // A target may have gone between its request and this flush, so it is checked again.
        if (target && !IsTargetDestroyed(target)) Display(target);
    }
    pendingDisplayTargetsBuffer.Clear();
    // Places the new bubbles now instead of leaving them where they are until the next camera
    // update.
    UpdatePos();
}

void UIObjectBubbleManager::Display(const Ref<IBubbleDrawable>& target) {
    if (!target || IsTargetDestroyed(target)) return;
    const SGuid id = target->BubbleDrawableUniqueId();
    if (id.IsEmpty()) return;
    List<Ref<MireWidgetDataBase>> widgets = target->BubbleDrawableWidgets();
    // Having no widgets is how a target asks for its bubble to go.
    if (widgets.IsEmpty()) {
        Hide(target);
        return;
    }
    if (displayedBubblesCache.Contains(id)) {
        displayedBubblesCache[id]->TryCompareDataAndRedrawExistingOrDisplay(target, std::move(widgets));
        return;
    }
    const Ref<UIObjectBubble> bubble = pool->GetOrCreateObject<UIObjectBubble>();
    // All bubbles need the same parent, since SortByDepth orders them as siblings.
    bubble->GetTransform()->SetParent(GetTransform(), Keep::Local);
    displayedObjectBubbles.Add(bubble);
    displayedBubblesCache.Set(id, bubble);
    bubble->Display(target, std::move(widgets));
    // The key has to be set before the bubble enters the depth map and stay the same while it is
    // there, because RemoveFromDepthList looks the bubble up by it.
    bubble->SetDepthKey(GetDepthKeyFromTarget(target));
    AddToDepthList(bubble);
}

void UIObjectBubbleManager::AddToDepthList(const Ref<UIObjectBubble>& bubble) {
    if (!displayedBubblesCacheByDepth.Contains(bubble->DepthKey()))
        displayedBubblesCacheByDepth.Set(bubble->DepthKey(), {});
    List<Ref<UIObjectBubble>>& sameDepth = displayedBubblesCacheByDepth[bubble->DepthKey()];
    sameDepth.Add(bubble);
    // Sorting by target id makes the order within one depth independent of which bubble was shown
    // first.
    sameDepth.Sort(
        [](const Ref<UIObjectBubble>& a, const Ref<UIObjectBubble>& b) { return CompareBubblesByTargetId(a, b) < 0; });
}

void UIObjectBubbleManager::Hide(const Ref<IBubbleDrawable>& target) {
    if (!target) return;
    const SGuid id = target->BubbleDrawableUniqueId();
    if (id.IsEmpty()) return;
    // Dropped even when no bubble is shown; otherwise a request made earlier in the frame would
    // bring the bubble up after this call.
    pendingDisplayTargets.Remove(id);
    if (!displayedBubblesCache.Contains(id)) return;
    const Ref<UIObjectBubble> bubble = displayedBubblesCache[id];
    // Held weakly, so that a waiting hide does not keep the target alive.
    const Weak<IBubbleDrawable> later = target;
    const auto hideLater = [this, later] {
        if (later) Hide(later);
    };
    // When the bubble takes the hide on for later, it stays in all three collections, and the
    // callback runs Hide again from the start.
    if (bubble->TryDelayHide({this, hideLater})) return;
    displayedObjectBubbles.Remove(bubble);
    displayedBubblesCache.Remove(id);
    Release(bubble);
}

void UIObjectBubbleManager::Release(const Ref<UIObjectBubble>& bubble) {
    bubble->Hide();
    RemoveFromDepthList(bubble);
    if (!bubble->IsDestroyed()) pool->ReleaseObject(bubble);
}

void UIObjectBubbleManager::RemoveFromDepthList(const Ref<UIObjectBubble>& bubble) {
    if (!displayedBubblesCacheByDepth.Contains(bubble->DepthKey())) return;
    List<Ref<UIObjectBubble>>& sameDepth = displayedBubblesCacheByDepth[bubble->DepthKey()];
    sameDepth.Remove(bubble);
    // An emptied key is removed, so SortByDepth meets only keys that have bubbles.
    if (sameDepth.IsEmpty()) displayedBubblesCacheByDepth.Remove(bubble->DepthKey());
}

void UIObjectBubbleManager::HideWidget(const Ref<IBubbleDrawable>& target, const Ref<MireWidgetDataBase>& widgetData) {
    // Only the type of the record matters: any record of the same type hides that widget, whatever
    // it contains.
    if (widgetData) HideWidget(target, TypeOf(*widgetData));
}

void UIObjectBubbleManager::HideWidget(const Ref<IBubbleDrawable>& target, const TypeInfo& widgetDataType) {
    Ref<UIObjectBubble> bubble;
    if (!target || !TryGetDisplayedBubble(target->BubbleDrawableUniqueId(), bubble)) return;
    const Weak<IBubbleDrawable> later = target;
    // The callback keeps just the address, so the TypeInfo passed in has to outlive the delay.
    const TypeInfo* type = &widgetDataType;
    const auto hideLater = [this, later, type] {
        if (later) HideWidget(later, *type);
    };
    if (bubble->TryDelayHideWidget(widgetDataType, {this, hideLater})) return;
    bubble->HideParticularWidget(widgetDataType);
    // A bubble goes with its last widget, though Hide may still delay that.
    if (bubble->DisplayedWidgetsCount() == 0) Hide(target);
}

// On false the out parameter is left untouched; UpdatePos relies on this to find its reference
// still null.
bool UIObjectBubbleManager::TryGetDisplayedBubble(const SGuid& uniqueId, Ref<UIObjectBubble>& bubble) const {
    if (uniqueId.IsEmpty() || !displayedBubblesCache.Contains(uniqueId)) return false;
    bubble = displayedBubblesCache[uniqueId];
    return true;
}

void UIObjectBubbleManager::RedrawShownBubbles() {
    for (const Ref<UIObjectBubble>& bubble : displayedObjectBubbles) bubble->RedrawInPlace();
}

void UIObjectBubbleManager::Clear() {
    for (const Ref<UIObjectBubble>& bubble : displayedObjectBubbles) {
        // Clear bypasses Hide, which could put the removal off and would also change the list
        // being walked. Waiting hides are cancelled so that none is left to act on a bubble back
        // in the pool.
        bubble->ForceCancelDelayedHides();
        bubble->Hide();
        if (!bubble->IsDestroyed()) pool->ReleaseObject(bubble);
    }
    displayedObjectBubbles.Clear();
    displayedBubblesCache.Clear();
    displayedBubblesCacheByDepth.Clear();
    pendingDisplayTargets.Clear();
    pendingDisplayTargetsBuffer.Clear();
}

void UIObjectBubbleManager::UpdatePos() {
    // Places come first, since the areas compared below depend on them. The interaction target's
    // bubble is favoured; only when it is not displayed does the keeper's own take that role.
    for (const Ref<UIObjectBubble>& bubble : displayedObjectBubbles) bubble->UpdatePos();
    Ref<UIObjectBubble> onTop;
    if (!putOnTopTargetId.IsEmpty() && TryGetDisplayedBubble(putOnTopTargetId, onTop)) {
        MoveOthersClearOf(onTop);
    } else if (const Ref<UIObjectBubble> keepers = KeepersOwnBubble()) {
        MoveOthersClearOf(keepers);
    }
    SortByDepth();
    // Has to follow SortByDepth, which would otherwise put other bubbles over this one.
    if (onTop) onTop->GetTransform()->SetAsLastSibling();
}

List<Rect> UIObjectBubbleManager::ShownAreas() const {
    List<Rect> areas;
    for (const Ref<UIObjectBubble>& bubble : displayedObjectBubbles) {
        if (!bubble->IsOutOfScreen() && bubble->GetSceneObject()->IsActiveSelf()) areas.Add(bubble->ShownArea());
    }
    return areas;
}

// The keeper's own hint, such as where he would put down what he carries, while he is at nothing else.
Ref<UIObjectBubble> UIObjectBubbleManager::KeepersOwnBubble() const {
    const Ref<PlayerController> keeper = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const Ref<PlayerView> view = keeper ? keeper->View() : Ref<PlayerView>();
    Ref<UIObjectBubble> bubble;
    if (!view || !TryGetDisplayedBubble(view->BubbleDrawableUniqueId(), bubble)) return nullptr;
    return bubble;
}

// The key hint of what the keeper is at stays over his head; a sign of a station beside it that hangs there too would
// lie under the hint, its count and its picture half hidden, so it goes up over the hint instead.
void UIObjectBubbleManager::MoveOthersClearOf(const Ref<UIObjectBubble>& kept) {
    // A kept bubble that is not drawn covers nothing, so the others stay in place.
    if (kept->IsOutOfScreen() || !kept->GetSceneObject()->IsActiveSelf()) return;
    const Rect keptArea = kept->ShownArea();
    for (const Ref<UIObjectBubble>& bubble : displayedObjectBubbles) {
        // Each bubble is moved clear of the kept area only, not of the other bubbles.
        if (bubble != kept && !bubble->IsOutOfScreen()) bubble->MoveClearOf(keptArea);
    }
}

// The last child is drawn on top: nearer targets (smaller keys) come last, and within one key the larger id.
void UIObjectBubbleManager::SortByDepth() {
    sortedDepthKeysBuffer.Clear();
    for (const auto& [key, bubbles] : displayedBubblesCacheByDepth) sortedDepthKeysBuffer.Add(key);
    // The map's keys are sorted downwards so that the nearest is handled last: keys 12, 55 and 30
    // are walked as 55, 30, 12, and the bubbles of 12 end up on top.
    sortedDepthKeysBuffer.Sort([](int64_t a, int64_t b) { return a > b; });
    for (const int64_t key : sortedDepthKeysBuffer) {
        for (const Ref<UIObjectBubble>& bubble : displayedBubblesCacheByDepth[key]) {
            if (!bubble->IsOutOfScreen() && bubble->GetSceneObject()->IsActiveSelf()) {
                bubble->GetTransform()->SetAsLastSibling();
            }
        }
    }
}

void UIObjectBubbleManager::OnFrame() {
    for (const Ref<UIObjectBubble>& bubble : displayedObjectBubbles) bubble->CustomUpdate();
}

// A z of 1.23 gives 12, 0.25 gives 2 and 0.75 gives 8. Targets that round to the same tenth share
// a key, and their ids decide the order.
int64_t UIObjectBubbleManager::GetDepthKey(float worldZ) {
    const float tenths = worldZ * 10.0f;
    return Math::ToInt64(Math::Round(tenths));
}

int64_t UIObjectBubbleManager::GetDepthKeyFromTarget(const Ref<IBubbleDrawable>& target) {
    return GetDepthKey(target->BubbleDrawablePosition().z);
}

int UIObjectBubbleManager::CompareBubblesByTargetId(const Ref<UIObjectBubble>& a, const Ref<UIObjectBubble>& b) {
    const Ref<IBubbleDrawable> first = a->Target();
    const Ref<IBubbleDrawable> second = b->Target();
    // A bubble whose target is gone is compared by an empty id, so the sort still works; two such
    // bubbles count as equal.
    const SGuid firstId = first ? first->BubbleDrawableUniqueId() : SGuid();
    const SGuid secondId = second ? second->BubbleDrawableUniqueId() : SGuid();
    if (firstId == secondId) return 0;
    return firstId < secondId ? -1 : 1;
}

}  // namespace hollowmere
