#include <gtest/gtest.h>

#include "game/items/Item.h"
#include "game/saves/SavedNumbers.h"

namespace hollowmere {
namespace {

// A stack's count is read from a save as it stands when it lies between none and the most pieces a game can gather,
// both ends taken in; a count beyond either end is named with its path.
TEST(SavedNumbersTest, ACountIsPossibleFromNoneUpToTheMostPiecesAndNotBeyond) {
    const std::pair<int64_t, bool> cases[] = {
        {0, true},
        {SavedNumbers::MOST_PIECES, true},
        {-1, false},
        {SavedNumbers::MOST_PIECES + 1, false},
    };
    for (const auto& [pieces, possible] : cases) {
        const Ref<Item> stack = New<Item>();
        stack->SetCount(static_cast<int>(pieces));
        const List<std::string> expected = possible ? List<std::string>{} : List{"count = " + std::to_string(pieces)};
        EXPECT_EQ(SavedNumbers::Impossible(*stack), expected) << pieces;
    }
}

}  // namespace
}  // namespace hollowmere
