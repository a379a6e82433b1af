#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/streaming/IChunkableObject.h"

namespace hollowmere {

class DropPoint;
class WgoData;

class WgoPart;
class WorldZoneData;

// The view of a world object.
class Wgo : public Behaviour, public IChunkableObject {
public:
    Ref<WgoData> Data() const { return data; }

    Ref<WgoPart> MainWgoPart() const;

    // With no zone, the object shows no quality.
    void SetWorldZoneWidgets(const Ref<WorldZoneData>& zone);
    void HideWorldZoneWidgets();
    void DrawWidgets();
    Vector3 GetBubblePointPos() const;
    Ref<DropPoint> GetDropPoint() const { return dropPoint; }
    int AttackPriority() const { return attackPriority; }
    void SetAttackPriority(int value) { attackPriority = value; }

    static Ref<Wgo> Spawn(const Ref<WgoData>& wgoData, const Ref<Transform>& parentTransform,
                          bool registerInChunkManagerIfStatic, bool ignoreChunkRegistration,
                          bool applyDefaultWgoPartState, bool recheckVisibilityOnSpawn);
    void DespawnAfterDataWasRemoved();
    void HandleRelocated(Vector3 previousPosition);
    bool IsDespawning() const;
    bool RegisteredInChunker() const;
    void SetRegisteredInChunker(bool value);
    void SuppressAnimationChunkFlagForSceneUnload();
    void UpdateChunkVisibilityState(ChunkVisibilityState state);
    void UpdateChunkVisibility(bool isVisible) override;

private:
    Ref<WgoData> data;
    Weak<DropPoint> dropPoint;
    int attackPriority = 0;
};

}  // namespace hollowmere
