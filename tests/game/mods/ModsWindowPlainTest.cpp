#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/UICodeModsWindow.h"
#include "support/PlayTest.h"
#include "support/TemporaryFolder.h"

namespace hollowmere {
namespace {

// The engine without the game's interface, so that the mods window finds no settings window to borrow from.
class ModsWindowPlainTest : public engine::PlayTest {
protected:
    // The plain frame keeps its fixed line of 16 under the engine's default font, whose lines are 19 high.
    ModsWindowPlainTest() { labelFaultsExpected = true; }

    void TearDown() override {
        ModsFeatures::SetSwitches(ModsFeatures::SwitchesFrom({}));
        PlayTest::TearDown();
    }

    TemporaryHome home;
};

TEST_F(ModsWindowPlainTest, WithoutTheSettingsWindowItDrawsAPlainFrameWithEveryPart) {
    Boot();
    int closed = 0;
    UICodeModsWindow::OpenWindow({Unowned, [&closed] { ++closed; }});
    Step(2);

    const Ref<UICodeModsWindow> window = UICodeModsWindow::Instance();
    ASSERT_TRUE(window && window->IsShown());
    const Ref<SceneObject> frame = FindShown("UICodeModsWindow/Frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetComponent<Image>()->GetColor(), (Color{0.12f, 0.13f, 0.2f, 0.98f}));
    EXPECT_EQ(FindShown("Frame/Header")->GetComponent<TextLabel>()->Text(), "Mods");
    EXPECT_EQ(FindShown("Frame/Header")->GetComponent<TextLabel>()->FontSize(), UICodeModsWindow::DefaultFontSize);
    for (const char* part : {"Frame/BepInExStatus", "Frame/RestartHint", "Frame/List", "Frame/CloseButton/Label"}) {
        EXPECT_TRUE(FindShown(part)) << part;
    }
    EXPECT_EQ(FindShown("CloseButton")->GetComponent<Image>()->GetColor(), (Color{0.55f, 0.18f, 0.12f, 1}));
    SetDrawing(Drawing::On);
    Step(1);
    Screenshot("mods-window-plain");

    Click("Frame/CloseButton");
    Step(1);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace hollowmere
