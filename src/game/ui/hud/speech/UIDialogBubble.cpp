/*
 * Shows a phrase in a bubble hung from its speaker and keeps it in step with that speaker until it
 * goes. ShowMessage turns the speaker into a number, lets the base class find or make the bubble
 * under that number, and then fills in voice-over, portrait, body animation and sorting before
 * placing it a second time. After that, camera updates move the bubble through UpdatePos, and
 * OnFrame opens and closes the mouth. The static speakerIds map joins the speakers to the base's
 * active bubbles, so questions about a speaker's line go through it. Showing, disabling and
 * switching off each ask for the speaker's prompt again.
 */
#include "game/ui/hud/speech/UIDialogBubble.h"

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/audio/speech/MireSpeechEngine.h"
#include "game/audio/speech/VoiceOverPlayer.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerView.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/hud/HUDKeepClear.h"
#include "game/ui/hud/KeeperOnScreen.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {
namespace {

const AnimatorName IS_SPEAKING_PORTRAIT{"IsSpeaking"};
constexpr float WEIGHT_TOLERANCE = 0.00001f;

// Gives null before the game instance exists, so callers test the result.
Ref<PlayerController> Player() { return MainGame::Instance() ? MainGame::GetPlayerController() : nullptr; }

}  // namespace

REFLECT(PortraitControllerEntry) {
    FIELD(speakerId);
    FIELD(controller);
}

REFLECT(UIDialogBubble, UISpeechBubble) {
    FIELD(portraitImage);
    FIELD(portraitAnimator);
    FIELD(portraitControllers);
}

void UIDialogBubble::Init() {
    UISpeechBubble::Init();
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SORTING_ORDER);
    }
}

bool UIDialogBubble::IsSpeakerOnScreen(const Ref<Object>& speaker) { return LineOnScreenOf(speaker) != nullptr; }

// A line of another bubble type casts to null here and counts as no last word.
bool UIDialogBubble::IsLastWordOnScreen(const Ref<Object>& speaker) {
    const Ref<UIDialogBubble> line = As<UIDialogBubble>(LineOnScreenOf(speaker));
    return line && line->phraseData.isLastWord;
}

// Goes through all active bubbles without stopping at the first hit, since several lines may be
// waited for at once. The result is true as soon as one Hurry() reported true; a line already
// going is passed over.
bool UIDialogBubble::HurryLinesOfATalk() {
    bool hurried = false;
    for (const Weak<UISpeechBubble>& bubble : UISpeechBubble::ActiveBubbles().Values()) {
        const Ref<UIDialogBubble> line = As<UIDialogBubble>(Ref<UISpeechBubble>(bubble));
        if (!line || line->IsDisappearing() || !line->phraseData.talkWaitsForIt) continue;
        if (line->Hurry()) hurried = true;
    }
    return hurried;
}

// Looks the number up without handing out a new one, so a speaker who has said nothing yet simply
// has no line. A bubble that is disappearing counts as none, although it is still among the active
// ones.
Ref<UISpeechBubble> UIDialogBubble::LineOnScreenOf(const Ref<Object>& speaker) {
    const Weak<Object> key = speaker;
    if (!speaker || !speakerIds.Contains(key)) return {};
    const Weak<UISpeechBubble>* bubble = UISpeechBubble::ActiveBubbles().Find(speakerIds[key]);
    if (!bubble || !*bubble || (*bubble)->IsDisappearing()) return {};
    return *bubble;
}

// Speakers are told apart by identity, and the numbers are never reused while the program runs.
int UIDialogBubble::SpeakerIdOf(const Ref<Object>& speaker) {
    const Weak<Object> key = speaker;
    // Numbers run 1, 2, 3 in order of first speech. This relies on entries staying in the map:
    // with three speakers numbered 1 to 3, dropping the first would give the next newcomer Count()
    // + 1 = 3 again, and two speakers would share one bubble.
    if (!speakerIds.Contains(key)) speakerIds.Set(key, speakerIds.Count() + 1);
    return speakerIds[key];
}

