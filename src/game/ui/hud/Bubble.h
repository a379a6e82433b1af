#pragma once

#include "game/ui/framework/controls/UIBasicBubble.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

class AnswerVisualData;
class SpeechBubblePreset;
class SpeechBubbleSettings;
class UIDialogBubble;
class UIInteractingItem;
class UIMultiAnswer;
class WgoData;
struct PhraseData;
enum class Direction;

// Lets the player and the characters speak: picks the bubble's look and side, logs the line, shows it and tells the
// quests that it was said. Also holds the templates of the speech layer.
class Bubble : public Behaviour, public IMireGUIElement {
public:
    // The presets by index.
    static constexpr int NPC_TALK = 0;
    static constexpr int NPC_THINK = 1;
    static constexpr int PLAYER_TALK = 2;
    static constexpr int PLAYER_THINK = 3;

    void Init() override;

    static void Talk(PhraseData data);
    static ForceCornerPosition GetForceCornerPosition(ForceCornerPosition forced, Vector3 worldPoint, Direction facing,
                                                      const std::string& textKey,
                                                      const Ref<SpeechBubblePreset>& preset);
    static void ShowMultiAnswer(List<Ref<AnswerVisualData>> answers, Ref<Transform> target,
                                Ref<WgoData> dialogParticipant, Callback<void(std::string)> onChosen,
                                Callback<> onDisappeared, bool isOverBlackout = false);
    static void SetVisibility(bool isVisible);

protected:
    void OnDestroy() override;

private:
    REFLECTED(Bubble);

    void OnGameStarted();
    Vector2 EstimateBubbleSize(const std::string& textKey, const Ref<SpeechBubblePreset>& preset) const;

    float boundsOffset = 10;
    float boundsOffsetY = 10;
    Weak<TextLabel> speechBubbleLabel;
    Ref<SpeechBubbleSettings> settings;
    List<Weak<UIBubbleCorner>> corners;
    Weak<UIDialogBubble> speechBubble;
    Weak<UIMultiAnswer> multiAnswer;
    Weak<UIInteractingItem> interactingItem;
    List<Ref<SpeechBubblePreset>> speechBubblePresets;

    static inline Weak<Bubble> instance;
};

}  // namespace hollowmere
