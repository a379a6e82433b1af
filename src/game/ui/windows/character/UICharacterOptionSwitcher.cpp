/*
 * Wraps a switch button with a caption and a picture that shows either a sprite or a flat colour.
 * Stepping and the current index are left to the switch button, which Initialize hands the
 * callback, the options and the sub-tab keys. The picture is set separately through SetSprite or
 * SetColorImage, and both show it only while the row is interactable. Focus changes restyle the
 * caption through ApplyLabelStyle.
 */
#include "game/ui/windows/character/UICharacterOptionSwitcher.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/input/GameKey.h"

namespace hollowmere {

REFLECT(UICharacterOptionSwitcher, Behaviour) {
    FIELD(switchLabelStyle);
    FIELD(switchLabelStyleSelected);
    FIELD(switchLabelTextStyleComponent);
    FIELD(currentOptionLabel);
    FIELD(pickedColorImage);
    FIELD(spriteFields);
    FIELD(notInteractableObj);
    FIELD(uiSwitchButton);
    METHOD(OnGamepadFocus);
    METHOD(OnGamepadUnFocus);
}

namespace {

constexpr float SMALLEST_LABEL_SIZE = 10;

// The mean of one channel, cut to a whole value.
uint8_t MeanChannel(const List<Color32>& colors, uint8_t Color32::* channel) {
    uint64_t sum = 0;
    for (const Color32& color : colors.Items()) sum += color.*channel;
    return static_cast<uint8_t>(sum / static_cast<uint64_t>(colors.Count()));
}

// Shared by every row: the sub-tab keys step the focused row.
const List<GameKey>& DecreaseKeys() {
    static const List<GameKey> keys{GameKey::PrevSubTab};
    return keys;
}

const List<GameKey>& IncreaseKeys() {
    static const List<GameKey> keys{GameKey::NextSubTab};
    return keys;
}

}  // namespace

void UICharacterOptionSwitcher::Initialize(Callback<void(int)> onChangedCallback, List<std::string> fields,
                                           int currentFieldIndex, bool loopNavigation) {
    if (const Ref<TextLabel> label = currentOptionLabel) {
        label->SetWrap(false);
        label->SetFontSizeMax(label->FontSize());
        // The minimum never exceeds the label's own size: a label at 24 may shrink to 10, while
        // one at 8 keeps 8 as both limits.
        label->SetFontSizeMin(Math::Min(label->FontSize(), SMALLEST_LABEL_SIZE));
        label->SetAutoSize(true);
    }
    if (const Ref<UISwitchButton> button = uiSwitchButton)
        button->Initialize(std::move(onChangedCallback), std::move(fields), currentFieldIndex, {}, DecreaseKeys(),
                           IncreaseKeys(), loopNavigation);
}

bool UICharacterOptionSwitcher::IsInteractable() const { return uiSwitchButton && uiSwitchButton->IsInteractable(); }

void UICharacterOptionSwitcher::SetIsInteractable(bool value) {
    if (const Ref<UISwitchButton> button = uiSwitchButton) button->SetIsInteractable(value);
    if (const Ref<TextLabel> label = currentOptionLabel) label->GetSceneObject()->SetActive(value);
    if (notInteractableObj) notInteractableObj->SetActive(!value);
    if (!value) ShowPickedImage(false);
}

void UICharacterOptionSwitcher::UpdateField(int index) {
    if (const Ref<UISwitchButton> button = uiSwitchButton) button->UpdateField(index, true);
}

// A row without a switch button reports 0, the same as a row standing on its first option.
int UICharacterOptionSwitcher::GetCurrentIndex() const {
    return uiSwitchButton ? uiSwitchButton->CurrentFieldIndex() : 0;
}

void UICharacterOptionSwitcher::SetSprite(int index) {
    // An index outside the list leaves the picture as it was.
    if (index >= 0 && index < spriteFields.Count()) SetSprite(spriteFields[index]);
}

void UICharacterOptionSwitcher::SetSprite(const Ref<Sprite>& sprite) {
    const Ref<Image> image = pickedColorImage;
    if (!image) return;
    image->SetSprite(sprite);
    // White clears the tint that an earlier SetColorImage call may have left, which would
    // otherwise colour the sprite.
    image->SetColor(Color::WHITE);
    ShowPickedImage(IsInteractable());
}

void UICharacterOptionSwitcher::SetColorImage(const List<Color32>& texColors) {
    const Ref<Image> image = pickedColorImage;
    if (!image) return;
    // The sprite is dropped so that the mean colour fills the picture alone; this happens even
    // when the list is empty and the picture gets hidden.
    image->SetSprite(nullptr);
    if (texColors.IsEmpty()) {
        ShowPickedImage(false);
        return;
    }
    // Alpha is fixed at 255, so transparent pixels count toward the mean colour but do not make
    // the picture see-through.
    const Color32 mean{MeanChannel(texColors, &Color32::r), MeanChannel(texColors, &Color32::g),
                       MeanChannel(texColors, &Color32::b), 255};
    image->SetColor(mean);
    ShowPickedImage(IsInteractable());
}

// Each pixel of the texture weighs the same, so a colour that covers more of it pulls the mean
// further. A null texture leaves the list empty and so hides the picture.
void UICharacterOptionSwitcher::SetColorImage(const Ref<Texture>& texture2D) {
    List<Color32> colors;
    if (texture2D) {
        for (const Color32& pixel : texture2D->GetPicture().pixels) colors.Add(pixel);
    }
    SetColorImage(colors);
}

void UICharacterOptionSwitcher::ShowPickedImage(bool shown) {
    if (const Ref<Image> image = pickedColorImage) image->GetSceneObject()->SetActive(shown);
}

void UICharacterOptionSwitcher::OnGamepadFocus() { ApplyLabelStyle(switchLabelStyleSelected); }

void UICharacterOptionSwitcher::OnGamepadUnFocus() { ApplyLabelStyle(switchLabelStyle); }

// The caption's own colour would win over the component's style, so the style is laid on the label as well. The
// unlit style names no colour of its own, so the caption takes back the colour it had before it was first lit.
void UICharacterOptionSwitcher::ApplyLabelStyle(const Ref<TextStyle>& style) {
    const Ref<TextStyleComponent> component = switchLabelTextStyleComponent;
    if (!component || !style) return;
    const Ref<TextLabel> label = component->GetComponent<TextLabel>();
    // Taken once, on the first call that finds a label: later the label may already wear the lit
    // colour, and reading it again would make that the colour to return to.
    if (label && !unlitCaptionColor) unlitCaptionColor = label->GetColor();
    component->SetTextStyle(style);
    if (label) style->ApplyStyle(label, false, unlitCaptionColor);
}

}  // namespace hollowmere
