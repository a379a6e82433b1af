/*
 * Keeps model bounds as a plain list of entries and answers queries through a lookup built from it
 * on first need. Every change to the list drops the lookup, so the next query sees the new
 * entries.
 */
#include "game/world/objects/ConstructorPartBoundsConfig.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConstructorPartBoundsCollection::Entry) {
    FIELD(assetPath);
    FIELD(localBounds);
}

REFLECT(ConstructorPartBoundsCollection, Object) { FIELD(entries); }

REFLECT(ConstructorPartBoundsConfig, Asset) { FIELD(boundsCollection); }

void ConstructorPartBoundsCollection::SetBounds(std::string assetPath, const ChunkBoundsPair& localBounds) {
    if (assetPath.empty()) return;
    // Dropping the old entry first keeps one entry per path; the replacement goes to the end of
    // the list.
    entries.RemoveAll([&](const Entry& entry) { return entry.assetPath == assetPath; });
    entries.Add({std::move(assetPath), localBounds});
    lookup.reset();
}

void ConstructorPartBoundsCollection::BuildLookup() {
    if (lookup) return;
    lookup.emplace();
    for (const Entry& entry : entries) {
        if (!entry.assetPath.empty()) lookup->Set(entry.assetPath, entry.localBounds);
    }
}

bool ConstructorPartBoundsCollection::TryGetBounds(const std::string& assetPath, ChunkBoundsPair& localBounds) {
    BuildLookup();
    if (!lookup->Contains(assetPath)) return false;
    localBounds = (*lookup)[assetPath];
    return true;
}

bool ConstructorPartBoundsCollection::TryGetBounds(const std::string& assetPath, Vector3 worldPosition,
                                                   Vector3 lossyScale, BurstableChunkBoundsPair& worldBounds) {
    ChunkBoundsPair local;
    if (!TryGetBounds(assetPath, local)) {
        worldBounds = {};
        return false;
    }
    // Mirrored parts have negative scale, which would give a negative size: scale (-2, 1, 1) turns
    // size (3, 1, 1) into (6, 1, 1). The centre ignores scale: position x 10 with offset 1 gives
    // 11, not 12.
    const Vector3 scale(std::abs(lossyScale.x), std::abs(lossyScale.y), std::abs(lossyScale.z));
    // The offset is added as it is stored, neither scaled nor turned.
    const auto place = [&](const Bounds& bounds) {
        return BurstableBounds(worldPosition + bounds.center, Vector3::Scale(bounds.Size(), scale));
    };
    worldBounds = {place(local.withShadows), place(local.withoutShadows)};
    return true;
}

void ConstructorPartBoundsCollection::Clear() {
    entries.Clear();
    lookup.reset();
}

}  // namespace hollowmere
