/*
 * Shows on the HUD the name of the place the player is in, with a quality figure where one
 * applies. WorldZoneWidgetData copies the player's zone, town flag and last town sub-zone; Draw
 * keeps that data and hands it to DrawTown or DrawZone, the town taking precedence. A language
 * change runs Draw again on the kept data, while the quality is read afresh at each drawing.
 * Whether the object is active is decided by the drawing, and OnFrame hides it only through its
 * alpha.
 */
#include "game/ui/hud/WorldZoneWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/town/TownZone.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {
namespace {

// A zero-width character that forbids a line break, so the town's icon and its number stay on one
// line.
constexpr char WORD_JOINER[] = "\u2060";
constexpr char RESURRECTION_ZONE[] = "resurrection";
constexpr char ZOMBIES_LIMIT_MECHANIC[] = "zombies_limit_mechanic";

// Gives 0 where there is no game or player yet, which ShowsQuality takes as the mechanic being
// off.
float PlayerRes(std::string_view type) {
    const Ref<PlayerData> player = MainGame::Instance() ? MainGame::GetPlayerData() : nullptr;
    return player ? player->GetRes(type) : 0;
}

// The resurrection zone tells its quality only once zombies are limited at all.
bool ShowsQuality(const Ref<WorldZoneData>& zone, WorldZoneDef::DisplayType displayType) {
    // The zone must not be null here; DrawZone has returned by then if it is.
    if (!zone->IsContainer() || displayType == WorldZoneDef::DisplayType::None) return false;
    return zone->id != RESURRECTION_ZONE || PlayerRes(ZOMBIES_LIMIT_MECHANIC) != 0;
}

}  // namespace

void WorldZoneWidgetData::Construct() { Construct(MainGame::Instance() ? MainGame::GetPlayerData() : nullptr); }

// Without a player the fields keep what they held. Of several sub-zones the last in the list is
// taken, and outside all of them the field is emptied.
void WorldZoneWidgetData::Construct(const Ref<PlayerData>& player) {
    if (!player) return;
    worldZoneData = player->currentWorldZoneData;
    insideTown = !player->insideTownZones.IsEmpty();
    townSubZone = player->insideTownSubZones.IsEmpty() ? Weak<TownSubZone>() : player->insideTownSubZones.Last();
}

// The player's state is read first because it also sets worldZoneData, which the given zone then
// replaces. The town flag still comes from the player, so inside the town Draw shows the town and
// not this zone.
void WorldZoneWidgetData::Construct(const Ref<WorldZoneData>& zone) {
    Construct();
    worldZoneData = zone;
}

REFLECT(WorldZoneWidget, Behaviour) {
    FIELD(worldZoneLabel);
    FIELD(townSubZoneLabel);
    FIELD(townSubZoneParent);
    FIELD(subTownImage);
    FIELD(subTownSpr1);
    FIELD(subTownSpr2);
    FIELD(subTownImageSizeBorder);
    FIELD(qualityEnoughStyle);
    FIELD(qualityNotEnoughStyle);
}

void WorldZoneWidget::Draw(const Ref<WorldZoneWidgetData>& widgetData) {
    // Switched off on every drawing; only DrawTown turns it on again, when there is a sub-zone.
    if (townSubZoneParent) townSubZoneParent->GetSceneObject()->SetActive(false);
    if (worldZoneLabel) worldZoneLabel->SetText("");
    drawn = widgetData;
    if (!widgetData) return;
    if (widgetData->insideTown) {
        DrawTown(widgetData->townSubZone);
    } else {
        DrawZone(widgetData->worldZoneData);
    }
}

void WorldZoneWidget::OnFrame() {
    const bool hidden = UIMultiAnswer::IsShowing() || IsUnderTheTopWindow();
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->SetAlpha(hidden ? 0 : 1);
}

void WorldZoneWidget::OnEnable() { GameSettings::OnLanguageChanged.Add(this, &WorldZoneWidget::Redraw); }

void WorldZoneWidget::OnDisable() { GameSettings::OnLanguageChanged.Remove(this, &WorldZoneWidget::Redraw); }

void WorldZoneWidget::Redraw() {
    if (drawn) Draw(drawn);
}

