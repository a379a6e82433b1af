#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The marker of a saved whole number that counts pieces, such as the pieces of an item: a game never holds fewer than
// none, nor more than SavedNumbers::MOST_PIECES.
inline constexpr char SAVED_COUNT[] = "saved count";

// Finds the numbers of a read save that no game could have written: a float that is not a number or infinite (a
// keeper or a world object put nowhere, money or hit points that no sum can change), and a count outside what a game
// holds. A save holding any of them is damaged, as one that lacks a part: no value can be guessed for them that the
// player would not lose more by than by going back to the backup.
class SavedNumbers {
public:
    // Well above any stack a player gathers, and low enough that adding two of them never overflows.
    static constexpr int64_t MOST_PIECES = 100'000'000;

    // Each such number of `root` and of everything that it holds, as "path = value", in the order of the save's fields.
    static List<std::string> Impossible(const Object& root);
};

}  // namespace hollowmere