// The player, a phrase without character data and a character whose voice is unset in either form,
// None or an empty id, all get DEFAULT_VOICE.
VoiceID UIDialogBubble::VoiceOf(const PhraseData& data) {
    const VoiceID fallback(DEFAULT_VOICE);
    if (data.isPlayer || !data.npcWgoData) return fallback;
    const Ref<WGODef> definition = data.npcWgoData->Definition();
    if (!definition || definition->voiceId == VoiceID::None || !definition->voiceId) return fallback;
    return definition->voiceId;
}

Ref<UIDialogBubble> UIDialogBubble::ShowMessage(const PhraseData& data) {
    const Ref<Object> speaker = data.isPlayer ? Ref<Object>(Player()) : Ref<Object>(data.npcWgoData);
    const Vector3 screenPoint = CameraSystem::WorldToScreenPoint(data.GetTargetPos());
    const Ref<UIDialogBubble> bubble = As<UIDialogBubble>(
        UISpeechBubble::ShowMessage(SpeakerIdOf(speaker), data.text, data.preset, VoiceOf(data), data.onFinished, {},
                                    {}, {}, screenPoint, data.fixedShowTimeValue, {}, data.cornerPosition, true));
    if (!bubble) return {};
    // Stored before the steps below, because placement, the choice of pieces to keep clear and the
    // prompt refresh read phraseData and not the argument. During the base call above they still
    // saw what the bubble held before.
    bubble->phraseData = data;
    const Ref<VoiceOverPlayer> voiceOver = MireAudio::GetVoiceOverPlayer();
    // Settled once per phrase; IsSpeaking relies on it for as long as the line lasts.
    bubble->hasVoiceOver = voiceOver && voiceOver->HasVoiceOver() && VoiceOverSettings::IsEnabled();
    // DrawCharacterParts raises this again for an animated portrait. Left over from an earlier
    // phrase, it would keep the speaker's body from being animated.
    bubble->hasPortraitAnimator = false;
    // Taken off before it is added, so that a bubble shown again with its handler still in place
    // does not end up being placed twice per camera update.
    CameraBrain::OnCameraUpdated.Remove(Ref<UIDialogBubble>(bubble), &UIDialogBubble::UpdatePos);
    CameraBrain::OnCameraUpdated.Add(Ref<UIDialogBubble>(bubble), &UIDialogBubble::UpdatePos);
    if (!data.isPlayer) bubble->DrawCharacterParts(data);
    bubble->FindSpeakerAnimation(data);
    if (const Ref<Canvas> canvas = bubble->GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(data.isOverBlackout ? OVER_BLACKOUT_SORTING_ORDER : SORTING_ORDER);
    }
    // Fitting the text and rebuilding the layout come before the placement, because the steps that
    // keep clear of other things measure the bubble's WorldRect.
    bubble->EnsureTextFits();
    Layout::RebuildNow(bubble->RootTransform());
    // Placed once more at its whole size, knowing now whether it is said over the windows.
    bubble->UpdatePositionAndCorner(screenPoint, data.cornerPosition);
    bubble->SyncCornerFadeMask();
    bubble->RefreshSpeakerPrompt();
    return bubble;
}

// The prompt is asked for once the base has started to take the bubble down; OnDisable asks again
// when the bubble is switched off.
void UIDialogBubble::DisableBubble(bool animated) {
    UISpeechBubble::DisableBubble(animated);
    RefreshSpeakerPrompt();
}

// The prompt under a speaker, or for the keeper the one of the thing before him, gives way to the line and comes back
// after it.
void UIDialogBubble::RefreshSpeakerPrompt() const {
    // The same request serves when the line comes and when it goes: it names the object whose
    // bubble is to be displayed and says nothing of the line itself.
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    if (!bubbles) return;
    if (phraseData.isPlayer) {
        const Ref<PlayerController> player = Player();
        const Ref<PlayerInteractionComponent> interaction = player ? player->GetPlayerInteractionComponent() : nullptr;
        if (const Ref<Wgo> target = interaction ? interaction->WgoUnderInteraction() : nullptr)
            bubbles->RequestDisplay(target);
        return;
    }
    const Ref<WgoData> speaker = phraseData.npcWgoData;
    if (!speaker) return;
    if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(speaker->UniqueId())) bubbles->RequestDisplay(view);
}

