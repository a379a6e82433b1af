#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// A room of a game scene, made of boxes.
class IndoorAreaData : public Object {
public:
    struct Box {
        Vector3 center;
        Vector3 size;
    };

    std::string id;
    List<Box> bounds;

    bool ContainsXZ(Vector3 worldPos) const;
    // The sum of the boxes' ground areas.
    float GetXZArea() const;
};

}  // namespace hollowmere
