#include "game/ui/hud/UITutorialArrow.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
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
    GetSceneObject()->SetActive(false);
}

namespace {

// Where the player looks: the keeper, whom the camera follows until it meets the edge of a room.
Vector2 KeeperOnScreen(Vector2 screenCenter) {
    const Ref<PlayerController> keeper = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    if (!keeper) return screenCenter;
    return CameraSystem::WorldToScreenPoint(keeper->GetTransform()->Position()).XY();
}

}  // namespace

// Positions relative to the canvas are measured from the screen's centre; the graphic points down unturned. The
// central region is measured around the keeper, so that an arrow held at its edge stands off him where the camera
// has stopped at a wall and he is far from the middle of the screen.
void UITutorialArrow::OnAfterFrame() {
    if (!wgoData) return;
    const Vector3 screenPoint = CameraSystem::WorldToScreenPoint(wgoData->BubblePos());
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
        arrow->SetLocalPosition({keeperFromCenter.x + std::clamp(x, -width, width),
                                 keeperFromCenter.y + std::clamp(y, -height, height), 0});
        arrow->SetLocalEulerAngles({0, 0, Math::Atan2(y, x) * Math::RAD_TO_DEG + 90});
    } else {
        arrow->SetLocalPosition({keeperFromCenter.x + x, keeperFromCenter.y + y, 0});
        arrow->SetLocalEulerAngles({});
    }
    if (insideObj) insideObj->SetLocalPosition({0, timeK3 + timeK2 * Math::Sin(Time::Now() * timeK), 0});
}

}  // namespace hollowmere
