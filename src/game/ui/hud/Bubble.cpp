/*
 * Turns a phrase into a speech bubble on the screen. Talk picks the preset from the speaker and
 * the kind of speech, settles the corner for speakers facing sideways, shows the bubble and then
 * fires the speech trigger. The corner depends on an estimated bubble size, measured with a label
 * and settings held by the one Bubble that Init registers as the instance. The static methods go
 * through that instance and have a fallback for when there is none.
 */
#include "game/ui/hud/Bubble.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/AnswerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/PhraseData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/SpeechBubblePreset.h"
#include "game/ui/hud/UIInteractingItem.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/speech/SpeechBubbleSettings.h"
#include "game/ui/hud/speech/UIDialogBubble.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(Bubble, Behaviour, IMireGUIElement) {
    FIELD(boundsOffset);
    FIELD(boundsOffsetY);
    FIELD(speechBubbleLabel);
    FIELD(settings);
    FIELD(corners);
    FIELD(speechBubble);
    FIELD(multiAnswer);
    FIELD(interactingItem);
    FIELD(speechBubblePresets);
}

void Bubble::Init() {
    instance = this;
    if (speechBubble) speechBubble->Init();
    if (multiAnswer) multiAnswer->Init();
    if (interactingItem) interactingItem->Init();
    // Paired with the removal in OnDestroy, so the event does not keep calling a destroyed object.
    MainGame::OnGameStarted.Add(this, &Bubble::OnGameStarted);
}

void Bubble::OnDestroy() { MainGame::OnGameStarted.Remove(this, &Bubble::OnGameStarted); }

// A new game starts with an empty speech layer.
void Bubble::OnGameStarted() {
    UISpeechBubble::ForceRemoveAll();
    for (const Ref<UIMultiAnswer>& chooser : GetComponentsInChildren<UIMultiAnswer>()) {
        // The held chooser is spared because it belongs to this object's set-up; the others found
        // under it are left from earlier talks.
        if (chooser != multiAnswer) DestroyNow(chooser->GetSceneObject());
    }
}

void Bubble::Talk(PhraseData data) {
    const Ref<Bubble> service = instance;
    const bool talks = data.speechType == SpeechBubbleType::Talk;
    std::string logLine;
    if (data.isPlayer) {
        // The constants are positions in speechBubblePresets, so the order of that list must match
        // them. Without an instance the preset that came with the data stays.
        if (service) data.preset = service->speechBubblePresets.At(talks ? PLAYER_TALK : PLAYER_THINK);
        logLine = "#talk# [Player]: " + data.text;
    } else {
        if (!data.npcWgoData) {
            Log::Error("Talk error: NPC WGO is null, text = " + data.text);
            // A line without a speaker is not shown, yet its completion is called, so that whoever
            // waits for it can go on. The speech trigger is not fired for it.
            data.onFinished();
            return;
        }
        if (service) data.preset = service->speechBubblePresets.At(talks ? NPC_TALK : NPC_THINK);
        logLine = "#talk# [" + data.npcWgoData->id + "]: " + data.text;
    }
    Log::Message("{0}", logLine);
    const Direction facing = data.GetDirection();
    // A corner chosen by the caller is kept, and so is Auto for a speaker facing neither left nor
    // right.
    if (data.cornerPosition == ForceCornerPosition::Auto && (facing == Direction::Right || facing == Direction::Left)) {
        data.cornerPosition =
            GetForceCornerPosition(ForceCornerPosition::Auto, data.GetTargetPos(), facing, data.text, data.preset);
    }
    if (const Ref<UIDialogBubble> bubble = UIDialogBubble::ShowMessage(data))
        Layout::RebuildNow(bubble->RootTransform());
    // Fired whether or not a bubble came up, and with the phrase's text as it was passed in,
    // before translation.
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::SpeechSay, data.text);
}

