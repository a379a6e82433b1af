/*
 * Checks how the modes a display reports become the resolutions the player is offered, how a
 * chosen size settles into the current resolution, and what pixel size, world size and interface
 * scale follow from it. The offered list and the current resolution are static, so the fixture
 * forgets the list before each test, and Application::OnStopped has to clear both between runs.
 * Lists are compared as text, in order, with the pixel size after the colon.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "support/LogWatcher.h"

namespace hollowmere {
namespace {

using Config = Ref<ResolutionConfig>;

// Gives each size twice, at two refresh rates, as displays do; the second must not add a repeated
// row to the offered list.
std::vector<DisplayMode> Modes(std::initializer_list<std::pair<int, int>> sizes) {
    std::vector<DisplayMode> modes;
    for (const auto& [width, height] : sizes) {
        modes.push_back({width, height, 60});
        modes.push_back({width, height, 144});
    }
    return modes;
}

std::string Describe(const List<Config>& rows) {
    return Strings::Join(
        ", ", rows.Map([](const Config& row) { return Format("{0}:{1}", row->GetResolutionName(), row->pixelSize); }));
}

class ResolutionConfigTest : public testing::Test {
protected:
    void SetUp() override { ResolutionConfig::ForgetAvailableResolutions(); }
    LogWatcher log;
};

TEST_F(ResolutionConfigTest, TheOfferedListTakesThePreferredVariantsOfEachDisplayMode) {
    ResolutionConfig::InitAvailableResolutions(Modes({{1024, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}}));
    // 1024x768 yields no row, and 2560x1440 yields two, one for each of its preferred pixel sizes.
    EXPECT_EQ(Describe(ResolutionConfig::Resolutions()), "1920x1080:2, 2560x1440(x2):2, 2560x1440(x3):3, 3840x2160:4");
    EXPECT_TRUE(log.Contains("already exist"));

    ResolutionConfig::ForgetAvailableResolutions();
    ResolutionConfig::InitAvailableResolutions(Modes({{2048, 1152}, {3000, 2000}}));
    EXPECT_EQ(Describe(ResolutionConfig::Resolutions()), "2048x1152:2, 3000x2000:4");
}

// The screen of the next run in this process may offer other modes, as another launch would.
TEST_F(ResolutionConfigTest, ARunThatStopsLeavesTheNextToReadTheScreensModesAgain) {
    ResolutionConfig::InitAvailableResolutions(Modes({{1920, 1080}}));
    Application::OnStopped();
    ResolutionConfig::InitAvailableResolutions(Modes({{2048, 1152}}));
    EXPECT_EQ(Describe(ResolutionConfig::Resolutions()), "2048x1152:2");
}

// A run that chose its resolution without reading the screen's modes forgets it as well: the next run's interface
// is laid out for its own screen until its settings choose.
TEST_F(ResolutionConfigTest, ARunThatStopsForgetsTheResolutionItChoseWithoutReadingTheScreensModes) {
    ResolutionConfig::SetResolution(New<ResolutionConfig>(2560, 1440, 3, std::string("(x3)")));
    Application::OnStopped();
    EXPECT_FALSE(ResolutionConfig::currentResolution);

    // Choosing by bare size is a second way in, and the stop must clear that choice too.
    ResolutionConfig::SetResolution(IntVector2(1920, 1080));
    Application::OnStopped();
    EXPECT_FALSE(ResolutionConfig::currentResolution);
}

TEST_F(ResolutionConfigTest, TheOptimalResolutionIsTheLargestThatFits) {
    EXPECT_EQ(ResolutionConfig::GetOptimalResolution(2560, 1440)->GetResolutionName(), "2560x1440(x2)");
    // 1680x1050 is nearer to 1700x1000 but 50 too tall, so 1600x900, which fits in both
    // directions, is taken.
    EXPECT_EQ(ResolutionConfig::GetOptimalResolution(1700, 1000)->GetResolutionName(), "1600x900");
    const Config small = ResolutionConfig::GetOptimalResolution(1000, 600);
    EXPECT_EQ(small->GetResolutionName(), "1000x600");
    EXPECT_EQ(small->pixelSize, 1);
    // A copy, so that changing it leaves the list alone.
    EXPECT_NE(ResolutionConfig::GetOptimalResolution(2560, 1440), ResolutionConfig::HardcodedResolutions()[1]);
}

TEST_F(ResolutionConfigTest, TheClosestRowMustBeNoFartherInEitherDirection) {
    const auto& rows = ResolutionConfig::Resolutions();
    EXPECT_EQ(rows[ResolutionConfig::FindClosestResolutionConfigIndex(1900, 1200)]->GetResolutionName(), "1920x1200");
    // Here a row may be larger than the request: 1680x1050 is off by 20 and 50, 1600x900 by 100
    // and 100. GetOptimalResolution gives 1600x900 for the same numbers because its answer has to
    // fit.
    EXPECT_EQ(rows[ResolutionConfig::FindClosestResolutionConfigIndex(1700, 1000)]->GetResolutionName(), "1680x1050");
}

TEST_F(ResolutionConfigTest, SettingAResolutionFindsItsRowOrNormalisesIt) {
    // The label (x3) finds the listed row, whose pixel size of 3 replaces the 2 passed in. The
    // world is then 2560 / 3 = 853 wide, rounded down.
    ResolutionConfig::SetResolution(New<ResolutionConfig>(2560, 1440, 2, std::string("(x3)")));
    EXPECT_EQ(ResolutionConfig::currentResolution->pixelSize, 3);
    EXPECT_EQ(ResolutionConfig::Width(), 853);

    // No listed row has this size, so the pixel size passed in is not trusted and 5 becomes 1.
    ResolutionConfig::SetResolution(New<ResolutionConfig>(1234, 700, 5, std::string()));
    EXPECT_EQ(ResolutionConfig::currentResolution->pixelSize, 1);
    EXPECT_TRUE(log.Contains("Set normalized custom resolution"));
}

TEST_F(ResolutionConfigTest, ASizeTheDisplayDoesNotListIsNamedInItsPlaceWhileTheOfferedListStaysAsListed) {
    ResolutionConfig::InitAvailableResolutions(Modes({{1280, 720}, {2560, 1440}}));
    const std::string listed = "1280x720:2, 2560x1440(x2):2, 2560x1440(x3):3";

    ResolutionConfig::SetResolution(New<ResolutionConfig>(1920, 1080));
    EXPECT_EQ(Describe(ResolutionConfig::ResolutionsWith(ResolutionConfig::currentResolution)),
              "1280x720:2, 1920x1080:2, 2560x1440(x2):2, 2560x1440(x3):3");
    EXPECT_EQ(Describe(ResolutionConfig::ResolutionsWith(New<ResolutionConfig>(4000, 2000))), listed + ", 4000x2000:4");
    EXPECT_EQ(Describe(ResolutionConfig::ResolutionsWith(New<ResolutionConfig>(2560, 1440, 3, std::string("(x3)")))),
              listed);
    // ResolutionsWith must work on a list of its own, so that asking for an extra row does not
    // leave it in the offered one.
    EXPECT_EQ(Describe(ResolutionConfig::Resolutions()), listed);
}

// A display lists its largest mode first; the row the settings step along still runs from small to large.
TEST_F(ResolutionConfigTest, TheOfferedRowRunsFromTheSmallestSizeUpWhateverOrderTheDisplayListsItsModesIn) {
    ResolutionConfig::InitAvailableResolutions(Modes({{2560, 1440}, {1920, 1080}, {1280, 720}}));
    // Null adds no row. Sizes rise from left to right, and within one size x2 comes before x3.
    EXPECT_EQ(Describe(ResolutionConfig::ResolutionsWith(nullptr)),
              "1280x720:2, 1920x1080:2, 2560x1440(x2):2, 2560x1440(x3):3");
    EXPECT_EQ(Describe(ResolutionConfig::ResolutionsWith(New<ResolutionConfig>(1600, 900))),
              "1280x720:2, 1600x900:2, 1920x1080:2, 2560x1440(x2):2, 2560x1440(x3):3");
}

// A window resized to a size the display does not list, and then a variant of that size chosen: the variant keeps its
// own pixel, and only the size being played is named beside the listed ones.
TEST_F(ResolutionConfigTest, AVariantChosenAfterAnUnlistedWindowOfItsSizeKeepsItsPixel) {
    ResolutionConfig::InitAvailableResolutions(Modes({{1280, 720}}));
    ResolutionConfig::SetResolution(New<ResolutionConfig>(2560, 1440));
    // Width and height equal the previous choice, so a match on size alone would return that row
    // and lose the 3.
    ResolutionConfig::SetResolution(New<ResolutionConfig>(2560, 1440, 3, std::string("(x3)")));
    EXPECT_EQ(ResolutionConfig::currentResolution->pixelSize, 3);
    EXPECT_EQ(Describe(ResolutionConfig::ResolutionsWith(ResolutionConfig::currentResolution)),
              "1280x720:2, 2560x1440(x3):3");
}

TEST_F(ResolutionConfigTest, TheWorldSizeDecidesTheViewScale) {
    ResolutionConfig::SetResolution(New<ResolutionConfig>(1920, 1080));
    // 1920 / 2 = 960 and 1080 / 2 = 540. The view scale is not doubled at this world size but is
    // at 1280 wide, as the 2560x1440 case shows.
    EXPECT_EQ(ResolutionConfig::Width(), 960);
    EXPECT_EQ(ResolutionConfig::Height(), 540);
    EXPECT_FALSE(ResolutionConfig::UseViewScaleX2());

    ResolutionConfig::SetResolution(New<ResolutionConfig>(2560, 1440));
    EXPECT_EQ(ResolutionConfig::currentResolution->GetResolutionName(), "2560x1440(x2)");
    EXPECT_EQ(ResolutionConfig::Width(), 1280);
    EXPECT_TRUE(ResolutionConfig::UseViewScaleX2());
}

TEST_F(ResolutionConfigTest, PixelSizeAndUiScaleFollowTheScreen) {
    // The interface scale is a value of its own: it equals the pixel size until 3840x2160, where
    // they part at 6 and 4.
    const struct {
        int width, height, pixelSize, uiScale;
    } SCREENS[] = {{1280, 720, 2, 2}, {1366, 768, 2, 2}, {1000, 600, 1, 1}, {2880, 1800, 4, 4}, {3840, 2160, 4, 6}};
    for (const auto& screen : SCREENS) {
        const ResolutionConfig config = *New<ResolutionConfig>(screen.width, screen.height);
        EXPECT_EQ(config.pixelSize, screen.pixelSize) << screen.width;
        EXPECT_EQ(config.UiScale(), screen.uiScale) << screen.width;
    }
    // With a width of 0 the height has to decide: 1600 gives 3, between 1440 with 2 and 1800 with
    // 4.
    EXPECT_EQ(ResolutionConfig::GetPixelSize(0, 1600), 3);
}

TEST_F(ResolutionConfigTest, ABadIndexFallsBackToTheFirstRow) {
    log.ExpectError("Cannot find ResolutionConfig by index [99]");
    // A bad index is logged and still yields a usable row, so callers do not get null.
    EXPECT_EQ(ResolutionConfig::GetResolutionConfigByIndex(99), ResolutionConfig::Resolutions()[0]);
}

}  // namespace
}  // namespace hollowmere
