#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Item;

// The skulls that a body's organs add up to.
namespace CorpseSkullQuality {

// False, with both at 0, for a missing or empty item, or one that is not a body.
bool TryRead(const Ref<Item>& item, int& red, int& white);

}  // namespace CorpseSkullQuality
}  // namespace hollowmere
