/*
 * Swaps zombie head ids for others while the Halloween event runs. Resolve checks the event,
 * fetches the asset through TryGet and looks the head up in its list; the other public methods
 * build on Resolve. Without the event, the asset or a matching entry, the id comes back as it was.
 */
#include "game/zombies/HalloweenHeadSkinOverride.h"

#include <charconv>

#include "engine/reflect/Reflect.h"
#include "game/zombies/TemporaryEventDates.h"

namespace hollowmere {
namespace {

constexpr std::string_view NOT_FOUND =
    "HalloweenHeadSkinOverride asset was not found. Event head replacements are skipped.";

std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "1050" is accepted, while "1050b" stops at the letter and
    // gives none. A number too large for an int also gives none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

REFLECT(HeadReplacement) {
    FIELD(sourceHeadId);
    FIELD(displayHeadId);
}

REFLECT(HalloweenHeadSkinOverride, Asset) { FIELD(headReplacements); }

Ref<HalloweenHeadSkinOverride> HalloweenHeadSkinOverride::TryGet() {
    // Heads can be asked for again and again, so after one failure the search and its error
    // message are not repeated.
    if (lookupFailed) return nullptr;
    try {
        if (const Ref<HalloweenHeadSkinOverride> asset = Instance()) return asset;
        Log::Error("{0}", NOT_FOUND);
    } catch (const std::exception& exception) {
        Log::Error("{0} {1}", NOT_FOUND, exception.what());
    }
    lookupFailed = true;
    return nullptr;
}

int HalloweenHeadSkinOverride::Replace(int headId) const {
    // The first entry for a head wins, and its result is not looked up again: with 1 to 2 and 2 to
    // 3 in the list, head 1 is shown as 2.
    for (const HeadReplacement& replacement : headReplacements) {
        if (replacement.sourceHeadId == headId) return replacement.displayHeadId;
    }
    return headId;
}

int HalloweenHeadSkinOverride::Resolve(int headId) {
    // Asked first, so that outside the event the asset is neither looked up nor reported as
    // missing.
    if (!TemporaryEventDates::IsHalloweenEvent()) return headId;
    const Ref<HalloweenHeadSkinOverride> asset = TryGet();
    return asset ? asset->Replace(headId) : headId;
}

bool HalloweenHeadSkinOverride::IsReplaced(int headId) { return Resolve(headId) != headId; }

std::string HalloweenHeadSkinOverride::ResolveDropIconId(std::string iconId) {
    const std::optional<int> headId = WholeNumber(iconId);
    if (!headId) return iconId;
    const int shown = Resolve(*headId);
    // An id that is not replaced keeps its own text, including any leading zeros. Only a
    // replacement is formatted, so 50 becomes "0050".
    return shown == *headId ? iconId : Format("{0:D4}", shown);
}

}  // namespace hollowmere
