/*
 * Answers one question about a record without reading its fields.
 */
#include "game/world/data/WgoData.h"

namespace hollowmere {

bool WgoData::IsServicedByZombieOperator() const {
    PENDING();
    return false;
}

}  // namespace hollowmere
