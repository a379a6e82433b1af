/*
 * Holds a pending body for the money total of a sermon.
 */
#include "game/town/SermonResultData.h"

namespace hollowmere {

int SermonResultData::Money() const {
    PENDING();
    return {};
}

}  // namespace hollowmere
