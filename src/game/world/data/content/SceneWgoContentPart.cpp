#include "game/world/data/content/SceneWgoContentPart.h"

#include "engine/core/text/Encoding.h"
#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/content/ConditionalLoadContentPart.h"
#include "game/world/data/content/SceneWaypointContent.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/data/zones/WorldZoneBakedData.h"
#include "game/zombies/TemporaryEventDates.h"

namespace hollowmere {

REFLECT(AuthoredZone) {
    FIELD(id).ShortForm();
    FIELD(prebuilt);
}

REFLECT(SceneWgoContentPart, Behaviour) {
    FIELD(autoLoadContent);
    FIELD(keepLoaded);
    FIELD(conditionalLoad);
    FIELD(explicitSetWorldId);
    FIELD(explicitWorldId);
    FIELD(wgos);
    FIELD(wsos);
    FIELD(worldZones);
    FIELD(zones);
}

REFLECT(SceneWgoContentData, Behaviour) {}
REFLECT(SceneWgoContent, Behaviour) {}
REFLECT(SceneWaypointContent, Behaviour) { FIELD(worldId); }
REFLECT(ConditionalLoadContentPart, Asset) {}
REFLECT(HalloweenConditionalLoadContentPart, ConditionalLoadContentPart) {}

namespace {

SGuid UniqueIdFromText(std::string_view text) {
    return SGuid(Encoding::Md5Hex({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
}

// An id that the author left out follows from the scope, the definition, the tag and the rank among records alike. It
// is the same in every game, and outlives moving the record or adding records of other kinds.
template <class Record>
List<SGuid> BakeUniqueIds(const List<Ref<Record>>& records, const std::string& scope) {
    List<SGuid> uniqueIds;
    OrderedMap<std::string, int> countByKind;
    for (const Ref<Record>& record : records.Items()) {
        if (!record) continue;
        if (record->UniqueId().IsEmpty()) {
            const std::string kind = scope + "/" + record->id + "/" + record->CustomTag() + "/";
            record->SetUniqueId(UniqueIdFromText(kind + std::to_string(countByKind.GetOrAdd(kind)++)));
        }
        uniqueIds.Add(record->UniqueId());
    }
    return uniqueIds;
}

}  // namespace

Ref<ConditionalLoadContentPart> SceneWgoContentPart::ConditionalLoad() const {
    return autoLoadContent ? nullptr : conditionalLoad;
}

bool SceneWgoContentPart::ShouldLoad() {
    const Ref<ConditionalLoadContentPart> condition = ConditionalLoad();
    return !condition || condition->ShouldLoad();
}

std::string SceneWgoContentPart::WorldId() const {
    if (explicitSetWorldId) return explicitWorldId;
    const std::string name = GetSceneObject()->Name();
    return name.substr(0, name.find("_ContentPart"));
}

const List<Ref<WgoData>>& SceneWgoContentPart::Wgos() {
    Bake();
    return wgos;
}

const List<Ref<WsoData>>& SceneWgoContentPart::Wsos() {
    Bake();
    return wsos;
}

const List<SGuid>& SceneWgoContentPart::WgoUniqueIds() {
    Bake();
    return wgoUniqueIds;
}

const List<SGuid>& SceneWgoContentPart::WsoUniqueIds() {
    Bake();
    return wsoUniqueIds;
}

const List<Ref<WorldZoneBakedData>>& SceneWgoContentPart::WorldZones() {
    Bake();
    return worldZones;
}

void SceneWgoContentPart::Bake() {
    if (std::exchange(isBaked, true)) return;

    const std::string name = GetSceneObject()->Name();
    wgoUniqueIds = BakeUniqueIds(wgos, name + "/wgos");
    wsoUniqueIds = BakeUniqueIds(wsos, name + "/wsos");
    for (const AuthoredZone& zone : zones) BakeZone(zone);
}

void SceneWgoContentPart::BakeZone(const AuthoredZone& zone) {
    const Ref<WorldZone> zoneTemplate = WorldZone::LoadTemplate(zone.id);
    if (!zoneTemplate) return;

    const Ref<WorldZoneBakedData> baked = New<WorldZoneBakedData>();
    baked->SetFrom(zoneTemplate);
    baked->contentPartName = WorldZoneBakedData::ResolveContentPartName(GetTransform());
    for (const Ref<WgoData>& wgoData : wgos.Items()) {
        if (!wgoData || !zone.prebuilt.Contains(wgoData->CustomTag())) continue;
        const Ref<WorldZonePrebuiltWgoParams> prebuilt = New<WorldZonePrebuiltWgoParams>();
        prebuilt->wgoUniqueId = wgoData->UniqueId();
        prebuilt->execExpressionAfterBuilding = true;
        baked->prebuiltWgoParams.Add(prebuilt);
    }
    worldZones.Add(baked);
}

void SceneWaypointContent::OnCreate() { Destroy(GetSceneObject()); }

bool HalloweenConditionalLoadContentPart::ShouldLoad() const { return TemporaryEventDates::IsHalloweenEvent(); }

}  // namespace hollowmere
