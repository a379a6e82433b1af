/*
 * Shows one grave: its two decorations, the body, rows of skull and wreath icons, and a quality
 * number with two sliders. Opening makes the player the grave's worker, and closing releases him
 * if he still is. A full redraw reads the record and passes its counts to the icon, counter,
 * slider and quality methods, while a refused decoration redraws only the two parts. Icon labels
 * are taken from a pool during a redraw and go back to it when the window hides, so the two steps
 * must stay paired.
 */
#include "game/ui/windows/stations/UIGraveWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/foundation/ValueExtensions.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/ui/windows/stations/UIGraveElementWidget.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// The length of an icon row and also the full height of the slider column, so icons and sliders
// measure by the same scale.
constexpr int MAX = UIGraveWindow::MAX_AMOUNT_OF_SKULLS;
// The body's counter starts at one past a full row, the decorations' at a full row.
constexpr int BODY_OVERFLOW_FROM = MAX + 1;

// Either side may be missing: a layout without the widget, or a record without that part. The
// widget then keeps what it last showed.
template <class W, class D>
void DrawPart(const Weak<W>& widget, const Ref<D>& record) {
    if (widget && record) widget->Draw(record);
}

// A decoration without a record counts as 0, so a tombstone of 3 with no fence gives 3.
int DecorationQuality(const Ref<UIGraveWindowData>& record) {
    const int top = record->TombstoneWidgetData ? record->TombstoneWidgetData->Quality : 0;
    const int bottom = record->FenceWidgetData ? record->FenceWidgetData->Quality : 0;
    return top + bottom;
}

}  // namespace

REFLECT(UIGraveWindow, MireWindowBase) {
    FIELD(graveStatusIcon);
    FIELD(graveQualityValue);
    FIELD(sliderValue1);
    FIELD(sliderValue2);
    FIELD(redStyle);
    FIELD(whiteStyle);
    FIELD(skullsCorpseParent);
    FIELD(skullsCorpseParent2);
    FIELD(skullsElementsParent);
    FIELD(skullsElementsParent2);
    FIELD(skullTemplate);
    FIELD(skullsSliderRed);
    FIELD(skullsSliderWhite);
    FIELD(skullsSliderRedTopOffset);
    FIELD(skullsSliderWhiteBottomOffset);
    FIELD(skullsSliderWhiteTopOffset);
    FIELD(topBg);
    FIELD(topBgRed);
    FIELD(topBgWhite);
    FIELD(editorPreviewQuality);
    FIELD(editorPreviewRedSkulls);
    FIELD(editorPreviewWhiteSkulls);
    FIELD(tombstoneWidget);
    FIELD(fenceWidget);
    FIELD(corpseWIdget);
}

void UIGraveWindow::Init() {
    MireWindow::Init();
    // The template is only there to be copied. It is hidden once here, and `AddIcon` switches each
    // copy on by itself.
    if (skullTemplate) skullTemplate->GetSceneObject()->SetActive(false);
    // The tooltip goes on the number's parent rather than on the number, so the whole block around
    // it reacts to the mouse.
    const Ref<Transform> qualityHolder = graveQualityValue ? graveQualityValue->GetTransform()->Parent() : nullptr;
    if (qualityHolder)
        UIMouseTooltip::Attach(qualityHolder->GetSceneObject(), "tt_grave_1", {}, true, true,
                               UIMouseTooltipEdges{10, 10, 9, 0});
}

// Opening and closing

void UIGraveWindow::Open(Ref<UIGraveWindowData> record) {
    MireWindow::Open(record);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // The player holds the grave as its worker while the window is open. `Close` is the
    // counterpart that gives it back.
    if (record && record->WgoData && player) record->WgoData->TrySetWorker(player);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    // The flag sits in the player's data rather than in the window, so the hint blinks once per
    // player and not once per window. It is set even if the layout has no tombstone widget.
    if (keeper && !keeper->openedGraveWindowOnce) {
        keeper->openedGraveWindowOnce = true;
        if (tombstoneWidget) tombstoneWidget->StartItemCellSelectionBlinking();
    }
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // The items are gathered after the base `Open` and the blinking, and only when a gamepad is in
    // use.
    if (MireInput::IsGamepadActive() && navigation) navigation->ReinitItems(true);
    // Opened by the keys, the tombstone's place is lit, where the window's hint points, so the first key acts.
    LightFirstItemWithKeyboard();
}

Ref<GamepadNavigationItem> UIGraveWindow::GetFocusedNavigationItem() {
    return tombstoneWidget ? tombstoneWidget->NavigationItem() : nullptr;
}

