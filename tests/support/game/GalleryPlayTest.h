#pragma once

#include <functional>
#include <string>

#include "support/game/YardPlayTest.h"

namespace MirelightTechnology {
class MireWidgetBase;
class MireWindowBase;
}  // namespace MirelightTechnology

namespace hollowmere {

// The windows and places a player meets, looked at on every screen size the settings offer a small, a middle and a
// large step of. What is looked at must show every label whole and no text key; with HOLLOWMERE_WINDOW_GALLERY set,
// each look is also saved as a picture.
class GalleryPlayTest : public YardPlayTest {
protected:
    static constexpr int SIZES[][2] = {{800, 600}, {1280, 720}, {1920, 1080}};

    // With a tracker set, the pause window offers the bug report too; nothing is sent to it.
    void SetUp() override;
    void TearDown() override;

    static bool TakesPictures();
    // Looks at what is on screen now under that name.
    void LookAt(const std::string& name);
    // Runs the look at each size, with the size's "-WxH" to end the names of its pictures.
    void ForEachSize(const std::function<void(const std::string&)>& look);

    // Wherever the first object of that id stands; false when the world has none.
    static bool PlaceKeeperSouthOf(const std::string& wgoId, float distance);
    // Walks up to the first object of that id wherever it stands and uses it; false when no window came.
    bool UseObject(const std::string& wgoId);
    // Closes the open windows with Escape, as a player does.
    void CloseAll();
    // The tips of the window's keys lie within its own frame, clear of whatever window it was opened over.
    static void ExpectTheFootInsideTheFrame(const Ref<MireWindowBase>& window);
};

// The tips of a window's keys at the screen's foot lie under its frame's bottom edge, and both stay on the screen.
void ExpectTheFootUnderTheFrame(const Ref<MireWidgetBase>& window, int screenHeight, const std::string& size);

}  // namespace hollowmere
