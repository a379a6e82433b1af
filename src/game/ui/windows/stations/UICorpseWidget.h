#pragma once

#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class Item;
class UIFixedTypeItemCell;
class UIWorkerIcon;
class WgoData;
class ZombieWgoData;

// What the body panel of a corpse station shows: the body lying there (or none), its skulls, the zombie it
// belongs to and the button that takes it away.
class UICorpseWidgetData : public MireWidgetDataBase {
public:
    static constexpr int MAX_SKULLS = 999;

    // The empty panel, asking for a body to be put down.
    void Construct(GameKey gameKeyToExhume);
    void Construct(Ref<Item> body, Ref<hollowmere::WgoData> station, Callback<> onButtonPressed,
                   bool buttonInteractable, GameKey gameKeyToExhume, std::string headerText,
                   std::string descriptionText, std::string buttonText,
                   Callback<void(Ref<MireButton>)> onNonInteractableButtonOver);

    // Red and white skulls of everything inside a body, each clamped to 0..999.
    static void SumSkulls(const Ref<Item>& body, int& red, int& white);

    Callback<> OnButtonPressed;
    std::string IconId;
    int RedSkulls = 0;
    int WhiteSkulls = 0;
    bool IsEmpty = true;
    bool ButtonInteractable = false;
    std::string DescriptionText;
    std::string HeaderText;
    std::string ButtonText;
    Ref<hollowmere::WgoData> WgoData;
    Ref<Item> Body;
    Ref<hollowmere::ZombieWgoData> ZombieWgoData;
    bool IsZombie = false;
    GameKey GameKeyToExhume = GameKey::None;
    Callback<void(Ref<MireButton>)> OnNonInteractableButtonOver;
    int CollarRedSkullsLimit = -1;  // none below zero

private:
    REFLECTED(UICorpseWidgetData);
};

// The body panel shared by the autopsy, embalming, grave and resurrection windows.
class UICorpseWidget : public MireWidget<UICorpseWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override {}
    void OnButtonPressed();
    void OnInputChanged();
    void OnNonInteractableOver();
    void OnOut();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(UICorpseWidget);

    void RedrawSkulls();
    void RedrawGameKeyTip();
    void RedrawTexts();
    void RedrawEmpty();
    void RedrawBody();
    void RedrawZombieBody();
    bool IsButtonInteractable() const;

    Weak<Image> bodyImage;
    Weak<UIWorkerIcon> zombieImage;
    Ref<TextStyle> activeStyle;
    Ref<TextStyle> inactiveStyle;
    Weak<MireButton> exhumeButton;
    Weak<TextLabel> headerLabel;
    Weak<SceneObject> noBodyObj;
    Weak<TextLabel> buttonLabel;
    Weak<TextLabel> gameKeyTipLabel;
    Weak<TextLabel> descriptionLabel;
    Weak<TextLabel> redSkullsValue;
    Weak<TextLabel> whiteSkullsValue;
    Weak<UIFixedTypeItemCell> collarCell;
};

}  // namespace hollowmere
