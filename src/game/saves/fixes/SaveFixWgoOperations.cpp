/*
 * Carries out the steps that retag, move, refresh or remove world objects of a save, or set their
 * resource values. Apply looks the object up by unique id through the context, changes it, and
 * logs the result under the step's Summary; an object that is not found gives a warning. Tag
 * changes, moves and removals go through the context, which keeps caches, zones and links in step,
 * while resource values and the hidden flag are set on the record directly. Moving has a second
 * way to find an object, by kind and former position.
 */
#include "game/saves/fixes/SaveFixWgoOperations.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/saves/GameSave.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDelayedEventsSystem.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ModifyWgoCustomTagOperation, SaveFixWgoOperation) {
    FIELD(wgoId);
    FIELD(customTag);
    FIELD(wgoUniqueId);
}

REFLECT(ModifyWgoGameResOperation, SaveFixWgoOperation) {
    FIELD(wgoId);
    FIELD(gameRes);
    FIELD(wgoUniqueId);
}

REFLECT(MoveWgoOperation, SaveFixWgoOperation) {
    FIELD(wgoId);
    FIELD(fromPosition);
    FIELD(hasFromPosition);
    FIELD(newPosition);
    FIELD(searchRadius);
    FIELD(wgoUniqueId);
}

REFLECT(RefreshWgoDataOperation, SaveFixWgoOperation) {
    FIELD(wgoId);
    FIELD(customTag);
    FIELD(isHidden);
    FIELD(wgoUniqueId);
}

REFLECT(RemoveWgoOperation, SaveFixWgoOperation) {
    FIELD(debugWgoIds);
    FIELD(wgoUniqueIds);
}

namespace {

constexpr std::string_view TREES_GROUP = "trees";

// wgoId serves as a readable name here; when it is empty the unique id takes its place, so a
// summary still tells which object is meant.
std::string LabelOf(const std::string& wgoId, SGuid uniqueId) { return wgoId.empty() ? uniqueId.ToString() : wgoId; }

// Shared body of the TryGetTargetUniqueId overrides. An empty id is written to target as well, but
// reported as no target.
bool TargetOf(SGuid uniqueId, SGuid& target) {
    target = uniqueId;
    return !uniqueId.IsEmpty();
}

// The record a single-target step works on, or none after telling why.
Ref<WgoData> FindTarget(const SaveFixOperation& operation, SaveFixContext& context, SGuid uniqueId,
                        const std::string& wgoId) {
    // An empty id is reported as an error in the step, an unknown one only as a warning about this
    // save.
    if (uniqueId.IsEmpty()) {
        context.LogError(operation.Summary() + ": wgoUniqueId is empty");
        return {};
    }
    Ref<WgoData> wgo;
    Ref<GameSceneData> scene;
    if (!context.TryGetWgo(uniqueId, wgo, scene)) {
        context.LogWarning(Format("{0}: uniqueId [{1}] id [{2}] not found in save, skip", operation.Summary(),
                                  uniqueId.ToString(), wgoId));
        return {};
    }
    return wgo;
}

// Three texts come out as "a, b, c" and four as "a, b, c, …": the ellipsis appears only when
// something was left out.
template <class Text>
std::string JoinFirstThree(const List<Text>& texts) {
    std::string joined;
    for (int i = 0; i < texts.Count() && i < 3; ++i) {
        if (i > 0) joined += ", ";
        joined += texts[i];
    }
    if (texts.Count() > 3) joined += ", …";
    return joined;
}

}  // namespace

bool ModifyWgoCustomTagOperation::TryGetTargetUniqueId(SGuid& uniqueId) const {
    return TargetOf(wgoUniqueId, uniqueId);
}

std::string ModifyWgoCustomTagOperation::SummaryBody() const {
    return LabelOf(wgoId, wgoUniqueId) + "  tag=[" + customTag + "]";
}

