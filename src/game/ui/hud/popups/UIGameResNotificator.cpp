/*
 * Turns changes of energy, insanity and tech points into small labels that rise on screen. The
 * data object listens to game events and files records in two maps, one for amounts that add up
 * and one for shortage signs. On its frames the notificator takes at most one due record and draws
 * it on a pooled or newly copied label, which comes back through a completion callback when its
 * animation ends. Drawing takes the whole units out of the record, so each record must be drawn
 * once per showing.
 */
#include "game/ui/hud/popups/UIGameResNotificator.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/SceneComponentExtensions.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHPActivity.h"
#include "game/player/PlayerResSystems.h"
#include "game/player/work/PlayerCraftActivity.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

// Sums of float deltas can land just beside a whole number; within this distance they count as
// whole, so 0.999995 is shown as 1.
constexpr float WHOLE_UNIT_TOLERANCE = 0.00001f;
constexpr float GAP_BESIDE_A_BUBBLE = 4;  // screen points between a bubble's side and a label moved beside it

// Null when there is no game or no player; a record made then has no target.
Ref<Transform> PlayerBubbleAnchor() {
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    return player ? player->BubblePoint() : nullptr;
}

}  // namespace

// Records

void UIResElementData::Construct(std::string elementId, UIGameResDisplayingType displayType, std::string icon,
                                 float amount, const Ref<Transform>& anchor, bool isUI,
                                 Callback<void(Ref<UIResElementData>)> onComplete) {
    id = std::move(elementId);
    displayingType = displayType;
    iconId = std::move(icon);
    value = amount;
    target = anchor;
    isUITarget = isUI;
    onShowTimeComplete = std::move(onComplete);
    hasTarget = static_cast<bool>(anchor);
    if (anchor) startPosition = anchor->Position();
}

// Rounds only when the value is within the tolerance of a whole number, and otherwise cuts towards
// zero. So 2.7 gives 2 and leaves 0.7, -1.4 gives -1 and leaves -0.4, and 0.999995 gives 1 and
// leaves a tiny negative rest that the next delta absorbs.
int UIResElementData::GetShowValue() {
    const float nearest = Math::Round(value);
    const float shown = Math::Abs(value - nearest) < WHOLE_UNIT_TOLERANCE ? nearest : std::trunc(value);
    value -= shown;
    return Math::ToInt(shown);
}

void UIGameResNotificatorData::Construct() {
    PlayerHPActivity::OnNotEnoughResOccurred.Add(this, &UIGameResNotificatorData::OnNotEnoughResOccurred);
    PlayerCraftActivity::OnNotEnoughResOccurred.Add(this, &UIGameResNotificatorData::OnNotEnoughResOccurred);
    ZombieWgoData::OnTechPointsAddedToZombie.Add(this, &UIGameResNotificatorData::OnZombieTechPointsAdded);
    // The event subscriptions above are made even without a running game; the two player systems
    // below are reached only when player data exists.
    const bool isInGame = MainGame::Instance() && MainGame::GetPlayerData();
    if (!isInGame) return;
    if (const Ref<PlayerEnergyGameResSystem> energy = PlayerEnergyGameResSystem::GetSystem()) {
        energy->onValueDeltaChanged = {this, &UIGameResNotificatorData::OnEnergyDelta};
    }
    if (const Ref<PlayerInsanityGameResSystem> insanity = PlayerInsanityGameResSystem::GetSystem()) {
        insanity->onValueDeltaChanged = {this, &UIGameResNotificatorData::OnInsanityDelta};
    }
}

void UIGameResNotificatorData::OnEnergyDelta(float delta) { TryAddFromAccumulator("energy", "energy", delta); }

void UIGameResNotificatorData::OnInsanityDelta(float delta) { TryAddFromAccumulator("insanity", "insanity", delta); }

// Shortages of other resources show no sign.
void UIGameResNotificatorData::OnNotEnoughResOccurred(std::string resourceId) {
    if (resourceId == "energy") AddIfNotShowed("energy", "no_energy");
    if (resourceId == "insanity") AddIfNotShowed("insanity", "no_insanity");
}

