/*
 * Fills the hint bubble of a map icon with live figures and fits it into the visible map.
 * ShowAsDayIcon and ShowAsFightIcon gather the figures from the world, player, save and quest
 * data, set the texts and then call Show. That order matters, because the placement measures the
 * bubble with its new text. Where there is nothing to tell, they return before Show and leave the
 * bubble's visibility as it was.
 */
#include "game/ui/windows/character/map/UIMapActivityIconHint.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/hud/bubbles/UIVendorOrdersWorldWidgetData.h"
#include "game/ui/windows/character/map/UIMapActivityIcons.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

REFLECT(UIMapActivityIconHint, Behaviour) {
    FIELD(label);
    FIELD(additionalInfoLabel);
    FIELD(titleLabel);
}

namespace {

constexpr std::string_view PR_MACHINE_TAG = "panic_reduction_machine";
constexpr std::string_view BARRACKS_ZONE = "town_guard_barracks";
// Stands in when the machine reports no positive tick duration.
constexpr float DEFAULT_TICK_SECONDS = 5;

// The first of the town's fights whose quest is under way decides what the first fight icon stands for.
constexpr std::pair<std::string_view, std::string_view> FIRST_FIGHT_BY_QUEST[] = {
    {"59_town_sewrena_AR10", "fight_AR10_1"}, {"59_town_sewrena_AR7", "fight_AR7_1"},
    {"59_town_sewrena_AR6", "fight_AR6_1"},   {"59_town_sewrena_AR5", "fight_AR5_1"},
    {"59_town_sewrena_AR4", "fight_AR4_1"},   {"59_town_sewrena_AR2", "fight_AR2_1"},
    {"59_town_sewrena_AR1", "fight_AR1_1"},   {"50_pre_S2_fights_win", "fight_S2_1"},
    {"50_pre_S1_fights_win", "fight_S1_1"},
};
constexpr std::string_view FIRST_FIGHT_ICON = "icon_S1_1";
constexpr std::string_view FIRST_FIGHT_DEFAULT = "fight_S1_1";

Ref<WorldZoneData> Zone(std::string_view id) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world ? world->GetWorldZoneDataById(id) : nullptr;
}

std::string QualityOf(std::string_view zoneId) {
    const Ref<WorldZoneData> zone = Zone(zoneId);
    // A missing zone counts as quality 0, so the hint still gets a figure.
    return Format("{0}", zone ? zone->GetTotalQuality() : 0.0f);
}

bool IsQuestInProgress(std::string_view questId) {
    const Ref<QuestSystemData> quests = Progression::Quests();
    return quests && quests->IsQuestInStatus(questId, QuestStatus::InProgress);
}

std::string VendorOrderLines() {
    Ref<UIVendorOrdersWorldWidgetData> orders;
    // No orders give an empty string, which DayText turns into no hint at all.
    if (!UIVendorOrdersWorldWidgetData::TryCreate(orders) || !orders) return {};
    std::string text;
    for (const UIVendorOrdersWorldWidgetData::Line& line : orders->Lines.Items()) {
        if (!text.empty()) text += "\n";
        text += UIVendorOrdersWorldWidgetData::FormatLine(line.Delivered, line.Required);
    }
    return text;
}

// What a day's figures count, said over them: a bare icon and number leaves a new keeper guessing.
std::string_view DayTitleKey(MapDayType dayType) {
    switch (dayType) {
        case MapDayType::Gluttony: return "ui_map_day_title_gluttony";
        case MapDayType::Lust: return "ui_map_day_title_lust";
        case MapDayType::Pride: return "ui_map_day_title_pride";
        case MapDayType::EnvyMorgue: return "ui_map_day_title_envy";
        case MapDayType::WrathChurch: return "ui_map_day_title_wrath";
        // An empty key tells ShowAsDayIcon to leave the title hidden.
        default: return {};
    }
}

std::string IconAndText(const std::string& icon, const std::string& text) {
    return UIExtensions::FontIcon(icon) + " " + text;
}

}  // namespace

// The bubble draws above the map on a canvas of its own, which the map's clipping does not reach: so it is placed
// inside the visible map, and an icon scrolled out of it shows none.
void UIMapActivityIconHint::Show() {
    const Ref<RectMask> visibleMap = VisibleMap();
    // An icon with no mask above it skips this test and the fitting below, so its bubble stays
    // where it was set up.
    if (visibleMap && !IconLiesOn(visibleMap)) {
        Hide();
        return;
    }
    GetSceneObject()->SetActive(true);
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<Canvas> parentCanvas = parent ? parent->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
    if (!parentCanvas) return;
    // The canvas is made once and reused, but its order is set on each show, so it follows a
    // change in the parent's: 20 there gives 21 here.
    if (!ownCanvas) {
        ownCanvas = GetSceneObject()->AddComponent<Canvas>();
        ownCanvas->SetOverrideSorting(true);
    }
    ownCanvas->SetSortingOrder(parentCanvas->SortingOrder() + 1);
    if (visibleMap) PlaceInside(visibleMap);
}

