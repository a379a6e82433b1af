/*
 * Draws the fight's timeline from a record that joins the level's wave script, the processor
 * playing it and the level itself. SetData copies a template into a strip for each line that
 * script and level share, then hooks the widget to the record's progress event and to the capture
 * points behind the strips' icons. Progress runs from the processor through the record to the
 * widget, which moves the strips and rewrites the time left; a captured point rewrites only the
 * shield count. Hide undoes the subscriptions and destroys the strips, so it must run before the
 * record is replaced.
 */
#include "game/ui/hud/fights/UIFightingTimelineRendererWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/fights/flow/FightingLine.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/hud/fights/UIFightingCaptureIcon.h"
#include "game/ui/hud/fights/UIFightingLine.h"

namespace hollowmere {
namespace {

constexpr Vector2 LINES_CONTAINER_POSITION{0, -8};
constexpr int SECONDS_PER_MINUTE = 60;

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (object) Ref<SceneObject>(object)->SetActive(active);
}

// Without a style the bare number is returned, so a widget with no styles assigned still shows its
// count.
std::string StyledCount(int count, const Ref<TextStyle>& style) {
    const std::string text = Format("{0}", count);
    return style ? style->ApplyStyleToString(text) : text;
}

}  // namespace

// The whole fight's time is that of its longest line, not the sum: lines of 90 and 120 seconds
// give 120. Null lines are passed over, and without a preset the time stays 0. The record listens
// to the processor from here on, until UnsubscribeFromProcessor ends that.
void UIFightingTimelineRendererData::Construct(const Ref<FightingLevelPreset>& levelPreset,
                                               const Ref<FightingLevelPresetProcessor>& presetProcessor,
                                               const Ref<FightingLevel>& level) {
    preset = levelPreset;
    processor = presetProcessor;
    currentLevel = level;
    if (preset) {
        for (const Ref<FightingLineData>& line : preset->lines) {
            if (line) totalTime = std::max(totalTime, line->TotalTime());
        }
    }
    if (presetProcessor) {
        presetProcessor->OnProgressChanged.Add(Ref<UIFightingTimelineRendererData>(this),
                                               &UIFightingTimelineRendererData::HandleProcessorProgress);
    }
}

// The processor is held weakly, so it may be gone by now; then there is nothing left to detach
// from.
void UIFightingTimelineRendererData::UnsubscribeFromProcessor() {
    if (const Ref<FightingLevelPresetProcessor> player = processor) {
        player->OnProgressChanged.Remove(Ref<UIFightingTimelineRendererData>(this),
                                         &UIFightingTimelineRendererData::HandleProcessorProgress);
    }
}

REFLECT(UIFightingTimelineRendererWidget, MireWidgetBase) {
    FIELD(linesContainer);
    FIELD(rightGroup);
    FIELD(rightGroupOffsetFromIcons);
    FIELD(goalLabel);
    FIELD(fightingLineTemplate);
    FIELD(directionIcons);
    FIELD(timeLabel);
    FIELD(spaceBetweenTimeAndShields);
    FIELD(shieldsLabel);
    FIELD(shieldsTextStyleRed);
    FIELD(shieldsTextStyleGreen);
}

void UIFightingTimelineRendererWidget::Init() {
    MireWidget::Init();
    // The template serves only as a source of copies, so it is kept out of sight; BuildLines
    // switches each copy on.
    if (fightingLineTemplate) Ref<UIFightingLine>(fightingLineTemplate)->GetSceneObject()->SetActive(false);
}

void UIFightingTimelineRendererWidget::SetData(Ref<UIFightingTimelineRendererData> record) {
    // A second fight drawn without a hide in between must not keep the first one's strips and listeners.
    if (data && data != record) Hide();
    // The new record goes in only after Hide has let go of the old one, because Hide reaches the
    // old events through data.
    MireWidget::SetData(record);
    BuildLines();
}

