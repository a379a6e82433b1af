#include "game/ui/hud/UITutorialArrow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/TeleportPointGraph.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(UITutorialArrow, Behaviour, IMireGUIElement) {
    FIELD(canvas);
    FIELD(insideObj);
    FIELD(timeK);
    FIELD(timeK2);
    FIELD(timeK3);
    FIELD(widthScreenDivider);
    FIELD(heightScreenDivider);
}

void UITutorialArrow::Init() {
    GetSceneObject()->SetActive(false);
    MainGame::OnGoToMainMenu.Add(this, &UITutorialArrow::UnAttach);
    if (canvas) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(GUIElements::TUTORIAL_DEFAULT_ARROW_SORTING);
    }
}

void UITutorialArrow::OnDestroy() {
    MainGame::OnGoToMainMenu.Remove(this, &UITutorialArrow::UnAttach);
    MireSingleton::OnDestroy();
}

void UITutorialArrow::Attach(const Ref<WgoData>& target) {
    if (!target) return;
    wgoData = target;
    GetSceneObject()->SetActive(true);
    if (const Ref<PlayerData> player = MainGame::GetPlayerData()) player->tutorialArrowWgoId = target->UniqueId();
}

void UITutorialArrow::Attach(std::string_view wgoCustomTag) {
    const Ref<WorldData> world = MainGame::Instance() ? MainGame::GetWorldData() : nullptr;
    if (world) Attach(world->GetWgoDataByCustomTag(wgoCustomTag));
}

void UITutorialArrow::UnAttach() {
    if (const Ref<PlayerData> player = MainGame::Instance() ? MainGame::GetPlayerData() : nullptr) {
        player->tutorialArrowWgoId = {};
    }
    wgoData = {};
    wayThrough = {};
    wayThroughTarget = {};
    GetSceneObject()->SetActive(false);
}

namespace {

// Where the player looks: the keeper, whom the camera follows until it meets the edge of a room.
Vector2 KeeperOnScreen(Vector2 screenCenter) {
    const Ref<PlayerController> keeper = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    if (!keeper) return screenCenter;
    return CameraSystem::WorldToScreenPoint(keeper->GetTransform()->Position()).XY();
}

// The keeper as he is drawn, from his feet up over what he carries on his shoulders, in screen pixels. Standing
// behind a table that the arrow points at, he stands where the arrow would hang over it.
std::optional<Rect> KeeperDrawnArea() {
    constexpr float HALF_WIDTH = 0.35f;  // his arms held up round a load reach out this far from his middle
    const Ref<PlayerController> keeper = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const Ref<PlayerView> view = keeper ? keeper->View() : Ref<PlayerView>();
    if (!view) return std::nullopt;
    const Vector3 aside = Vector3::RIGHT * HALF_WIDTH;
    const Vector2 feet = CameraSystem::WorldToScreenPoint(view->GetTransform()->Position() - aside).XY();
    const Vector2 top = CameraSystem::WorldToScreenPoint(view->BubbleDrawablePosition() + aside).XY();
    return Rect::FromMinMax({std::min(feet.x, top.x), std::min(feet.y, top.y)},
                            {std::max(feet.x, top.x), std::max(feet.y, top.y)});
}

// How far a point inside the rectangle goes along the unit direction before it is out.
float DistanceOut(const Rect& area, Vector2 point, Vector2 direction) {
    float distance = std::numeric_limits<float>::infinity();
    if (direction.x > 0) distance = std::min(distance, (area.XMax() - point.x) / direction.x);
    if (direction.x < 0) distance = std::min(distance, (area.XMin() - point.x) / direction.x);
    if (direction.y > 0) distance = std::min(distance, (area.YMax() - point.y) / direction.y);
    if (direction.y < 0) distance = std::min(distance, (area.YMin() - point.y) / direction.y);
    return std::isfinite(distance) ? distance : 0;
}

}  // namespace

// Half the room the arrow takes, in canvas units: turned, it reaches further than its own size, and the picture bobs
// out of it by up to the bob's reach.
Vector2 UITutorialArrow::HalfReach(float scale) const {
    const Ref<RectTransform> own = RectTransform::Of(GetSceneObject());
    const float bobbing = timeK3 + std::abs(timeK2);
    return (own ? own->WorldRect().Size() / scale / 2 : Vector2{8, 8}) + Vector2{bobbing, bobbing};
}

// The arrow would lie over the hint of what the keeper stands at, over another thing's label and cover its words, or
// over the keeper himself. It moves on the given way until it is clear of them.
Vector2 UITutorialArrow::KeptOffTheBubbles(Vector2 at, Vector2 way, Vector2 screenCenter, float scale) const {
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    const float length = way.Magnitude();
    if (!bubbles || length <= 0) return at;
    const Vector2 direction = way / length;
    const Vector2 halfSize = HalfReach(scale);
    List<Rect> areas = bubbles->ShownAreas();
    if (const std::optional<Rect> keeper = KeeperDrawnArea()) areas.Add(*keeper);
    // Moving out of one area may put it on another beside it, such as off the keeper onto his hint and off that onto
    // a sign over it: as many rounds as there are areas clear a whole stack of them.
    for (int round = 0; round < areas.Count(); ++round) {
        for (const Rect& area : areas) {
            const Vector2 min = (Vector2{area.XMin(), area.YMin()} - screenCenter) / scale - halfSize;
            const Vector2 max = (Vector2{area.XMax(), area.YMax()} - screenCenter) / scale + halfSize;
            const Rect around = Rect::FromMinMax(min, max);
            if (!around.Contains(at)) continue;
            at = at + direction * (DistanceOut(around, at, direction) + 1);
        }
    }
    return at;
}

