/*
 * Bakes an authored piece of a scene into unique IDs, templates and zone data on the first read of
 * one of its lists. The IDs come first, because the templates carry them and the zones use them to
 * name prebuilt objects. It also tells which world the piece belongs to and whether it should
 * load. A few small scene and condition classes are registered and completed here too.
 */
#include "game/world/data/content/SceneWgoContentPart.h"

#include "engine/core/text/Encoding.h"
#include "engine/reflect/Reflect.h"
#include "game/world/data/content/ConditionalLoadContentPart.h"
#include "game/world/data/content/SceneWaypointContent.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/data/zones/WorldZoneBakedData.h"
#include "game/zombies/TemporaryEventDates.h"

namespace hollowmere {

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

// Equal text gives an equal ID, so whatever goes into the text must stay the same for an ID to
// last.
SGuid UniqueIdFromText(std::string_view text) {
    return SGuid(Encoding::Md5Hex({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
}

// An id that the author left out follows from the scope, the definition, the tag and the rank among records alike. It
// is the same in every game, and outlives moving the record or adding records of other kinds.
template <class Authored>
List<SGuid> BakeUniqueIds(List<Authored>& records, const std::string& scope) {
    // Two untagged "tree" records in scope "farm/wgos" hash "farm/wgos/tree//0" and
    // "farm/wgos/tree//1". Putting a like record before them shifts their ranks and so their IDs.
    OrderedMap<std::string, int> countByKind;
    for (Authored& record : records.Items()) {
        // An ID given by the author is kept and takes no rank: if the second of three like records
        // has one, the others get ranks 0 and 1.
        if (!record.uniqueId.IsEmpty()) continue;
        const std::string kind = scope + "/" + record.id + "/" + record.customTag + "/";
        record.uniqueId = UniqueIdFromText(kind + std::to_string(countByKind.GetOrAdd(kind)++));
    }
    return records.Map([](const Authored& record) { return record.uniqueId; });
}

}  // namespace

Ref<ConditionalLoadContentPart> SceneWgoContentPart::ConditionalLoad() const {
    // Loading by default overrides a condition that is set, and ShouldLoad is then true.
    return autoLoadContent ? nullptr : conditionalLoad;
}

bool SceneWgoContentPart::ShouldLoad() {
    const Ref<ConditionalLoadContentPart> condition = ConditionalLoad();
    return !condition || condition->ShouldLoad();
}

std::string SceneWgoContentPart::WorldId() const {
    if (explicitSetWorldId) return explicitWorldId;
    const std::string name = GetSceneObject()->Name();
    // Without the suffix, find returns npos and the whole name is used. "farm_ContentPart_2" gives
    // "farm".
    return name.substr(0, name.find("_ContentPart"));
}

const List<Ref<WgoData>>& SceneWgoContentPart::Wgos() {
    Bake();
    return wgoTemplates;
}

const List<Ref<WsoData>>& SceneWgoContentPart::Wsos() {
    Bake();
    return wsoTemplates;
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
    // The flag is set before the work, so a read made while baking returns at once instead of
    // starting over. Records changed after the first bake have no effect on the templates.
    if (std::exchange(isBaked, true)) return;

    const std::string name = GetSceneObject()->Name();
    // The object's name is part of each derived ID, so renaming the object changes them. The two
    // suffixes keep an object and a structure with the same definition and tag apart.
    wgoUniqueIds = BakeUniqueIds(wgos, name + "/wgos");
    wsoUniqueIds = BakeUniqueIds(wsos, name + "/wsos");
    wgoTemplates = wgos.Map(std::mem_fn(&AuthoredWgo::MakeTemplate));
    wsoTemplates = wsos.Map(std::mem_fn(&AuthoredWso::MakeTemplate));
    for (const AuthoredZone& zone : zones) BakeZone(zone);
}

void SceneWgoContentPart::BakeZone(const AuthoredZone& zone) {
    const Ref<WorldZone> zoneTemplate = WorldZone::LoadTemplate(zone.id);
    // A zone whose template cannot be loaded is left out, and the other zones are still baked.
    if (!zoneTemplate) return;

    const Ref<WorldZoneBakedData> baked = New<WorldZoneBakedData>();
    baked->SetFrom(zoneTemplate);
    baked->contentPartName = WorldZoneBakedData::ResolveContentPartName(GetTransform());
    for (const AuthoredWgo& wgo : wgos.Items()) {
        // Matching goes by tag, so each object that shares a listed tag gets an entry, and a tag
        // that no object carries adds none.
        if (!zone.prebuilt.Contains(wgo.customTag)) continue;
        const Ref<WorldZonePrebuiltWgoParams> prebuilt = New<WorldZonePrebuiltWgoParams>();
        prebuilt->wgoUniqueId = wgo.uniqueId;
        prebuilt->execExpressionAfterBuilding = true;
        baked->prebuiltWgoParams.Add(prebuilt);
    }
    worldZones.Add(baked);
}

void SceneWaypointContent::OnCreate() { Destroy(GetSceneObject()); }

// The answer is not stored, so each call asks for the event's state again.
bool HalloweenConditionalLoadContentPart::ShouldLoad() const { return TemporaryEventDates::IsHalloweenEvent(); }

}  // namespace hollowmere
