// Markers of world objects whose first waiting interaction is work: pinned to the screen's edge with a pointer when the
// object is off screen, or at the door that leads to it.
#include "engine/render/rig/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/TeleportPointGraph.h"
#include "game/player/PlayerController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UIMagnifyingGlassWidget.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// Lengths and distances up to this count as zero, which keeps the divisions below away from tiny
// divisors.
constexpr float MIN_AXIS = 0.0001f;

// Only the first event counts: work queued behind an event of another type gives false, and so
// does null data.
bool HasWorkEvent(const Ref<WgoData>& wgoData) {
    const Ref<InteractionEvent> first = wgoData ? WgoEvents::PeekFirstAddedEvent(*wgoData) : nullptr;
    return first && first->type == InteractionEvent::Type::Work;
}

// Prefers the live view in the scene and falls back to the position stored in the data, so an
// object without a view can still be pointed at. The data must not be null.
Vector3 PositionOf(const Ref<WgoData>& wgoData) {
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(wgoData->UniqueId());
    return view ? view->BubbleDrawablePosition() : wgoData->BubblePos();
}

// A side with no real length gives 0.5, the middle, which makes the pointer aim straight outwards.
float Fraction(float value, float min, float length) {
    return length <= MIN_AXIS ? 0.5f : Math::Clamp01((value - min) / length);
}

}  // namespace

// Finds the share t of the way at which the line first meets a side; `from` is expected inside the
// rectangle. For x 0 to 100, y 0 to 50, from (50, 25) to (250, 75), x allows 50/200 = 0.25 and y
// 25/50 = 0.5, so the smaller wins and the result is (100, 37.5). An axis with almost no movement
// sets no limit, and t stays at 1 when `to` lies inside.
Vector2 HUD::GetRectEdgeIntersection(Vector2 from, Vector2 to, const Rect& rect) {
    const Vector2 d = to - from;
    float t = 1;
    if (Math::Abs(d.x) > MIN_AXIS) t = std::min((rect.XMin() + (d.x < 0 ? 0 : rect.width) - from.x) / d.x, 1.0f);
    if (Math::Abs(d.y) > MIN_AXIS) t = std::min(t, (rect.YMin() + (d.y < 0 ? 0 : rect.height) - from.y) / d.y);
    return from + d * Math::Clamp01(t);
}

Vector2 HUD::GetPointerDirectionFromEdgePosition(Vector2 p, const Rect& rect) {
    const float bottom = Math::Abs(p.y - rect.YMin());
    const float top = Math::Abs(p.y - rect.YMax());
    const float left = Math::Abs(p.x - rect.XMin());
    const float right = Math::Abs(p.x - rect.XMax());
    float angle = 0;
    // A tie goes to the top or bottom edge, so a point exactly on a corner is treated as lying on
    // one of those.
    if (std::min(bottom, top) <= std::min(left, right)) {
        const float lean = 60 * Fraction(p.x, rect.XMin(), rect.width);
        // Angles run clockwise from straight up. On the top edge the left end gives -30, the
        // middle 0 and the right end 30; on the bottom edge the same points give 210, 180 and 150.
        angle = top <= bottom ? lean - 30 : 180 + (30 - lean);
    } else {
        const float lean = 60 * Fraction(p.y, rect.YMin(), rect.height);
        angle = left <= right ? 270 + (lean - 30) : 90 + (30 - lean);
    }
    // Sine goes to x and cosine to y because 0 degrees is up: 90 gives (1, 0), to the right.
    const float radians = angle * Math::DEG_TO_RAD;
    return {Math::Sin(radians), Math::Cos(radians)};
}