Ref<RectMask> UIMapActivityIconHint::VisibleMap() const {
    const Ref<Transform> icon = GetTransform()->Parent();
    return icon ? icon->GetComponentInParent<RectMask>(Inactive::Include) : nullptr;
}

bool UIMapActivityIconHint::IconLiesOn(const Ref<RectMask>& visibleMap) const {
    // The parent is used unchecked: call this with a mask from VisibleMap, which finds one just
    // when there is a parent. The icon's centre decides, so an icon cut by the edge still counts
    // while its centre is inside.
    const Ref<RectTransform> icon = RectTransform::Of(GetTransform()->Parent()->GetSceneObject());
    return icon && visibleMap->ScreenRect().Contains(icon->WorldRect().Center());
}

void UIMapActivityIconHint::PlaceInside(const Ref<RectMask>& visibleMap) {
    const Ref<RectTransform> bubble = RectTransform::Of(GetSceneObject());
    // Must be read before the bubble is first moved. Read later, it would take a mirrored or
    // shifted place for the template's.
    if (!placementOverTheIcon) {
        placementOverTheIcon =
            Placement{bubble->AnchorMin(), bubble->AnchorMax(), bubble->Pivot(), bubble->AnchoredPosition()};
    }
    const Rect view = visibleMap->ScreenRect();
    // Each show starts again from the template's place, which also undoes the sideways shift of
    // the last one. The layout is then rebuilt at once, since the height tested next depends on
    // the new text.
    PlaceOverTheIcon(true);
    Layout::RebuildNow(bubble);
    if (bubble->WorldRect().YMax() > view.YMax()) PlaceOverTheIcon(false);

    // Measured again, because the bubble may just have moved under the icon.
    const Rect shown = bubble->WorldRect();
    float shift = 0;
    if (shown.XMax() > view.XMax()) shift = view.XMax() - shown.XMax();
    // The left edge is tested last and wins when the bubble is wider than the view. With a view of
    // 0 to 100 and a bubble from 10 to 130, the right edge asks for -30, which would put the left
    // at -20; the shift becomes -10 and the bubble starts at 0.
    if (shown.XMin() + shift < view.XMin()) shift = view.XMin() - shown.XMin();
    const float scale = Canvas::ScaleFactorAt(*bubble);
    // The shift is measured in world units, while the anchored position is in the canvas's own:
    // -30 at a scale of 2 moves it by -15. The test for a positive scale also keeps the division
    // from meeting 0.
    if (shift != 0 && scale > 0) bubble->SetAnchoredPosition(bubble->AnchoredPosition() + Vector2(shift / scale, 0));
}

void UIMapActivityIconHint::PlaceOverTheIcon(bool over) {
    const Ref<RectTransform> bubble = RectTransform::Of(GetSceneObject());
    // Needs the placement that PlaceInside stores first; reading the empty optional would be
    // undefined.
    const Placement& above = *placementOverTheIcon;
    // Mirrors top and bottom and leaves x alone. Anchors at y 1, a pivot at y 0 and an offset of 8
    // become 0, 1 and -8, so the bubble hangs as far below the icon as it stood above.
    const auto mirrored = [over](Vector2 point) { return over ? point : Vector2(point.x, 1 - point.y); };
    bubble->SetAnchors(mirrored(above.anchorMin), mirrored(above.anchorMax));
    bubble->SetPivot(mirrored(above.pivot));
    bubble->SetAnchoredPosition(over ? above.position : Vector2(above.position.x, -above.position.y));
}

void UIMapActivityIconHint::Hide() { GetSceneObject()->SetActive(false); }

bool UIMapActivityIconHint::IsShown() const { return GetSceneObject()->IsActiveSelf(); }

void UIMapActivityIconHint::SetLabelContent(std::string text) {
    if (const Ref<TextLabel> shown = label) shown->SetText(MireLocBase::L(text));
}

void UIMapActivityIconHint::ShowAdditionalInfo(bool shown, std::string text) {
    const Ref<TextLabel> info = additionalInfoLabel;
    if (!info) return;
    info->GetSceneObject()->SetActive(shown);
    // A hidden line keeps its old text, which does not matter because showing it sets the text
    // anew.
    if (shown) info->SetText(std::move(text));
}

void UIMapActivityIconHint::ShowTitle(bool shown, std::string text) {
    const Ref<TextLabel> title = titleLabel;
    if (!title) return;
    title->GetSceneObject()->SetActive(shown);
    if (shown) title->SetText(std::move(text));
}

void UIMapActivityIconHint::ShowAsDayIcon(MapDayType dayType) {
    // Both extra lines are hidden first, since the hint shown before on this bubble may have left
    // them on.
    ShowAdditionalInfo(false);
    ShowTitle(false);
    const std::optional<std::string> text = DayText(dayType);
    if (!text) return;
    const std::string_view titleKey = DayTitleKey(dayType);
    if (!titleKey.empty()) ShowTitle(true, MireLocBase::L(std::string(titleKey)));
    if (dayType == MapDayType::Gluttony)
        ShowAdditionalInfo(true, MireLocBase::L(CRAFT_DAYS_LEFT_KEY, GetPanicReductionMachineDaysLeft()));
    // The range test rests on the order of the values in MapDayType: a type placed after
    // WrathChurch would not reach the label.
    if (dayType != MapDayType::None && dayType <= MapDayType::WrathChurch) SetLabelContent(*text);
    Show();
}

