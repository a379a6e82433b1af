#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftElementBase;
class WgoData;

// "×4" over a station whose queue makes the same output several times.
namespace CraftQueueOutputIndicator {

// The summed counts of the queued crafts with the element's output, only when that sum is above 1.
bool TryGetQueueCount(const List<Ref<CraftElementBase>>& queue, const Ref<CraftElementBase>& element,
                      const Ref<WgoData>& station, int& count);
std::string Format(int count);

}  // namespace CraftQueueOutputIndicator
}  // namespace hollowmere
