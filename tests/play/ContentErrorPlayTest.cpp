/*
 * Boots the game on a copy of its content with one file spoiled and checks that an error screen
 * names the fault, stands in place of the main menu and offers a way to quit. A test calls
 * UseContentWith first, then announces the errors it expects, and boots last, since the boot is
 * what reads the content. The content folder is shared by the whole process, so TearDown restores
 * it for the tests that follow.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentProblems.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/startup/ConsolesManager.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/hud/UIPreloadOverlay.h"
#include "game/ui/windows/menus/UIContentErrorScreen.h"
#include "support/TemporaryFolder.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// One spoiled file, and what the screen must say of it.
struct Spoiled {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    // Relative to the content folder; a path under balance/ also makes the test expect a failed
    // data load.
    std::string file;
    // Replaces the whole file, so the entries that stood in it are gone as well.
    std::string text;
    // A part of the message is enough, as the screen's text is searched for it.
    std::string told;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes, so it must stay in the namespace of Spoiled.
void PrintTo(const Spoiled& spoiled, std::ostream* out) { *out << spoiled.name; }

// The game boots on a copy of its content with one file spoiled.
class ContentErrorPlayTest : public GamePlayTest {
protected:
    void UseContentWith(const std::string& relativePath, const std::string& text) {
        std::filesystem::copy(Assets::ContentFolder(), copy.PathOf("content"),
                              std::filesystem::copy_options::recursive);
        File::WriteText(copy.PathOf("content/" + relativePath), text);
        // Must be read before the switch below, or TearDown would put back the copy.
        original = Assets::ContentFolder();
        Assets::SetContentFolder(copy.PathOf("content"));
    }

    void BootOnSpoiledContent() {
        log.ExpectError("The content has");
        BootGame();
        // The logos lie over the screen, so waiting for the screen alone would let a screenshot
        // catch them.
        RunUntil([] { return ShownScreen() != nullptr && !IsLogoShown(); }, 20);
    }

    // The logos of the start fade out over the screen.
    static bool IsLogoShown() {
        const Ref<ConsolesManager> startup = ConsolesManager::Instance();
        // A missing startup manager, a missing overlay and an inactive one all count as no logo.
        const Ref<UIPreloadOverlay> overlay = startup ? startup->PreloadOverlay() : nullptr;
        return overlay && overlay->GetSceneObject()->IsActiveInHierarchy();
    }

    // Gives null also for a screen that exists but is inactive, so ShownText may be called only
    // after the boot has waited for it.
    static Ref<UIContentErrorScreen> ShownScreen() {
        const Ref<UIContentErrorScreen> screen = Scenes::FindComponent<UIContentErrorScreen>();
        return screen && screen->GetSceneObject()->IsActiveInHierarchy() ? screen : nullptr;
    }

    static std::string ShownText(std::string_view path) {
        return ShownScreen()->GetTransform()->Find(path)->GetComponent<TextLabel>()->Text();
    }

    void TearDown() override {
        // The base goes first, so the folder does not change under a game that is still being
        // taken down.
        GamePlayTest::TearDown();
        if (!original.empty()) Assets::SetContentFolder(original);
    }

    TemporaryFolder copy;
    std::string original;
};

// The parameter is added in a class of its own, which leaves the base fixture usable with TEST_F.
class SpoiledBalanceTest : public ContentErrorPlayTest, public testing::WithParamInterface<Spoiled> {};

TEST_P(SpoiledBalanceTest, ShowsTheFirstFaultsInPlaceOfTheMenuAndAWayOut) {
    const Spoiled& spoiled = GetParam();
    UseContentWith(spoiled.file, spoiled.text);
    log.ExpectError(spoiled.told);
    if (spoiled.file.starts_with("balance/")) log.ExpectError("Game data load failed");
    BootOnSpoiledContent();

    EXPECT_THAT(ShownText("Frame/Content/Problems"), testing::HasSubstr(spoiled.told));
    // The hint depends on where the log goes: without a log file it must name the console,
    // otherwise Game.log.
    EXPECT_THAT(ShownText("Frame/Content/Log"), testing::HasSubstr(Log::FilePath().empty() ? "console" : "Game.log"));
    EXPECT_FALSE(IsMainMenuShown());
    if (spoiled.name == "tab") Screenshot("content_error_screen");

    ShownScreen()->GetTransform()->Find("Frame/Content/Quit")->GetComponent<MireButton>()->ForceOnClick();
    EXPECT_TRUE(GameShutdown::IsRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SpoiledBalanceTest,
    testing::Values(
        Spoiled{"tab", "balance/consts/garden.yaml", "constDefs:\n\t- {id: g_garden_fertilizer_slots, intValue: 1}\n",
                "balance/consts/garden.yaml:2"},
        Spoiled{"unknownField", "balance/consts/garden.yaml",
                "constDefs:\n  - {id: g_garden_fertilizer_slots, intValu: 1}\n", "balance/consts/garden.yaml:2"},
        Spoiled{"wrongType", "balance/consts/garden.yaml",
                "constDefs:\n  - {id: g_garden_fertilizer_slots, intValue: many}\n", "balance/consts/garden.yaml:2"},
        Spoiled{"duplicateId", "balance/consts/garden.yaml", "constDefs:\n  - {id: town_buy_k, floatValue: 1}\n",
                "'town_buy_k' is taken already"},
        Spoiled{"emptyFile", "balance/consts/garden.yaml", "", "balance/consts/garden.yaml:1: the file is empty"},
        Spoiled{"brokenTemplate", "templates/ui/WindowsBig/UIMainMenuWindow_Big.yaml", "rect: {size: [100, 12]\n",
                "templates/ui/WindowsBig/UIMainMenuWindow_Big.yaml:2"}),
    [](const testing::TestParamInfo<Spoiled>& info) { return info.param.name; });

// Without key bindings the game has no keys, but it tells why once instead of failing every frame.
TEST_F(ContentErrorPlayTest, BrokenKeyBindingsAreToldOnceNotEveryFrame) {
    // The brace of the only binding is never closed, so the file cannot be parsed.
    UseContentWith("config/GameBindings.yaml", "type: GameBindings\nkeyBindings:\n  - {gameKey: Up, keyCode: -5\n");
    log.ExpectError("GameBindings.yaml");
    log.ExpectError("no key bindings could be read");
    BootOnSpoiledContent();
    const int problemsAtStart = log.ProblemCount();
    RunFor(3);
    EXPECT_EQ(log.ProblemCount(), problemsAtStart);
    // An equal count proves only that nothing was added after the start; this bound also catches a
    // flood during the boot.
    EXPECT_LT(problemsAtStart, 12);
}

}  // namespace
}  // namespace hollowmere
