/*
 * Casts a ray down through the player and turns what it hits into zone changes on the player's
 * record, the HUD banner and the knowledge data. `TrackWorldZones` gathers candidates, leaves the
 * held zones that are no longer found, then enters at most one new world, town or town sub zone
 * per call. The held zone fields say what the probe last entered, while `playerData` keeps the
 * record that the banner is drawn from, so the two must change together. Leaving comes before
 * entering, because leaving clears that record.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/town/MapZone.h"
#include "game/town/TownZone.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/zones/WorldZone.h"

namespace hollowmere {
namespace {

constexpr int WORLD_ZONE_MASK = 131072;  // layer 17
constexpr float WORLD_ZONE_RAYCAST_LENGTH = 100;

// What stands under the player, of each kind the first found; of the container zones the one nearest its centre.
struct ZoneCandidates {
    Ref<WorldZone> container;
    Ref<WorldZone> nonContainer;
    Ref<TownZone> town;
    Ref<TownSubZone> townSubZone;
    Ref<MapZone> mapZone;
};

// Looks on the collider's own object first, then on its direct parent, and no higher up.
Ref<WorldZone> ZoneOf(const Ref<Collider>& collider) {
    if (const Ref<WorldZone> zone = collider->GetComponent<WorldZone>()) return zone;
    const Ref<Transform> parent = collider->GetTransform()->Parent();
    return parent ? parent->GetComponent<WorldZone>() : nullptr;
}

// A zone without data or without a definition counts as visible.
bool IsHidden(const Ref<WorldZone>& zone) {
    const Ref<WorldZoneData> data = zone->Data();
    return data && data->Definition() && data->Definition()->displayType == WorldZoneDef::DisplayType::Hidden;
}

// A zone without data is as far away as a float allows, so a zone with data wins against it.
float DistanceToCenter(const Ref<WorldZone>& zone, Vector3 position) {
    return zone->Data() ? Vector3::Distance(zone->Data()->Center(), position) : std::numeric_limits<float>::max();
}

template <class T>
void TakeFirst(Ref<T>& candidate, const Ref<Collider>& collider) {
    if (!candidate) candidate = collider->GetComponent<T>();
}

// Goes through the hits in buffer order. With container centres 5 and then 3 units away the second
// replaces the first; at equal distance the earlier one stays, because the comparison is strict.
ZoneCandidates FindZoneCandidates(std::span<const RaycastHit> hits, Vector3 recordPosition) {
    ZoneCandidates found;
    for (const RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        if (const Ref<WorldZone> zone = ZoneOf(hit.collider)) {
            // Skips the whole hit: a town, sub zone or map zone on the same collider as a hidden
            // zone is not considered either. A visible zone falls through to those lookups.
            if (IsHidden(zone)) continue;
            if (zone->GetWorldZoneType() == WorldZoneData::WorldZoneType::SimpleNotContainer) {
                if (!found.nonContainer) found.nonContainer = zone;
            } else if (!found.container ||
                       DistanceToCenter(zone, recordPosition) < DistanceToCenter(found.container, recordPosition)) {
                found.container = zone;
            }
        }
        TakeFirst(found.town, hit.collider);
        TakeFirst(found.townSubZone, hit.collider);
        TakeFirst(found.mapZone, hit.collider);
    }
    return found;
}

// Gives null while there is no `GUIElements` instance, so callers test the result before drawing.
Ref<WorldZoneWidget> ZoneBanner() {
    const Ref<GUIElements> elements = GUIElements::Instance();
    return elements ? elements->GetWorldZoneWidget() : nullptr;
}

}  // namespace

// The branches below rank the zones: a container hides all else, a non-container hides the towns,
// and a town comes before its sub zone. The map zone is handled apart from that ranking.
void PlayerPhysicalBody::TrackWorldZones() {
    if (!playerData) return;
    const Vector3 origin = CombatEntityPosition() + Vector3::UP * WORLD_ZONE_RAYCAST_Y_SHIFT;
    const int hitCount =
        Physics::RaycastNonAlloc(origin, Vector3::DOWN, WORLD_ZONE_RAYCAST_LENGTH, raycastWZResults, WORLD_ZONE_MASK);
    // Just the first `hitCount` entries belong to this cast; the rest of the reused buffer may
    // still hold hits of earlier probes.
    const ZoneCandidates found =
        FindZoneCandidates(std::span(raycastWZResults).first(hitCount), playerData->Position());
    if (!found.container && currentContainerWorldZone) ExitZoneByType(ZoneColliderType::Container);
    if (!found.nonContainer && currentNonContainerWorldZone) ExitZoneByType(ZoneColliderType::NonContainer);
    if (!found.town && currentTownZone) ExitZoneByType(ZoneColliderType::Town);
    if (!found.townSubZone && currentTownSubZone) ExitZoneByType(ZoneColliderType::TownSubzone);
    // A map zone has no exit action, so losing it simply empties the field.
    if (currentMapZone && currentMapZone.Get() != found.mapZone) currentMapZone = {};

    // Read after the exits above, since they may have emptied the record; a value taken earlier
    // could make a zone that was just left look current.
    const Ref<WorldZoneData> recordZone = playerData->CurrentWorldZoneData();
    if (found.container) {
        // Comparing the record as well as the held zone lets the probe enter again when something
        // else has changed the record while the player stood still.
        if (found.container != currentContainerWorldZone.Get() || recordZone != found.container->Data()) {
            ExitAllZones();
            EnterWorldZone(found.container);
            // Set after `ExitAllZones`, which empties this field; set earlier, the new zone would
            // be left at once.
            currentContainerWorldZone = found.container;
        }
    } else if (found.nonContainer) {
        if (found.nonContainer != currentNonContainerWorldZone.Get() || recordZone != found.nonContainer->Data()) {
            ExitAllZones();
            EnterWorldZone(found.nonContainer);
            currentNonContainerWorldZone = found.nonContainer;
        }
    } else if (found.town && found.town != currentTownZone.Get()) {
        ExitAllZonesExcept(ZoneColliderType::NonContainer);
        playerData->AddTownZone(found.town);
        RedrawZoneBannerFromRecord();
        currentTownZone = found.town;
    } else if (found.townSubZone && found.townSubZone != currentTownSubZone.Get()) {
        // A new town and its sub zone take two probes: the first enters the town and ends there,
        // the second finds the town already held, reaches this branch and adds the sub zone while
        // keeping the town.
        ExitAllZonesExcept(ZoneColliderType::Town);
        playerData->AddTownSubZone(found.townSubZone);
        RedrawZoneBannerFromRecord();
        currentTownSubZone = found.townSubZone;
    }

    // While the map is locked no zone counts as entered, so the one the keeper stands in is learnt once it opens.
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    if (found.mapZone && found.mapZone != currentMapZone.Get() && !knowledge->IsCharTabLocked(CharPage::Map)) {
        // The check keeps an id from being listed twice when the player comes back.
        if (!knowledge->knownMapZones.Contains(found.mapZone->id)) knowledge->knownMapZones.Add(found.mapZone->id);
        currentMapZone = found.mapZone;
    }
}

// Needs `playerData`. If the record already names this zone while no zone is held, `ExitAllZones`
// has nothing to leave and this returns early, so the trigger, the log line and the banner are not
// repeated.
void PlayerPhysicalBody::EnterWorldZone(const Ref<WorldZone>& zone) {
    const Ref<WorldZoneData> data = zone->Data();
    if (playerData->CurrentWorldZoneData() == data) return;
    playerData->SetCurrentWorldZoneData(data, {this, &PlayerPhysicalBody::RedrawWorldZoneWidget});
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::WalkIntoWorldZone, data ? data->id : "");
    Log::Message(
        Format("Player entered world zone: {}, Quality: [{}]", zone->Id(), data ? data->GetTotalQuality() : 0));
    if (const Ref<WorldZoneWidget> banner = ZoneBanner()) banner->Draw(New<WorldZoneWidgetData>(data));
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    if (!knowledge->visitedWorldZones.Contains(zone->Id())) knowledge->visitedWorldZones.Add(zone->Id());
    zone->RedrawWgosWidgets();
}

// Falls back to the recorded zone when `zone` is null, and does nothing when neither gives any
// data.
void PlayerPhysicalBody::ExitWorldZone(const Ref<WorldZone>& zone) {
    const Ref<WorldZoneData> data = zone ? zone->Data() : playerData->CurrentWorldZoneData();
    if (!data) return;
    Log::Message("Player exited world zone: " + data->id);
    // The record is emptied before the banner is redrawn, because the banner takes its content
    // from the record.
    playerData->SetCurrentWorldZoneData({}, {this, &PlayerPhysicalBody::RedrawWorldZoneWidget});
    RedrawZoneBannerFromRecord();
    if (zone) zone->HideWgosWorldZoneWidgets();
}

// A type that is not held causes no exit, so `ExitAllZones` can run through all four types without
// asking first.
void PlayerPhysicalBody::ExitZoneByType(ZoneColliderType type) {
    switch (type) {
        case ZoneColliderType::Container:
            if (currentContainerWorldZone) ExitWorldZone(currentContainerWorldZone.Get());
            currentContainerWorldZone = {};
            break;
        case ZoneColliderType::NonContainer:
            if (currentNonContainerWorldZone) ExitWorldZone(currentNonContainerWorldZone.Get());
            currentNonContainerWorldZone = {};
            break;
        case ZoneColliderType::TownSubzone:
            if (!currentTownSubZone) break;
            playerData->RemoveTownSubZone(currentTownSubZone.Get());
            // Drawn after the removal, so the banner no longer counts this sub zone.
            RedrawZoneBannerFromRecord();
            currentTownSubZone = {};
            break;
        case ZoneColliderType::Town:
            if (!currentTownZone) break;
            playerData->RemoveTownZone(currentTownZone.Get());
            RedrawZoneBannerFromRecord();
            currentTownZone = {};
            break;
    }
}

// The actions take the body as an argument and capture just the type by value, so the map is not
// tied to one player object.
OrderedMap<PlayerPhysicalBody::ZoneColliderType, PlayerPhysicalBody::ExitZoneAction>
PlayerPhysicalBody::MakeExitZoneActions() {
    OrderedMap<ZoneColliderType, ExitZoneAction> actions;
    for (const ZoneColliderType type : {ZoneColliderType::Container, ZoneColliderType::NonContainer,
                                        ZoneColliderType::TownSubzone, ZoneColliderType::Town}) {
        actions.Set(type, [type](PlayerPhysicalBody& body) { body.ExitZoneByType(type); });
    }
    return actions;
}

void PlayerPhysicalBody::ExitAllZones() {
    for (const auto& [type, exit] : exitZoneActions) exit(*this);
}

void PlayerPhysicalBody::ExitAllZonesExcept(ZoneColliderType kept) {
    for (const auto& [type, exit] : exitZoneActions) {
        if (type != kept) exit(*this);
    }
}

// Does nothing without a recorded zone, so the banner keeps what it last showed.
// `RedrawZoneBannerFromRecord` instead hands over the whole record, and so also works after a zone
// was left.
void PlayerPhysicalBody::RedrawWorldZoneWidget() {
    const Ref<WorldZoneData> zone = playerData ? playerData->CurrentWorldZoneData() : nullptr;
    const Ref<WorldZoneWidget> banner = ZoneBanner();
    if (zone && banner) banner->Draw(New<WorldZoneWidgetData>(zone));
}

void PlayerPhysicalBody::RedrawZoneBannerFromRecord() {
    if (const Ref<WorldZoneWidget> banner = ZoneBanner()) banner->Draw(New<WorldZoneWidgetData>(playerData));
}

// Placing the player outside a zone leaves it at once, without waiting for the next probe.
bool PlayerPhysicalBody::LeaveZonesOutside(Vector3 position) {
    // Returns whether the record changed. Neither the banner nor the exit log is touched here.
    bool changed = false;
    const Ref<WorldZoneData> zone = playerData->CurrentWorldZoneData();
    // The rectangle lies flat on x and z, so height plays no part, and a recorded zone that is not
    // a container stays.
    if (zone && zone->IsContainer() && !zone->wholeZoneRect.Contains({position.x, position.z})) {
        playerData->SetCurrentWorldZoneData({}, {this, &PlayerPhysicalBody::RedrawWorldZoneWidget});
        // The held zones go along with the record; otherwise the next probe would still take the
        // player to be inside.
        currentContainerWorldZone = {};
        currentNonContainerWorldZone = {};
        changed = true;
    }
    // Walks backwards, so that removing an entry does not shift those still to be visited.
    for (int index = playerData->insideTownZones.Count() - 1; index >= 0; index--) {
        const Ref<TownZone> town = playerData->insideTownZones[index].Get();
        // An entry that is gone or has no collider cannot be tested, so it stays listed.
        if (!town || !town->GetComponent<Collider>()) continue;
        // Unlike the flat rectangle above, these bounds are a box in space, so height counts too.
        if (town->GetComponent<Collider>()->GetBounds().Contains(position)) continue;
        playerData->RemoveTownZone(town);
        changed = true;
    }
    for (int index = playerData->insideTownSubZones.Count() - 1; index >= 0; index--) {
        const Ref<TownSubZone> subZone = playerData->insideTownSubZones[index].Get();
        if (!subZone || !subZone->GetComponent<Collider>()) continue;
        if (subZone->GetComponent<Collider>()->GetBounds().Contains(position)) continue;
        playerData->RemoveTownSubZone(subZone);
        changed = true;
    }
    return changed;
}

}  // namespace hollowmere
