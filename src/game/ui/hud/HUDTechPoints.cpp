// The sliding panel of the three tech-point counters: hidden at its left anchor, shown at its right one.
#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/HUD.h"

namespace hollowmere {
namespace {

bool IsSmallUI() {
    return GUIElements::Instance() && GUIElements::Instance()->GetUIWindowSizeType() == UIWindowSizeType::Small;
}

}  // namespace

// The window size is asked anew at each call, so a switch between small and big layouts takes
// effect at the next placement. A small anchor that is not set falls back to the big one, and the
// result can still be null.
Ref<RectTransform> HUD::TechPointsAnchor(bool shown) const {
    if (IsSmallUI()) {
        const Ref<RectTransform> small = shown ? techPointsSmallRightAnchor : techPointsSmallLeftAnchor;
        if (small) return small;
    }
    return shown ? techPointsRightAnchor : techPointsLeftAnchor;
}

// The caller must have checked techPointsPanel. The pivot is set before the position, because an
// anchored position is measured to the pivot. Without an anchor the panel stays where it is.
void HUD::PlaceTechPointsPanel(bool atShownPlace) {
    techPointsPanel->SetPivot(IsSmallUI() ? techPointsPanelSmallPivot : techPointsPanelBigPivot);
    if (const Ref<RectTransform> anchor = TechPointsAnchor(atShownPlace)) {
        techPointsPanel->SetAnchoredPosition(anchor->AnchoredPosition());
    }
}

// Returns true once the panel has arrived at its shown place, so a caller can ask repeatedly until
// it does. Each call while the panel is visible also restarts the hide timer, which keeps the
// panel out as long as it is asked for.
bool HUD::TryTurnOnTechPointsPanel() {
    if (!techPointsPanel) return false;
    if (isTechPointsPanelVisible) {
        hideTechPointsPanelTimer = techPointsPanelShowTime;
        return isTechPointsPanelOnRightPlace;
    }
    isTechPointsPanelVisible = true;
    isTechPointsPanelOnRightPlace = false;
    hideTechPointsPanelTimer = techPointsPanelShowTime;
    Tweens::Kill(currentTechPointsPanelTween);
    // The old tween is killed first, since it would go on moving the panel away from this starting
    // place.
    PlaceTechPointsPanel(false);
    techPointsPanel->GetSceneObject()->SetActive(true);
    // The panel is laid out right after it becomes active, before the slide starts, so it does not
    // move with a stale layout.
    Layout::RebuildNow(techPointsPanel);
    const Ref<RectTransform> shownPlace = TechPointsAnchor(true);
    const Vector2 to = shownPlace ? shownPlace->AnchoredPosition() : techPointsPanel->AnchoredPosition();
    const auto arrived = [this] {
        isTechPointsPanelOnRightPlace = true;
        onTechPointsPanelShown();
    };
    currentTechPointsPanelTween = Tweens::AnchoredMove(techPointsPanel, to, techPointsPanelMoveTime)
                                      ->SetEase(Ease::OutCubic)
                                      ->OnComplete({this, arrived});
    return false;
}

// Both flags fall before the null check, so the state reads as hidden even without a panel. The
// object stays active during the slide and is switched off when the slide ends.
void HUD::TurnOffTechPointsPanel() {
    isTechPointsPanelVisible = false;
    isTechPointsPanelOnRightPlace = false;
    Tweens::Kill(currentTechPointsPanelTween);
    if (!techPointsPanel) return;
    const Ref<RectTransform> hiddenPlace = TechPointsAnchor(false);
    const Vector2 to = hiddenPlace ? hiddenPlace->AnchoredPosition() : techPointsPanel->AnchoredPosition();
    const auto gone = [this] {
        // The flag is read when the slide ends, so a panel that was turned on again in the
        // meantime is not switched off.
        if (!isTechPointsPanelVisible) techPointsPanel->GetSceneObject()->SetActive(false);
    };
    currentTechPointsPanelTween = Tweens::AnchoredMove(techPointsPanel, to, techPointsPanelMoveTime)
                                      ->SetEase(Ease::InCubic)
                                      ->OnComplete({this, gone});
}

// Drops a slide under way and puts the panel straight at the end that isTechPointsPanelVisible
// names, with position, arrival flag and active state all set from that one flag.
void HUD::SnapTechPointsPanelToCurrentState() {
    if (!techPointsPanel) return;
    Tweens::Kill(currentTechPointsPanelTween);
    PlaceTechPointsPanel(isTechPointsPanelVisible);
    isTechPointsPanelOnRightPlace = isTechPointsPanelVisible;
    techPointsPanel->GetSceneObject()->SetActive(isTechPointsPanelVisible);
}

}  // namespace hollowmere
