#include "engine/navigation/detail/Stamp.h"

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

    auto entry = std::ranges::find(entries, owner, &Entry::owner);
    if (entry == entries.end()) {
        entry = entries.emplace(entry);
    } else {
        TellGraphs(*entry);
    }
    *entry = {owner, stamp.GetBounds(), std::move(stamp)};
    TellGraphs(*entry);
}

void Remove(int owner) {
    const auto entry = std::ranges::find(entries, owner, &Entry::owner);
    if (entry == entries.end()) return;
    TellGraphs(*entry);
    entries.erase(entry);
}

const std::vector<Entry>& All() { return entries; }

}  // namespace Stamps

}  // namespace engine::detail
