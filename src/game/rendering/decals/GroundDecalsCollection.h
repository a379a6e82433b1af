/*
 * Declares the owner of one band's decal pool and list of active decals. A SortedDecals register,
 * which several collections can share, decides on depth layers and takes decals away.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/rendering/decals/DecalLayerBand.h"

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class GroundDecal;
class SortedDecals;

// The pooled decals of one kind, such as blood, and their ageing.
class GroundDecalsCollection : public Behaviour {
public:
    DecalLayerBand LayerBand() const { return layerBand; }
    void SetLayerBand(DecalLayerBand band) { layerBand = band; }
    Ref<Pool> DecalPool() const { return decalPool; }
    const List<Ref<GroundDecal>>& ActiveDecals() const { return activeDecals; }
    // Hand the shared register over before anything spawns, since decals already placed stay in
    // the old one. OnCreate makes a private register only if none is set by then.
    void SetSortedDecals(const Ref<SortedDecals>& shared) { sortedDecals = shared; }

    void SpawnDecal(Vector3 position, Direction orientation, std::string customDeathEffectId);
    void UpdateLifeTime(float deltaTime);
    void ClearAll();
    // Called by SortedDecals during a removal; it only shortens the list and leaves the return to
    // the pool to the caller.
    void RemoveFromActive(const Ref<GroundDecal>& decal);

protected:
    void OnCreate() override;

private:
    REFLECTED(GroundDecalsCollection);

    static constexpr int PREWARMED_DECALS = 5;

    Ref<GroundDecal> decalTemplate;
    Weak<Transform> decalsParent;
    DecalLayerBand layerBand = DecalLayerBand::Blood;
    Ref<Pool> decalPool;
    List<Ref<GroundDecal>> activeDecals;
    Ref<SortedDecals> sortedDecals;
};

}  // namespace hollowmere
