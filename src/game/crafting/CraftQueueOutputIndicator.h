#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ChanceOutputItem;
class CraftDef;
class CraftElementBase;
class OutputItems;
class WgoData;

// "×4" over a station whose queue makes the same output several times.
namespace CraftQueueOutputIndicator {

// The summed counts of the queued crafts with the element's output, only when that sum is above 1.
bool TryGetQueueCount(const List<Ref<CraftElementBase>>& queue, const Ref<CraftElementBase>& element,
                      const Ref<WgoData>& station, int& count);
std::string Format(int count);

// Whether the element makes a known number of one item per craft.
bool TryResolve(const Ref<CraftElementBase>& element, const Ref<WgoData>& station, std::string& itemId,
                int& amountPerCraft);
bool IsGardenCraft(const Ref<CraftElementBase>& element);
bool TryReadPrimaryOutput(const Ref<CraftDef>& def, std::string& itemId, Ref<ChanceOutputItem>& chanceItem,
                          bool& isGroup);
bool IsPocketExtract(const Ref<CraftDef>& def);
bool TryGetPocketOutput(const Ref<CraftElementBase>& element, std::string& itemId, int& amountPerCraft);
bool TryEvaluateCount(const Ref<ChanceOutputItem>& chanceItem, const Ref<WgoData>& station, int& amount);
Ref<OutputItems> SelectOutputItems(const Ref<CraftDef>& def);

}  // namespace CraftQueueOutputIndicator
}  // namespace hollowmere
