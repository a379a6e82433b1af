#include "game/ui/hud/HUDKeepClear.h"

#include <cmath>
#include <initializer_list>
#include <optional>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UINpcWidget.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/hud/bars/UIEnergySanityBar.h"
#include "game/ui/hud/notifications/UIBaseNotification.h"
#include "game/ui/hud/wheel/UIHUDWheel.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/UITooltipKeepClear.h"

namespace hollowmere {
namespace {

// Where a shown piece of the HUD lies; none while it is missing, hidden or not laid out on the screen.
std::optional<Rect> ShownAreaOf(const Ref<Component>& part) {
    if (!part || !part->GetSceneObject()->IsActiveInHierarchy()) return std::nullopt;
    const Ref<RectTransform> area = RectTransform::Of(part->GetSceneObject());
    if (!area) return std::nullopt;
    return area->WorldRect();
}

// The shown areas of those parts taken together, or none while none of them is shown.
std::optional<Rect> ShownAreaOfAll(std::initializer_list<std::optional<Rect>> parts) {
    std::optional<Rect> all;
    for (const std::optional<Rect>& area : parts) {
        if (!area) continue;
        all = all ? all->Union(*area) : *area;
    }
    return all;
}

std::optional<Rect> ShownPlaceName() {
    const Ref<GUIElements> interface = GUIElements::Instance();
    const Ref<WorldZoneWidget> place = interface ? interface->GetWorldZoneWidget() : nullptr;
    return place ? place->ShownBannerArea() : std::nullopt;
}

Ref<Component> ShownCharacterCard() {
    return MireUI::Has<UINpcWidget>() ? Ref<Component>(MireUI::Get<UINpcWidget>()) : nullptr;
}

// A part in the screen's right half is left towards the middle on its left side, as the day wheel is.
HUDPieceOnScreen WindowPiece(const Rect& area) {
    const Bounds screen = MireUI::GetScreenBounds();
    const float middle = (screen.Min().x + screen.Max().x) / 2;
    return {area, area.Center().x > middle};
}

}  // namespace

// The name of the place hangs under the day wheel, and the card of the character he stands at under the bars: a
// bubble slid out from under a corner is not slid onto them.
std::vector<HUDPieceOnScreen> HUDKeepClear::ShownCorners() {
    std::vector<HUDPieceOnScreen> corners;
    const Ref<HUD> hud = MireUI::Get<HUD>();
    if (!hud) return corners;
    if (const std::optional<Rect> wheel = ShownAreaOfAll({ShownAreaOf(hud->Wheel()), ShownPlaceName()}))
        corners.push_back({*wheel, true});
    const std::optional<Rect> bars = ShownAreaOfAll(
        {ShownAreaOf(hud->EnergySanityBar()), ShownAreaOf(hud->HappinessLabel()), ShownAreaOf(ShownCharacterCard())});
    if (bars) corners.push_back({*bars, false});
    return corners;
}

std::vector<HUDPieceOnScreen> HUDKeepClear::ShownWheelAndBars() {
    std::vector<HUDPieceOnScreen> corners;
    if (!MireUI::Has<HUD>()) return corners;
    const Ref<HUD> hud = MireUI::Get<HUD>();
    if (const std::optional<Rect> wheel = ShownAreaOf(hud->Wheel())) corners.push_back({*wheel, true});
    const std::optional<Rect> bars =
        ShownAreaOfAll({ShownAreaOf(hud->EnergySanityBar()), ShownAreaOf(hud->HappinessLabel())});
    if (bars) corners.push_back({*bars, false});
    return corners;
}

std::vector<HUDPieceOnScreen> HUDKeepClear::ShownCornersAndNotices() {
    std::vector<HUDPieceOnScreen> pieces = ShownCorners();
    const Ref<UINotificator> notices = UINotificator::Instance();
    if (!notices) return pieces;
    // The notices hang one under the other: taken as one column, a bubble slid out from under one of them is not slid
    // under the next.
    std::optional<Rect> column;
    for (const Ref<UIBaseNotification>& notice : notices->DisplayingItems()) {
        const std::optional<Rect> area = ShownAreaOf(notice);
        if (!area) continue;
        column = column ? column->Union(*area) : *area;
    }
    if (column) pieces.push_back({*column, true});
    return pieces;
}

std::vector<HUDPieceOnScreen> HUDKeepClear::ShownWordsOfTheTopWindow() {
    std::vector<HUDPieceOnScreen> parts;
    const Ref<MireWindowBase> window = As<MireWindowBase>(MireWindowsStackController::ActiveWindow());
    if (!window || !window->IsShown()) return parts;
    for (const Ref<UITooltipKeepClear>& part : window->GetComponentsInChildren<UITooltipKeepClear>()) {
        if (const std::optional<Rect> area = ShownAreaOf(part)) parts.push_back(WindowPiece(*area));
    }
    for (const Ref<TextLabel>& words : window->GetComponentsInChildren<TextLabel>()) {
        if (words->Text().empty()) continue;
        if (const std::optional<Rect> area = ShownAreaOf(words)) parts.push_back(WindowPiece(*area));
    }
    const Ref<MireButtonTipsStr> foot = window->ButtonTips();
    if (foot && !foot->IsEmpty()) {
        if (const std::optional<Rect> area = ShownAreaOf(foot)) parts.push_back(WindowPiece(*area));
    }
    if (const std::optional<Rect> tooltip = ShownAreaOf(UITooltip::Instance())) parts.push_back(WindowPiece(*tooltip));
    return parts;
}

bool HUDKeepClear::OverlapsAny(const Rect& shown, const std::vector<HUDPieceOnScreen>& pieces) {
    for (const HUDPieceOnScreen& piece : pieces) {
        if (shown.Overlaps(piece.area)) return true;
    }
    return false;
}

Vector3 HUDKeepClear::ShiftOutOf(const Rect& shown, const HUDPieceOnScreen& piece) {
    if (!shown.Overlaps(piece.area)) return {};
    const float down = piece.area.YMin() - shown.YMax();
    const float sideways = piece.atTheRight ? piece.area.XMin() - shown.XMax() : piece.area.XMax() - shown.XMin();
    if (-down < std::abs(sideways)) return {0, down, 0};
    return {sideways, 0, 0};
}

}  // namespace hollowmere
