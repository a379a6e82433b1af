#include "game/navigation/GDPoint.h"

namespace hollowmere {

void GDPoint::Init(const Ref<GDPointData>&) { PENDING(); }

}  // namespace hollowmere
