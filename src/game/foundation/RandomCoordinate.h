#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Makes its object drift around its parent's origin, like the light of a flame.
class RandomCoordinate : public Behaviour {
public:
    Vector3 random;  // the amplitude on each axis
    float speed = 1;
    float rollPeriodSec = 0.05f;
    bool animateZ = false;

private:
    void OnFrame() override;
    void RollTargetWhenDue(float deltaTime);

    Vector3 curTarget;
    float time = 0;  // since the last roll
};

// Marks an object whose position is rounded when it is authored. It removes itself in the running game.
class RoundPos : public Behaviour {
private:
    void OnCreate() override;
};

}  // namespace MirelightTechnology