void ModifyWgoCustomTagOperation::SetTarget(SGuid uniqueId, std::string id, std::string tag) {
    wgoUniqueId = uniqueId;
    wgoId = std::move(id);
    customTag = std::move(tag);
}

void ModifyWgoCustomTagOperation::Apply(SaveFixContext& context) {
    Ref<WgoData> wgo = FindTarget(*this, context, wgoUniqueId, wgoId);
    if (!wgo) return;
    // Copied before the change, because the log line shows both the old and the new tag.
    const std::string oldTag = wgo->CustomTag();
    context.RetagWgo(wgo, customTag);
    context.Log(Summary() + ": customTag [" + oldTag + "] -> [" + customTag + "]");
}

bool ModifyWgoGameResOperation::TryGetTargetUniqueId(SGuid& uniqueId) const { return TargetOf(wgoUniqueId, uniqueId); }

std::string ModifyWgoGameResOperation::SummaryBody() const {
    const List<GameResAtom>& atoms = gameRes.GetList();
    if (atoms.IsEmpty()) return LabelOf(wgoId, wgoUniqueId) + "  (empty)";
    List<std::string> shown;
    // An atom without a type shows as "?" here, and Apply skips it.
    for (const GameResAtom& atom : atoms) {
        shown.Add(Format("{0}={1}", atom.type.empty() ? std::string("?") : atom.type, atom.value));
    }
    return LabelOf(wgoId, wgoUniqueId) + "  " + JoinFirstThree(shown);
}

void ModifyWgoGameResOperation::SetTarget(SGuid uniqueId, std::string id) {
    wgoUniqueId = uniqueId;
    wgoId = std::move(id);
}

void ModifyWgoGameResOperation::Apply(SaveFixContext& context) {
    Ref<WgoData> wgo = FindTarget(*this, context, wgoUniqueId, wgoId);
    if (!wgo) return;
    const List<GameResAtom>& atoms = gameRes.GetList();
    if (atoms.IsEmpty()) {
        context.LogWarning(Summary() + ": GameRes is empty");
        return;
    }
    for (int i = 0; i < atoms.Count(); ++i) {
        const GameResAtom atom = atoms[i];
        if (atom.type.empty()) {
            context.LogWarning(Format("{0}: empty atom type at index {1}, skip", Summary(), i));
            continue;
        }
        // The value replaces the old one and is not added to it, so if a type occurs twice the
        // later atom wins.
        const float oldValue = wgo->GetGameRes(atom.type);
        wgo->SetGameRes(atom.type, atom.value);
        context.Log(Format("{0}: set [{1}] {2} -> {3}", Summary(), atom.type, oldValue, atom.value));
    }
}

bool MoveWgoOperation::TryGetTargetUniqueId(SGuid& uniqueId) const { return TargetOf(wgoUniqueId, uniqueId); }

std::string MoveWgoOperation::SummaryBody() const {
    const std::string label = LabelOf(wgoId, wgoUniqueId);
    if (hasFromPosition) return Format("{0}  {1}  ->  {2}", label, fromPosition, newPosition);
    return Format("{0}  ->  {1}", label, newPosition);
}

void MoveWgoOperation::SetTarget(SGuid uniqueId, Vector3 toPosition, std::string id) {
    wgoUniqueId = uniqueId;
    newPosition = toPosition;
    wgoId = std::move(id);
}

void MoveWgoOperation::SetFromPosition(Vector3 position) {
    fromPosition = position;
    hasFromPosition = true;
}

// The unique id is tried first. When it is unknown, or the object found could not be moved, the
// search around fromPosition is the second chance; the warning comes only after both fail.
void MoveWgoOperation::Apply(SaveFixContext& context) {
    Ref<WgoData> wgo;
    Ref<GameSceneData> scene;
    if (context.TryGetWgo(wgoUniqueId, wgo, scene) && TryMoveWithItsWorkers(context, wgo)) {
        context.Log(Summary() + ": moved by uniqueId");
        return;
    }
    if (TryMoveRelated(context)) return;
    context.LogWarning(
        Format("{0}: uniqueId [{1}] id [{2}] not found in save, skip", Summary(), wgoUniqueId.ToString(), wgoId));
}