// Ends in one of three states: frame hidden, animated portrait, or still picture. Without a
// definition it returns at once and leaves the portrait as it was.
void UIDialogBubble::DrawCharacterParts(const PhraseData& data) {
    const Ref<WGODef> definition = data.npcWgoData ? data.npcWgoData->Definition() : nullptr;
    if (!definition) return;
    if (currentCorner && currentCorner->customText) currentCorner->customText->SetText(definition->id);
    // The frame is the parent of the picture, so hiding it takes the surroundings of the portrait
    // along.
    const Ref<SceneObject> frame = portraitImage ? portraitImage->GetTransform()->Parent()->GetSceneObject() : nullptr;
    if (!definition->usePortraitInDialogues) {
        if (frame) frame->SetActive(false);
        return;
    }
    if (frame) frame->SetActive(true);
    const PortraitControllerEntry* animated = nullptr;
    for (const PortraitControllerEntry& entry : portraitControllers) {
        // There is no break, so of several entries for one speaker the last with a controller
        // wins. The pointer stays good because the list is not changed while it is in use.
        if (entry.speakerId == definition->id && entry.controller) animated = &entry;
    }
    if (animated && portraitAnimator) {
        hasPortraitAnimator = true;
        portraitAnimator->SetController(animated->controller);
        // Starts with the mouth shut; UpdateSpeakingAnimation sets the flag from the next frame
        // on.
        portraitAnimator->SetBool(IS_SPEAKING_PORTRAIT, false);
        return;
    }
    // Takes away the controller an earlier speaker may have left, so that it no longer drives the
    // picture set below.
    if (portraitAnimator) portraitAnimator->SetController(nullptr);
    if (portraitImage) {
        const Ref<Sprite> portrait = definition->Portrait();
        portraitImage->SetSprite(portrait ? portrait
                                          : EasySpritesCollection::Instance()->GetSprite("portrait_icon_hero"));
    }
}

void UIDialogBubble::FindSpeakerAnimation(const PhraseData& data) {
    // Cleared first, so that a phrase whose speaker has no view in the scene does not move the
    // mouth of the one before.
    animationComponent = {};
    if (data.isPlayer) {
        const Ref<PlayerController> player = Player();
        const Ref<PlayerView> view = player ? player->View() : nullptr;
        if (view) animationComponent = view->GetPlayerAnimation();
        return;
    }
    const Ref<Wgo> view = data.npcWgoData ? GameScene::GetWgoViewGlobal(data.npcWgoData->UniqueId()) : nullptr;
    const Ref<WgoPart> mainPart = view ? view->MainWgoPart() : nullptr;
    if (mainPart) animationComponent = mainPart->AnimationComponent();
}

void UIDialogBubble::UpdatePos(Ref<CameraBrain>) {
    // The handler stays subscribed while the bubble is switched off, so camera updates still
    // arrive then and are dropped here.
    if (!GetSceneObject()->IsActiveInHierarchy()) return;
    UpdatePositionAndCorner(CameraSystem::WorldToScreenPoint(phraseData.GetTargetPos()), phraseData.cornerPosition);
}

void UIDialogBubble::UpdatePositionAndCorner(Vector3 screenPos, ForceCornerPosition forceCornerPosition) {
    // Both steps below shift the bubble from where the base has put it, so they follow it. The
    // prompt comes first, as the step aside from the keeper checks that it does not land on the
    // prompt again.
    UISpeechBubble::UpdatePositionAndCorner(screenPos, forceCornerPosition);
    // Over the windows the prompt and the keeper lie hidden behind them.
    if (phraseData.isOverBlackout) return;
    KeepClearOfTheSpeakersPrompt();
    KeepClearOfTheKeeper();
}

