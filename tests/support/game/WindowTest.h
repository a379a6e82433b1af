#pragma once

#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "support/PlayTest.h"
#include "support/game/Localized.h"

namespace hollowmere {

class UIItemCell;

// The root of the interface with sound, input and English texts, but no game: 640 by 360 units on a screen of 1280 by
// 720.
class WindowTest : public engine::PlayTest {
protected:
    void SetUp() override;

    // Loads the window from its shipped template, opens it and runs a frame.
    template <class Window, class Record>
    Ref<Window> OpenWindow(const Record& record) {
        const Ref<Window> window = MireUI::GetWindow<Window>();
        window->Open(record);
        Step();
        return window;
    }

    // Puts a template, given as YAML, among the windows and sets up its elements. A window is left closed.
    Ref<SceneObject> AddToRoot(std::string_view yaml);

    // A component of the active object whose path ends so. Throws if there is none.
    template <class T>
    static Ref<T> Shown(std::string_view pathEnd) {
        return &*FindShown(pathEnd)->GetComponent<T>();
    }

    // What the shown cells hold, in their order, as "id x count".
    static List<std::string> ShownItems(const List<Weak<UIItemCell>>& cells);
    // A label's text without its tags of style and sprite: what a reader sees of the letters.
    static std::string WithoutMarkup(std::string_view text);
};

}  // namespace hollowmere