// A wide window's frame reaches under the day wheel, where the place's name would show half covered.
bool WorldZoneWidget::IsUnderTheTopWindow() const {
    // A missing window, "Frame" or "Banner" counts as not covered. Both are looked up by name, so
    // renaming either object ends the hiding under windows.
    const Ref<MireWidgetBase> window = MireWindowsStackController::ActiveWindow();
    const Ref<Transform> frame = window ? window->GetTransform()->Find("Frame") : nullptr;
    if (!frame) return false;
    const Ref<Transform> banner = GetTransform()->Find("Banner");
    if (!banner) return false;
    const Rect place = RectTransform::Of(banner->GetSceneObject())->WorldRect();
    return RectTransform::Of(frame->GetSceneObject())->WorldRect().Overlaps(place);
}

// Empty while the banner is inactive or OnFrame has set the alpha to 0; without a CanvasGroup only
// the active state counts.
std::optional<Rect> WorldZoneWidget::ShownBannerArea() const {
    if (!GetSceneObject()->IsActiveInHierarchy()) return std::nullopt;
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (group && group->Alpha() <= 0) return std::nullopt;
    const Ref<Transform> banner = GetTransform()->Find("Banner");
    if (!banner || !banner->GetSceneObject()->IsActiveInHierarchy()) return std::nullopt;
    return RectTransform::Of(banner->GetSceneObject())->WorldRect();
}

void WorldZoneWidget::DrawZone(const Ref<WorldZoneData>& zone) {
    const Ref<WorldZoneDef> definition = zone ? zone->Definition() : nullptr;
    // A zone without a definition counts as None: its name shows, but no quality. Only Hidden or
    // no zone at all switches the widget off.
    const auto displayType = definition ? definition->displayType : WorldZoneDef::DisplayType::None;
    if (!zone || displayType == WorldZoneDef::DisplayType::Hidden) {
        GetSceneObject()->SetActive(false);
        UIExtensions::RefreshContentFitter(GetTransform());
        return;
    }
    GetSceneObject()->SetActive(true);
    // The zone "resurrection", for one, takes its name from the key "wz_resurrection".
    std::string text = MireLocBase::L("wz_" + zone->id);
    if (ShowsQuality(zone, displayType)) {
        // Zero still counts as enough: 0 and 5 get the first style, -1 the second.
        const Ref<TextStyle> style = zone->GetTotalQuality() >= 0 ? qualityEnoughStyle : qualityNotEnoughStyle;
        text += " " + zone->GetQualityString(style);
    }
    if (worldZoneLabel) worldZoneLabel->SetText(text);
    UIExtensions::RefreshContentFitter(GetTransform());
}

void WorldZoneWidget::DrawTown(const Ref<TownSubZone>& subZone) {
    GetSceneObject()->SetActive(true);
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
    // Stands at 0 while there is no save or town system. Unlike in DrawZone, the sign does not
    // change the style.
    const int quality = save && save->townSystem ? save->townSystem->Quality() : 0;
    const std::string qualityText = Format("{0}", quality);
    const std::string styled = qualityEnoughStyle ? qualityEnoughStyle->ApplyStyleToString(qualityText) : qualityText;
    if (worldZoneLabel) {
        worldZoneLabel->SetText(MireLocBase::L("town_zone") + " " + UIExtensions::FontIcon("reputation-citizens") +
                                WORD_JOINER + styled);
    }
    if (subZone && townSubZoneParent) {
        townSubZoneParent->GetSceneObject()->SetActive(true);
        if (townSubZoneLabel) townSubZoneLabel->SetText(MireLocBase::L(subZone->id));
    }
    // The refit comes before the sprite is chosen, since that choice reads the height the new text
    // leads to.
    UIExtensions::RefreshContentFitter(GetTransform());
    if (subZone && subTownImage && townSubZoneParent) {
        // A height equal to the border still takes subTownSpr1: with a border of 40, 40 gives
        // subTownSpr1 and 41 subTownSpr2.
        subTownImage->SetSprite(townSubZoneParent->Size().y > subTownImageSizeBorder ? subTownSpr2 : subTownSpr1);
    }
}

// A sample zone to look at by hand.
void WorldZoneWidget::TestDraw() {
    const Ref<WorldZoneWidgetData> sample = New<WorldZoneWidgetData>();
    sample->worldZoneData = New<WorldZoneData>("493_dev_playground_test", "PortArea", Vector3{}, Rect{});
    Draw(sample);
}

}  // namespace hollowmere
