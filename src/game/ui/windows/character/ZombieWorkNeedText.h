#pragma once

#include "game/zombies/ZombieWorkNeed.h"

namespace hollowmere {

// The words for what a zombie lacks to work, which say how the keeper gives it: empty when it lacks nothing.
namespace ZombieWorkNeedText {

// Inside the zombie's own window, or where its window is still to be opened, such as a recipe's tooltip.
enum class Where { InItsWindow, Elsewhere };

std::string Describe(const ZombieWorkNeed& need, Where where);

// The name of the first tool of the balance of that kind, such as "Hammer".
std::string ToolName(ItemType type);

}  // namespace ZombieWorkNeedText

}  // namespace hollowmere
