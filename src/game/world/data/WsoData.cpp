/*
 * Builds, copies and updates the saved record of a static structure along with its list of
 * component data. A record starts either from a definition or from another record, and
 * CreateDataFromMe uses the second way to place a shifted copy in another scene. PrepareForGame
 * and Cleanup are passed on to the components, while changes of visibility and repair state are
 * announced through events.
 */
#include "game/world/data/WsoData.h"

#include "engine/reflect/Cloner.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/WSODef.h"
#include "game/world/data/WsoRepairablePartData.h"

namespace hollowmere {

REFLECT(WsoComponentDataBase, Object) { FIELD(componentType); }

// Every data member is listed; the two events are not.
REFLECT(WsoData, DefinitionLink) {
    FIELD(uniqueId);
    FIELD(position);
    FIELD(scale);
    FIELD(worldId);
    FIELD(isHidden);
    FIELD(customTag);
    FIELD(componentData);
}

void WsoData::Construct(const Ref<WSODef>& wsoDef, SGuid newUniqueId, Vector3 position, std::string worldId) {
    // The member already holds a fresh id from its initializer, so an empty argument just leaves
    // that in place.
    if (!newUniqueId.IsEmpty()) uniqueId = newUniqueId;
    this->position = position;
    this->worldId = std::move(worldId);

    if (wsoDef) {
        DefinitionLink::Construct(wsoDef->id);
    } else {
        Log::Error("wsoDef is null, that mustn't be happened");
    }
}

void WsoData::Construct(const Ref<WsoData>& source, SGuid newUniqueId) {
    DefinitionLink::Construct(source->id);
    if (!newUniqueId.IsEmpty()) uniqueId = newUniqueId;
    position = source->position;
    scale = source->scale;
    worldId = source->worldId;
    customTag = source->customTag;
    isHidden = source->isHidden;
    // Components are cloned one by one, so changing the copy's state leaves the source alone.
    // Event subscribers are not carried over.
    for (const Ref<WsoComponentDataBase>& data : source->componentData) AddComponentData(CloneSavedState(data));
}

// With copySGuid both records bear the same id; otherwise the copy keeps its fresh one. The offset
// is added to the source's position: (1, 0, 2) moved by (10, 0, 0) gives (11, 0, 2).
Ref<WsoData> WsoData::CreateDataFromMe(Vector3 globalOffset, std::string gameSceneId, bool copySGuid) {
    Ref<WsoData> copy = New<WsoData>(Ref<WsoData>(this), copySGuid ? uniqueId : SGuid::Empty());
    copy->worldId = std::move(gameSceneId);
    copy->position += globalOffset;
    return copy;
}

void WsoData::SetIsHidden(bool value) {
    // The new value is stored before the event goes out, and setting the same value again stays
    // silent.
    if (std::exchange(isHidden, value) != value) OnHiddenStateChanged(value);
}

void WsoData::AddComponentData(Ref<WsoComponentDataBase> data) {
    // Null is dropped here because the loops in PrepareForGame and Cleanup call each entry without
    // a check.
    if (data) componentData.Add(std::move(data));
}

bool WsoData::RemoveComponentData(const Ref<WsoComponentDataBase>& data) { return componentData.Remove(data); }

Ref<WsoRepairablePartData> WsoData::GetOrCreateRepairablePartData() {
    if (!HasRepairablePartData()) AddComponentData(New<WsoRepairablePartData>());
    return GetComponentData<WsoRepairablePartData>();
}

bool WsoData::HasRepairablePartData() const { return GetComponentData<WsoRepairablePartData>() != nullptr; }

void WsoData::PrepareForGame() {
    for (const Ref<WsoComponentDataBase>& data : componentData) data->PrepareForGame();
}

void WsoData::Cleanup() {
    for (const Ref<WsoComponentDataBase>& data : componentData) data->Cleanup();
}

void WsoData::NotifyRepairStateChanged() { OnRepairStateChanged(); }

}  // namespace hollowmere
