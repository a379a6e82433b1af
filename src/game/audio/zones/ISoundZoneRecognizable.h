#pragma once

namespace hollowmere {

// Marks the listener for sound zones: only colliders with this on their object or above it count.
class ISoundZoneRecognizable {
public:
    virtual ~ISoundZoneRecognizable() = default;
};

}  // namespace hollowmere
