/*
 * Turns the box colliders that mark a room into a plain record, and tests points against them
 * directly. Both ways go through IndoorAreaBoundData, so an area and its record judge a point by
 * the same rule.
 */
#include "game/environment/IndoorArea.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/environment/IndoorAreaData.h"

namespace hollowmere {

REFLECT(IndoorArea, Behaviour) {
    FIELD(id);
    FIELD(colliders);
}

REFLECT(IndoorAreasCollection, Behaviour) { FIELD(indoorAreas); }

std::string IndoorArea::Id() const { return id.empty() ? Name() : id; }

Ref<IndoorAreaData> IndoorArea::ToData() const {
    const Ref<IndoorAreaData> data = New<IndoorAreaData>();
    data->id = Id();
    for (const Ref<BoxCollider> collider : colliders) {
        // A collider that is gone is skipped, so the record may hold fewer boxes, or none.
        if (collider) data->bounds.Add(IndoorAreaBoundData(*collider));
    }
    return data;
}

bool IndoorArea::ContainsXZ(Vector3 point) const {
    for (const Ref<BoxCollider> collider : colliders) {
        if (collider && IndoorAreaBoundData(*collider).ContainsXZ(point)) return true;
    }
    return false;
}

void IndoorAreasCollection::OnCreate() { GetSceneObject()->SetActive(false); }

}  // namespace hollowmere
