#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace hollowmere {

class IndoorAreaData;

// Marks a building's interior with boxes, from which the scene's room records are made.
class IndoorArea : public Behaviour {
public:
    // The object's name when no id is given.
    std::string Id() const;
    const List<Weak<BoxCollider>>& Colliders() const { return colliders; }

    Ref<IndoorAreaData> ToData() const;
    bool ContainsXZ(Vector3 point) const;

    std::string id;

private:
    REFLECTED(IndoorArea);

    List<Weak<BoxCollider>> colliders;
};

// The interiors of a scene. They are only read when the records are made, so the object switches itself off.
class IndoorAreasCollection : public Behaviour {
public:
    List<Weak<IndoorArea>> indoorAreas;

protected:
    void OnCreate() override;

private:
    REFLECTED(IndoorAreasCollection);
};

}  // namespace hollowmere