void UIGraveWindow::Close() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // Clears the worker only if it is this player. Someone else who has taken over the grave in
    // the meantime keeps it.
    if (data && data->WgoData && player && data->WgoData->Worker() == Ref<IWorker>(player))
        data->WgoData->ClearWorker();
    MireWindow::Close();
}

void UIGraveWindow::Hide() {
    MireWindow::Hide();
    // Labels are switched off and kept for the next opening instead of being destroyed. Blanks
    // come back the same way, as they are in the list too.
    for (const Ref<TextLabel>& icon : skullElements) {
        icon->GetSceneObject()->SetActive(false);
        skullIconsPool.Add(icon);
    }
    // Without this the labels would be in use and in the pool at once. The next `Hide` would pool
    // them a second time, and one label would then be handed out for two places.
    skullElements.Clear();
    if (corpseWIdget) corpseWIdget->Hide();
}

// Drawing

void UIGraveWindow::Redraw() {
    MireWindow::Redraw();
    if (!data) return;
    RedrawParts();
    const Ref<UICorpseWidgetData> corpse = data->CorpseWidgetData;
    if (corpseWIdget) {
        // A missing body and an empty one look the same: the body's widget is hidden, and its
        // skulls count as 0 below.
        if (!corpse || corpse->IsEmpty) {
            corpseWIdget->Hide();
        } else {
            corpseWIdget->Draw(corpse);
        }
    }
    const int red = corpse ? corpse->RedSkulls : 0;
    const int white = corpse ? corpse->WhiteSkulls : 0;
    const int decorations = DecorationQuality(data);
    // This only adds icons and removes none. The rows are emptied by `Hide`, so a second redraw in
    // between would add to what is there.
    DrawIcons(red, white, decorations);
    DrawBodyOverflow(red + white);
    // `DrawDecorationOverflow` only ever shows this counter, so it is hidden here first. Otherwise
    // a grave with few decorations would keep the counter of the one before.
    if (sliderValue2) ShowCounter(sliderValue2, false, 0);
    DrawSliders(data->Quality, red);
    DrawDecorationOverflow(decorations);
    DrawQuality(data->Quality);
}

// Has its own test of `data`, because the decoration's record calls it directly when a part is
// refused, outside of `Redraw`.
void UIGraveWindow::RedrawParts() {
    if (!data) return;
    DrawPart(tombstoneWidget, data->TombstoneWidgetData);
    DrawPart(fenceWidget, data->FenceWidgetData);
}

void UIGraveWindow::DrawIcons(int redSkulls, int whiteSkulls, int decorationQuality) {
    const int red = Math::Min(redSkulls, MAX);
    // Red skulls take their places first and white ones get what is left. Were the row 10 long, 4
    // red and 8 white skulls would show as 4 red and 6 white.
    const int white = Math::Min(whiteSkulls, MAX - red);
    for (int i = 0; i < red; i++) AddIcon(IconKind::RedSkull, skullsCorpseParent, skullsCorpseParent2);
    for (int i = 0; i < white; i++) AddIcon(IconKind::WhiteSkull, skullsCorpseParent, skullsCorpseParent2);
    const int wreaths = Math::Min(decorationQuality, MAX);
    for (int i = 0; i < wreaths; i++) {
        // Wreaths stand in the same order as the skulls, and one is red for as long as a red skull
        // stands at its index. With 3 red skulls and 5 points of decoration, the first 3 wreaths
        // are red and the last 2 plain.
        const IconKind kind = i < redSkulls ? IconKind::RedWreath : IconKind::Wreath;
        AddIcon(kind, skullsElementsParent, skullsElementsParent2);
    }
}

// Each place of a row pair holds two texts, the icon in one row and a blank in the other, so that both rows keep
// their places aligned.
void UIGraveWindow::AddIcon(IconKind kind, const Weak<RectTransform>& firstRow, const Weak<RectTransform>& secondRow) {
    // Red kinds go to the second row and the others to the first. The blank takes the opposite
    // row.
    const bool inSecondRow = kind == IconKind::RedSkull || kind == IconKind::RedWreath;
    const char* icon = kind == IconKind::RedSkull     ? "rskull"
                       : kind == IconKind::WhiteSkull ? "skull"
                       : kind == IconKind::RedWreath  ? "wr_red"
                                                      : "wr";
    const Ref<TextLabel> shown = TakeIconText();
    const Ref<TextLabel> blank = TakeIconText();
    if (!shown || !blank) return;
    const Ref<RectTransform> iconRow = inSecondRow ? secondRow : firstRow;
    const Ref<RectTransform> blankRow = inSecondRow ? firstRow : secondRow;
    shown->SetText(TooltipLines::Icon(icon));
    blank->SetText({});
    // The blank is switched on and given a parent just like the icon, since an inactive label
    // would hold no place in its row.
    for (const auto& [label, row] : {std::pair{shown, iconRow}, std::pair{blank, blankRow}}) {
        label->GetSceneObject()->SetActive(true);
        if (row) label->GetTransform()->SetParent(row, Keep::Local);
        // A pooled label may still sit among the row's children at its old position. Moving it to
        // the end makes the order of the calls the order on screen, red before white.
        label->GetTransform()->SetAsLastSibling();
        label->SetRaycastTarget(true);
        UIMouseTooltip::Attach(label->GetSceneObject(), "tt_grave_4");
        skullElements.Add(label);
    }
}