// The record stays in its map after being shown, so later deltas find it and add to the remainder.
// It keeps the anchor it was created with.
void UIGameResNotificatorData::TryAddFromAccumulator(std::string id, std::string iconId, float value) {
    if (withAccumulators.Contains(id)) {
        withAccumulators[id]->AddValue(value);
        return;
    }
    const auto record = New<UIResElementData>(id, UIGameResDisplayingType::AppearOverTargetType, std::move(iconId),
                                              value, PlayerBubbleAnchor());
    withAccumulators.Set(id, record);
}

// Repeated shortages are dropped while a sign waits. Showing the sign removes it from the map, and
// the next shortage can queue a new one. The value 0 makes the label show the icon alone.
void UIGameResNotificatorData::AddIfNotShowed(std::string id, std::string iconId) {
    if (withoutAccumulators.Contains(id)) return;
    const auto record = New<UIResElementData>(id, UIGameResDisplayingType::AppearOverTargetType, std::move(iconId), 0,
                                              PlayerBubbleAnchor());
    withoutAccumulators.Set(id, record);
}

// A newer popup of the same type replaces one that is still waiting.
void UIGameResNotificatorData::OnZombieTechPointsAdded(Ref<WgoData> station, Ref<ZombieWgoData>, std::string type,
                                                       int value) {
    // The popup rises over the station's view, so without a view, main part or bubble point the
    // points are not announced.
    const Ref<Wgo> view = station ? GameScene::GetWgoViewGlobal(station->UniqueId()) : nullptr;
    const Ref<WgoPart> mainPart = view ? view->MainWgoPart() : nullptr;
    const Ref<Transform> anchor = mainPart ? mainPart->BubblePoint() : nullptr;
    if (!anchor) return;
    // The type serves as map key, id and icon at once. The value is a whole number, so showing it
    // leaves 0 and the record rests in the map without showing again.
    const auto record = New<UIResElementData>(type, UIGameResDisplayingType::AppearOverTargetType, type,
                                              static_cast<float>(value), anchor);
    withAccumulators.Set(type, record);
}

// A label

REFLECT(UIResElement, MireWidgetBase) {
    FIELD(label);
    FIELD(labelTextStyle);
    FIELD(commonTextStyle);
    FIELD(energyTextStyle);
    FIELD(insanityTextStyle);
    FIELD(appearingTime);
    FIELD(moveTime);
    FIELD(idleTime);
    FIELD(hidingTime);
    FIELD(moveOffset);
    FIELD(easeType);
}

void UIResElement::Init(Callback<void(Ref<UIResElement>)> onCompleted) {
    onAnimationCompleted = std::move(onCompleted);
}

// Not repeatable for the same showing: GetShowValue takes the units out of the record, and a
// second call would show only what is left.
void UIResElement::Redraw() {
    onShowTimeComplete = data->OnShowTimeComplete();
    isShowing = true;
    ShowText(data->GetShowValue());
    if (data->DisplayingType() == UIGameResDisplayingType::AppearOverTargetType) {
        StartAppearing();
    } else {
        // Fixed in screen space at the start, so camera movement during the flight does not shift
        // the origin.
        originalPosition = CameraSystem::WorldToScreenPoint(data->StartPosition());
        currentFlyingTime = 0;
        label->SetAlpha(1);
        label->GetTransform()->SetLocalPosition({});
    }
}

void UIResElement::ShowText(int amount) {
    const std::string icon = UIExtensions::FontIcon(data->IconId());
    if (amount == 0) {
        label->SetText(icon);
    } else {
        // A negative number brings its own minus, so only gains need a sign added: 3 becomes +3
        // and -2 stays -2.
        label->SetText(Format(amount > 0 ? "+{0}{1}" : "{0}{1}", amount, icon));
    }
    const Ref<TextStyle> style = data->IconId() == "energy"     ? energyTextStyle
                                 : data->IconId() == "insanity" ? insanityTextStyle
                                                                : commonTextStyle;
    if (labelTextStyle && style) labelTextStyle->SetTextStyle(style);
}

