#pragma once

#include "engine/animation/AnimatorController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/SleepAnimType.h"

namespace engine {
class Animator;
class Canvas;
class Image;
}  // namespace engine

namespace hollowmere {

// The dark screen of the night's sleep. On it, a small picture of the player asleep in the bed they chose, with their
// own hairstyle and beard.
class UISleepFade : public UIBasicFade {
public:
    static constexpr std::string_view BEARD_SPRITE_PART_WITHOUT_ID = "_brd_static_down";
    static constexpr std::string_view HAIRSTYLE_SPRITE_PART_WITHOUT_ID = "_hrs_static_down";
    static inline const AnimatorName SleepAnim{"SleepAnimType"};

    void Init() override;

    void FadeIn(Callback<> onComplete, FadeFlag fadeFlag, bool blockInterceptions, SleepAnimType sleepAnimType,
                bool instant = false);
    void FadeOut(Callback<> onComplete, bool instant = false);

    SleepAnimType GetSleepAnimType() const { return sleepAnimType; }

private:
    REFLECTED(UISleepFade);

    void ApplyPlayerSkin();
    void ShowBed();

    Weak<Animator> animator;
    Weak<SceneObject> bed;
    Weak<Image> hrs;
    Weak<Image> brd;
    Weak<Canvas> canvas;
    SleepAnimType sleepAnimType = SleepAnimType::None;
};

}  // namespace hollowmere
