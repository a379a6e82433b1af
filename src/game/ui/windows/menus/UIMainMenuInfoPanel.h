#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

// The version and the makers' names, in a corner of the main menu, and the version alone in play when the game asks.
class UIMainMenuInfoPanel : public Behaviour {
public:
    void Init() { Draw(); }
    void Draw();
    void ShowFullPanel();
    void SetMenuOnlyLabelsVisible(bool visible);
    void Hide();
    void ShowVersionInGameIfNeeded();

    // The game's version as the start-up log, the saves and a bug report write it.
    static std::string ShownVersion();

private:
    REFLECTED(UIMainMenuInfoPanel);

    void OnCreate() override { Init(); }
    // The corner is drawn again whenever it shows and whenever the language changes while it does.
    void OnEnable() override;
    void OnDisable() override;

    std::string InValueStyle(std::string_view text) const;

    Weak<TextLabel> versionLabel;
    Weak<TextLabel> developerNameLabel;
    Weak<TextLabel> publisherNameLabel;
    Weak<TextLabel> xboxUserLabel;
    Ref<TextStyle> rightSideStyle;
};

}  // namespace hollowmere