void UIResElement::StartAppearing() {
    // A pooled label may still hold the sequence of its last showing, which must not go on to
    // animate this one.
    Tweens::Kill(sequence);
    label->SetAlpha(0);
    label->GetTransform()->SetLocalPosition({});
    sequence = Tweens::NewSequence();
    sequence->Append(Tweens::Fade(label, 1, appearingTime));
    // Join runs the move alongside the fade-in: with the defaults the text is opaque after 0.2 s
    // while the move takes 1 s.
    sequence->Join(Tweens::LocalMove(label->GetTransform(), moveOffset, moveTime)->SetEase(easeType));
    sequence->AppendInterval(idleTime);
    sequence->Append(Tweens::Fade(label, 0, hidingTime));
    sequence->OnComplete({this, &UIResElement::End});
}

void UIResElement::OnAfterFrame() {
    if (!isShowing || !data) return;
    // The target existed and is gone, so there is nothing left to follow.
    if (data->HasTarget() && !data->Target()) {
        ForceHide();
        return;
    }
    if (data->DisplayingType() == UIGameResDisplayingType::AppearOverTargetType) {
        // The unshifted place must be set first: the shift is measured from the current transform,
        // and last frame's shift would otherwise be counted in.
        GetTransform()->SetPosition(TargetScreenPosition());
        GetTransform()->SetPosition(GetTransform()->Position() + Vector3(ShiftClearOfTheBubbles(), 0, 0));
        return;
    }
    currentFlyingTime += Time::DeltaTime();
    // After 0.25 s the share is 0.5 and the label is halfway. The clamp stops a long frame from
    // carrying it past the target.
    const float share = currentFlyingTime / FOLLOW_TARGET_TIME;
    GetTransform()->SetPosition(Vector3::Lerp(originalPosition, TargetScreenPosition(), Math::Clamp01(share)));
    if (share >= 1) End();
}

Vector3 UIResElement::TargetScreenPosition() const {
    const Ref<Transform> target = data->Target();
    // A UI target's position is used as it is, while a world position goes through the camera.
    if (data->IsUITarget()) return target ? target->Position() : data->StartPosition();
    return CameraSystem::WorldToScreenPoint(target ? target->Position() : data->StartPosition());
}

// The key hint of what the keeper works at hangs over his head, where his labels rise from: a label rising through it
// would cover a word of it on every stroke, so the label rises beside the hint, and beside any sign lifted over it.
float UIResElement::ShiftClearOfTheBubbles() const {
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    if (!bubbles) return 0;
    const List<Rect> shown = bubbles->ShownAreas();
    const Rect rise = RiseArea();
    const Bounds screen = MireUI::GetScreenBounds();
    // The right side is tried first, then the left. With a bubble from 100 to 160 and a label 30
    // wide at 120, the right side gives x 164, a shift of 44, and the left gives 66, a shift of
    // -54.
    for (const float side : {1.0f, -1.0f}) {
        Rect moved = rise;
        // Each pass clears one bubble, and moves go one way only, so a bubble once passed is not
        // hit again and as many passes as bubbles are enough.
        for (int pass = 0; pass < shown.Count(); ++pass) {
            const int hit = shown.FindIndex([&](const Rect& area) { return area.Overlaps(moved); });
            if (hit < 0) break;
            moved.x = side > 0 ? shown[hit].XMax() + GAP_BESIDE_A_BUBBLE
                               : shown[hit].XMin() - GAP_BESIDE_A_BUBBLE - moved.width;
        }
        const bool isClear = !shown.Any([&](const Rect& area) { return area.Overlaps(moved); });
        const bool isOnScreen = moved.XMin() >= screen.Min().x && moved.XMax() <= screen.Max().x;
        if (isClear && isOnScreen) return moved.x - rise.x;
    }
    // Neither side is both clear and on screen, so the label keeps its place over the target.
    return 0;
}

