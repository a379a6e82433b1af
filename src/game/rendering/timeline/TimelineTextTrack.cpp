/*
 * Turns the world label bound to a text track into a UI caption while a clip plays. ProcessFrame
 * works out the faded colour and hands it to ProcessFrameUi, which builds the widget on first
 * need, hides the label and pushes layout and colour into the data object the widget was drawn
 * from. Widget and data last until a pause or a graph stop runs CleanupUiWidget. The label is held
 * weakly, so the helpers fetch it again and accept that it may be gone.
 */
#include "game/rendering/timeline/TimelineTextTrack.h"

#include "engine/reflect/Cloner.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/WorldText.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/cinematics/CinematicsCommonObject.h"
#include "game/rendering/cinematics/CinematicsTextWidget.h"
#include "game/rendering/timeline/TimelineAudioTracks.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"

namespace hollowmere {

REFLECT(TimelineTextBehaviour, ClipBehaviour) {
    FIELD(localeId);
    FIELD(color);
    FIELD(fadeDuration);
    FIELD(fadeInEase);
    FIELD(fadeOutEase);
}

REFLECT(TimelineTextClip, ClipAsset) { FIELD(behaviour); }

REFLECT(TimelineTextTrack, TimelineTrack) {}

const TypeInfo* TimelineTextTrack::BindingType() const { return &TypeOf<WorldText>(); }

Ref<ClipBehaviour> TimelineTextClip::CreatePlayable(const Ref<TimelineDirector>&) {
    // Each playable gets a copy of its own, so the widget and flags of one run do not land in the
    // clip asset. A clip with no behaviour set plays the defaults.
    return behaviour ? DeepClone(behaviour) : New<TimelineTextBehaviour>();
}

float TimelineTextBehaviour::GetFadeMultiplier(const ClipFrame& frame) const {
    return TimelineFadeMultiplier(frame.time, frame.duration, fadeDuration, fadeInEase, fadeOutEase);
}

// A label that its cinematic object does not show in this look is hidden, and no caption stands in for it.
void TimelineTextBehaviour::ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) {
    const Ref<WorldText> label = As<WorldText>(bound);
    if (frame.weight <= 0 || !label) return;
    // Kept before the owner check, so that a later cleanup can hide this label too.
    boundText = label;
    Color faded = color;
    // With a colour alpha of 0.8, a fade of 0.5 and a clip weight of 0.5, the caption is drawn at
    // 0.2.
    faded.a *= GetFadeMultiplier(frame) * frame.weight;
    const Ref<CinematicsCommonObject> owner = label->GetComponentInParent<CinematicsCommonObject>(Inactive::Include);
    if (owner && !owner->IsTargetLabel(label)) {
        CinematicsCommonObject::HideWorldLabel(label);
        return;
    }
    ProcessFrameUi(faded);
}

void TimelineTextBehaviour::ProcessFrameUi(Color fadedColor) {
    // Comes before the hiding: while no widget can be made, the world label stays visible.
    if (!EnsureUiWidget()) return;
    HideBoundWorldText();
    // Text and visibility are sent once until a cleanup, so a changed localeId shows only after
    // that; layout and colour go out on each frame.
    if (!isInitialized) {
        uiWidgetData->OnTextChanged(MireLocBase::L(localeId));
        uiWidgetData->OnVisibleChanged(true);
        isInitialized = true;
    }
    SyncWorldLayoutToData();
    uiWidgetData->Color = fadedColor;
    uiWidgetData->OnColorChanged(fadedColor);
}

void TimelineTextBehaviour::SyncWorldLayoutToData() {
    const Ref<WorldText> label = boundText.Get();
    if (!label || !uiWidgetData) return;
    const Vector3 position = label->GetTransform()->Position();
    const Vector3 scale = label->GetTransform()->WorldScale();
    const Ref<RectTransform> rect = label->GetRectTransform();
    const Vector2 size = rect ? rect->GetRect().Size() : Vector2::ZERO;
    uiWidgetData->Position = {position.x, position.y};
    // A mirrored label has a negative scale, which must not reach the size: 200 by 50 under a
    // scale of (-0.5, 2) gives 100 by 100.
    uiWidgetData->Size = {Math::Abs(size.x * scale.x), Math::Abs(size.y * scale.y)};
    if (rect) uiWidgetData->Pivot = rect->Pivot();
}

bool TimelineTextBehaviour::EnsureUiWidget() {
    if (uiWidget) return true;
    const Ref<MireWidgetTemplateContainer> templates = MireWidgetTemplateContainer::Registered();
    const Ref<GUIElements> root = GUIElements::Instance();
    const Ref<WorldText> label = boundText.Get();
    // Not logged as an error: the caption is skipped for this frame and the next one tries again.
    if (!templates || !root || !label) return false;
    Ref<MireWidgetBase> widgetTemplate;
    try {
        widgetTemplate = templates->GetTemplateFromDataType<CinematicsTextWidgetData>();
    } catch (const Exception& error) {
        Log::Error(Format("The cinematics text widget template is missing: {}", error.what()));
        return false;
    }
    const Ref<CinematicsCommonObject> owner = label->GetComponentInParent<CinematicsCommonObject>(Inactive::Include);
    uiWidgetData = New<CinematicsTextWidgetData>(Vector2::ZERO, Vector2::ZERO);
    SyncWorldLayoutToData();
    uiWidgetData->ShowBackground = owner && owner->LabelOverImage() == label;
    const Ref<SceneObject> copy = Instantiate(widgetTemplate->GetSceneObject(), root->Root());
    copy->SetActive(true);
    const Ref<CinematicsTextWidget> widget = copy->GetComponent<CinematicsTextWidget>();
    if (!widget) {
        // The copy already hangs under the UI root, so it has to be removed by hand. uiWidget is
        // still unset, which lets a later frame try again.
        Destroy(copy);
        Log::Error("The cinematics text widget template makes no CinematicsTextWidget");
        uiWidgetData = nullptr;
        return false;
    }
    if (const Ref<CanvasGroup> group = copy->GetComponent<CanvasGroup>()) group->SetIgnoreParentGroups(true);
    widget->Init();
    widget->Draw(uiWidgetData);
    uiWidget = widget;
    return true;
}

void TimelineTextBehaviour::OnBehaviourPause(const ClipFrame&) {
    if (isInitialized) CleanupUiWidget();
}

// Entering the clip again makes a new caption.
void TimelineTextBehaviour::CleanupUiWidget() {
    isInitialized = false;
    // On a graph stop there may be no widget; then just the flag, the references and the label are
    // dealt with.
    if (const Ref<CinematicsTextWidget> widget = uiWidget) {
        uiWidgetData->OnVisibleChanged(false);
        widget->Hide();
        Destroy(widget->GetSceneObject());
    }
    uiWidget = nullptr;
    uiWidgetData = nullptr;
    // The label stays hidden after the clip as well; boundText is kept for this.
    HideBoundWorldText();
}

void TimelineTextBehaviour::HideBoundWorldText() {
    if (const Ref<WorldText> label = boundText) CinematicsCommonObject::HideWorldLabel(label);
}

}  // namespace hollowmere