// Moved on off the labels, an arrow whose target stands just beyond the region's edge would pass it and point away
// from it: it stands at the target instead.
bool UITutorialArrow::LiesPastTheTarget(Vector2 fromKeeper, Vector2 targetFromKeeper, float scale) const {
    const float targetDistance = targetFromKeeper.Magnitude();
    if (targetDistance <= 0) return false;
    const float along = Vector2::Dot(fromKeeper, targetFromKeeper / targetDistance);
    return along + HalfReach(scale).y > targetDistance;
}

// Within sight, the target's own labels stand over it, the key prompt among them once the keeper is at it. The arrow
// stands above them, pointing down at the target; where the top of the screen leaves it no room there, it stands
// under them, pointing up at it.
void UITutorialArrow::PointAtFromAboveOrBelow(Vector2 target, Vector2 screenCenter, float scale) {
    const Ref<Transform> arrow = GetTransform();
    const Vector2 above = KeptOffTheBubbles(target, {0, 1}, screenCenter, scale);
    const float screenTop = Screen::Height() / 2.0f / scale;
    if (above.y == target.y || above.y + HalfReach(scale).y <= screenTop) {
        arrow->SetLocalPosition({above.x, above.y, 0});
        arrow->SetLocalEulerAngles({});
        return;
    }
    const Vector2 below = KeptOffTheBubbles(target, {0, -1}, screenCenter, scale);
    arrow->SetLocalPosition({below.x, below.y, 0});
    arrow->SetLocalEulerAngles({0, 0, 180});
}

// Seen from inside a room, a target in the yard or in another room lies somewhere behind the walls: the arrow shows
// the door that leads towards it instead, as the work markers do, and the target itself once he stands where it is.
Vector3 UITutorialArrow::AimedPoint() {
    const Ref<TeleportPointGraph> graph = TeleportPointGraph::Instance();
    const Ref<PlayerController> keeper = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    if (!graph || !keeper) return wgoData->BubblePos();
    const Vector3 keeperAt = keeper->MovablePosition();
    const int keeperArea = graph->FindAreaIndex(keeperAt);
    if (keeperArea != wayThroughFromArea || wayThroughTarget != wgoData) {
        wayThroughFromArea = keeperArea;
        wayThroughTarget = wgoData;
        if (!graph->TryResolveDoor(keeperAt, wgoData->Position(), wayThrough)) wayThrough = nullptr;
    }
    return wayThrough ? wayThrough->BubblePos() : wgoData->BubblePos();
}

// Positions relative to the canvas are measured from the screen's centre; the graphic points down unturned. The
// central region is measured around the keeper, so that an arrow held at its edge stands off him where the camera
// has stopped at a wall and he is far from the middle of the screen.
void UITutorialArrow::OnAfterFrame() {
    if (!wgoData) return;
    const Vector3 screenPoint = CameraSystem::WorldToScreenPoint(AimedPoint());
    const Vector2 screenCenter{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    const Vector2 keeper = KeeperOnScreen(screenCenter);
    const float scale = Canvas::ScaleFactorAt(*this);
    const float x = (screenPoint.x - keeper.x) / scale;
    const float y = (screenPoint.y - keeper.y) / scale;
    width = Screen::Width() / scale / widthScreenDivider;
    height = Screen::Height() / scale / heightScreenDivider;
    const bool isOutside = x > width || x < -width || y > height || y < -height;
    const Vector2 keeperFromCenter = (keeper - screenCenter) / scale;
    const Ref<Transform> arrow = GetTransform();
    if (isOutside) {
        const Vector2 held{keeperFromCenter.x + std::clamp(x, -width, width),
                           keeperFromCenter.y + std::clamp(y, -height, height)};
        const Vector2 clear = KeptOffTheBubbles(held, {x, y}, screenCenter, scale);
        if (LiesPastTheTarget(clear - keeperFromCenter, {x, y}, scale)) {
            PointAtFromAboveOrBelow({keeperFromCenter.x + x, keeperFromCenter.y + y}, screenCenter, scale);
        } else {
            arrow->SetLocalEulerAngles({0, 0, Math::Atan2(y, x) * Math::RAD_TO_DEG + 90});
            arrow->SetLocalPosition({clear.x, clear.y, 0});
        }
    } else {
        PointAtFromAboveOrBelow({keeperFromCenter.x + x, keeperFromCenter.y + y}, screenCenter, scale);
    }
    if (insideObj) insideObj->SetLocalPosition({0, timeK3 + timeK2 * Math::Sin(Time::Now() * timeK), 0});
}

}  // namespace hollowmere
