#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class LayoutElement;
class RectTransform;
class Sprite;
}  // namespace engine

namespace hollowmere {

class FightingLine;
class FightingLineData;
class UIFightingCaptureIcon;

// One fighting line on the fight timeline: its spawn and pause phases drawn to scale, a marker that runs along
// them as the script plays, and the flags of its capture points.
class UIFightingLine : public Behaviour {
public:
    void Draw(const Ref<FightingLineData>& lineData, float totalTime, int index, const Ref<FightingLine>& line);
    void Clear();
    void SetDirectionIcon(const Ref<Sprite>& sprite);
    // Places the marker at `progress` (0 to 1) of the strip and tells whether the line still has waves to come.
    void ShowProgress(float progress, float totalTime);
    void PlaceSlider(float x);

    const List<Weak<UIFightingCaptureIcon>>& CaptureIcons() const { return captureIcons; }
    Ref<RectTransform> CapturePointsParent() const { return capturePointsParent; }
    float CapturePointsWidth() const;
    Ref<FightingLine> GetFightingLine() const { return fightingLine; }
    const List<Weak<LayoutElement>>& CreatedPhases() const { return createdPhases; }
    Ref<RectTransform> Slider() const { return slider; }

protected:
    void OnCreate() override;
    void OnParentChanged() override { StretchFullOverlay(); }

private:
    REFLECTED(UIFightingLine);

    void DrawPhases(const Ref<FightingLineData>& lineData);
    void FlushSpawnPhase(int& mergedSpawnSeconds);
    Ref<LayoutElement> AddPhase(const Weak<LayoutElement>& phaseTemplate, std::string_view name, float seconds);
    void PadToTotalTime(const Ref<FightingLineData>& lineData, float totalTime);
    void ShowSliderLook(int index);
    void DrawCaptureIcons();
    void StretchFullOverlay();

    Weak<LayoutElement> spawnPhase;
    Weak<LayoutElement> pausePhase;
    Weak<RectTransform> viewportRect;
    Weak<RectTransform> capturePointsParent;
    Weak<SceneObject> overlayProgressObj;
    Weak<SceneObject> overlayFullObj;
    Weak<RectTransform> slider;
    Weak<SceneObject> slider1;
    Weak<SceneObject> slider2;
    Weak<Image> directionIcon;
    Weak<FightingLine> fightingLine;
    int lineIndex = 0;
    float secondsAtEndOfLastSpawnPhase = -1;  // script time; -1 when the line has no spawn phase
    List<Weak<LayoutElement>> createdPhases;
    List<Weak<UIFightingCaptureIcon>> captureIcons;
};

}  // namespace hollowmere