// A line said over the windows, as the keeper's thought on an item used from his pockets, leaves the open window's
// words, titles and headers readable, and the tooltip of the item it is about.
std::vector<HUDPieceOnScreen> UIDialogBubble::PiecesToKeepClear() const {
    std::vector<HUDPieceOnScreen> pieces = UISpeechBubble::PiecesToKeepClear();
    if (!phraseData.isOverBlackout) return pieces;
    for (const HUDPieceOnScreen& part : HUDKeepClear::ShownWordsOfTheTopWindow()) pieces.push_back(part);
    return pieces;
}

// Hung from the speaker's head, the line would lie over the prompt that hangs there too: it rises above the prompt, so
// that its tail points at the prompt that names the speaker. Only where that would take it off the top of the screen
// does it go under the prompt instead.
void UIDialogBubble::KeepClearOfTheSpeakersPrompt() {
    const std::optional<Rect> prompt = SpeakersPromptOnScreen();
    if (!prompt) return;
    const Rect shown = RootTransform()->WorldRect();
    if (!shown.Overlaps(*prompt)) return;
    const float rise = prompt->YMax() - shown.YMin();
    const bool fitsAbove = shown.YMax() + rise <= static_cast<float>(Screen::Height());
    const float shift = fitsAbove ? rise : prompt->YMin() - shown.YMax();
    RootTransform()->SetPosition(RootTransform()->Position() + Vector3{0, shift, 0});
}

// Another's line hung from a head beside the keeper's, as the pedlar's when the keeper has come from the north, would
// be drawn over the one the player walks. It steps aside by the shortest way, past his left or his right side or up
// over his head, that keeps it on the screen, off the HUD and off the speaker's prompt; where none does, it stays.
void UIDialogBubble::KeepClearOfTheKeeper() {
    if (phraseData.isPlayer) return;
    const std::optional<Rect> keeper = KeeperOnScreen::Figure();
    const Rect shown = RootTransform()->WorldRect();
    if (!keeper || !shown.Overlaps(*keeper)) return;
    const std::vector<HUDPieceOnScreen> hud = HUDKeepClear::ShownCornersAndNotices();
    const std::optional<Rect> prompt = SpeakersPromptOnScreen();
    // Each way moves the line just far enough to touch the figure's edge. With the keeper at x 500
    // to 560 and y 300 to 420, and the line at x 520 to 720 and y 400 to 480, the ways are 220
    // left, 40 right and 20 up. Up wins; if the HUD blocks it, right is taken.
    const Vector3 ways[] = {{keeper->XMin() - shown.XMax(), 0, 0},
                            {keeper->XMax() - shown.XMin(), 0, 0},
                            {0, keeper->YMax() - shown.YMin(), 0}};
    std::optional<Vector3> shortest;
    for (const Vector3& way : ways) {
        Rect moved = shown;
        moved.x += way.x;
        moved.y += way.y;
        if (!LiesOnTheScreen(moved) || HUDKeepClear::OverlapsAny(moved, hud)) continue;
        // Without this test the step could undo what KeepClearOfTheSpeakersPrompt has just done.
        if (prompt && moved.Overlaps(*prompt)) continue;
        // On equal lengths the earlier way stays, so left goes before right and right before up.
        if (!shortest || way.SqrMagnitude() < shortest->SqrMagnitude()) shortest = way;
    }
    if (shortest) RootTransform()->SetPosition(RootTransform()->Position() + *shortest);
}

// Empty for the player's own lines, for a speaker with no bubble displayed and for a prompt that
// is present but inactive, so that a hidden prompt pushes nothing aside.
std::optional<Rect> UIDialogBubble::SpeakersPromptOnScreen() const {
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    const Ref<WgoData> speaker = phraseData.isPlayer ? nullptr : phraseData.npcWgoData;
    Ref<UIObjectBubble> bubble;
    if (!bubbles || !speaker || !bubbles->TryGetDisplayedBubble(speaker->UniqueId(), bubble)) return std::nullopt;
    const Ref<UIInteractionHintWidget> prompt = bubble->GetComponentInChildren<UIInteractionHintWidget>();
    if (!prompt || !prompt->GetSceneObject()->IsActiveInHierarchy()) return std::nullopt;
    return RectTransform::Of(prompt->GetSceneObject())->WorldRect();
}

