#include "engine/navigation/detail/Stamp.h"

#include <unordered_map>

#include "engine/navigation/Pathfinder.h"

namespace engine::detail {

NavSurface Stamp::AppliedTo(NavSurface surface) const {
    return {walkable.value_or(surface.walkable), tag.value_or(surface.tag), surface.penalty + penalty};
}

Bounds Stamp::GetBounds() const {
    Bounds bounds = footprints.front().GetBounds();
    for (const Footprint& footprint : footprints) bounds.Encapsulate(footprint.GetBounds());
    return bounds;
}

namespace Stamps {
namespace {

// Oldest first. A removed entry stays as a gap, with no footprints, until the stamps are next read, so that a scene
// that goes with thousands of cuts does not close the gap after each.
std::vector<Entry> entries;
// Where each owner's entry stands in `entries`: a yard lays thousands of cuts, and each sets its stamp more than once.
std::unordered_map<int, size_t> placeOf;
size_t gaps = 0;

void TellGraphs(const Entry& entry) {
    if (Ref<Pathfinder> pathfinder = Pathfinder::Active()) {
        pathfinder->NoteChange(entry.stamp.graphs, entry.bounds, entry.stamp.rescansColliders);
    }
}

void CloseGaps() {
    std::erase_if(entries, [](const Entry& entry) { return entry.stamp.footprints.empty(); });
    for (size_t index = 0; index < entries.size(); ++index) placeOf[entries[index].owner] = index;
    gaps = 0;
}

}  // namespace

void Set(int owner, Stamp stamp) {
    if (stamp.footprints.empty()) {
        Remove(owner);
        return;
    }

    const auto [place, isNew] = placeOf.try_emplace(owner, entries.size());
    if (isNew) {
        entries.emplace_back();
    } else {
        TellGraphs(entries[place->second]);
    }
    Entry& entry = entries[place->second];
    entry = {owner, stamp.GetBounds(), std::move(stamp)};
    TellGraphs(entry);
}

void Remove(int owner) {
    const auto place = placeOf.find(owner);
    if (place == placeOf.end()) return;
    Entry& entry = entries[place->second];
    placeOf.erase(place);
    TellGraphs(entry);
    entry.stamp.footprints.clear();
    ++gaps;
}

const std::vector<Entry>& All() {
    if (gaps > 0) CloseGaps();
    return entries;
}

}  // namespace Stamps

}  // namespace engine::detail
