#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

class DropData;
class IInteractionHandler;

// Shows a drop of a loaded scene.
class DropView : public Behaviour, public IChunkableObject {
public:
    Ref<DropData> Data() const;
    // Sends the drop over to a point; nothing for a pooled or despawning view, or one without data or physics.
    void MoveToCustomPosition(Vector3 position);
    bool IsDespawning() const;
    // None for a drop that offers nothing to the interaction keys.
    Ref<IInteractionHandler> InteractionHandler() const;
    // The highlight of the drop that the player would pick up.
    void SetInteractionVisualState(bool isActive);
    bool IsRiverDumpDrop() const;
    bool IsCollectDelayed() const;
    bool IsTimedCollecting() const;
    bool IsAutoCollectBlocked() const;
    void BlockAutoCollect();
    void UnblockAutoCollect();
    void StopMoving();
    void TryMoveToCollector(const Ref<Transform>& target);
    void MoveToCollectorTimed(const Ref<Transform>& target, float duration);

    static Task<> PreloadAsync();
    static float PreloadProgress();
    static Ref<DropView> SpawnDrop(const Ref<DropData>& drop, const Ref<Transform>& parent,
                                   bool skipWorldPlacement = false);
    void DespawnView();

    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;
};

}  // namespace hollowmere