// Speaking means the voice-over is in one of its loud stretches, or else the mumble plays.
bool UIDialogBubble::IsSpeaking() const {
    // With a voice-over the mumble is not asked about at all, so the mouth shuts in the quiet
    // stretches of the recording.
    if (hasVoiceOver) {
        const Ref<VoiceOverPlayer> voiceOver = MireAudio::GetVoiceOverPlayer();
        return voiceOver && voiceOver->IsPlayingByLoud(GetVoiceId(), VoiceOverLocalKey());
    }
    const Ref<MireSpeechEngine> speech = MireSpeechEngine::Instance();
    return speech && speech->IsSpeechPlaying(GetVoiceId());
}

void UIDialogBubble::OnFrame() {
    if (phraseData.talkWaitsForIt && !IsDisappearing()) UIMultiAnswer::KeepArrowsPressedBeforeTheQuestion();
    UISpeechBubble::OnFrame();
    if (hasPortraitAnimator || animationComponent) UpdateSpeakingAnimation();
}

void UIDialogBubble::UpdateSpeakingAnimation() {
    const bool speaking = IsSpeaking();
    // An animated portrait takes the place of the body animation: the method returns here even if
    // the animator is gone by now.
    if (hasPortraitAnimator) {
        if (portraitAnimator) portraitAnimator->SetBool(IS_SPEAKING_PORTRAIT, speaking);
        return;
    }
    // Held weakly between frames, since the component belongs to the speaker's view and may go
    // before the line does.
    const Ref<AnimationComponentBase> animation = animationComponent;
    if (!animation) return;
    if (animation->UseTalkingAnimation()) {
        const float weight = speaking ? 1.0f : 0.0f;
        const int layer = AnimationComponentBase::TALKING_LAYER;
        // Writes the weight just when it really changes, though this runs each frame.
        if (Math::Abs(animation->GetLayerWeight(layer) - weight) > WEIGHT_TOLERANCE)
            animation->SetLayerWeight(layer, weight);
    } else if (animation->HasTalkingHeadFrames()) {
        // Between loud stretches the head is merely paused; OnDisable is what stops it.
        if (speaking) {
            animation->StartTalkingHead();
        } else {
            animation->PauseTalkingHead();
        }
    }
}

void UIDialogBubble::SyncCornerFadeMask() {
    // Made on first need, as showing, enabling and a change of corner can each be the first to
    // come here; a mask that has gone is made anew.
    if (!cornerFadeMask) cornerFadeMask = SpeechBubbleCornerFadeMask::Ensure(background, corners, GetSceneObject());
    Ref<SpeechBubbleCornerFadeMask>(cornerFadeMask)->Sync(currentCorner);
}

void UIDialogBubble::OnCornerChanged() {
    UISpeechBubble::OnCornerChanged();
    SyncCornerFadeMask();
}

void UIDialogBubble::OnEnable() {
    UISpeechBubble::OnEnable();
    SyncCornerFadeMask();
}

void UIDialogBubble::OnDisable() {
    // The speaker outlives the line, so the talking layer and the head are put to rest before the
    // component is let go; otherwise the mouth would stay in its last state.
    if (const Ref<AnimationComponentBase> animation = animationComponent) {
        if (animation->UseTalkingAnimation()) animation->SetLayerWeight(AnimationComponentBase::TALKING_LAYER, 0);
        animation->StopTalkingHead();
    }
    animationComponent = {};
    UISpeechBubble::OnDisable();
    RefreshSpeakerPrompt();
}

void UIDialogBubble::OnDestroy() {
    // Switching the bubble off leaves this handler on, so it has to be taken off here before the
    // bubble goes.
    CameraBrain::OnCameraUpdated.Remove(this, &UIDialogBubble::UpdatePos);
    UISpeechBubble::OnDestroy();
}

}  // namespace hollowmere
