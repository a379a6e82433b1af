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

std::vector<Entry> entries;
// Where each owner's entry stands in `entries`: a yard lays thousands of cuts, and each sets its stamp more than once.
std::unordered_map<int, size_t> placeOf;

void TellGraphs(const Entry& entry) {
    if (Ref<Pathfinder> pathfinder = Pathfinder::Active()) {
        pathfinder->NoteChange(entry.stamp.graphs, entry.bounds, entry.stamp.rescansColliders);
    }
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
    const size_t index = place->second;
    placeOf.erase(place);
    TellGraphs(entries[index]);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    for (size_t later = index; later < entries.size(); ++later) placeOf[entries[later].owner] = later;
}

const std::vector<Entry>& All() { return entries; }

}  // namespace Stamps

}  // namespace engine::detail
