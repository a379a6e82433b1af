/*
 * Works out which part of the screen the keeper and the one he talks to cover. SpritesOnScreen
 * joins the projected bounds of the sprites under a component, and both Figure methods build on
 * it. The speaker's rectangle comes from his sprites alone, while the keeper's is estimated from
 * two points of his view and then widened by the load over his head. An empty optional means that
 * there is nothing to measure, and callers must check for it.
 */
#include "game/ui/hud/KeeperOnScreen.h"

#include <algorithm>

#include "engine/core/math/Bounds.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

// The optional starts empty and takes the first rectangle as it is, because a union with a default
// rectangle would pull the result towards the screen's origin.
std::optional<Rect> SpritesOnScreen(const Component& root) {
    std::optional<Rect> drawn;
    for (const Ref<SpriteRenderer>& look : root.GetComponentsInChildren<SpriteRenderer>()) {
        if (!look->IsActiveAndEnabled() || !look->sprite || look->pose == SpritePose::Ground) continue;
        const Bounds bounds = look->GetBounds();
        const Vector3 low = CameraSystem::WorldToScreenPoint(bounds.Min());
        const Vector3 high = CameraSystem::WorldToScreenPoint(bounds.Max());
        // Projection need not keep the order of the corners, so each axis is sorted: y values of
        // 300 and 200 give a rectangle from 200 to 300.
        const Rect shown = Rect::FromMinMax(Vector2(std::min(low.x, high.x), std::min(low.y, high.y)),
                                            Vector2(std::max(low.x, high.x), std::max(low.y, high.y)));
        drawn = drawn ? drawn->Union(shown) : shown;
    }
    return drawn;
}

namespace {

// The screen rectangle of what the keeper carries over his head, a log or a zombie on his shoulders; none while his
// hands are empty.
std::optional<Rect> CarriedOnScreen(const PlayerView& view) {
    std::optional<Rect> carried;
    for (const Ref<DropViewAtomMesh>& load : view.GetComponentsInChildren<DropViewAtomMesh>()) {
        if (!load->isOverhead) continue;
        const std::optional<Rect> shown = SpritesOnScreen(*load);
        if (shown) carried = carried ? carried->Union(*shown) : *shown;
    }
    return carried;
}

}  // namespace

std::optional<Rect> KeeperOnScreen::Figure() {
    // The chain stops at the first missing link, so a call before the game, the keeper or his view
    // exists returns nothing.
    const Ref<PlayerController> keeper = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const Ref<PlayerView> view = keeper ? keeper->View() : Ref<PlayerView>();
    if (!view || !view->GetSceneObject()->IsActiveInHierarchy()) return std::nullopt;
    const Vector3 feet = CameraSystem::WorldToScreenPoint(view->GetTransform()->Position());
    const Vector3 head = CameraSystem::WorldToScreenPoint(view->BubbleDrawablePosition());
    const float height = head.y - feet.y;
    if (height <= 0) return std::nullopt;
    // Feet at x = 400 and a height of 90 give a left edge of 400 - 30 = 370 and a width of 60, so
    // the figure is centred on the feet. The check above keeps the width and the height positive.
    const Rect figure(feet.x - height / 3, feet.y, height * 2 / 3, height);
    const std::optional<Rect> carried = CarriedOnScreen(*view);
    return carried ? figure.Union(*carried) : figure;
}

std::optional<Rect> SpeakerOnScreen::Figure(const Ref<WgoData>& speaker) {
    // The view is looked up by the speaker's id at each call, so no reference to it is held
    // between calls.
    const Ref<Wgo> view = speaker ? GameScene::GetWgoViewGlobal(speaker->UniqueId()) : Ref<Wgo>();
    if (!view || !view->GetSceneObject()->IsActiveInHierarchy()) return std::nullopt;
    return SpritesOnScreen(*view);
}

}  // namespace hollowmere