// The whole way the label's text goes while it rises, from where it appears to where it fades, on screen.
Rect UIResElement::RiseArea() const {
    const Ref<RectTransform> place = RectTransform::Of(label->GetSceneObject());
    const Rect box = place->WorldRect();
    // Converts the text's preferred width from local to screen units; a box without width would
    // divide by zero, so it counts as unscaled.
    const float scale = place->GetRect().width > 0 ? box.width / place->GetRect().width : 1;
    const Vector3 risenSoFar = label->GetTransform()->Position() - GetTransform()->Position();
    const Vector3 wholeRise = GetTransform()->TransformVector(moveOffset);
    Rect start = Rect::FromCenter(box.Center(), {label->PreferredWidth() * scale, box.height});
    // Taking back the rise so far makes the area the same on every frame, so the label does not
    // jump sideways midway. At scale 1, a box 20 high now at y 110 after rising 10 starts at 100;
    // with a rise of 24 the area spans 100 to 144.
    start.y -= risenSoFar.y;
    Rect end = start;
    end.y += wholeRise.y;
    return start.Union(end);
}

void UIResElement::ForceHide() {
    Tweens::Kill(sequence);
    End();
}

// The flag is cleared before the callbacks, so each showing reports its end once, even if a
// callback ends the label again. The second callback returns the label to the pool and therefore
// comes last.
void UIResElement::End() {
    if (!isShowing) return;
    isShowing = false;
    if (onShowTimeComplete) onShowTimeComplete(data);
    if (onAnimationCompleted) onAnimationCompleted(this);
}

void UIResElement::TestDraw() {
    const Ref<Transform> anchor = PlayerBubbleAnchor();
    Draw(New<UIResElementData>("hint_inspiration", UIGameResDisplayingType::AppearOverTargetType, "hint_inspiration", 2,
                               anchor ? anchor : GetTransform()));
}

// The notificator

REFLECT(UIGameResNotificator, MireWidgetBase) {
    FIELD(elementTemplate);
    FIELD(delayBetweenElements);
}

void UIGameResNotificator::Init() {
    // The template is only a source of copies and stays hidden itself.
    if (elementTemplate) elementTemplate->GetSceneObject()->SetActive(false);
}

void UIGameResNotificator::OnFrame() {
    if (!data) return;
    // Amounts go first; a shortage sign gets its turn only when no amount was shown on this frame.
    if (!TryShowNext(data->ResElementsWithAccumulators(), false))
        TryShowNext(data->ResElementsWithoutAccumulators(), true);
}

// An accumulating popup keeps its remainder for later; a one-shot popup is done once shown.
bool UIGameResNotificator::TryShowNext(OrderedMap<std::string, Ref<UIResElementData>>& records, bool removeShown) {
    // Both maps share this clock, so the delay holds between any two labels.
    if (Time::Now() - lastDisplayedTime <= delayBetweenElements) return false;
    for (const auto& [id, record] : records) {
        // Losses count by size, like gains. A value of 0.4 waits; after another 0.7 it is 1.1, so
        // 1 is shown and 0.1 stays.
        const bool isWhole = removeShown || Math::Abs(record->Value()) >= 1 - WHOLE_UNIT_TOLERANCE;
        if (!isWhole) continue;
        // Show comes before Remove because record refers into the map, and the loop is left right
        // after the removal, so it never steps on through a changed map.
        Show(record);
        if (removeShown) records.Remove(id);
        return true;
    }
    return false;
}

void UIGameResNotificator::Show(const Ref<UIResElementData>& record) {
    lastDisplayedTime = Time::Now();
    const Ref<UIResElement> element = GetNew();
    element->GetSceneObject()->SetActive(true);
    element->Draw(record);
}

Ref<UIResElement> UIGameResNotificator::GetNew() {
    // A pooled label keeps the completion callback from its first Init, so only new copies need it
    // set.
    if (!labelsPool.IsEmpty()) return labelsPool.TakeLast();
    const Ref<UIResElement> element =
        SceneComponentExtensions::Copy(Ref<UIResElement>(elementTemplate), elementTemplate->GetTransform()->Parent());
    element->Init({this, &UIGameResNotificator::OnDisplayingCompleted});
    return element;
}

void UIGameResNotificator::OnDisplayingCompleted(Ref<UIResElement> element) {
    // Hidden before it is pooled; Show activates it again.
    element->GetSceneObject()->SetActive(false);
    labelsPool.Add(element);
}

void UIGameResNotificator::TestDraw() { Draw(New<UIGameResNotificatorData>()); }

}  // namespace hollowmere
