#include <gtest/gtest.h>

#include "game/gameflow/SceneGroundMap.h"

namespace hollowmere {
namespace {

// A path of earth that runs into a pond, in a meadow.
constexpr char MEADOW[] =
    "...,\n"
    "..,,\n"
    ".,~~\n";

struct CornerCase {
    const char* name;
    int column, row;
    GroundKind kind;
    int mask;
};

const CornerCase CORNER_CASES[] = {
    {"inside the meadow", 1, 1, GroundKind::Grass, GroundMap::MASK_WHOLE},
    {"where grass meets the path", 3, 1, GroundKind::Grass, GroundMap::MASK_UPPER_LEFT},
    {"the path seen as grass's edge", 3, 2, GroundKind::Grass, 0},
    {"the bank where the path meets the pond", 2, 3, GroundKind::Earth,
     GroundMap::MASK_UPPER_LEFT | GroundMap::MASK_LOWER_LEFT},
    {"earth covers grass and path alike", 2, 1, GroundKind::Earth, GroundMap::MASK_WHOLE},
    {"water beyond the rim is the rim's", 4, 3, GroundKind::Water, GroundMap::MASK_WHOLE},
    {"the northern rim repeats its row", 4, 0, GroundKind::Earth, GroundMap::MASK_WHOLE},
};

TEST(SceneGroundMapTest, CornerMasksSayWhichOfTheFourCellsAKindCovers) {
    const GroundMap meadow(MEADOW);
    ASSERT_EQ(meadow.Width(), 4);
    ASSERT_EQ(meadow.Height(), 3);
    for (const CornerCase& corner : CORNER_CASES) {
        SCOPED_TRACE(corner.name);
        EXPECT_EQ(meadow.CornerMask(corner.column, corner.row, corner.kind), corner.mask);
    }
}

TEST(SceneGroundMapTest, ShortRowsEndInTheirLastCellAndBlanksAreNoGround) {
    const GroundMap ragged(".#\n=\n. \n");
    EXPECT_EQ(ragged.Width(), 2);
    EXPECT_EQ(ragged.KindAt(1, 1), GroundKind::Wood);
    EXPECT_EQ(ragged.KindAt(1, 2), GroundKind::None);
    EXPECT_EQ(ragged.CornerMask(2, 3, GroundKind::Earth), 0) << "nothing lies under a blank";
}

TEST(SceneGroundMapTest, AnUnknownCharacterIsRefused) { EXPECT_THROW(GroundMap("..x.\n"), ArgumentException); }

}  // namespace
}  // namespace hollowmere
