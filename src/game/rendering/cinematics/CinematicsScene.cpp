/*
 * Holds a cinematic still from its creation until Play, then starts its timeline from the
 * beginning. OnCreate also picks the scale, the caption layout and the camera target for the
 * platform and resolution, so these are settled before playback begins.
 */
#include "game/rendering/cinematics/CinematicsScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/platform/Platform.h"
#include "game/rendering/cinematics/CinematicsCommonObject.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/ui/framework/TextStyleComponent.h"

namespace hollowmere {
namespace {

constexpr int HANDHELD_SMALL_HEIGHT = 720;

}  // namespace

REFLECT(CinematicsScene, Behaviour) {
    FIELD(animator);
    FIELD(director);
    FIELD(cameraTarget);
    FIELD(cinematicViewScaleX1);
    FIELD(cinematicViewScaleX2);
    METHOD(Play);
}

void CinematicsScene::OnCreate() {
    if (animator) animator->SetEnabled(false);
    if (director) {
        director->playOnEnable = false;
        director->SetCurrentTime(0);
    }
    // The scale step below passes the layout on to this object, so it has to be found first.
    commonObject = GetComponentInChildren<CinematicsCommonObject>(Inactive::Include);
    ApplyCinematicViewScaleByCurrentResolution();
}

void CinematicsScene::Play() {
    if (animator) {
        // The timeline drives the animator's objects itself.
        animator->SetController(nullptr);
        animator->SetEnabled(true);
    }
    if (const Ref<TextStyleComponent> style = GetComponentInChildren<TextStyleComponent>(Inactive::Include)) {
        style->ApplyStyle();
    }
    if (animator) {
        // Rebinding follows the removal of the controller, and the update by zero seconds applies
        // the result without moving time on.
        animator->Rebind();
        animator->Update(0);
    }
    if (!director) return;
    // Stopping and rewinding before the graph is rebuilt makes a second Play start from zero as
    // well.
    director->Stop();
    director->SetCurrentTime(0);
    director->RebuildGraph();
    director->Play();
}

void CinematicsScene::ApplyCinematicViewScaleByCurrentResolution() {
    const bool fullScreen = GamePlatformResolver::Current() == GamePlatform::Switch;
    const Ref<ResolutionConfig> current = ResolutionConfig::currentResolution;
    const int height = current ? current->height : Screen::Height();
    // The Switch at a height of 720 gets the doubled scale; at 1080 it gets it only if
    // UseViewScaleX2 holds, as on the other platforms.
    const bool doubled = (fullScreen && height <= HANDHELD_SMALL_HEIGHT) || ResolutionConfig::UseViewScaleX2();
    GetTransform()->SetLocalScale(doubled ? cinematicViewScaleX2 : cinematicViewScaleX1);
    if (!commonObject) return;
    commonObject->SetSwitchVariant(fullScreen);
    // Without a centre for the chosen layout, the target set on the scene itself stays.
    if (const Ref<Transform> centre = commonObject->GetCenter(fullScreen)) cameraTarget = centre;
}

}  // namespace hollowmere
