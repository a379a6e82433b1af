#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

// In place of the main menu when the game's content could not be read: the first faults, each with its file, line
// and field, where the whole list is, and a way out.
class UIContentErrorScreen : public Behaviour {
public:
    static constexpr const char* TEMPLATE_ADDRESS = "menus/content_error";
    static constexpr int SHOWN_PROBLEMS = 6;

    // Over everything else on the interface's root. Logs an error and shows nothing when its own template is damaged.
    static Ref<UIContentErrorScreen> Show();

    void Fill();

protected:
    void OnCreate() override;

private:
    REFLECTED(UIContentErrorScreen);

    static std::string ProblemsText();
    void OnQuitPressed();

    Weak<TextLabel> problemsLabel;
    Weak<TextLabel> logLabel;
    Weak<MireButton> quitButton;
};

}  // namespace hollowmere
