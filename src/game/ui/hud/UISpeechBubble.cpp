/*
 * Keeps one current speech bubble for each speaker, copied from a template that Init registers.
 * ShowMessage takes a live bubble or a new copy, applies the preset and starts the text. OnFrame
 * then types it, counts the reading time down and has DisableBubble close it, while OnAfterFrame
 * follows the speaker's point. The bubbles share activeBubbles, which maps a speaker id to its
 * bubble. When bubbles can be reused, closing waits for a short countdown of frames, so that a
 * line following at once can take the same bubble over.
 */
#include "game/ui/hud/UISpeechBubble.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/audio/speech/VoiceOverPlayer.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/foundation/SceneComponentExtensions.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/SpeechBubblePreset.h"
#include "game/ui/hud/speech/SpeechBubbleSettings.h"

namespace hollowmere {
namespace {

// Compared with a squared length, so it stands for a scale of 0.00001. With anything smaller, such
// as a zero vector, the bubble keeps the scale it has.
constexpr float MIN_SCALE_SQUARED = 1e-10f;

bool HasLetters(std::string_view text) {
    size_t position = 0;
    while (position < text.size()) {
        // Next moves the position past one whole character, so letters outside ASCII count too. A
        // text such as "...?" has none, and UpdateMumble then stays silent.
        if (Unicode::IsLetter(Unicode::Next(text, position))) return true;
    }
    return false;
}

Ref<VoiceOverPlayer> VoiceOver() { return MireAudio::GetVoiceOverPlayer(); }

BubbleCornerDirection CornerFor(bool above, bool extendsRight) {
    using enum BubbleCornerDirection;
    // The corner is named for the part of the bubble nearest the point: a bubble that lies above
    // it and extends right has the point at its lower left.
    if (above) return extendsRight ? LeftDown : RightDown;
    return extendsRight ? LeftUp : RightUp;
}

// The other corners of a point, the nearest change first: the other side at the same height, then the other height
// on the same side, then both. A bubble centred over or under its point tries its own height's two sides first.
std::vector<BubbleCornerDirection> OtherCornersThan(BubbleCornerDirection picked) {
    using enum BubbleCornerDirection;
    const bool above = picked == LeftDown || picked == RightDown || picked == BottomCenter;
    if (picked == BottomCenter || picked == TopCenter)
        return {CornerFor(above, true), CornerFor(above, false), CornerFor(!above, true), CornerFor(!above, false)};
    const bool extendsRight = picked == LeftDown || picked == LeftUp;
    return {CornerFor(above, !extendsRight), CornerFor(!above, extendsRight), CornerFor(!above, !extendsRight)};
}

}  // namespace

REFLECT_ENUM(FlipHorizontallySetting);

REFLECT(SpeechBubblePreset, Object) {
    FIELD(backgroundColor);
    FIELD(textStyle);
    FIELD(highlightedTextColorStyle);
    FIELD(backgroundSprite);
    FIELD(cornerSprite);
    FIELD(centered);
    FIELD(cornerOffset);
    FIELD(spriteOffset);
}

REFLECT(UISpeechBubble, UIBasicBubble) {
    FIELD(settings);
    FIELD(canvasGroup);
    FIELD(textField);
    FIELD(textLayout);
    FIELD(background);
    FIELD(cornerImages);
    FIELD(keysToSkip);
    FIELD(flipBackgroundHorizontally);
}

// The template keeps the corners' places, so that every preset's offsets start from them.
void UISpeechBubble::Init() {
    // The first bubble to get here becomes the template. Once there is one, Init changes neither
    // the stored places nor whether the object is active.
    if (instance) return;
    cachedCornerAnchoredPositions.Clear();
    cachedCornerImagesAnchoredPositions.Clear();
    for (const Weak<UIBubbleCorner>& corner : corners) {
        // A missing corner still takes up an entry, so that an index means the same corner here,
        // in the list of corners and in the preset's offsets.
        cachedCornerAnchoredPositions.Add(corner ? RectTransform::Of(corner)->AnchoredPosition() : Vector2{});
    }
    for (const Weak<Image>& image : cornerImages) {
        cachedCornerImagesAnchoredPositions.Add(image ? RectTransform::Of(image)->AnchoredPosition() : Vector2{});
    }
    GetSceneObject()->SetActive(false);
    instance = this;
}

// Showing

Ref<UISpeechBubble> UISpeechBubble::TakeBubble(int speakerId, bool& appears) {
    appears = true;
    if (activeBubbles.Contains(speakerId)) {
        const Ref<UISpeechBubble> live = activeBubbles[speakerId];
        if (live && canReuseBubbles) {
            // Tells the caller of the line before that it is over. If the bubble was already
            // closing, DisableBubble has told him and emptied this copy, so he does not hear it
            // twice.
            std::exchange(live->onDisappearedForReusingBubbles, {})();
            live->disappearing = false;
            // Calls off a pending close, whose countdown would otherwise take the bubble away
            // under its new text.
            live->disableBubbleCounter = -1;
            // The last line may have switched the sound off, by being muted, by a voice that
            // sounds once or by closing.
            live->playSound = true;
            live->voiceData = {};
            appears = false;
            return live;
        }
        if (live) live->DisableBubble(false);
        activeBubbles.Remove(speakerId);
    }
    const Ref<UISpeechBubble> bubble =
        SceneComponentExtensions::Copy(Ref<UISpeechBubble>(instance), instance->GetTransform()->Parent(), true);
    activeBubbles.Set(speakerId, bubble);
    return bubble;
}

Ref<UISpeechBubble> UISpeechBubble::ShowMessage(int speakerId, std::string localKey,
                                                const Ref<SpeechBubblePreset>& preset, std::optional<VoiceID> voice,
                                                Callback<> onDisappeared, Callback<> onTextAnimationEnd,
                                                PositionFunction onUpdatePosition,
                                                ConditionFunction onForceHideCondition, Vector3 screenPosition,
                                                float fixedShowTime, Vector3 localScale,
                                                ForceCornerPosition forcedCorner, bool canSkip) {
    if (!instance) {
        Log::Error("SpeechBubble called but not initialized.");
        return {};
    }
    bool appears = true;
    const Ref<UISpeechBubble> bubble = TakeBubble(speakerId, appears);
    if (localScale.SqrMagnitude() >= MIN_SCALE_SQUARED) bubble->RootTransform()->SetLocalScale(localScale);
    bubble->uiTargetPosition = screenPosition;
    bubble->onDisappeared = onDisappeared;
    // Two copies of one callback: TakeBubble runs this one when a new line replaces the old, and
    // DisableBubble runs the other when the bubble goes.
    bubble->onDisappearedForReusingBubbles = onDisappeared;
    bubble->onTextAnimationEnd = std::move(onTextAnimationEnd);
    bubble->onUpdatePosition = std::move(onUpdatePosition);
    bubble->onForceHideCondition = std::move(onForceHideCondition);
    bubble->speakerId = speakerId;
    bubble->voiceId = voice.value_or(VoiceID::None);
    bubble->canSkipBubble = canSkip;
    // Must come before ShowText, which takes the colours of the tags from usingPreset.
    bubble->ApplyPreset(preset);
    bubble->ShowText(std::move(localKey), forcedCorner, appears, fixedShowTime);
    return bubble;
}

void UISpeechBubble::ApplyPreset(const Ref<SpeechBubblePreset>& preset) {
    // An error, but not a stop: ShowMessage goes on, and the bubble shows its text in the look it
    // had.
    if (!preset) {
        Log::Error("preset for SpeechBubbleType is null.");
        return;
    }
    if (background) {
        background->SetColor(preset->backgroundColor);
        if (preset->backgroundSprite) background->SetSprite(preset->backgroundSprite);
    }
    for (int i = 0; i < cornerImages.Count(); ++i) {
        const Ref<Image> image = cornerImages[i];
        if (!image) continue;
        image->SetColor(preset->backgroundColor);
        if (preset->cornerSprite) {
            image->SetSprite(preset->cornerSprite);
            image->SetNativeSize();
        }
        image->SetEnabled(static_cast<bool>(preset->cornerSprite));
        const Vector2 offset = preset->spriteOffset.HasIndex(i) ? preset->spriteOffset[i] : Vector2{};
        if (cachedCornerImagesAnchoredPositions.HasIndex(i)) {
            // Counted from the stored place, not the current one: a place of 10 and an offset of 5
            // give 15 however often a preset is applied, not 20 the second time.
            RectTransform::Of(image)->SetAnchoredPosition(cachedCornerImagesAnchoredPositions[i] + offset);
        }
    }
    for (int i = 0; i < corners.Count(); ++i) {
        if (!corners[i] || !cachedCornerAnchoredPositions.HasIndex(i)) continue;
        const Vector2 offset = preset->cornerOffset.HasIndex(i) ? preset->cornerOffset[i] : Vector2{};
        RectTransform::Of(corners[i])->SetAnchoredPosition(cachedCornerAnchoredPositions[i] + offset);
    }
    if (preset->textStyle) preset->textStyle->ApplyStyle(textField);
    usingPreset = preset;
}

void UISpeechBubble::ShowText(std::string localKey, ForceCornerPosition forcedCorner, bool appearAnimation,
                              float fixedShowTime) {
    textField->SetText("");
    forcedCornerPosition = forcedCorner;
    voiceOverLocalKey = localKey;
    text = usingPreset && usingPreset->highlightedTextColorStyle
               ? usingPreset->highlightedTextColorStyle->TranslateAndColorizeTags(localKey)
               : MireLocBase::L(localKey);
    textHasLetters = HasLetters(text);
    textAnimator.ShowMessage(textField, text, settings->letterAnimAppearTime);
    // The first letter is there as the bubble appears: typed from nothing, the bubble's first frame would be drawn
    // fading in with every letter hidden, an empty bubble.
    textAnimator.TypeAtOnce(1);

    const Ref<VoiceOverPlayer> voiceOver = VoiceOver();
    const bool muted = VoiceOverPlayer::MuteCheck && VoiceOverPlayer::IsMuted(localKey);
    if (muted) {
        playSound = false;
    } else if (voiceOver) {
        voiceOver->Play(localKey, voiceId);
    }
    // A muted line leaves the line before it playing, whose recording is no measure of how long this one reads.
    if (!muted && voiceOver && voiceOver->HasVoiceOver()) {
        // Worked out after the animator has been given the text, since it takes off the typing
        // time that remains.
        bubbleShowTime = VoiceOverShowTime() + VOICE_OVER_ADDITIONAL_SHOW_TIME_IN_SECONDS;
    } else {
        bubbleShowTime = fixedShowTime > 0 ? fixedShowTime : settings->CalculateBubbleShowingTime(text);
    }

    UpdatePositionAndCorner(uiTargetPosition, forcedCornerPosition);
    GetSceneObject()->SetActive(true);
    EnsureTextFits();
    // A reused bubble is on the screen already, so it changes its text without fading in again.
    if (!appearAnimation) return;
    canvasGroup->SetAlpha(0);
    // This bubble is in the map by now, so a count above one means that another speaker has a
    // bubble too. The fade in then waits for one fadeTime, and the start of the typing moves by
    // the same amount to stay in step with it.
    if (activeBubbles.Count() > 1) {
        bubblePauseCounter = settings->fadeTime;
        textAnimator.SetStartTime(textAnimator.StartTime() + settings->fadeTime);
    } else {
        StartAppearing();
    }
}

void UISpeechBubble::StartAppearing() { Tweens::Fade(canvasGroup, 1, settings->fadeTime); }

// A voice-over in the language of the texts is cut to fit the typing; in another language it plays whole.
float UISpeechBubble::VoiceOverShowTime() const {
    const Ref<VoiceOverPlayer> voiceOver = VoiceOver();
    float seconds = voiceOver ? voiceOver->ClipLength() : 0;
    const std::string voiceLanguage = VoiceOverSettings::LanguageId().empty() ? "en" : VoiceOverSettings::LanguageId();
    if (Strings::EqualsIgnoreCase(MireLocBase::CurrentLang(), voiceLanguage)) {
        // UpdateReading counts only once the typing is done, so the typing time comes off here: a
        // clip of 5 s, less an additional length of 0.5 s and 2 s of typing, leaves 2.5 s.
        seconds -= VoiceOverSettings::AdditionalClipLength();
        const float typingLeft = textAnimator.GetRemainingTime();
        if (typingLeft > 0) seconds -= typingLeft;
    }
    return std::max(seconds, 0.0f);
}

void UISpeechBubble::EnsureTextFits() {
    if (!textLayout) return;
    // Measured with the whole text, not the letters typed so far, so that the width holds still
    // during the typing.
    textLayout->SetPreferredWidth(LabelSizeCalculator::CalculateFitWidth(textField, text, settings->preferredWidth));
}

// Every frame

void UISpeechBubble::OnFrame() {
    // DisableBubble sets the counter to 2: the first frame brings it to 1, and the second to 0,
    // when DestroyBubble runs. Typing and reading stand still meanwhile, and TakeBubble can still
    // claim the bubble.
    if (disableBubbleCounter >= 1) {
        if (--disableBubbleCounter == 0) DestroyBubble();
        return;
    }
    if (bubblePauseCounter > 0) {
        bubblePauseCounter -= Time::DeltaTime();
        if (bubblePauseCounter <= 0) StartAppearing();
        return;
    }
    if (isPaused) return;
    // The keys are cleared only when the press hurried this bubble; one that cannot be skipped
    // leaves them alone.
    if (IsSkipPressed() && Hurry()) MireInput::ClearAllKeysDown();
    textAnimator.CustomUpdate();
    UpdateReading();
    UpdateMumble();
}

bool UISpeechBubble::Hurry() {
    if (!canSkipBubble) return false;
    if (textAnimator.IsAnimating()) {
        textAnimator.Complete();
    } else {
        // With the typing done, a negative time makes UpdateReading close the bubble within this
        // same frame.
        bubbleShowTime = -1;
    }
    return true;
}

bool UISpeechBubble::IsSkipPressed() const {
    if (Input::WasPressed(KeyCode::Mouse0)) return true;
    if (customDialogSkipCondition && customDialogSkipCondition()) return true;
    return keysToSkip.Any([](const GameKey& key) { return MireInput::GetKeyDown(key); });
}

void UISpeechBubble::UpdateReading() {
    if (textAnimator.IsAnimating()) return;
    if (bubbleShowTime > 0) bubbleShowTime -= Time::DeltaTime();
    // Reached on every frame after the typing, so the callback is emptied as it is called and runs
    // once a line.
    std::exchange(onTextAnimationEnd, {})();
    if (!disappearing && bubbleShowTime <= 0) {
        disappearing = true;
        DisableBubble(true);
    }
}

void UISpeechBubble::UpdateMumble() {
    if (!textAnimator.IsAnimating() || !textHasLetters || !playSound || voiceId == VoiceID::None) return;
    const Ref<VoiceOverPlayer> voiceOver = VoiceOver();
    // A recording takes the place of the mumble, unless voice-overs are switched off.
    if (voiceOver && voiceOver->HasVoiceOver() && VoiceOverSettings::IsEnabled()) return;
    if (const Ref<MireSpeechEngine> speech = MireSpeechEngine::Instance()) {
        speech->Play(voiceId, textAnimator.GetRemainingTime() + settings->voiceAdditionalAverageTime);
    }
    const Ref<MireSpeechEngine::VoiceData> voice = VoiceData();
    if (voice && voice->useOneSampleOncePerCue) playSound = false;
}

Ref<MireSpeechEngine::VoiceData> UISpeechBubble::VoiceData() {
    if (!voiceData && MireSpeechEngine::Instance()) voiceData = MireSpeechEngine::Instance()->GetVoiceData(voiceId);
    return voiceData;
}

void UISpeechBubble::OnAfterFrame() {
    if (onForceHideCondition && onForceHideCondition()) {
        DisableBubble(false);
        return;
    }
    if (onUpdatePosition) UpdatePositionAndCorner(onUpdatePosition(), forcedCornerPosition);
}

// Placing

bool UISpeechBubble::LiesOnTheScreen(const Rect& shown) {
    const Bounds screen = MireUI::GetScreenBounds();
    return shown.XMin() >= screen.Min().x && shown.XMax() <= screen.Max().x && shown.YMin() >= screen.Min().y &&
           shown.YMax() <= screen.Max().y;
}

void UISpeechBubble::UpdatePositionAndCorner(Vector3 screenPos, ForceCornerPosition forceCornerPosition) {
    // The order matters: the base class places the bubble, the second step brings in what sticks
    // out, and the last judges the place that results from both.
    UIBasicBubble::UpdatePositionAndCorner(screenPos, forceCornerPosition);
    ShiftOntoTheScreen();
    KeepClearOfTheHud(screenPos);
}

// A speaker just past the edge of the view, as one the keeper has walked away from, still has his line read whole
// rather than a few letters of it at the edge.
void UISpeechBubble::ShiftOntoTheScreen() {
    const Rect shown = RootTransform()->WorldRect();
    const Bounds screen = MireUI::GetScreenBounds();
    const auto into = [](float low, float high, float min, float max) {
        if (low < min) return min - low;
        // On a screen from 0 to 100, a span from 90 to 130 moves by -30. One from 10 to 130 is too
        // wide to fit and moves by only -10, so that its low edge stays in view.
        return high > max ? std::max(max - high, min - low) : 0.0f;
    };
    const Vector3 shift{into(shown.XMin(), shown.XMax(), screen.Min().x, screen.Max().x),
                        into(shown.YMin(), shown.YMax(), screen.Min().y, screen.Max().y), 0};
    if (shift.x != 0 || shift.y != 0) RootTransform()->SetPosition(RootTransform()->Position() + shift);
}

// Said beside the bars, under the day wheel or by a notice, the line would be drawn over them. The bubble takes
// another corner of its point that keeps it clear of them and on the screen, the speaker's side if it can; where none
// does, it slides out from under them.
void UISpeechBubble::KeepClearOfTheHud(Vector3 screenPos) {
    const std::vector<HUDPieceOnScreen> hud = PiecesToKeepClear();
    if (!HUDKeepClear::OverlapsAny(RootTransform()->WorldRect(), hud)) return;
    for (const BubbleCornerDirection corner : OtherCornersThan(pickedCorner)) {
        const Rect shown = ShownRectWith(corner, screenPos);
        // The corner has to fit on the screen by itself, as ShiftOntoTheScreen does not run again
        // after this.
        if (!LiesOnTheScreen(shown) || HUDKeepClear::OverlapsAny(shown, hud)) continue;
        pickedCorner = corner;
        ApplyCornerIndex(screenPos, {}, corner);
        return;
    }
    // A failed step up or down has moved nothing, so the general slide below starts from the place
    // found above.
    if (SlidesAlongWhatItKeepsClearOf() && SlideClearUpOrDown(hud)) return;
    SlideOutFromUnder(hud);
}

// The smallest step up or down, to just past one of the pieces, that leaves the bubble on the screen and off them all;
// false, leaving it where it was, where no such step does.
bool UISpeechBubble::SlideClearUpOrDown(const std::vector<HUDPieceOnScreen>& pieces) {
    const Rect shown = RootTransform()->WorldRect();
    std::optional<float> best;
    for (const HUDPieceOnScreen& piece : pieces) {
        // For a bubble from 0 to 20 and a piece from 15 to 30 the steps are +30 and -5. The -5
        // wins, provided that it leaves the bubble on the screen and off the other pieces.
        for (const float step : {piece.area.YMax() - shown.YMin(), piece.area.YMin() - shown.YMax()}) {
            const Rect moved{shown.Position() + Vector2(0, step), shown.Size()};
            if (!LiesOnTheScreen(moved) || HUDKeepClear::OverlapsAny(moved, pieces)) continue;
            if (!best || std::abs(step) < std::abs(*best)) best = step;
        }
    }
    if (!best) return false;
    RootTransform()->SetPosition(RootTransform()->Position() + Vector3{0, *best, 0});
    return true;
}

std::vector<HUDPieceOnScreen> UISpeechBubble::PiecesToKeepClear() const {
    return HUDKeepClear::ShownCornersAndNotices();
}

Rect UISpeechBubble::ShownRectWith(BubbleCornerDirection corner, Vector3 screenPos) const {
    const Vector3 move = PositionFor(screenPos, corner) - RootTransform()->Position();
    Rect shown = RootTransform()->WorldRect();
    shown.x += move.x;
    shown.y += move.y;
    return shown;
}

void UISpeechBubble::SlideOutFromUnder(const std::vector<HUDPieceOnScreen>& hud) {
    for (const HUDPieceOnScreen& piece : hud) {
        const Vector3 shift = HUDKeepClear::ShiftOutOf(RootTransform()->WorldRect(), piece);
        RootTransform()->SetPosition(RootTransform()->Position() + shift);
    }
}

// Going

void UISpeechBubble::DisableBubble(bool animated) {
    useDisappearAnimation = animated;
    playSound = false;
    if (!canReuseBubbles) {
        // The speaker's entry may belong to a newer bubble by now, and that one must stay.
        if (activeBubbles.Contains(speakerId) && activeBubbles[speakerId] == this) activeBubbles.Remove(speakerId);
        engine::Destroy(GetSceneObject());
    } else if (disableBubbleCounter == -1) {
        // Only a bubble that is not closing yet starts the countdown, so a hide condition that
        // holds for several frames does not keep putting the end off.
        disableBubbleCounter = 2;
    }
    if (const Ref<VoiceOverPlayer> voiceOver = VoiceOver()) voiceOver->Stop();
    // Emptied before onDisappeared runs: that callback may show the speaker's next line, and
    // TakeBubble would then report the end of this one a second time.
    onDisappearedForReusingBubbles = {};
    std::exchange(onDisappeared, {})();
}

void UISpeechBubble::DestroyBubble() {
    // Taken out of the map before the fade, so that a new line gets a fresh copy and not a bubble
    // about to be destroyed.
    if (activeBubbles.Contains(speakerId) && activeBubbles[speakerId] == this) activeBubbles.Remove(speakerId);
    if (!useDisappearAnimation) {
        engine::Destroy(GetSceneObject());
        return;
    }
    // The object may be gone before the fade ends, so the callback holds it weakly and checks it.
    const Weak<SceneObject> self = GetSceneObject();
    Tweens::Fade(canvasGroup, 0, settings->fadeTime)->OnComplete({Unowned, [self] {
                                                                      if (self) engine::Destroy(Ref<SceneObject>(self));
                                                                  }});
}

void UISpeechBubble::ForceHideAll() {
    // The keys are copied because closing can take entries out of the map, directly or through a
    // callback. An entry that is gone by its turn is skipped.
    const List<int> speakers = activeBubbles.Keys();
    for (int i = speakers.Count() - 1; i >= 0; --i) {
        if (const Ref<UISpeechBubble> bubble = activeBubbles.GetOrDefault(speakers[i], nullptr))
            bubble->DisableBubble(false);
    }
}

void UISpeechBubble::ForceRemoveAll() {
    const List<int> speakers = activeBubbles.Keys();
    for (int i = speakers.Count() - 1; i >= 0; --i) {
        const Ref<UISpeechBubble> bubble = activeBubbles.GetOrDefault(speakers[i], nullptr);
        // This does not go through DisableBubble, so the loop neither stops the voice-over nor
        // calls onDisappeared, and there is no countdown or fade.
        activeBubbles.Remove(speakers[i]);
        if (bubble) DestroyNow(bubble->GetSceneObject());
    }
}

// Corners

void UISpeechBubble::OnCornerChanged() { CheckBackgroundFlip(); }

void UISpeechBubble::CheckBackgroundFlip() {
    if (flipBackgroundHorizontally == FlipHorizontallySetting::None || !background) return;
    float sign = GetRightCornerSign();
    // With a sign of 1 and ForLeft, RightDown gives a horizontal scale of -1, which mirrors the
    // background, and another corner gives 1. The other setting swaps the two.
    if (pickedCorner != BubbleCornerDirection::RightDown) sign = -sign;
    const float horizontal = flipBackgroundHorizontally == FlipHorizontallySetting::ForLeft ? -sign : sign;
    background->GetTransform()->SetLocalScale({horizontal, 1, 1});
}

}  // namespace hollowmere
