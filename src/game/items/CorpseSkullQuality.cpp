/*
 * Adds up the red and white skulls of the items inside a body, after checking by item group that
 * it is one. Both results are kept between 0 and 999.
 */
#include "game/items/CorpseSkullQuality.h"

#include <algorithm>
#include <cstdint>

#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"

namespace hollowmere {
namespace {

constexpr std::int64_t MAX_SKULLS = 999;

// Brings -5 up to 0 and 1200 down to 999, so the cast to int cannot lose anything.
int ClampedSkulls(std::int64_t total) { return static_cast<int>(std::clamp<std::int64_t>(total, 0, MAX_SKULLS)); }

bool IsBody(const Ref<Item>& item) {
    if (!item || item->IsEmpty()) return false;
    const Ref<ItemDef> definition = item->Definition();
    return definition && definition->itemGroupIds.Contains("body");
}

}  // namespace

bool CorpseSkullQuality::TryRead(const Ref<Item>& item, int& red, int& white) {
    red = 0;
    white = 0;
    if (!IsBody(item)) return false;
    // Summed wide, so that a body stuffed past reason cannot wrap round before the clamp.
    std::int64_t redTotal = 0;
    std::int64_t whiteTotal = 0;
    for (const Ref<Item>& organ : item->GetInventory()) {
        const Ref<ItemDef> definition = organ ? organ->Definition() : nullptr;
        if (!definition) continue;
        // Each piece of a stack counts: 2 red skulls with a count of 3 add 6. Negative values
        // offset others, since only the total is clamped.
        redTotal += static_cast<std::int64_t>(definition->redSkulls) * organ->Count();
        whiteTotal += static_cast<std::int64_t>(definition->whiteSkulls) * organ->Count();
    }
    red = ClampedSkulls(redTotal);
    white = ClampedSkulls(whiteTotal);
    return true;
}

}  // namespace hollowmere
