#pragma once

#include "game/foundation/SGuid.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class CraftElement;
class CraftElementBase;
class WgoData;

// The end of a spawner's craft, held back while the player is near.
class SpawnDelayedObject : public Object {
public:
    Ref<CraftElement> craftElement;
    Ref<WgoData> wgoData;  // only older saves name the spawner this way
    SGuid wgoUniqueId;

    void Construct(Ref<CraftElement> endedCraft, const Ref<WgoData>& spawner);

    // None once the spawner has left the world.
    Ref<WgoData> ResolvedWgoData() const;
    bool IsFor(const SGuid& spawnerId) const;
};

class WgoDelayedSpawnSystemData : public Object {
public:
    List<Ref<SpawnDelayedObject>> spawnDelayedObjects;

    bool Contains(const Ref<WgoData>& wgoData) const;
};

// Keeps spawners from changing in front of the player.
class WgoDelayedSpawnSystem : public Object, public ICustomUpdatable {
public:
    Ref<WgoDelayedSpawnSystemData> Data() const;
    float MinSpawnDistance();

    bool CanSpawn(const Ref<WgoData>& wgoData);
    void Add(const Ref<WgoData>& wgoData, const Ref<CraftElementBase>& craftElement);
    bool Contains(const Ref<WgoData>& wgoData) const;

    void CustomUpdate(float deltaTime) override;
    // Whether the record is done with.
    bool TrySpawn(Ref<SpawnDelayedObject> spawnDelayedWgo);

private:
    float minSpawnDistance = -1;
    Ref<WgoDelayedSpawnSystemData> data;  // stands in for the save's record when set
};

}  // namespace hollowmere