// Takes from the end of the pool, so nothing has to shift, and copies the template only when the
// pool is empty. Without a template the answer is null and `AddIcon` draws nothing.
Ref<TextLabel> UIGraveWindow::TakeIconText() {
    if (!skullIconsPool.IsEmpty()) {
        const Ref<TextLabel> pooled = skullIconsPool.Last();
        skullIconsPool.RemoveAt(skullIconsPool.Count() - 1);
        return pooled;
    }
    if (!skullTemplate) return nullptr;
    return Instantiate(Ref<TextLabel>(skullTemplate), skullTemplate->GetTransform()->Parent());
}

void UIGraveWindow::ShowCounter(const Weak<TextLabel>& counter, bool isShown, int value) {
    // The number's parent is what gets switched, so whatever surrounds the number goes with it.
    const Ref<Transform> holder = counter ? counter->GetTransform()->Parent() : nullptr;
    if (!holder) return;
    holder->GetSceneObject()->SetActive(isShown);
    // The text is written only for a counter that is shown. A hidden one keeps its old number
    // until it is needed again.
    if (isShown) counter->SetText(Format("+{0}", value));
}

void UIGraveWindow::DrawBodyOverflow(int bodySkulls) {
    ShowCounter(sliderValue1, bodySkulls >= BODY_OVERFLOW_FROM, bodySkulls - BODY_OVERFLOW_FROM);
}

void UIGraveWindow::DrawDecorationOverflow(int decorationQuality) {
    if (decorationQuality > MAX) ShowCounter(sliderValue2, true, decorationQuality - BODY_OVERFLOW_FROM);
}

void UIGraveWindow::DrawQuality(float quality) {
    if (graveQualityValue) graveQualityValue->SetText(NumericExtensions::ToInvariantCultureString(quality));
    DrawTopBackground(quality);
    // Zero counts as good here: it gets the white style and the `wskull` icon, although
    // `DrawTopBackground` shows no background for it.
    const bool isGood = quality >= 0;
    if (graveStatusIcon) graveStatusIcon->SetText(TooltipLines::Icon(isGood ? "wskull" : "wrskull"));
    const Ref<TextStyle> style = isGood ? whiteStyle : redStyle;
    if (style && graveQualityValue) style->ApplyStyle(graveQualityValue);
}

void UIGraveWindow::DrawTopBackground(float quality) {
    if (!topBg) return;
    // At exactly 0 the background is hidden and its sprite left alone, as neither colour applies.
    topBg->GetSceneObject()->SetActive(quality != 0);
    if (quality > 0) topBg->SetSprite(topBgWhite);
    if (quality < 0) topBg->SetSprite(topBgRed);
}

void UIGraveWindow::DrawSliders(float quality, int redSkulls) {
    const int red = Math::Clamp(redSkulls, 0, MAX);
    // The cast keeps this from being an integer division, which would give 0 for every row that is
    // not full. On a scale of 10, 4 red skulls give 0.4.
    const float redShare = static_cast<float>(red) / MAX;
    if (skullsSliderRed) {
        const float value = AdjustForTopOffset(skullsSliderRed, redShare, skullsSliderRedTopOffset);
        // Set without notifying, so that drawing does not set off the slider's change handlers.
        skullsSliderRed->SetValueWithoutNotify(value);
        // The red slider appears only for a negative quality and the white one only for a positive
        // one, so the two are not seen together.
        skullsSliderRed->GetSceneObject()->SetActive(quality < 0 && value > 0);
    }
    DrawWhiteSlider(quality, red);
    // Has to come last, since it reads whether the two sliders were just switched on or off.
    ShowSliderTrackWhileFilled();
}

