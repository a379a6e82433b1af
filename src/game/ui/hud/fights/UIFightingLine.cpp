/*
 * Draws one fighting line as a strip whose segments are as wide as their phases are long, with
 * flags for its capture points. Draw clones the phase templates in script order, takes flag icons
 * from a shared pool and remembers when the last spawn phase ends. ShowProgress later uses that
 * time, together with the state of the line's spawn zones, to move the marker and choose between
 * the two overlays.
 */
#include "game/ui/hud/fights/UIFightingLine.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLine.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/hud/fights/UIFightingCaptureIcon.h"
#include "game/ui/hud/fights/UIFightingTimelineRendererWidget.h"

namespace hollowmere {
namespace {

constexpr char SPAWN_PHASE_NAME[] = "Spawn Phase";
constexpr char PAUSE_PHASE_NAME[] = "Pause Phase";
// The shortest stretch of time worth a trailing pause, and the slack of float sums.
constexpr float MIN_TRAILING_PAUSE = 0.001f;
constexpr float TIME_EPSILON = 1e-5f;

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (object) Ref<SceneObject>(object)->SetActive(active);
}

}  // namespace

REFLECT(UIFightingLine, Behaviour) {
    FIELD(spawnPhase);
    FIELD(pausePhase);
    FIELD(viewportRect);
    FIELD(capturePointsParent);
    FIELD(overlayProgressObj);
    FIELD(overlayFullObj);
    FIELD(slider);
    FIELD(slider1);
    FIELD(slider2);
    FIELD(directionIcon);
}

// The phase templates stay inactive; AddPhase switches on the clones it makes from them.
void UIFightingLine::OnCreate() {
    if (spawnPhase) Ref<LayoutElement>(spawnPhase)->GetSceneObject()->SetActive(false);
    if (pausePhase) Ref<LayoutElement>(pausePhase)->GetSceneObject()->SetActive(false);
    SetActive(overlayFullObj, false);
    StretchFullOverlay();
}

// Anchors at 0 and 1 with zero offsets make the overlay fill its parent at whatever size. The
// anchoring is repeated when the parent changes.
void UIFightingLine::StretchFullOverlay() {
    if (!overlayFullObj) return;
    const Ref<RectTransform> overlay = Ref<SceneObject>(overlayFullObj)->GetComponent<RectTransform>();
    if (!overlay) return;
    overlay->SetAnchorMin({0, 0});
    overlay->SetAnchorMax({1, 1});
    overlay->SetOffsetMin({0, 0});
    overlay->SetOffsetMax({0, 0});
}

void UIFightingLine::Draw(const Ref<FightingLineData>& lineData, float totalTime, int index,
                          const Ref<FightingLine>& line) {
    fightingLine = line;
    lineIndex = index;
    // Without data the value is -1, and then the script's time can't finish the line in
    // ShowProgress.
    secondsAtEndOfLastSpawnPhase = lineData ? lineData->SecondsAtEndOfLastSpawnEnemyPhase() : -1;
    if (lineData) {
        DrawPhases(lineData);
        PadToTotalTime(lineData, totalTime);
    }
    ShowSliderLook(index);
    DrawCaptureIcons();
    // AddPhase moves each new segment to the end of the siblings, so the viewport has to be moved
    // after them once they exist.
    if (viewportRect) Ref<RectTransform>(viewportRect)->SetAsLastSibling();
}

// Spawn phases that follow each other make one segment; a pause ends it.
void UIFightingLine::DrawPhases(const Ref<FightingLineData>& lineData) {
    // Phases of spawn 5, spawn 10, pause 20 and spawn 5 become segments of 15, 20 and 5 seconds.
    int mergedSpawnSeconds = 0;
    for (const Ref<FightingPhaseData>& phase : lineData->phases) {
        if (Is<FightingPhaseSpawnEnemiesData>(phase)) {
            mergedSpawnSeconds += phase->duration;
            continue;
        }
        // A phase that is not a spawn ends the running segment, even if it is not a pause and
        // draws nothing itself.
        FlushSpawnPhase(mergedSpawnSeconds);
        if (Is<FightingPhasePauseData>(phase)) {
            const Ref<LayoutElement> pause =
                AddPhase(pausePhase, PAUSE_PHASE_NAME, static_cast<float>(phase->duration));
            if (pause) createdPhases.Add(pause);
        }
    }
    // A script that ends in a spawn phase still has its seconds pending after the loop.
    FlushSpawnPhase(mergedSpawnSeconds);
}

void UIFightingLine::FlushSpawnPhase(int& mergedSpawnSeconds) {
    // Nothing is pending after a pause, so two pauses in a row put no empty spawn segment between
    // them.
    if (mergedSpawnSeconds < 1) return;
    const Ref<LayoutElement> spawn = AddPhase(spawnPhase, SPAWN_PHASE_NAME, static_cast<float>(mergedSpawnSeconds));
    if (spawn) createdPhases.Add(spawn);
    // The sum belongs to the caller and is reset through the reference, so the next segment starts
    // from zero.
    mergedSpawnSeconds = 0;
}

