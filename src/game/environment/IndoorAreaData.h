#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace hollowmere {

// One box of a room's floor plan. Height plays no part.
struct IndoorAreaBoundData {
    Vector3 center;
    Vector3 size;

    IndoorAreaBoundData() = default;
    IndoorAreaBoundData(Vector3 center, Vector3 size) : center(center), size(size) {}
    // A turned box is kept as the upright box around it.
    explicit IndoorAreaBoundData(const BoxCollider& collider);

    // Edges count as inside.
    bool ContainsXZ(Vector3 point) const;
    float GetXZArea() const;
};

// A room of a game scene, made of boxes.
class IndoorAreaData : public Object {
public:
    std::string id;
    List<IndoorAreaBoundData> bounds;

    bool ContainsXZ(Vector3 worldPos) const;
    // The sum of the boxes' ground areas; overlaps count twice.
    float GetXZArea() const;

private:
    REFLECTED(IndoorAreaData);
};

}  // namespace hollowmere