// Another object of the same kind, or another tree, standing where the authored one stood.
bool MoveWgoOperation::TryMoveRelated(SaveFixContext& context) const {
    // Without a former position there is nowhere to search, and without a wgoId there is no kind
    // to search for.
    if (!hasFromPosition || wgoId.empty()) return false;
    Ref<WgoData> wgo;
    Ref<GameSceneData> scene;
    Ref<GameBalance> balance = GameBalance::Me();
    // For a tree the search accepts the whole trees group, for anything else only the same wgoId.
    // Without a GameBalance the exact id is used for trees too.
    const bool isTree = balance && balance->HasWgoIdByGroup(TREES_GROUP, wgoId);
    const bool found = isTree ? context.TryFindWgoByGroupNear(TREES_GROUP, fromPosition, searchRadius, wgo, scene)
                              : context.TryFindWgoByIdNear(wgoId, fromPosition, searchRadius, wgo, scene);
    if (!found || !TryMoveWithItsWorkers(context, wgo)) return false;
    context.Log(Format("{0}: moved related [{1}] [{2}] near {3}", Summary(), wgo->id, wgo->UniqueId().ToString(),
                       fromPosition));
    return true;
}

// The zombies that work at the station and stand by it go along, as they do when the keeper moves a station with the
// build desk: left behind, a worker would stand inside the station's body or out of reach of its dock.
bool MoveWgoOperation::TryMoveWithItsWorkers(SaveFixContext& context, const Ref<WgoData>& station) const {
    // Read before the move, since the offset and the search for workers both need the place where
    // the station stood. With the station going from (10, 0, 4) to (13, 0, 4) the offset is (3, 0,
    // 0), and a worker at (11, 0, 5) ends at (14, 0, 5).
    const Vector3 from = station->Position();
    if (!context.MoveWgo(station->UniqueId(), newPosition)) return false;
    const Vector3 offset = newPosition - from;
    for (const Ref<ZombieWgoData>& worker : WorkersStandingBy(context, station->UniqueId(), from)) {
        const Vector3 workerFrom = worker->Position();
        // A worker that cannot be moved stays put, and the station's move still counts as done.
        if (!context.MoveWgo(worker->UniqueId(), workerFrom + offset)) continue;
        context.Log(Format("{0}: its worker [{1}] moved along {2} -> {3}", Summary(), worker->UniqueId().ToString(),
                           workerFrom, worker->Position()));
    }
    return true;
}

// A worker counts when it is attached to this station and stands near stationAt, in whichever
// scene of the save it is listed.
List<Ref<ZombieWgoData>> MoveWgoOperation::WorkersStandingBy(const SaveFixContext& context, SGuid stationId,
                                                             Vector3 stationAt) {
    constexpr float BY_ITS_STATION = 2.5f;
    List<Ref<ZombieWgoData>> workers;
    const Ref<GameSave>& save = context.GameSave();
    if (!save || !save->worldData) return workers;
    for (const Ref<GameSceneData>& scene : save->worldData->gameSceneDataList) {
        if (!scene) continue;
        for (const Ref<WgoData>& wgo : scene->wgoDataList) {
            const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(wgo);
            if (!zombie || zombie->attachedWgoDataUniqueId != stationId) continue;
            // Squares are compared and height is left out; the limit is 2.5 * 2.5 = 6.25. A worker
            // 2 away in x and 1 in z gives 4 + 1 = 5 and is taken, while 2 in both gives 8 and is
            // not.
            if (SaveFixContext::DistanceXzSq(zombie->Position(), stationAt) > BY_ITS_STATION * BY_ITS_STATION) continue;
            workers.Add(zombie);
        }
    }
    return workers;
}