// Every strip spans the longest line's time, so a shorter line ends in a pause.
void UIFightingLine::PadToTotalTime(const Ref<FightingLineData>& lineData, float totalTime) {
    const float missing = totalTime - lineData->TotalTime();
    // A line of 60 seconds in a total of 90 gets a pause of 30. The slack lowers the limit to
    // 0.00099, so a gap that rounding leaves just below 0.001 still counts, while a zero or
    // negative one adds nothing.
    if (missing >= MIN_TRAILING_PAUSE - TIME_EPSILON) AddPhase(pausePhase, PAUSE_PHASE_NAME, missing);
}

Ref<LayoutElement> UIFightingLine::AddPhase(const Weak<LayoutElement>& phaseTemplate, std::string_view name,
                                            float seconds) {
    if (!phaseTemplate) return nullptr;
    const Ref<LayoutElement> phase = Instantiate(Ref<LayoutElement>(phaseTemplate), GetTransform());
    phase->GetSceneObject()->SetName(std::string(name));
    // The factor is the same for each segment, so equal times take equal widths on different
    // lines.
    phase->SetPreferredWidth(UIFightingTimelineRendererWidget::TIME_TO_SIZE * seconds);
    // Placing each clone last keeps the segments in the order they were added.
    phase->GetTransform()->SetAsLastSibling();
    phase->GetSceneObject()->SetActive(true);
    return phase;
}

void UIFightingLine::ShowSliderLook(int index) {
    SetActive(slider1, index == 0);
    SetActive(slider2, index != 0);
}

void UIFightingLine::DrawCaptureIcons() {
    const Ref<FightingLine> line = fightingLine;
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!line || !pooler || !capturePointsParent) return;
    for (const Weak<FightingSector>& each : line->sectors) {
        const Ref<FightingSector> sector = each;
        // Sectors are held weakly, so one that is gone is passed over and gets no flag.
        if (!sector) continue;
        const Ref<UIFightingCaptureIcon> icon =
            pooler->GetElementFromPool<UIFightingCaptureIcon>(Ref<RectTransform>(capturePointsParent));
        if (!icon) continue;
        icon->GetTransform()->SetAsLastSibling();
        captureIcons.Add(icon);
        icon->Draw(Ref<FightingCapturePoint>(sector->point));
    }
}

void UIFightingLine::Clear() {
    for (const Weak<LayoutElement>& phase : createdPhases) {
        if (phase) Destroy(Ref<LayoutElement>(phase)->GetSceneObject());
    }
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Weak<UIFightingCaptureIcon>& icon : captureIcons) {
        // Icons are returned rather than destroyed; their release handler, OnPoolableObjReleased,
        // is what ends the subscription to the capture point.
        if (icon && pooler) pooler->ReleaseElementToPool(Ref<UIFightingCaptureIcon>(icon));
    }
    createdPhases.Clear();
    captureIcons.Clear();
}

void UIFightingLine::SetDirectionIcon(const Ref<Sprite>& sprite) {
    if (!directionIcon) return;
    const Ref<Image> icon = directionIcon;
    icon->SetSprite(sprite);
    // A null sprite hides the icon instead of leaving an empty image on show.
    icon->GetSceneObject()->SetActive(sprite != nullptr);
    if (sprite) icon->SetNativeSize();
}

float UIFightingLine::CapturePointsWidth() const {
    return capturePointsParent ? Ref<RectTransform>(capturePointsParent)->GetRect().width : 0;
}

void UIFightingLine::PlaceSlider(float x) {
    if (slider) Ref<RectTransform>(slider)->SetAnchoredPosition({x, 0});
}

void UIFightingLine::ShowProgress(float progress, float totalTime) {
    const float travel = viewportRect ? Ref<RectTransform>(viewportRect)->GetRect().width : 0;
    // On a viewport 400 wide, a progress of 0.25 puts the marker at 100, and one of 1.3 is held at
    // 400.
    PlaceSlider(std::clamp(progress, 0.0f, 1.0f) * travel);
    const Ref<FightingLine> line = fightingLine;
    // If the last spawn phase ends at 60 of 120 seconds, this turns true at a progress of 0.5. A
    // value of -1 never passes the first test.
    const bool spawnsAreOver =
        secondsAtEndOfLastSpawnPhase >= 0 && secondsAtEndOfLastSpawnPhase <= totalTime * progress;
    // Disabled spawn zones finish the line early, before the script's last spawn phase has run
    // out.
    const bool isFinished = (line && line->AreAllSpawnZonesDisabled()) || spawnsAreOver;
    SetActive(overlayFullObj, isFinished);
    SetActive(overlayProgressObj, !isFinished);
}

}  // namespace hollowmere