void HUD::SubscribeMagnifyingGlassTracking() {
    // Without a pool there is nothing to take markers from, so the flag stays clear and a later
    // call can still subscribe.
    if (subscribedMagnifyingGlassTracking || !magnifyingGlassWidgetPool) return;
    subscribedMagnifyingGlassTracking = true;
    WgoData::OnAnyInteractionEventChanged.Add(this, &HUD::HandleInteractionEventChangedAndUpdate);
    PlayerController::OnPlayerTeleported.Add(this, &HUD::OnPlayerTeleported);
    CameraBrain::OnCameraUpdated.Add(this, &HUD::UpdateMagnifyingGlassesOnCamera);
    // Work that was already waiting raises no new event, so it has to be looked up once here;
    // otherwise it would get no marker until its events changed.
    ScanExistingWorkEvents();
    UpdateMagnifyingGlasses();
}

void HUD::UnsubscribeMagnifyingGlassTracking() {
    if (!subscribedMagnifyingGlassTracking) return;
    subscribedMagnifyingGlassTracking = false;
    WgoData::OnAnyInteractionEventChanged.Remove(this, &HUD::HandleInteractionEventChangedAndUpdate);
    PlayerController::OnPlayerTeleported.Remove(this, &HUD::OnPlayerTeleported);
    CameraBrain::OnCameraUpdated.Remove(this, &HUD::UpdateMagnifyingGlassesOnCamera);
    // Returns the shown markers to the pool; with the handlers gone nothing would move them any
    // more.
    UntrackAllWorkEvents();
}

void HUD::ScanExistingWorkEvents() {
    const Ref<WorldData> world = MainGame::Instance() ? MainGame::GetWorldData() : nullptr;
    // Before the world or its cache exists the scan finds nothing, and tracking then relies on the
    // change event alone.
    if (!world || !world->HasCache()) return;
    for (const auto& [id, wgoData] : world->Cache()->wgoDataByUidCache) HandleInteractionEventChanged(wgoData);
}

void HUD::HandleInteractionEventChanged(const Ref<WgoData>& wgoData) {
    if (!wgoData) return;
    // The event does not say what changed, so the present state decides. Repeated calls for the
    // same object end in the same result.
    if (HasWorkEvent(wgoData)) {
        TrackWorkEvent(wgoData);
    } else {
        UntrackWorkEvent(wgoData->UniqueId());
    }
}

void HUD::HandleInteractionEventChangedAndUpdate(Ref<WgoData> wgoData) {
    HandleInteractionEventChanged(wgoData);
    UpdateMagnifyingGlasses();
}

void HUD::TrackWorkEvent(const Ref<WgoData>& wgoData) {
    const SGuid id = wgoData->UniqueId();
    // An object already tracked keeps its record, which its marker may be drawn from.
    if (!trackedWorkEventTargets.Contains(id)) {
        drawingMagnifyingGlassData.Set(id, New<UIMagnifyingGlassWidgetData>(id, Vector2{}, Vector2{}));
    }
    // Set even for a known id, so that the newest data object is the one looked at later.
    trackedWorkEventTargets.Set(id, wgoData);
    RefreshDoorOverride(id, wgoData);
}

void HUD::UntrackWorkEvent(const SGuid& id) {
    if (id.IsEmpty() || !trackedWorkEventTargets.Contains(id)) return;
    // Has to come before the id is forgotten, or its marker would stay on screen with nothing left
    // to update or release it.
    ReleaseMagnifyingGlass(id);
    drawingMagnifyingGlassData.Remove(id);
    magnifyingGlassDoorOverride.Remove(id);
    trackedWorkEventTargets.Remove(id);
}

void HUD::UntrackAllWorkEvents() {
    // Works on a copy of the keys, since each untracking removes one from the map.
    magnifyingGlassUntrackBuffer = trackedWorkEventTargets.Keys();
    for (const SGuid& id : magnifyingGlassUntrackBuffer) UntrackWorkEvent(id);
    magnifyingGlassUntrackBuffer.Clear();
}

