#pragma once

#include <optional>

#include "engine/core/math/Rect.h"
#include "game/progression/PhraseData.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/speech/SpeechBubbleCornerFadeMask.h"

namespace engine {
class Animator;
class AnimatorController;
class CameraBrain;
class Canvas;
class Image;
}  // namespace engine

namespace hollowmere {

class AnimationComponentBase;

// The animated portrait of one speaker.
struct PortraitControllerEntry {
    std::string speakerId;  // the character's definition id
    Ref<AnimatorController> controller;
};

// The bubble of every phrase said in the world: follows the speaker through camera moves, mumbles in the speaker's
// voice, shows a portrait where the character asks for one and moves the speaker's mouth while the voice plays.
class UIDialogBubble : public UISpeechBubble {
public:
    static constexpr int DEFAULT_VOICE = 3;
    static constexpr int SORTING_ORDER = 350;
    static constexpr int OVER_BLACKOUT_SORTING_ORDER = 900;

    void Init() override;
    static Ref<UIDialogBubble> ShowMessage(const PhraseData& data);
    // Whether a line of that speaker is on screen now, and not already going.
    static bool IsSpeakerOnScreen(const Ref<Object>& speaker);
    // Whether the line of that speaker on screen is its last word of a talk.
    static bool IsLastWordOnScreen(const Ref<Object>& speaker);
    // Hurries each line on screen that a talk waits for, as a skip key would; false when there is none.
    static bool HurryLinesOfATalk();
    void DisableBubble(bool animated) override;
    void UpdatePos(Ref<CameraBrain> brain);
    using UISpeechBubble::UpdatePositionAndCorner;
    void UpdatePositionAndCorner(Vector3 screenPos, ForceCornerPosition forceCornerPosition) override;

    Ref<SpeechBubbleCornerFadeMask> CornerFadeMask() const { return cornerFadeMask; }

protected:
    std::vector<HUDPieceOnScreen> PiecesToKeepClear() const override;
    bool SlidesAlongWhatItKeepsClearOf() const override { return phraseData.isOverBlackout; }
    void OnCornerChanged() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(UIDialogBubble);

    static int SpeakerIdOf(const Ref<Object>& speaker);
    // The line of that speaker on screen and not already going, or none.
    static Ref<UISpeechBubble> LineOnScreenOf(const Ref<Object>& speaker);
    static VoiceID VoiceOf(const PhraseData& data);
    void DrawCharacterParts(const PhraseData& data);
    void FindSpeakerAnimation(const PhraseData& data);
    bool IsSpeaking() const;
    void UpdateSpeakingAnimation();
    // The speaker's prompt gives way to its line, and comes back when the line goes.
    void RefreshSpeakerPrompt() const;
    void KeepClearOfTheSpeakersPrompt();
    void KeepClearOfTheKeeper();
    std::optional<Rect> SpeakersPromptOnScreen() const;
    void SyncCornerFadeMask();

    static inline OrderedMap<Weak<Object>, int> speakerIds;

    Weak<Image> portraitImage;
    Weak<Animator> portraitAnimator;
    List<PortraitControllerEntry> portraitControllers;
    PhraseData phraseData;
    bool hasVoiceOver = false;
    bool hasPortraitAnimator = false;
    Weak<SpeechBubbleCornerFadeMask> cornerFadeMask;
    Weak<AnimationComponentBase> animationComponent;
};

}  // namespace hollowmere
