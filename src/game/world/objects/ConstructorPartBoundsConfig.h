#pragma once

#include "game/foundation/MireSingletonSO.h"
#include "game/streaming/chunks/BurstableBounds.h"
#include "game/streaming/chunks/ChunkBoundsPair.h"

namespace hollowmere {

// The local bounds of every constructor part model, by template path.
class ConstructorPartBoundsCollection : public Object {
public:
    struct Entry {
        std::string assetPath;
        ChunkBoundsPair localBounds;
    };

    int Count() const { return entries.Count(); }
    void SetBounds(std::string assetPath, const ChunkBoundsPair& localBounds);
    bool TryGetBounds(const std::string& assetPath, ChunkBoundsPair& localBounds);
    // Offset by the position as stored, sized by the scale; zero and false for an unknown path.
    bool TryGetBounds(const std::string& assetPath, Vector3 worldPosition, Vector3 lossyScale,
                      BurstableChunkBoundsPair& worldBounds);
    void Clear();

private:
    REFLECTED(ConstructorPartBoundsCollection);

    void BuildLookup();

    List<Entry> entries;
    std::optional<OrderedMap<std::string, ChunkBoundsPair>> lookup;
};

class ConstructorPartBoundsConfig : public MireSingletonSO<ConstructorPartBoundsConfig> {
public:
    Ref<ConstructorPartBoundsCollection> BoundsCollection() const { return boundsCollection; }

private:
    REFLECTED(ConstructorPartBoundsConfig);
    Ref<ConstructorPartBoundsCollection> boundsCollection = New<ConstructorPartBoundsCollection>();
};

}  // namespace hollowmere