// A sideways speaker says the line on the side it faces, when the bubble fits there; above when it fits above.
ForceCornerPosition Bubble::GetForceCornerPosition(ForceCornerPosition forced, Vector3 worldPoint, Direction facing,
                                                   const std::string& textKey, const Ref<SpeechBubblePreset>& preset) {
    // Gives back a forced corner untouched. Auto comes back when there is no instance, the facing
    // is not sideways or the width does not fit.
    if (forced != ForceCornerPosition::Auto) return forced;
    const Ref<Bubble> service = instance;
    if (!service) return ForceCornerPosition::Auto;
    const Vector3 point = CameraSystem::WorldToScreenPoint(worldPoint);
    const Bounds screen = MireUI::GetScreenBounds();
    const Vector2 size = service->EstimateBubbleSize(textKey, preset);
    ForceCornerPosition corner;
    if (facing == Direction::Left) {
        if (point.x + size.x >= screen.center.x + screen.extents.x) return ForceCornerPosition::Auto;
        corner = ForceCornerPosition::TopLeft;
    } else if (facing == Direction::Right) {
        if (point.x - size.x <= 0) return ForceCornerPosition::Auto;
        corner = ForceCornerPosition::TopRight;
    } else {
        return ForceCornerPosition::Auto;
    }
    // The corner is the bubble's own, so a bubble above the speaker takes a bottom one. On a
    // screen whose top is at 1080, a point at 500 and a height of 200 reach 700, which fits; a
    // point at 900 would reach 1100, and the top corner stays.
    if (point.y + size.y < screen.center.y + screen.extents.y) {
        corner =
            corner == ForceCornerPosition::TopLeft ? ForceCornerPosition::BottomLeft : ForceCornerPosition::BottomRight;
    }
    return corner;
}

// In screen pixels: the text at its widest, the margins and the tail.
Vector2 Bubble::EstimateBubbleSize(const std::string& textKey, const Ref<SpeechBubblePreset>& preset) const {
    // A zero size makes the caller test the speaker's point alone.
    if (!speechBubbleLabel || !settings) return {};
    // The style goes on before measuring because it affects the text's size. It stays on the
    // shared label, so a preset without a style is measured with the last one applied.
    if (preset && preset->textStyle) preset->textStyle->ApplyStyle(speechBubbleLabel);
    // The key is translated first, since the room needed is that of the words shown, not of the
    // key.
    const std::string text = preset && preset->highlightedTextColorStyle
                                 ? preset->highlightedTextColorStyle->TranslateAndColorizeTags(textKey)
                                 : MireLocBase::L(textKey);
    const Vector2 measured = LabelSizeCalculator::CalculateFitVector(speechBubbleLabel, text, settings->preferredWidth);
    // The second corner's height stands for the tail; without that corner the tail counts as 0.
    const float tail =
        corners.HasIndex(1) && corners[1] ? Math::Abs(RectTransform::Of(corners[1])->LocalPosition().y) : 0;
    const float scale = Canvas::ScaleFactorAt(*this);
    // Text of 120 by 30 with offsets of 10, a tail of 6 and a scale of 2 gives (120 + 10) * 2 =
    // 260 by (30 + 10 + 6) * 2 = 92.
    return {(measured.x + boundsOffset) * scale, (measured.y + boundsOffsetY + tail) * scale};
}

void Bubble::ShowMultiAnswer(List<Ref<AnswerVisualData>> answers, Ref<Transform> target, Ref<WgoData> dialogParticipant,
                             Callback<void(std::string)> onChosen, Callback<> onDisappeared, bool isOverBlackout) {
    UIMultiAnswer::ShowAnswers(std::move(answers), std::move(target), std::move(dialogParticipant), std::move(onChosen),
                               std::move(onDisappeared), ForceCornerPosition::Auto, false, isOverBlackout);
}

// Switches the whole object, and with it the speech elements under it. Without an instance nothing
// happens.
void Bubble::SetVisibility(bool isVisible) {
    if (const Ref<Bubble> service = instance) service->GetSceneObject()->SetActive(isVisible);
}

}  // namespace hollowmere
