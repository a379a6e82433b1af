#pragma once

#include <unordered_map>

#include "engine/core/math/Curve.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class DropView;
class GameScene;
class Item;
class RiverBodyReceiver;
class RiverDropSystemData;
class RiverFloatingDropData;
class Wgo;

// Floats thrown bodies down the rivers, in every scene, and shows those of the player's scene.
class RiverDropSystem : public Object, public ICustomUpdatable {
public:
    // The running game's saved record, made when missing; none without a game.
    Ref<RiverDropSystemData> Data() const;
    bool BeginDump(const Ref<Item>& item, const Ref<RiverBodyReceiver>& receiver, Vector3 throwStart);
    void HandleReceiverReady(const Ref<RiverBodyReceiver>& receiver);
    void HandleSceneReady(const Ref<GameScene>& gameScene);
    // Forgets the views and throws of the running game; the saved records stay.
    void ClearRuntimeState();
    void CustomUpdate(float deltaTime) override;

    // The live view of a floating body, or none.
    Ref<DropView> ViewOf(const SGuid& uniqueId) const;

private:
    // A body in its arc from the player's shoulders onto the water.
    struct ThrowSession {
        Vector3 startPos;
        Vector3 endPos;
        float elapsed = 0;
        float duration = 0.01F;
        Curve heightCurve;
    };

    void EnsureSubscribed();
    void HandleWgoSpawn(Ref<Wgo> view);
    void SpawnView(const Ref<RiverFloatingDropData>& record, Vector3 position, bool bob);
    void TrySpawnViewOnSpline(const Ref<RiverFloatingDropData>& record, const Ref<RiverBodyReceiver>& receiver);
    void AdvanceAlongSplines(int index, float deltaTime);
    void UpdateThrow(const Ref<RiverFloatingDropData>& record, ThrowSession& throwSession, float deltaTime);
    void ApplySplinePose(const Ref<RiverFloatingDropData>& record);
    void SetViewBob(const SGuid& uniqueId, bool on);
    void RemoveAt(int index);
    static Ref<RiverBodyReceiver> ReceiverOf(const SGuid& wgoUniqueId);

    std::unordered_map<SGuid, Weak<DropView>> views;
    std::unordered_map<SGuid, ThrowSession> throws;
    bool subscribedToWgoSpawn = false;
};

}  // namespace hollowmere
