#pragma once

#include "game/audio/VoiceID.h"
#include "game/audio/speech/MireSpeechEngine.h"
#include "game/ui/framework/controls/UIBasicBubble.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/hud/HUDKeepClear.h"
#include "game/ui/hud/speech/TextAnimator.h"

namespace engine {
class CanvasGroup;
class Image;
class LayoutElement;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class SpeechBubblePreset;
class SpeechBubbleSettings;

enum class FlipHorizontallySetting { None = 0, ForLeft = 1, ForRight = 2 };

// What somebody says, typed letter by letter with a mumble or the voice-over, then read, then faded away. One live
// bubble per speaker, cloned from a hidden template; a new phrase of the same speaker takes the bubble over.
class UISpeechBubble : public UIBasicBubble {
public:
    static constexpr float VOICE_OVER_ADDITIONAL_SHOW_TIME_IN_SECONDS = 1;
    static inline bool canReuseBubbles = true;

    using PositionFunction = Callback<Vector3()>;
    using ConditionFunction = Callback<bool()>;

    virtual void Init();

    static Ref<UISpeechBubble> ShowMessage(int speakerId, std::string localKey, const Ref<SpeechBubblePreset>& preset,
                                           std::optional<VoiceID> voiceId, Callback<> onDisappeared,
                                           Callback<> onTextAnimationEnd, PositionFunction onUpdatePosition,
                                           ConditionFunction onForceHideCondition, Vector3 screenPosition,
                                           float fixedShowTime = 0, Vector3 localScale = {},
                                           ForceCornerPosition forcedCorner = ForceCornerPosition::Auto,
                                           bool canSkip = true);
    void ForceHide() { DisableBubble(false); }
    static void ForceHideAll();
    static void ForceRemoveAll();
    static void SetPause(bool paused) { isPaused = paused; }
    static void SetCustomDialogSkipCondition(ConditionFunction condition) { customDialogSkipCondition = condition; }
    static const OrderedMap<int, Weak<UISpeechBubble>>& ActiveBubbles() { return activeBubbles; }

    const std::string& TextToDisplay() const { return text; }
    VoiceID GetVoiceId() const { return voiceId; }
    const std::string& VoiceOverLocalKey() const { return voiceOverLocalKey; }
    Ref<MireSpeechEngine::VoiceData> VoiceData();
    const TextAnimator& GetTextAnimator() const { return textAnimator; }
    bool IsDisappearing() const { return disappearing; }

    virtual void DisableBubble(bool animated);
    // What a skip key does: a line being typed shows whole, a whole one goes. False where this line cannot be skipped.
    bool Hurry();

    using UIBasicBubble::UpdatePositionAndCorner;
    void UpdatePositionAndCorner(Vector3 screenPos, ForceCornerPosition forceCornerPosition) override;

protected:
    void OnCornerChanged() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    virtual void EnsureTextFits();
    virtual void CheckBackgroundFlip();
    virtual float GetRightCornerSign() const { return -1; }
    // What the bubble is not drawn over: the corners of the HUD and the notices under the day wheel.
    virtual std::vector<HUDPieceOnScreen> PiecesToKeepClear() const;
    // Whether, where no corner keeps it clear of those pieces, the bubble steps up or down past them, as over a
    // window's rows of titles, rather than out from under each in turn.
    virtual bool SlidesAlongWhatItKeepsClearOf() const { return false; }
    // Whether the whole of a bubble drawn there is on the screen.
    static bool LiesOnTheScreen(const Rect& shown);

    Ref<SpeechBubbleSettings> settings;
    Weak<CanvasGroup> canvasGroup;
    Weak<TextLabel> textField;
    Weak<Image> background;
    Vector3 uiTargetPosition;

private:
    REFLECTED(UISpeechBubble);

    static Ref<UISpeechBubble> TakeBubble(int speakerId, bool& appears);
    void ApplyPreset(const Ref<SpeechBubblePreset>& preset);
    void ShowText(std::string localKey, ForceCornerPosition forcedCorner, bool appearAnimation, float fixedShowTime);
    float VoiceOverShowTime() const;
    void StartAppearing();
    bool IsSkipPressed() const;
    void UpdateReading();
    void UpdateMumble();
    void DestroyBubble();
    void ShiftOntoTheScreen();
    void KeepClearOfTheHud(Vector3 screenPos);
    Rect ShownRectWith(BubbleCornerDirection corner, Vector3 screenPos) const;
    void SlideOutFromUnder(const std::vector<HUDPieceOnScreen>& hud);
    bool SlideClearUpOrDown(const std::vector<HUDPieceOnScreen>& pieces);

    Weak<LayoutElement> textLayout;
    List<Weak<Image>> cornerImages;
    List<GameKey> keysToSkip;
    TextAnimator textAnimator;
    Callback<> onTextAnimationEnd;
    Callback<> onDisappeared;
    Callback<> onDisappearedForReusingBubbles;
    PositionFunction onUpdatePosition;
    ConditionFunction onForceHideCondition;
    int disableBubbleCounter = -1;  // frames until the bubble goes; -1 while it stays
    bool useDisappearAnimation = true;
    bool canSkipBubble = true;
    float bubblePauseCounter = 0;  // seconds before it fades in
    FlipHorizontallySetting flipBackgroundHorizontally = FlipHorizontallySetting::None;
    float bubbleShowTime = 0;  // seconds of reading left
    bool disappearing = false;
    bool textHasLetters = false;
    bool playSound = true;
    std::string text;
    int speakerId = 0;
    Ref<SpeechBubblePreset> usingPreset;
    VoiceID voiceId = VoiceID::None;
    std::string voiceOverLocalKey;
    Ref<MireSpeechEngine::VoiceData> voiceData;

    static inline OrderedMap<int, Weak<UISpeechBubble>> activeBubbles;
    static inline Weak<UISpeechBubble> instance;
    static inline bool isPaused = false;
    static inline ConditionFunction customDialogSkipCondition;
    static inline List<Vector2> cachedCornerAnchoredPositions;
    static inline List<Vector2> cachedCornerImagesAnchoredPositions;
};

}  // namespace hollowmere