bool RefreshWgoDataOperation::TryGetTargetUniqueId(SGuid& uniqueId) const { return TargetOf(wgoUniqueId, uniqueId); }

std::string RefreshWgoDataOperation::SummaryBody() const {
    return Format("{0}  tag=[{1}]  hidden={2}", LabelOf(wgoId, wgoUniqueId), customTag, isHidden);
}

void RefreshWgoDataOperation::SetTarget(SGuid uniqueId, std::string id, std::string tag, bool hidden) {
    wgoUniqueId = uniqueId;
    wgoId = std::move(id);
    customTag = std::move(tag);
    isHidden = hidden;
}

void RefreshWgoDataOperation::Apply(SaveFixContext& context) {
    Ref<WgoData> wgo = FindTarget(*this, context, wgoUniqueId, wgoId);
    if (!wgo) return;
    // Both fields are written as they stand, so an empty customTag empties the tag and a false
    // isHidden unhides the object.
    context.RetagWgo(wgo, customTag);
    wgo->SetIsHidden(isHidden);
    context.Log(Summary() + ": updated customTag/isHidden");
}

// Asks the whole id list, as this step has no single target for the base check to compare.
bool RemoveWgoOperation::ContainsUniqueId(SGuid uniqueId) const { return wgoUniqueIds.Contains(uniqueId); }

std::string RemoveWgoOperation::SummaryBody() const {
    if (wgoUniqueIds.IsEmpty()) return "(empty)";
    std::string body = Format("{0}{1}", wgoUniqueIds.Count(), wgoUniqueIds.Count() == 1 ? " object" : " objects");
    if (!debugWgoIds.IsEmpty()) body += "  (" + JoinFirstThree(debugWgoIds) + ")";
    return body;
}

void RemoveWgoOperation::AddTarget(SGuid uniqueId, std::string wgoId) {
    // A second entry for one id would find nothing left to remove, so duplicates are dropped here.
    // Both lists grow together, which keeps a name and its id at the same index.
    if (uniqueId.IsEmpty() || wgoUniqueIds.Contains(uniqueId)) return;
    wgoUniqueIds.Add(uniqueId);
    debugWgoIds.Add(wgoId.empty() ? uniqueId.ToString() : std::move(wgoId));
}

void RemoveWgoOperation::Apply(SaveFixContext& context) {
    if (wgoUniqueIds.IsEmpty()) {
        context.LogWarning(Summary() + ": list is empty");
        return;
    }
    for (int i = 0; i < wgoUniqueIds.Count(); ++i) {
        const SGuid uniqueId = wgoUniqueIds[i];
        // The name list may be shorter than the id list; the id itself then serves as the label.
        const std::string label = i < debugWgoIds.Count() ? debugWgoIds[i] : uniqueId.ToString();
        if (uniqueId.IsEmpty()) {
            context.LogWarning(Format("{0}: empty uniqueId at index {1}, skip", Summary(), i));
            continue;
        }
        if (!context.RemoveWgoData(uniqueId)) {
            context.LogWarning(
                Format("{0}: uniqueId [{1}] ({2}) not found in save, skip", Summary(), uniqueId.ToString(), label));
            continue;
        }
        const Ref<WgoDelayedEventSystemData>& delayedEvents = context.GameSave()->wgoDelayedEventSystemData;
        // The delayed event system keeps its own list of ids, which is cleaned here once the
        // object is gone.
        if (delayedEvents) SaveFixContext::RemoveUid(delayedEvents->wgoUniqueIds, uniqueId);
        // Runs after the removal, so links that were already cut are not there to be found.
        context.WarnAboutDanglingReferences(uniqueId, label);
        context.Log(Format("{0}: removed [{1}] [{2}]", Summary(), label, uniqueId.ToString()));
    }
}

}  // namespace hollowmere
