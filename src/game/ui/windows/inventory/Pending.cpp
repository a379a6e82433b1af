#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

void UIItemCell::PreparePooledOptionalParts() { PENDING(); }

}  // namespace hollowmere
