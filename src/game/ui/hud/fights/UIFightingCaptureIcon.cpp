/*
 * Draws a capture point as a flag sprite and redraws it when the point reports a capture. Draw can
 * be called again with another point or null: it drops the old subscription, stores the new point
 * and subscribes to it.
 */
#include "game/ui/hud/fights/UIFightingCaptureIcon.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {
namespace {

// An owner other than Player gives the red name, so a base point not held by the player yields
// icon-flag_main-red.
std::string_view FlagSpriteName(const FightingCapturePoint& point) {
    const bool heldByPlayer = point.ownedByTeamInGame == FightingCapturePoint::TeamType::Player;
    if (point.isBasePoint) return heldByPlayer ? "icon-flag_main-blue" : "icon-flag_main-red";
    return heldByPlayer ? "icon-flag_secondary-blue" : "icon-flag_secondary-red";
}

}  // namespace

REFLECT(UIFightingCaptureIcon, Behaviour, IPoolable) { FIELD(image); }

void UIFightingCaptureIcon::Draw(const Ref<FightingCapturePoint>& point) {
    // Has to come before capturePoint is overwritten, because Unsubscribe finds the old point
    // through that field.
    Unsubscribe();
    capturePoint = point;
    if (point) {
        point->OnCapturedByTeam.Add(Ref<UIFightingCaptureIcon>(this), &UIFightingCaptureIcon::HandleStateChanged);
        isSubscribed = true;
    }
    Redraw();
}

void UIFightingCaptureIcon::Redraw() {
    const Ref<FightingCapturePoint> point = capturePoint;
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    if (!image || !point || !sprites) return;
    const Ref<Image> flag = image;
    flag->SetSprite(sprites->GetSprite(FlagSpriteName(*point)));
    flag->SetNativeSize();
}

void UIFightingCaptureIcon::HandleStateChanged(Ref<FightingCapturePoint>) { Redraw(); }

void UIFightingCaptureIcon::Unsubscribe() {
    const Ref<FightingCapturePoint> point = capturePoint;
    if (isSubscribed && point) {
        point->OnCapturedByTeam.Remove(Ref<UIFightingCaptureIcon>(this), &UIFightingCaptureIcon::HandleStateChanged);
    }
    // Cleared even when the point is already gone, so a repeated call does nothing.
    isSubscribed = false;
}

}  // namespace hollowmere
