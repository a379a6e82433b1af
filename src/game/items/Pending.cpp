#include "game/items/drops/DropView.h"

namespace hollowmere {

void DropView::MoveToCustomPosition(Vector3) { PENDING(); }

}  // namespace hollowmere
