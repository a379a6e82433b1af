#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/rendering/sprites/CachedSpriteRenderer.h"

namespace hollowmere {

// A sprite that shows a frame to match another one, such as the same pose seen from another side. It follows its
// target while it is seen by a camera.
class SyncedSprite : public CachedSpriteRenderer {
public:
    Weak<CachedSpriteRenderer> targetSprite;
    bool ignoreMe = false;  // never follows

    bool SyncStateAndPos() const { return syncStateAndPos; }
    bool SyncSprite() const { return syncSprite; }

    static void RegisterSyncedSprite(const Ref<SyncedSprite>& sprite);
    static void UnregisterSyncedSprite(const Ref<SyncedSprite>& sprite);
    // Applies the queued changes, then copies every followed target.
    static void UpdateAllSyncedSprites();

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    REFLECTED(SyncedSprite);

    static inline List<Weak<SyncedSprite>> activeSyncedSprites;
    static inline List<Weak<SyncedSprite>> syncedSpritesToAdd;
    static inline List<Weak<SyncedSprite>> syncedSpritesToRemove;

    bool CanRegister() const { return targetSprite && !ignoreMe; }
    void FollowTarget();

    bool syncStateAndPos = false;
    bool syncSprite = false;
    bool wasVisible = false;
};

// Updates the synced sprites once a frame.
class SyncedSpriteManager : public MireSingleton<SyncedSpriteManager> {
protected:
    void OnFrame() override { SyncedSprite::UpdateAllSyncedSprites(); }

private:
    REFLECTED(SyncedSpriteManager);
};

}  // namespace hollowmere
