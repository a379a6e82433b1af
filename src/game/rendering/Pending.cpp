#include "engine/platform/Screen.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/ResolutionConfig.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/rendering/cinematics/CinematicsTextWidget.h"

namespace hollowmere {

bool EasySpritesCollection::HasSprite(std::string_view) {
    PENDING();
    return {};
}

Ref<Sprite> EasySpritesCollection::GetSprite(std::string_view, std::string_view) {
    PENDING();
    return {};
}

float ResolutionConfig::GetUiScaleFactor() {
    PENDING();
    return Math::Max(1, Math::Min(Screen::Width() / 640, Screen::Height() / 360));
}

void CinematicsTextWidget::TestDraw() { PENDING(); }

void AnimationComponentBase::SetState(AnimationState) { PENDING(); }

Ref<WorldFX> WorldFX::Spawn(Vector3, std::string, Callback<>, Vector3) {
    PENDING();
    return {};
}

}  // namespace hollowmere
