/*
 * Past PENDING(), sets both counts to zero and returns false without using the item.
 */
#include "game/items/CorpseSkullQuality.h"

namespace hollowmere {

bool CorpseSkullQuality::TryRead(const Ref<Item>&, int& red, int& white) {
    PENDING();
    red = 0;
    white = 0;
    return false;
}

}  // namespace hollowmere
