#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class RectTransform;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class FightingCapturePoint;
class FightingLevel;
class FightingLevelPreset;
class FightingLevelPresetProcessor;
class UIFightingLine;

// What the fight timeline is drawn from: the level's wave script, the player that plays it and the level.
class UIFightingTimelineRendererData : public MireWidgetDataBase {
public:
    // The script's progress, 0 to 1, passed on from the processor.
    Event<float> OnProgressChanged;

    void Construct(const Ref<FightingLevelPreset>& preset, const Ref<FightingLevelPresetProcessor>& processor,
                   const Ref<FightingLevel>& level);
    void UnsubscribeFromProcessor();

    Ref<FightingLevelPreset> Preset() const { return preset; }
    Ref<FightingLevelPresetProcessor> Processor() const { return processor; }
    Ref<FightingLevel> CurrentLevel() const { return currentLevel; }
    float TotalTime() const { return totalTime; }  // seconds of the longest line

private:
    void HandleProcessorProgress(float progress) { OnProgressChanged(progress); }

    Ref<FightingLevelPreset> preset;
    Weak<FightingLevelPresetProcessor> processor;
    Weak<FightingLevel> currentLevel;
    float totalTime = 0;
};

// The fight's wave script along the top of the screen: a strip per line, the time left and the points held.
class UIFightingTimelineRendererWidget : public MireWidget<UIFightingTimelineRendererData> {
public:
    static constexpr float TIME_TO_SIZE = 10;  // strip width per second of script

    void Init() override;
    void SetData(Ref<UIFightingTimelineRendererData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    Ref<Sprite> GetDirectionIcon(int lineIndex) const;
    const List<Weak<UIFightingLine>>& DrawnFightingLines() const { return drawnFightingLines; }

private:
    REFLECTED(UIFightingTimelineRendererWidget);

    void BuildLines();
    void RefreshLinesContainer();
    void UpdateRightGroup();
    void UpdateDirectionIcons();
    void SubscribeToCapturePoints();
    void UnsubscribeFromCapturePoints();
    void UpdateTimeLabel();
    void UpdateShieldsLabel();
    void UpdateRightGroupPosition();
    void UpdateGoalPosition();
    void HandleProgressNormalized(float progress);
    void HandleCapturePointCaptured(Ref<FightingCapturePoint> point);
    void ClearLines();

    Weak<RectTransform> linesContainer;
    Weak<RectTransform> rightGroup;
    float rightGroupOffsetFromIcons = 4;
    Weak<UIFightingLine> fightingLineTemplate;
    List<Ref<Sprite>> directionIcons;
    Weak<TextLabel> timeLabel;
    Weak<SceneObject> spaceBetweenTimeAndShields;
    Weak<TextLabel> shieldsLabel;
    Ref<TextStyle> shieldsTextStyleRed;
    Ref<TextStyle> shieldsTextStyleGreen;
    Weak<RectTransform> goalLabel;  // what wins the fight, under the strips
    List<Weak<UIFightingLine>> drawnFightingLines;
    List<Weak<FightingCapturePoint>> subscribedCapturePoints;
};

}  // namespace hollowmere
