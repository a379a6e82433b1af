#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class FlowGraph;
}

namespace hollowmere {

// A trigger volume that starts scripts when the player walks in or out, and tells quests so under its tag.
class GDZone : public Behaviour, public ITriggerListener {
public:
    static constexpr float COLLIDER_MIN_SIZE = 100;
    static constexpr int PLAYER_LAYER = 10;
    static constexpr int ZONE_LAYER = 23;

    // A script to start; none for nothing.
    struct GDZoneEvent {
        Ref<FlowGraph> flowScript;
    };

    enum class DistanceType { None = 0, Point = 1, Line = 2 };

    std::string customTag;  // the id of the zone's global events; empty for none
    GDZoneEvent onEnter;
    GDZoneEvent onExit;
    // For leaving the zone on the far side of an axis: right and left along x, down (+z) and up (-z).
    GDZoneEvent onCrossedToRight;
    GDZoneEvent onCrossedToLeft;
    GDZoneEvent onCrossedToUp;
    GDZoneEvent onCrossedToDown;

    DistanceType distanceCounter = DistanceType::None;
    Vector2 distP1;  // the measuring line's ends, in tiles of 48 from the zone's position
    Vector2 distP2;
    float distSize = 1;  // half width of the measuring band, in tiles
    float distFadeSize = 2;

    bool IsPlayerInside() const { return isPlayerInside; }
    void RecalculateBounds();

protected:
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

private:
    REFLECTED(GDZone);

    static bool CarriesAudiblePlayer(const Ref<SceneObject>& object);
    bool StillStandsInAnotherVolume(Vector3 position) const;
    void RunCrossings(Vector3 difference);
    static void Run(const GDZoneEvent& zoneEvent);

    Vector3 enterPoint;
    bool isPlayerInside = false;
    Vector3 p1;
    Vector3 p2;
    List<Vector3> innerPoly;
    Vector3 perpendicular;
    Vector3 lineDirection;
};

}  // namespace hollowmere