// None where the day shows no hint. A day type of no activity keeps the label's last text.
std::optional<std::string> UIMapActivityIconHint::DayText(MapDayType dayType) const {
    switch (dayType) {
        case MapDayType::Gluttony: {
            const Ref<PlayerData> player = MainGame::GetPlayerData();
            const float zombies = player ? player->GetRes("cur_zombies_count") : 0.0f;
            return IconAndText(gluttonyIcon, Format("{0}/{1}", zombies, QualityOf("resurrection")));
        }
        case MapDayType::Sloth:
        case MapDayType::EnvyGoddess:
        case MapDayType::WrathNun: return std::nullopt;
        case MapDayType::Lust: {
            const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
            const int quality = save && save->townSystem ? save->townSystem->Quality() : 0;
            return IconAndText(lustIcon, Format("{0}", quality));
        }
        case MapDayType::Pride: {
            std::string lines = VendorOrderLines();
            // Without orders the day shows no hint instead of an empty bubble.
            if (lines.empty()) return std::nullopt;
            return lines;
        }
        case MapDayType::EnvyMorgue: {
            const Ref<WorldZoneData> morgue = Zone("morgue");
            // A missing morgue gives an empty text, which is still a text: the bubble opens with
            // its title, unlike for the days that return nullopt.
            return morgue ? morgue->GetQualityString() : std::string();
        }
        case MapDayType::WrathChurch:
            return IconAndText(wrathIcon, QualityOf("church")) + "\n" + IconAndText(wrathIcon2, QualityOf("zezovivez"));
        default: return std::string();
    }
}

// The hint counts what is left of the craft that the machine runs, in whole game days begun. The days that the
// calm potions buy are the keeper's own values and show on the machine's bubble, not here.
int UIMapActivityIconHint::GetPanicReductionMachineDaysLeft() {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoData> machine = world ? world->GetWgoDataByCustomTag(PR_MACHINE_TAG) : nullptr;
    const Ref<CraftComponent> craft = machine ? machine->CraftComponentIfMade() : nullptr;
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    // A craft that is queued but not started counts as idle.
    if (!current || !current->IsStarted()) return 0;
    const int ticksLeft = current->TotalProgressTicks() - current->ProgressTicks();
    if (ticksLeft <= 0) return 0;
    float tick = machine->AutoCraftTickDuration();
    if (tick <= 0) tick = DEFAULT_TICK_SECONDS;
    // Whole ticks left, less the part of the running tick already done. With 10 ticks in all, 4
    // done, 5 seconds a tick and the current one half over, that is 30 - 2.5 = 27.5 seconds.
    const float seconds = Math::Max(0.0f, tick * ticksLeft - tick * craft->AutoCraftTickProgressNormalized());
    const Ref<EnvironmentEngine> environment = EnvironmentEngine::Existing();
    const float days = environment ? environment->ConvertDeltaTimeToGameplayTime01(seconds) : 0.0f;
    // Rounding up makes 0.1 of a day read as 1, so 0 is left for a craft with no time remaining,
    // or for when there is no environment to convert the seconds.
    return Math::ToInt(Math::Ceil(days));
}

std::string UIMapActivityIconHint::FightIdForIcon(std::string_view iconImageName) {
    if (iconImageName == FIRST_FIGHT_ICON) {
        // The table is searched from the top and the first quest in progress wins, so its order is
        // part of the rule: with the AR10 and AR1 quests both running, the icon stands for
        // fight_AR10_1.
        for (const auto& [questId, fightId] : FIRST_FIGHT_BY_QUEST) {
            if (IsQuestInProgress(questId)) return std::string(fightId);
        }
        return std::string(FIRST_FIGHT_DEFAULT);
    }
    std::string_view rest = iconImageName;
    // The prefix is swapped, so icon_S2_1 becomes fight_S2_1. A name without it is kept whole
    // behind the new prefix.
    if (rest.starts_with(ICON_PREFIX)) rest.remove_prefix(ICON_PREFIX.size());
    return std::string(FIGHT_PREFIX) + std::string(rest);
}

void UIMapActivityIconHint::ShowAsFightIcon(std::string iconImageName) {
    if (iconImageName.empty()) return;
    const Ref<FightDef> fight = GameBalance::Me()->GetDataOrNull<FightDef>(FightIdForIcon(iconImageName));
    // Checked before any label is touched, so an icon name that leads to no fight leaves the
    // bubble's texts alone.
    if (!fight || !Zone(BARRACKS_ZONE)) return;
    ShowAdditionalInfo(false);
    // The fight's own name is localized first and then set into the localized title.
    ShowTitle(true, MireLocBase::L("ui_map_fight_title", MireLocBase::L(fight->id)));
    if (const Ref<TextLabel> shown = label)
        shown->SetText(IconAndText(slothIcon, Format("{0}", fight->defencePowerLock)));
    Show();
}

}  // namespace hollowmere