void HUD::RefreshDoorOverride(const SGuid& id, const Ref<WgoData>& wgoData) {
    const Ref<TeleportPointGraph> graph = TeleportPointGraph::Instance();
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const Vector3 objectPosition = PositionOf(wgoData);
    // With no player, the object's own position stands in, so the door is sought from the object
    // to itself.
    const Vector3 playerPosition = player ? player->MovablePosition() : objectPosition;
    Ref<WgoData> door;
    if (graph && graph->TryResolveDoor(playerPosition, objectPosition, door) && door) {
        magnifyingGlassDoorOverride.Set(id, door);
    } else {
        // Clears an earlier door, for instance once the player has gone through it and the object
        // needs none.
        magnifyingGlassDoorOverride.Remove(id);
    }
}

Vector3 HUD::TrackedPosition(const SGuid& id, const Ref<WgoData>& wgoData) const {
    if (magnifyingGlassDoorOverride.Contains(id)) return PositionOf(magnifyingGlassDoorOverride[id]);
    return PositionOf(wgoData);
}

void HUD::OnPlayerTeleported() {
    // Doors depend on where the player stands. They are resolved here first, so they are renewed
    // even when the update below returns early.
    for (const auto& [id, wgoData] : trackedWorkEventTargets) RefreshDoorOverride(id, wgoData);
    UpdateMagnifyingGlasses();
}

void HUD::UpdateMagnifyingGlasses() {
    // Leaving early with nothing tracked strands no marker, because untracking has already
    // released it.
    if (!magnifyingGlassWidgetPool || trackedWorkEventTargets.IsEmpty() || !CameraSystem::Instance()) return;
    const Bounds screen = MireUI::GetScreenBounds();
    const float margin = clampWidgetOffsetFromScreenBorder * Canvas::ScaleFactorAt(*this);
    // The screen shrunk by the margin on all four sides: 1920 by 1080 with a margin of 20 gives an
    // area starting at (20, 20), 1880 wide and 1040 high.
    const Rect area{{screen.center.x - screen.extents.x + margin, screen.center.y - screen.extents.y + margin},
                    {2 * screen.extents.x - 2 * margin, 2 * screen.extents.y - 2 * margin}};
    magnifyingGlassUntrackBuffer.Clear();
    const Ref<WorldData> world = MainGame::Instance() ? MainGame::GetWorldData() : nullptr;
    for (const auto& [id, wgoData] : trackedWorkEventTargets) {
        // An object may vanish from the world or lose its work without its event reaching the HUD,
        // so both are checked again on each update.
        const bool isGone = !drawingMagnifyingGlassData.Contains(id) || !world || !world->GetWgoData(id);
        if (isGone || !HasWorkEvent(wgoData)) {
            magnifyingGlassUntrackBuffer.Add(id);
            continue;
        }
        UpdateMagnifyingGlass(id, wgoData, area);
    }
    for (const SGuid& id : magnifyingGlassUntrackBuffer) UntrackWorkEvent(id);
}

// A marker shows for a door, or for an object off screen whose own bubble, if it has one, is off screen too.
void HUD::UpdateMagnifyingGlass(const SGuid& id, const Ref<WgoData>& wgoData, const Rect& area) {
    RefreshDoorOverride(id, wgoData);
    const Vector3 projected = CameraSystem::WorldToScreenPoint(TrackedPosition(id, wgoData));
    const Vector2 point{projected.x, projected.y};
    // Measured against the shrunken area, so an object inside the margin already counts as off
    // screen.
    const bool isOnScreen =
        area.XMin() <= point.x && point.x < area.XMax() && area.YMin() <= point.y && point.y < area.YMax();
    Ref<UIObjectBubble> bubble;
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    const bool hasBubble = bubbles && bubbles->TryGetDisplayedBubble(id, bubble);
    // The bubble is looked up by the object's own id, not the door's. Off screen, a bubble that is
    // still in view is enough to make the marker needless.
    const bool isShown = magnifyingGlassDoorOverride.Contains(id) || (!hasBubble && !isOnScreen) ||
                         (hasBubble && !isOnScreen && bubble->IsOutOfScreen());
    if (!isShown) {
        ReleaseMagnifyingGlass(id);
        return;
    }
    const Ref<UIMagnifyingGlassWidgetData> record = drawingMagnifyingGlassData[id];
    record->SetIsOutOfScreen(!isOnScreen);
    // Reached only with a door, as the other two cases require the point to be off screen. The
    // marker then sits at the door and has no direction.
    if (isOnScreen) {
        record->SetScreenPosition(BesideTheBubbles(id, point, area));
        record->SetDirectionToTarget({});
    } else {
        // Aims from the centre of the area, so the marker lies on the straight line towards the
        // target.
        const Vector2 edge = GetRectEdgeIntersection(area.Center(), point, area);
        record->SetScreenPosition(edge);
        record->SetDirectionToTarget(GetPointerDirectionFromEdgePosition(edge, area));
    }
    ShowMagnifyingGlass(id, record);
}

