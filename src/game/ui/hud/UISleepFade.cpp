/*
 * Adds a picture of the sleeping player to the basic fade. Init gives the hair and beard layers
 * their own materials, so it must run before the first FadeIn, which colours them. FadeIn stores
 * the sleep type, applies the skin, starts the fade and shows the bed; FadeOut reads the stored
 * type to know whether there is a bed to hide.
 */
#include "game/ui/hud/UISleepFade.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/windows/GUIElements.h"

namespace hollowmere {

REFLECT_ENUM(SleepAnimType);

namespace {

// Colouring one layer must not colour every image that shares its material.
void GiveOwnMaterial(const Ref<Image>& image) {
    if (image) image->SetMaterial(image->GetMaterial()->Copy());
}

void ApplySkinPart(const Ref<Image>& image, const Ref<SkinPresetHM2>& preset, const Ref<SkinPresetPartHM2>& part,
                   std::string_view spriteSuffix) {
    if (!image) return;
    // A part with id 3 and the suffix "_brd_static_down" gives "3_brd_static_down"; without a part
    // the id is 0.
    const std::string spriteName = Format("{0}{1}", part ? part->id : 0, spriteSuffix);
    const bool hasSprite = EasySpritesCollection::Instance()->HasSprite(spriteName);
    // A name that the collection lacks hides the layer, so that the sprite of an earlier skin does
    // not linger.
    image->GetSceneObject()->SetActive(hasSprite);
    if (!hasSprite) return;
    image->SetSprite(EasySpritesCollection::Instance()->GetSprite(spriteName));
    // The preset is given the name of the image's scene object, so renaming that object changes
    // what is passed here.
    preset->TryToApply(image, image->GetSceneObject()->Name(), part);
}

}  // namespace

REFLECT(UISleepFade, UIBasicFade) {
    FIELD(animator);
    FIELD(bed);
    FIELD(hrs);
    FIELD(brd);
    FIELD(canvas);
}

void UISleepFade::Init() {
    UIBasicFade::Init();
    if (canvas) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(GUIElements::SLEEP_BLACKOUT_DEFAULT_SORTING_ORDER_VALUE);
    }
    GiveOwnMaterial(hrs);
    GiveOwnMaterial(brd);
}

void UISleepFade::FadeIn(Callback<> onComplete, FadeFlag fadeFlag, bool blockInterceptions,
                         SleepAnimType newSleepAnimType, bool instant) {
    // Stored first, since ShowBed and a later FadeOut work from the field.
    sleepAnimType = newSleepAnimType;
    ApplyPlayerSkin();
    if (instant) {
        FadeInInstant(fadeFlag);
        // On this path the callback runs before ShowBed, so it must not count on the bed being
        // shown yet.
        onComplete();
    } else {
        UIBasicFade::FadeIn(std::move(onComplete), fadeFlag, blockInterceptions);
    }
    ShowBed();
}

void UISleepFade::ShowBed() {
    if (!bed) return;
    if (sleepAnimType == SleepAnimType::None) {
        bed->SetActive(false);
        return;
    }
    bed->SetActive(true);
    // The enum's number goes straight to the animator, so the values of SleepAnimType must keep
    // matching its controller.
    if (animator) animator->SetInteger(SleepAnim, static_cast<int>(sleepAnimType));
}

void UISleepFade::FadeOut(Callback<> onComplete, bool instant) {
    // The bed goes as the fade out starts, not when it ends.
    if (sleepAnimType != SleepAnimType::None && bed) bed->SetActive(false);
    if (instant) {
        FadeOutInstant(FadeFlag::Common);
        onComplete();
    } else {
        UIBasicFade::FadeOut(std::move(onComplete), FadeFlag::Common);
    }
}

void UISleepFade::ApplyPlayerSkin() {
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const Ref<PlayerView> view = player ? player->View() : Ref<PlayerView>{};
    const Ref<PlayerAnimation> animation = view ? view->GetPlayerAnimation() : Ref<PlayerAnimation>{};
    const Ref<SkinPresetHM2> preset = animation ? animation->SkinPreset() : Ref<SkinPresetHM2>{};
    // A missing link anywhere in the chain above leaves both layers as they were.
    if (!preset) return;
    ApplySkinPart(brd, preset, preset->beard, BEARD_SPRITE_PART_WITHOUT_ID);
    ApplySkinPart(hrs, preset, preset->hairstyle, HAIRSTYLE_SPRITE_PART_WITHOUT_ID);
}

}  // namespace hollowmere
