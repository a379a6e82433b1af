#pragma once

#include "engine/core/math/Vector3.h"
#include "game/Prelude.h"

namespace hollowmere {

// The host's judgement of one guest's word: where his keeper may stand and how often he may strike. A guest that
// lags sends a second's moves and swings at once, so both are judged against an allowance that fills with the host's
// time and is spent by what the guest does, not against the time between two messages.
class GuestWatch {
public:
    // The keeper walks about 4.5 m a second; a dash of an attack, and a busy guest's uneven frames, take a little more.
    static constexpr float TOP_SPEED = 8;
    // A guest may run this far ahead of what the host has seen of him, as after a slow frame on either side.
    static constexpr float LAG_SECONDS = 1.5f;
    // The keeper's swing of a tool: four frames at eight a second, the hit on the second.
    static constexpr float SWING_SECONDS = 0.5f;
    // Swings a guest may have in hand, so that those sent across a slow frame of the host all land.
    static constexpr float SWINGS_IN_HAND = 12;
    // Within this of a door, or of the landing in front of it, the keeper stands at it.
    static constexpr float LANDING_REACH = 2.5f;

    // Where the host placed the keeper, as at the start; the allowances start full.
    void PlaceAt(Vector3 position);
    bool IsPlaced() const { return isPlaced; }
    // True when the keeper may have come there from where the host saw him last; the position is then his.
    bool TakeMove(Vector3 reported, double now);
    // True when the guest has a swing in hand; it is spent.
    bool TakeSwing(double now);
    Vector3 Position() const { return position; }

    // Whether a keeper standing at from may have gone through that door and come out at to.
    static bool IsWayThroughADoor(Vector3 from, Vector3 to);

private:
    void Refill(double now);

    Vector3 position;
    bool isPlaced = false;
    double refilledAt = -1;
    float walk = TOP_SPEED * LAG_SECONDS;  // metres the keeper may still cover
    float swings = SWINGS_IN_HAND;
};

}  // namespace hollowmere
