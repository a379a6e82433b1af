#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace hollowmere {

class GameSave;
class PlayerData;

// The player's energy and sanity as fractions of a full bar; follows the two resources.
class UIEnergySanityBarData : public MireWidgetDataBase {
public:
    Callback<> onFillValueChanged;  // set by the bar

    void Construct(const Ref<GameSave>& gameSave);

    Ref<PlayerData> GetPlayerData() const { return playerData; }
    float EnergyFillValue() const { return energyFillValue; }
    float InsanityFillValue() const { return insanityFillValue; }

private:
    void RecalculateFill(float changedValue);

    Ref<PlayerData> playerData;
    float energyFillValue = 0;
    float insanityFillValue = 0;
};

// The HUD's pair of energy and sanity bars.
class UIEnergySanityBar : public MireWidget<UIEnergySanityBarData> {
public:
    void Init() override;
    void SetData(Ref<UIEnergySanityBarData> record) override;
    void Redraw() override;
    void TestDraw() override;

    void AttachHudIconTooltips();

private:
    REFLECTED(UIEnergySanityBar);

    void UpdateBars();
    void UpdateBar(const Ref<Slider>& slider, float fill, const Ref<Image>& fillImage, const Ref<Sprite>& normal,
                   const Ref<Sprite>& low, const Ref<SceneObject>& blick) const;

    Weak<Slider> currentEnergySlider;
    Weak<Slider> currentInsanitySlider;
    Weak<Image> energyFillImage;
    Weak<Image> insanityFillImage;
    Ref<Sprite> defaultEnergyFillSprite;
    Ref<Sprite> lowEnergyFillSprite;
    Ref<Sprite> defaultInsanityFillSprite;
    Ref<Sprite> lowInsanityFillSprite;
    Weak<SceneObject> energyBlick;
    Weak<SceneObject> insanityBlick;
    float lowBorderValue = 0.2f;
    float disableBorderValue = 0.058f;  // a smaller fill above zero is raised to this, so that it stays visible
    Weak<SceneObject> energyIcon;
    Weak<SceneObject> insanityIcon;
};

}  // namespace hollowmere
