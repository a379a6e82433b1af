/*
 * Adds a world object that a save lacks, using the authored copy in a scene's content. Apply
 * checks its references and the save, resolves the content part through the context, finds the
 * authored object by unique id and makes a copy with its start items and resources. IsOccupied
 * then compares the copy with what stands around its position, and only a free spot lets it into
 * the scene. Every early exit in Apply comes before AddWgoData, and the world zone step comes
 * after it because it works on the added object.
 */
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/StartReses.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/saves/fixes/SaveFixWgoOperations.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/content/SceneWgoContentPart.h"
#include "game/world/data/zones/WorldZoneBakedData.h"

namespace hollowmere {

REFLECT(AddWgoFromContentOperation, SaveFixWgoOperation) {
    FIELD(debugLabel);
    FIELD(contentDataRef);
    FIELD(wgoUniqueId);
}

namespace {

constexpr std::string_view GRAVE_MODULES_GROUP = "zezovivez_modules";

// Gives an empty reference when no entry matches, which Apply turns into an error. Null entries in
// the part are passed over.
Ref<WgoData> FindAuthored(const Ref<SceneWgoContentPart>& part, SGuid uniqueId) {
    for (const Ref<WgoData>& authored : part->Wgos()) {
        if (authored && authored->UniqueId() == uniqueId) return authored;
    }
    return {};
}

// Reads from the authored object and writes to the copy. Items are built anew for each entry, so
// the copy's inventory does not share Item objects with the content.
void ApplyStartReses(const Ref<WgoData>& authored, const Ref<WgoData>& created) {
    const Ref<StartReses>& start = authored->startReses;
    if (!start) return;
    for (const StartReses::StartItemData& startItem : start->startItems) {
        created->GetInventory()->AddItemToInventory(New<Item>(startItem.id, startItem.count));
    }
    created->SetGameRes(start->startGameRes);
    // An empty authored string leaves the copy's own value alone instead of overwriting it.
    if (!start->startGameResStr.IsEmpty()) created->GetGameResStr().Set(start->startGameResStr);
}

}  // namespace

// The id is written out even when it is empty, so callers must go by the return value.
bool AddWgoFromContentOperation::TryGetTargetUniqueId(SGuid& uniqueId) const {
    uniqueId = wgoUniqueId;
    return !wgoUniqueId.IsEmpty();
}

std::string AddWgoFromContentOperation::SummaryBody() const {
    return debugLabel.empty() ? wgoUniqueId.ToString() : debugLabel;
}

void AddWgoFromContentOperation::SetTarget(AssetReference contentRef, SGuid uniqueId, std::string label) {
    contentDataRef = std::move(contentRef);
    wgoUniqueId = uniqueId;
    debugLabel = std::move(label);
}

void AddWgoFromContentOperation::Apply(SaveFixContext& context) {
    // An unset reference and one with an empty asset id both end up as an empty string, so one
    // error covers both.
    const std::string assetGuid = contentDataRef.IsSet() ? contentDataRef.AssetId() : std::string();
    if (assetGuid.empty()) {
        context.LogError(Summary() + ": contentDataRef is empty");
        return;
    }
    if (wgoUniqueId.IsEmpty()) {
        context.LogError(Summary() + ": wgoUniqueId is empty");
        return;
    }
    // Finding the id already in the save is an expected outcome, hence a plain log line and not an
    // error, and the content is not looked up at all.
    if (context.HasWgo(wgoUniqueId)) {
        context.Log(Summary() + ": already present in save, skip");
        return;
    }
    Ref<SceneWgoContentPart> part;
    Ref<GameSceneData> scene;
    Ref<GameSceneConfig> config;
    if (!context.TryGetContentPart(assetGuid, part, scene, config)) return;

    Ref<WgoData> authored = FindAuthored(part, wgoUniqueId);
    if (!authored) {
        context.LogError(Format("{0}: uniqueId [{1}] not found in content [{2}]", Summary(), wgoUniqueId.ToString(),
                                part->GetSceneObject()->Name()));
        return;
    }
    Ref<WgoData> created = authored->CreateDataFromMe(config->sceneGlobalPosition, scene->id, true);
    // The copy is not in the scene yet, so filling it before the occupancy test costs nothing: if
    // the spot is taken, the copy is dropped.
    ApplyStartReses(authored, created);
    if (IsOccupied(context, created)) return;

    context.AddWgoData(scene, created);
    context.Log(Summary() + ": added to scene [" + scene->id + "]");
    Ref<WorldZonePrebuiltWgoParams> prebuilt;
    // The lookup must succeed before prebuilt is used, and the message appears only when both
    // calls return true. If either fails, the object still stays in the scene.
    if (WorldZoneBakedData::TryGetPrebuiltWgoParams(part->WorldZones(), created->UniqueId(), prebuilt) &&
        context.GameSave()->worldData->TryExecutePrebuiltWgoAfterBuildingExpressions(created, prebuilt)) {
        context.Log(Summary() + ": registered prebuilt world zone quality slot");
    }
}

// Something already stands where the object would go: the same kind, a mushroom regrowing, or another grave module.
bool AddWgoFromContentOperation::IsOccupied(SaveFixContext& context, const Ref<WgoData>& created) const {
    const float radius = OCCUPIED_GRAVE_MODULE_RADIUS;
    const Vector3 position = created->Position();
    Ref<WgoData> found;
    Ref<GameSceneData> foundScene;
    // Captures found by reference and reads it when called, so it may run only after a search has
    // returned true and filled it.
    auto logSkip = [&](std::string_view pattern) {
        context.Log(Format(pattern, Summary(), found->id, found->UniqueId().ToString(), radius, position));
    };
    if (context.TryFindWgoByIdNear(created->id, position, radius, found, foundScene)) {
        logSkip("{0}: skip, [{1}] [{2}] already within {3} of {4}");
        return true;
    }
    // A regrowing mushroom stands under another id, MushroomEmptyWgoId, so the search for the
    // created id above cannot find it.
    if (SaveCodeFixes_Helper::IsRegularMushroom(created->id) &&
        context.TryFindWgoByIdNear(SaveCodeFixes_Helper::MushroomEmptyWgoId, position, radius, found, foundScene)) {
        logSkip("{0}: skip, [{1}] [{2}] is regrowing within {3} of {4}");
        return true;
    }
    Ref<GameBalance> balance = GameBalance::Me();
    // The created object must itself belong to the group, so other kinds may stand next to a grave
    // module. Without a loaded balance this test is skipped and the spot counts as free.
    if (balance && balance->HasWgoIdByGroup(GRAVE_MODULES_GROUP, created->id) &&
        context.TryFindWgoByGroupNear(GRAVE_MODULES_GROUP, position, radius, found, foundScene)) {
        context.Log(Format("{0}: skip, [{1}] [{2}] of group [{3}] within {4} of {5}", Summary(), found->id,
                           found->UniqueId().ToString(), GRAVE_MODULES_GROUP, radius, position));
        return true;
    }
    return false;
}

}  // namespace hollowmere