// Everything needed is checked before the first strip is made, so a missing preset, level,
// template or container leaves no strips and no progress subscription. Strips are added in line
// order, and a strip's place in the list stands for its line index from here on.
void UIFightingTimelineRendererWidget::BuildLines() {
    const Ref<FightingLevelPreset> preset = data ? data->Preset() : nullptr;
    const Ref<FightingLevel> level = data ? data->CurrentLevel() : nullptr;
    if (!preset || !level || !fightingLineTemplate || !linesContainer) return;
    const Ref<RectTransform> container = linesContainer;
    // A strip pairs the script's line with the level's line of the same index, so the shorter list
    // sets the count: 3 scripted lines on a level with 2 make 2 strips.
    const int lineCount = std::min(preset->lines.Count(), level->FightingLines().Count());
    for (int index = 0; index < lineCount; ++index) {
        const Ref<UIFightingLine> strip = Instantiate(Ref<UIFightingLine>(fightingLineTemplate), container);
        strip->GetSceneObject()->SetActive(true);
        strip->Draw(preset->lines[index], data->TotalTime(), index, Ref<FightingLine>(level->FightingLines()[index]));
        drawnFightingLines.Add(strip);
        strip->GetTransform()->SetAsLastSibling();
    }
    container->SetAnchoredPosition(LINES_CONTAINER_POSITION);
    data->OnProgressChanged.Add(Ref<UIFightingTimelineRendererWidget>(this),
                                &UIFightingTimelineRendererWidget::HandleProgressNormalized);
    // The sliders are put at the beginning now, instead of waiting for the first progress event.
    for (const Weak<UIFightingLine>& strip : drawnFightingLines) {
        if (strip) Ref<UIFightingLine>(strip)->PlaceSlider(0);
    }
    UpdateDirectionIcons();
    // This has to follow the loop that draws the strips, since the points are found through the
    // strips' icons.
    SubscribeToCapturePoints();
}

void UIFightingTimelineRendererWidget::Redraw() {
    MireWidget::Redraw();
    RefreshLinesContainer();
    UpdateRightGroup();
}

// Subscriptions go first and the base call last: data is needed to reach the processor and the
// progress event, and the strips are destroyed only once this widget no longer listens for changes
// to them.
void UIFightingTimelineRendererWidget::Hide() {
    UnsubscribeFromCapturePoints();
    if (data) {
        data->UnsubscribeFromProcessor();
        data->OnProgressChanged.Remove(Ref<UIFightingTimelineRendererWidget>(this),
                                       &UIFightingTimelineRendererWidget::HandleProgressNormalized);
    }
    ClearLines();
    MireWidget::Hide();
}

// A strip may already be gone, hence the check on each handle. The list is emptied at the end so
// that the next BuildLines starts again at index 0 and strips keep matching their lines.
void UIFightingTimelineRendererWidget::ClearLines() {
    for (const Weak<UIFightingLine>& each : drawnFightingLines) {
        if (!each) continue;
        const Ref<UIFightingLine> strip = each;
        strip->Clear();
        Destroy(strip->GetSceneObject());
    }
    drawnFightingLines.Clear();
}

void UIFightingTimelineRendererWidget::RefreshLinesContainer() {
    if (linesContainer) UIExtensions::RefreshContentFitter(Ref<RectTransform>(linesContainer));
}

// The order matters: both labels get their text, then the container is refreshed, and only then
// are the flag rows and strips measured to place the right group and the goal. Measuring earlier
// would use sizes from before the refresh.
void UIFightingTimelineRendererWidget::UpdateRightGroup() {
    UpdateTimeLabel();
    UpdateShieldsLabel();
    RefreshLinesContainer();
    UpdateRightGroupPosition();
    UpdateGoalPosition();
}

// An index outside the icon list gives null, so a fight may have more lines than there are icons.
Ref<Sprite> UIFightingTimelineRendererWidget::GetDirectionIcon(int lineIndex) const {
    return lineIndex >= 0 && lineIndex < directionIcons.Count() ? directionIcons[lineIndex] : nullptr;
}

