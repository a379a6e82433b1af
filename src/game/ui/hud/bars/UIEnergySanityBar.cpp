/*
 * Turns the player's energy and insanity into two slider fills, with one look for normal and one
 * for low. The record recomputes both fractions when either resource system reports a change, then
 * calls a single callback that SetData points at UpdateBars. Redraw goes through the same method,
 * so both routes give the same picture.
 */
#include "game/ui/hud/bars/UIEnergySanityBar.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerResSystems.h"
#include "game/saves/GameSave.h"
#include "game/ui/tooltips/UIMouseTooltip.h"

namespace hollowmere {

void UIEnergySanityBarData::Construct(const Ref<GameSave>& gameSave) {
    // The save must not be null, and playerData has to be set before the first recalculation reads
    // it.
    playerData = gameSave->playerData;
    // Without this first pass both fractions would stay 0 until a resource changes.
    RecalculateFill(0);
    if (const Ref<PlayerEnergyGameResSystem> energy = PlayerEnergyGameResSystem::GetSystem()) {
        energy->onValueChanged = {this, &UIEnergySanityBarData::RecalculateFill};
    }
    if (const Ref<PlayerInsanityGameResSystem> insanity = PlayerInsanityGameResSystem::GetSystem()) {
        insanity->onValueChanged = {this, &UIEnergySanityBarData::RecalculateFill};
    }
}

// The reported number is ignored and both amounts are read anew, so one handler serves both
// systems. An amount of 35 becomes a fill of 0.35.
void UIEnergySanityBarData::RecalculateFill(float) {
    energyFillValue = playerData->GetRes(PlayerEnergyGameResSystem::RES_ID) / 100;
    insanityFillValue = playerData->GetRes(PlayerInsanityGameResSystem::RES_ID) / 100;
    if (onFillValueChanged) onFillValueChanged();
}

namespace {

Ref<SceneObject> ChildNamed(const Ref<Transform>& root, std::string_view name) {
    const Ref<Transform> child = root->Find(name);
    return child ? child->GetSceneObject() : nullptr;
}

void AttachIconTooltip(const Ref<SceneObject>& icon, std::string textId, std::string headerId) {
    if (!icon) return;
    icon->GetTransform()->SetAsLastSibling();
    const Insets edges{2, 2, 2, 2};
    UIMouseTooltip::Attach(icon, std::move(textId), {}, true, false, edges, {}, std::move(headerId));
}

}  // namespace

REFLECT(UIEnergySanityBar, MireWidgetBase) {
    FIELD(currentEnergySlider);
    FIELD(currentInsanitySlider);
    FIELD(energyFillImage);
    FIELD(insanityFillImage);
    FIELD(defaultEnergyFillSprite);
    FIELD(lowEnergyFillSprite);
    FIELD(defaultInsanityFillSprite);
    FIELD(lowInsanityFillSprite);
    FIELD(energyBlick);
    FIELD(insanityBlick);
    FIELD(lowBorderValue);
    FIELD(disableBorderValue);
    FIELD(energyIcon);
    FIELD(insanityIcon);
}

void UIEnergySanityBar::Init() {
    // Shown until a record is drawn: full energy and no insanity.
    currentEnergySlider->SetValue(1);
    currentInsanitySlider->SetValue(0);
    AttachHudIconTooltips();
}

void UIEnergySanityBar::AttachHudIconTooltips() {
    // An icon that is already assigned is kept; the search by name is the fallback, and an icon
    // not found gets no tooltip.
    if (!energyIcon) energyIcon = ChildNamed(GetTransform(), "EnergyIcon");
    if (!insanityIcon) insanityIcon = ChildNamed(GetTransform(), "InsanityIcon");
    AttachIconTooltip(energyIcon, "hud_energy", "energy");
    AttachIconTooltip(insanityIcon, "hud_insanity", "insanity");
}

void UIEnergySanityBar::SetData(Ref<UIEnergySanityBarData> record) {
    MireWidget::SetData(record);
    // Connected after the base call and only for a real record, because UpdateBars reads data
    // without a check.
    if (record) record->onFillValueChanged = {this, &UIEnergySanityBar::UpdateBars};
}

void UIEnergySanityBar::Redraw() {
    MireWidget::Redraw();
    if (data) UpdateBars();
}

void UIEnergySanityBar::UpdateBars() {
    UpdateBar(currentEnergySlider, data->EnergyFillValue(), energyFillImage, defaultEnergyFillSprite,
              lowEnergyFillSprite, energyBlick);
    UpdateBar(currentInsanitySlider, data->InsanityFillValue(), insanityFillImage, defaultInsanityFillSprite,
              lowInsanityFillSprite, insanityBlick);
}

// The look follows the true fill; only the slider is raised, so that a nearly empty bar still shows.
void UIEnergySanityBar::UpdateBar(const Ref<Slider>& slider, float fill, const Ref<Image>& fillImage,
                                  const Ref<Sprite>& normal, const Ref<Sprite>& low,
                                  const Ref<SceneObject>& blick) const {
    slider->SetValue(fill);
    // This must be decided before the raise below. With the default borders a fill of 0.03 gets
    // the low look and is then raised to 0.058, a fill of exactly 0.2 still counts as low, and 0
    // stays empty.
    const bool isAboveLow = slider->Value() > lowBorderValue;
    if (fillImage) fillImage->SetSprite(isAboveLow ? normal : low);
    if (blick) blick->SetActive(isAboveLow);
    if (slider->Value() <= 0) {
        slider->SetValue(0);
    } else if (slider->Value() <= disableBorderValue) {
        slider->SetValue(disableBorderValue);
    }
}

void UIEnergySanityBar::TestDraw() {
    if (const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr) {
        Draw(New<UIEnergySanityBarData>(save));
    }
}

}  // namespace hollowmere
