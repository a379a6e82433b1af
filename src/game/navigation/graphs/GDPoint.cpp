/*
 * Ties a point in the scene to its record. Init subscribes the point to the record's active-state
 * event and applies the current flag at once, later changes come through that event, and OnDestroy
 * unsubscribes.
 */
#include "game/navigation/graphs/GDPoint.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/navigation/graphs/GDPointData.h"

namespace hollowmere {

REFLECT(GDPoint, Behaviour) {
    FIELD(id);
    FIELD(customTag);
    FIELD(direction);
    FIELD(nextGdPoints);
    FIELD(isTransitPoint);
    FIELD(transitToGdPointId);
    FIELD(worldIdToTransit);
}

int GDPoint::StableInstanceId() const {
    std::string path;
    // Walks up to the root, putting each parent in front: point P under Zone in scene S hashes
    // "S:Zone/P/". Renaming or moving anything on that path changes the number.
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) path = at->GetSceneObject()->Name() + "/" + path;
    const Ref<Scene> scene = GetSceneObject()->GetScene();
    return Strings::StableHash((scene ? scene->Name() : std::string()) + ":" + path);
}

void GDPoint::Init(const Ref<GDPointData>& record) {
    // Leaves the old record first, so a point given a new record no longer follows the old one. A
    // null record just detaches it.
    if (gdPointData) gdPointData->OnActiveStateChanged.Remove(this, &GDPoint::OnActiveStateChanged);
    gdPointData = record;
    if (!record) return;
    record->OnActiveStateChanged.Add(this, &GDPoint::OnActiveStateChanged);
    OnActiveStateChanged(record->Enabled());
}

void GDPoint::OnActiveStateChanged(bool state) {
    if (IsDestroyed()) {
        Log::Warning("GDPoint.OnActiveStateChanged called but 'this' is null");
        return;
    }
    GetSceneObject()->SetActive(state);
    // SetActive sets the object's own flag, and an inactive parent still keeps it hidden.
    if (state && !GetSceneObject()->IsActiveInHierarchy()) {
        const Ref<Transform> parent = GetTransform()->Parent();
        const std::string parentName = parent ? parent->GetSceneObject()->Name() : std::string();
        Log::Warning(
            "GDPoint [" + id +
            "] SetActive(true) called but activeInHierarchy is still false. Parent object is inactive: " + parentName);
    }
}

void GDPoint::OnDestroy() {
    if (gdPointData) gdPointData->OnActiveStateChanged.Remove(this, &GDPoint::OnActiveStateChanged);
}

}  // namespace hollowmere
