/*
 * Turns authored records of objects and structures into templates for a world. Place fills in what
 * both kinds share, and each MakeTemplate then adds its own data and the unique ID. That ID is
 * taken from the record as it stands, so one that was left out must be derived beforehand.
 */
#include "game/world/data/content/AuthoredRecords.h"

#include "engine/reflect/Reflect.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/town/TownClusterRepairWgoComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"

namespace hollowmere {

REFLECT(AuthoredPlacement) {
    FIELD(id);
    FIELD(position);
    FIELD(customTag);
    FIELD(scale);
    FIELD(isHidden);
    FIELD(uniqueId);
}

REFLECT(AuthoredWgo, AuthoredPlacement) {
    FIELD(direction);
    FIELD(variationId);
    FIELD(rotationIndex);
    FIELD(startReses);
    FIELD(spawnConfiguration);
    FIELD(townBuildingWgoComponent);
    FIELD(townClusterRepairWgoComponent);
}

REFLECT(AuthoredWso, AuthoredPlacement) { FIELD(componentData); }

REFLECT(AuthoredZone) {
    FIELD(id).ShortForm();
    FIELD(prebuilt);
}

namespace {

// Leaves the unique ID to the callers, as one sets it on the record and the other passes it to a
// constructor.
template <class Record>
Ref<Record> Place(const AuthoredPlacement& placement) {
    Ref<Record> record = NewBare<Record>();
    record->id = placement.id;
    record->SetPosition(placement.position);
    record->SetCustomTag(placement.customTag);
    record->SetScale(placement.scale);
    record->SetIsHidden(placement.isHidden);
    return record;
}

}  // namespace

Ref<WgoData> AuthoredWgo::MakeTemplate() const {
    Ref<WgoData> wgoData = Place<WgoData>(*this);
    wgoData->SetUniqueId(uniqueId);
    wgoData->startReses = startReses;
    if (direction) wgoData->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(*direction));
    if (spawnConfiguration) wgoData->SpawnWGOComponent()->SpawnStages()->AddRange(spawnConfiguration->SpawnStages());
    if (townBuildingWgoComponent) wgoData->SetTownBuildingWgoComponent(townBuildingWgoComponent);
    if (townClusterRepairWgoComponent) wgoData->SetTownClusterRepairWgoComponent(townClusterRepairWgoComponent);
    // Without a definition there is no main part to set up, so the variation and rotation are not
    // applied.
    if (id.empty()) return wgoData;

    wgoData->TryCreateMainWgoPartData();
    if (const Ref<WgoPartData> part = wgoData->MainWgoPartData()) {
        if (!variationId.empty()) part->variationId = variationId;
        // Zero is a valid rotation. The default of -1 keeps what the part already has, as an empty
        // variation does above.
        if (rotationIndex >= 0) part->rotationIndex = rotationIndex;
    }
    return wgoData;
}

Ref<WsoData> AuthoredWso::MakeTemplate() const {
    const Ref<WsoData> wsoData = Place<WsoData>(*this);
    for (const Ref<WsoComponentDataBase>& component : componentData) wsoData->AddComponentData(component);
    // The first record only gathers the values and components. The returned one is constructed
    // from it, so the components have to be added before this line.
    return New<WsoData>(wsoData, uniqueId);
}

}  // namespace hollowmere