// A marker over a door would lie on the door's key prompt once the keeper stands at it, and hide its words: it moves
// sideways out of the labels there, to the right where the screen leaves room, else to the left.
Vector2 HUD::BesideTheBubbles(const SGuid& id, Vector2 point, const Rect& area) const {
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    const Ref<UIMagnifyingGlassWidget> marker =
        drawingMagnifyingGlasses.Contains(id) ? drawingMagnifyingGlasses[id] : nullptr;
    // On its first showing the marker is not out of the pool yet and its size is unknown, so it
    // starts at the plain point; a later update can move it aside.
    if (!bubbles || !marker) return point;
    const Rect drawn = marker->GetRectTransform()->WorldRect();
    const Vector3 placed = marker->GetTransform()->Position();
    // Offset from the marker's position to the lower corner of its drawn rectangle, which lets the
    // rectangle be worked out for a place it has not moved to yet.
    const Vector2 fromPoint{drawn.x - placed.x, drawn.y - placed.y};
    for (const Rect& label : bubbles->ShownAreas()) {
        // Built anew for each label, so a shift made for one label is taken into account at the
        // next.
        const Rect there{point.x + fromPoint.x, point.y + fromPoint.y, drawn.width, drawn.height};
        if (!there.Overlaps(label)) continue;
        // Leaves a gap of 1. With a marker 40 wide, an offset of -20 and a label from 90 to 150,
        // right is 171, drawn from 151 to 191, and left is 69, drawn from 49 to 89.
        const float right = label.XMax() + 1 - fromPoint.x;
        const float left = label.XMin() - 1 - drawn.width - fromPoint.x;
        point.x = right + fromPoint.x + drawn.width <= area.XMax() ? right : left;
    }
    return point;
}

void HUD::ShowMagnifyingGlass(const SGuid& id, const Ref<UIMagnifyingGlassWidgetData>& record) {
    // The second test covers an entry whose widget has been destroyed.
    if (!drawingMagnifyingGlasses.Contains(id) || !drawingMagnifyingGlasses[id]) {
        const Ref<UIMagnifyingGlassWidget> marker =
            magnifyingGlassWidgetPool->GetOrCreateObject<UIMagnifyingGlassWidget>();
        marker->GetTransform()->SetParent(GetTransform(), Keep::Local);
        // Placed after the HUD's other children, once when it is taken from the pool and not on
        // each draw.
        marker->GetTransform()->SetAsLastSibling();
        drawingMagnifyingGlasses.Set(id, marker);
    }
    drawingMagnifyingGlasses[id]->Draw(record);
}

void HUD::ReleaseMagnifyingGlass(const SGuid& id) {
    if (!drawingMagnifyingGlasses.Contains(id)) return;
    if (const Ref<UIMagnifyingGlassWidget> marker = drawingMagnifyingGlasses[id]) {
        magnifyingGlassWidgetPool->ReleaseObject(marker);
    }
    // Dropped even if the widget is already gone, so that the next showing takes a marker from the
    // pool.
    drawingMagnifyingGlasses.Remove(id);
}

}  // namespace hollowmere
