#pragma once

namespace hollowmere {

// A gameplay system that the update manager steps.
class ICustomUpdatable {
public:
    virtual ~ICustomUpdatable() = default;

    // `deltaTime` is game time in seconds: the time multiplier is already in it, or in the number of steps.
    virtual void CustomUpdate(float deltaTime) = 0;
};

}  // namespace hollowmere