// A strip that has gone is skipped without shifting the index, so the others keep the icon of
// their own line. With no level the line count is 0, and the remaining strips are given a null
// icon.
void UIFightingTimelineRendererWidget::UpdateDirectionIcons() {
    const Ref<FightingLevel> level = data ? data->CurrentLevel() : nullptr;
    const int levelLineCount = level ? level->FightingLines().Count() : 0;
    for (int index = 0; index < drawnFightingLines.Count(); ++index) {
        if (!drawnFightingLines[index]) continue;
        const Ref<Sprite> icon = index < levelLineCount ? GetDirectionIcon(index) : nullptr;
        Ref<UIFightingLine>(drawnFightingLines[index])->SetDirectionIcon(icon);
    }
}

// Former subscriptions are dropped first, so calling this again does not double them. Should
// several icons lead to the same point, the Contains check hooks it once, and one capture causes
// one update of the label.
void UIFightingTimelineRendererWidget::SubscribeToCapturePoints() {
    UnsubscribeFromCapturePoints();
    for (const Weak<UIFightingLine>& strip : drawnFightingLines) {
        if (!strip) continue;
        for (const Weak<UIFightingCaptureIcon>& icon : Ref<UIFightingLine>(strip)->CaptureIcons()) {
            const Ref<FightingCapturePoint> point = icon ? Ref<UIFightingCaptureIcon>(icon)->CapturePoint() : nullptr;
            if (!point || subscribedCapturePoints.Contains(point)) continue;
            subscribedCapturePoints.Add(point);
            point->OnCapturedByTeam.Add(Ref<UIFightingTimelineRendererWidget>(this),
                                        &UIFightingTimelineRendererWidget::HandleCapturePointCaptured);
        }
    }
}

// Goes by the widget's own list and not by the icons, so it works even when the strips are gone.
// Points that no longer exist are skipped.
void UIFightingTimelineRendererWidget::UnsubscribeFromCapturePoints() {
    for (const Weak<FightingCapturePoint>& each : subscribedCapturePoints) {
        if (const Ref<FightingCapturePoint> point = each) {
            point->OnCapturedByTeam.Remove(Ref<UIFightingTimelineRendererWidget>(this),
                                           &UIFightingTimelineRendererWidget::HandleCapturePointCaptured);
        }
    }
    subscribedCapturePoints.Clear();
}

// Minutes are not wrapped at the hour: a long fight reads 61:40.
void UIFightingTimelineRendererWidget::UpdateTimeLabel() {
    // The time played is read from the processor, in the same seconds as TotalTime, and not from
    // the 0 to 1 value of the progress event.
    const Ref<FightingLevelPresetProcessor> processor = data ? data->Processor() : nullptr;
    if (!timeLabel || !processor) return;
    // Until this fight's own waves start, the processor still holds the progress of the fight before it.
    const bool isThisFights = processor->CurrentPreset() == data->Preset();
    const float played = isThisFights ? processor->CurrentProgress() : 0.0f;
    // Progress past the end is held at 0 instead of going negative, and fractions are rounded
    // down: 125 seconds in all with 59.5 played leave 65.5, which becomes 65 and reads 01:05.
    const float secondsLeft = std::max(0.0f, data->TotalTime() - played);
    const int wholeSeconds = Math::ToInt(std::floor(secondsLeft));
    const std::string text = Format("{0}{1:00}:{2:00}", UIExtensions::FontIcon("icon_time"),
                                    wholeSeconds / SECONDS_PER_MINUTE, wholeSeconds % SECONDS_PER_MINUTE);
    Ref<TextLabel>(timeLabel)->SetText(text);
}

