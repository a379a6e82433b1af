#pragma once

#include <unordered_map>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
class Tween;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

// A collected tech point on its way over the HUD to its counter; the player is credited when it arrives.
class FlyingTechPoint : public Behaviour {
public:
    static constexpr std::string_view TEMPLATE = "templates/drops/FlyingTechPoint";

    // From a place in the world. `overrodeSorting` -1 draws with the HUD; otherwise in a layer of that order.
    static Ref<FlyingTechPoint> Drop(Vector3 position, std::string techPointName, Callback<> onReachedDestination = {},
                                     int overrodeSorting = -1);
    // From a place on the interface canvas, in unscaled time.
    static Ref<FlyingTechPoint> DropFromUI(Vector2 uiPosition, std::string techPointName,
                                           Callback<> onReachedDestination = {}, int overrodeSorting = -1);
    // Forgets the points in flight; at the start of a game and on the way back to the menu.
    static void Clear();
    // Points of each name launched and not yet credited.
    static const std::unordered_map<std::string, int>& FlyingTechPointsCountByName() { return countByName; }

    void CompleteImmediately();

protected:
    void OnDisable() override;

private:
    REFLECTED(FlyingTechPoint);

    static Ref<FlyingTechPoint> Launch(Vector3 start, bool isUIPosition, std::string techPointName,
                                       Callback<> onReachedDestination, int overrodeSorting);
    void ResetForLaunch();
    void Show();
    void ApplyRewardAndFinish(bool release);
    void ReleaseToPool();
    Task<> ReleaseAfterAFrame();

    Weak<TextLabel> label;
    std::string techPointName;
    Ref<Tween> moveTween;
    float delay = 0;
    Callback<> onReachedDestination;
    bool useUnscaledTime = false;
    bool inFlight = false;
    bool rewardApplied = false;
    bool releasedToPool = false;
    bool pendingShow = false;
    Vector3 startPosition;
    bool startIsUIPosition = false;
    int overrodeSorting = -1;

    static inline Weak<Pool> pool;
    static inline std::unordered_map<std::string, int> countByName;
};

}  // namespace hollowmere
