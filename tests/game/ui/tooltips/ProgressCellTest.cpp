/*
 * Draws one craft progress cell with chosen qualities and flags, then reads which of its named
 * child objects are switched on. The fixture makes a new cell from the scene template before a
 * test body runs, and the tables of cases draw that one cell again and again, so a mark left over
 * from an earlier row shows up as a failure. The last test needs no cell, because the look of a
 * row's ends comes from a static function.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "game/ui/tooltips/ProgressCell.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class ProgressCellTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        cell =
            Instantiate(Assets::Load<SceneObject>("tooltips/progress_cell_craft"))->GetComponent<ProgressCellCraft>();
        ASSERT_TRUE(cell);
    }

    // Reads the object's own flag and not its parents', so a mark below a hidden look can still
    // count as shown. The path must exist, since the result of Find is used unchecked.
    bool IsShown(std::string_view path) const {
        return cell->GetTransform()->Find(path)->GetSceneObject()->IsActiveSelf();
    }

    Ref<ProgressCellCraft> cell;
};

TEST_F(ProgressCellTest, ACraftCellShowsTheLookAndMarksOfItsTick) {
    struct Case {
        int quality, autopsyQuality, gardenQuality;
        std::string_view look;
        bool star, brokenHeart, heart, plusOne;
    };
    // A quality of -1 leaves its kind out: all three at -1 give the Common look. Autopsy 1 breaks
    // the heart and 2 shows it whole; garden 3 gives a star, while garden 0 keeps the Star look
    // but shows the plus one.
    const std::vector<Case> cases = {
        {-1, -1, -1, "Common", false, false, false, false}, {2, -1, -1, "Star", true, false, false, false},
        {-1, 1, -1, "Autopsy", false, true, false, false},  {-1, 2, -1, "Autopsy", false, false, true, false},
        {-1, -1, 3, "Star", true, false, false, false},     {-1, -1, 0, "Star", false, false, false, true},
    };
    for (const Case& each : cases) {
        // Every draw follows a starred one, as a pooled cell does.
        cell->Show(0, 3, false, false, 3, 2, -1);
        cell->Show(0, 3, false, false, each.quality, each.autopsyQuality, each.gardenQuality);
        const std::string label = std::to_string(each.quality) + "/" + std::to_string(each.autopsyQuality) + "/" +
                                  std::to_string(each.gardenQuality);
        for (std::string_view look : {"Common", "Star", "Autopsy"})
            EXPECT_EQ(IsShown(look), look == each.look) << label;
        EXPECT_EQ(IsShown("StarIcon"), each.star) << label;
        EXPECT_EQ(IsShown("BrokenHeart"), each.brokenHeart) << label;
        EXPECT_EQ(IsShown("Heart"), each.heart) << label;
        EXPECT_EQ(IsShown("PlusOne"), each.plusOne) << label;
    }
}

TEST_F(ProgressCellTest, AnEmptyTickShowsNoMarkEvenWhenFailed) {
    struct Case {
        bool isEmpty, isFailed, success, failed;
    };
    // The third row is the deciding one: empty wins over failed. The qualities stay at -1 below,
    // which picks the Common look whose marks are read.
    for (const Case& each : std::vector<Case>{{false, false, true, false},
                                              {false, true, false, true},
                                              {true, true, false, false},
                                              {true, false, false, false}}) {
        cell->Show(1, 3, each.isEmpty, each.isFailed, -1, -1, -1);
        EXPECT_EQ(IsShown("Common/Success"), each.success) << each.isEmpty << each.isFailed;
        EXPECT_EQ(IsShown("Common/Failed"), each.failed) << each.isEmpty << each.isFailed;
    }
}

TEST(ProgressCellTypeTest, TheEndsOfARowHaveTheirOwnLook) {
    using Type = ProgressCell::ProgressCellType;
    // The index counts from zero, so the last cell is count - 1.
    EXPECT_EQ(ProgressCell::GetProgressCellType(0, 1), Type::Single);
    EXPECT_EQ(ProgressCell::GetProgressCellType(0, 2), Type::LeftCorner);
    EXPECT_EQ(ProgressCell::GetProgressCellType(1, 2), Type::RightCorner);
    EXPECT_EQ(ProgressCell::GetProgressCellType(1, 3), Type::Middle);
}

}  // namespace
}  // namespace hollowmere
