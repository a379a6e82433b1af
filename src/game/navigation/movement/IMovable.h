#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class MovementComponent;

// Something that a MovementComponent can walk around.
class IMovable {
public:
    virtual ~IMovable() = default;

    virtual Vector3 MovablePosition() const = 0;
    // A walking step, after which the thing may turn its view to its facing.
    virtual void SetMovablePosition(Vector3 position) = 0;
    virtual Vector3 MovablePositionWithoutDirectionChange() const = 0;
    // A snap or a teleport.
    virtual void SetMovablePositionWithoutDirectionChange(Vector3 position) = 0;
    // The facing on the ground: (x, z).
    virtual Vector2 MovableDirection() const = 0;
    virtual void SetMovableDirection(Vector2 direction) = 0;
    virtual std::string MovableObjectId() const = 0;

    virtual void OnTransitionReached(std::string /*currentWorldId*/, std::string /*destinationWorldId*/) {}
    virtual void OnPathStart() {}
    virtual void OnPathComplete(Ref<MovementComponent> /*component*/) {}
    virtual void OnTeleportToTransitPoint(Vector3 /*from*/, Vector3 /*to*/) {}
};

}  // namespace hollowmere