// Both numbers are counted afresh from the icons instead of being adjusted per capture, so the
// result is the same whether a point was just won or lost.
void UIFightingTimelineRendererWidget::UpdateShieldsLabel() {
    if (!shieldsLabel) return;
    int pointCount = 0;
    int heldCount = 0;
    for (const Weak<UIFightingLine>& strip : drawnFightingLines) {
        if (!strip) continue;
        for (const Weak<UIFightingCaptureIcon>& icon : Ref<UIFightingLine>(strip)->CaptureIcons()) {
            const Ref<FightingCapturePoint> point = icon ? Ref<UIFightingCaptureIcon>(icon)->CapturePoint() : nullptr;
            if (!point) continue;
            ++pointCount;
            if (point->ownedByTeamInGame == FightingCapturePoint::TeamType::Player) ++heldCount;
        }
    }
    const Ref<TextLabel> label = shieldsLabel;
    // A fight without points hides the label together with the gap before it, and the return below
    // keeps 0/0 from being written.
    const bool hasPoints = pointCount > 0;
    label->GetSceneObject()->SetActive(hasPoints);
    SetActive(spaceBetweenTimeAndShields, hasPoints);
    if (!hasPoints) return;
    // Red lasts until every point is held: 2 of 3 is red, 3 of 3 is green. Only the held number
    // takes the style; the total after the slash stays plain.
    const Ref<TextStyle> style = heldCount < pointCount ? shieldsTextStyleRed : shieldsTextStyleGreen;
    label->SetText(Format("{0}{1}/{2}", UIExtensions::FontIcon("icon-flag_secondary-blue-timer"),
                          StyledCount(heldCount, style), pointCount));
}

// The strips share one right group, so it has to clear the widest row of flags: rows 40 and 64
// wide with an offset of 4 put it at 68. With no strips it is left where it is.
void UIFightingTimelineRendererWidget::UpdateRightGroupPosition() {
    if (!rightGroup || drawnFightingLines.IsEmpty()) return;
    float widestFlagRow = 0;
    for (const Weak<UIFightingLine>& strip : drawnFightingLines) {
        if (strip && Ref<UIFightingLine>(strip)->CapturePointsParent()) {
            widestFlagRow = std::max(widestFlagRow, Ref<UIFightingLine>(strip)->CapturePointsWidth());
        }
    }
    Ref<RectTransform>(rightGroup)->SetAnchoredPosition({widestFlagRow + rightGroupOffsetFromIcons, 0});
}

// However many lines the fight has, the goal stands just under the last strip.
void UIFightingTimelineRendererWidget::UpdateGoalPosition() {
    constexpr float GAP = 3;
    if (!goalLabel) return;
    const Ref<RectTransform> goal = goalLabel;
    const Ref<Transform> parent = goal->Parent();
    // Down is negative here, so the smallest y is the lowest. Starting from 0 keeps the goal from
    // rising with strips that lie above the parent's origin. Strip bottoms at -20 and -44 put the
    // goal at -47; no strips at all put it at -3.
    float lowest = 0;
    for (const Weak<UIFightingLine>& each : drawnFightingLines) {
        if (!each || !parent) continue;
        // The corner is taken in world space and turned into the space of the goal's parent, since
        // the strips live under their own container and need not share that parent.
        const Rect strip = Ref<UIFightingLine>(each)->GetComponent<RectTransform>()->WorldRect();
        lowest = std::min(lowest, parent->InverseTransformPoint({strip.x, strip.y, 0}).y);
    }
    goal->SetAnchoredPosition({0, lowest - GAP});
}

// The strips get the progress and the total seconds, which together give the moment in the fight:
// 0.5 of 120 is second 60, whatever the length of the strip's own line.
void UIFightingTimelineRendererWidget::HandleProgressNormalized(float progress) {
    UpdateTimeLabel();
    const float totalTime = data ? data->TotalTime() : 0;
    for (const Weak<UIFightingLine>& strip : drawnFightingLines) {
        if (strip) Ref<UIFightingLine>(strip)->ShowProgress(progress, totalTime);
    }
}

// Which point changed hands does not matter, as the label is recounted in full.
void UIFightingTimelineRendererWidget::HandleCapturePointCaptured(Ref<FightingCapturePoint>) { UpdateShieldsLabel(); }

}  // namespace hollowmere