void UIGraveWindow::DrawWhiteSlider(float quality, int red) {
    const float redShare = static_cast<float>(red) / MAX;
    if (!skullsSliderWhite) return;
    // A full row of red skulls leaves no room above it. Returning here also keeps the division by
    // `MAX - red` below from dividing by zero.
    if (quality <= 0 || redShare >= 1) {
        skullsSliderWhite->GetSceneObject()->SetActive(false);
        return;
    }
    // The white slider fills the part of the column above the red skulls.
    const Ref<RectTransform> zone = skullsSliderWhite->GetRectTransform();
    // The lower anchor moves up to the red share. With 4 red skulls on a scale of 10, the zone
    // runs from 0.4 of the height to the top.
    zone->SetAnchors({zone->AnchorMin().x, redShare}, {zone->AnchorMax().x, 1});
    zone->SetOffsets({zone->OffsetMin().x, skullsSliderWhiteBottomOffset}, {zone->OffsetMax().x, 0});
    // The fill is measured against the zone that is left, not the whole column. With 4 red skulls
    // of 10 and a quality of 3 it is 3 / 6 = 0.5, and a quality of 6 or more fills it.
    const float fill = Math::Min(1.0f, Math::Max(0.0f, quality / static_cast<float>(MAX - red)));
    const float value = AdjustForTopOffset(skullsSliderWhite, fill, skullsSliderWhiteTopOffset);
    skullsSliderWhite->SetValueWithoutNotify(value);
    skullsSliderWhite->GetSceneObject()->SetActive(value > 0);
}

// An empty track beside the number would pass for a scroll bar, so it goes with its sliders.
void UIGraveWindow::ShowSliderTrackWhileFilled() {
    // Asks for the slider's own switch, not its state in the hierarchy. Under a track hidden
    // earlier both sliders would otherwise count as off, and the track could never come back.
    const auto isShown = [](const Weak<Slider>& slider) { return slider && slider->GetSceneObject()->IsActiveSelf(); };
    const Weak<Slider>& any = skullsSliderWhite ? skullsSliderWhite : skullsSliderRed;
    const Ref<Transform> track = any ? any->GetTransform()->Parent() : nullptr;
    // With sliders placed directly in the window, the parent is the window itself, and switching
    // that off would hide everything.
    if (!track || track == GetTransform()) return;
    track->GetSceneObject()->SetActive(isShown(skullsSliderRed) || isShown(skullsSliderWhite));
}

// Lowers the value by the share of the height that `topOffset` takes up. For an area 200 high, an
// offset of 10 turns 0.5 into 0.45, and 0.02 is clamped to 0, which hides the slider.
float UIGraveWindow::AdjustForTopOffset(const Weak<Slider>& slider, float value, float topOffset) const {
    if (Math::Approximately(topOffset, 0)) return value;
    const Ref<RectTransform> fill = slider->FillRect();
    RectTransform* area = fill ? fill->ParentRect() : nullptr;
    const float height = area ? area->GetRect().height : 0;
    // An area without a height cannot be divided by, so the value stays as it is.
    if (height <= 0) return value;
    return Math::Clamp(value - topOffset / height, 0.0f, 1.0f);
}

// For authoring the template: the quality block as the preview values set it.
void UIGraveWindow::Editor_RedrawQualityPreview() {
    // Preview values are typed in by hand, so red is brought into the row's range here and a
    // negative white count is taken as 0 below.
    const int red = Math::Clamp(editorPreviewRedSkulls, 0, MAX);
    DrawQuality(editorPreviewQuality);
    DrawBodyOverflow(red + Math::Max(0, editorPreviewWhiteSkulls));
    DrawSliders(editorPreviewQuality, red);
}

// Keys

bool UIGraveWindow::OnExhumeButtonPressed() {
    if (corpseWIdget) corpseWIdget->OnButtonPressed();
    // The answer is true whether or not the layout has a body widget to pass the key to.
    return true;
}

GameKeyDelegates UIGraveWindow::GetGameKeyDelegates() {
    // Starts from the base window's keys and adds its own, so the shared ones keep working.
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::ExtractBody, {this, &UIGraveWindow::OnExhumeButtonPressed});
    return keys;
}

// A grave with a fresh body beside the player, opened as the player would.
void UIGraveWindow::TestDraw() {
    StationTestDraw::SpawnAndInteract("grave_body", [](const Ref<WgoData>& grave) {
        // With an unknown body id nothing is added, and the grave is left without this body.
        if (const Ref<BodyDef> kind = GameBalance::Me()->GetDataOrNull<BodyDef>("body_0_1"))
            grave->GetInventory()->AddItemToInventory(kind->GenerateItem());
    });
}

}  // namespace hollowmere
