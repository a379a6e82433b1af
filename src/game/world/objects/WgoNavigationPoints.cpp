/*
 * Turns the points baked for the current states of an object's parts into point records with their
 * own instance ids and links, and pairs workbenches with the extensions that overlap them. Points
 * are gathered from the main part, then from the additional parts, numbered by their place in that
 * list and handed to the object's record. The workbench half runs as a task that waits for a
 * physics step, asks which objects overlap, and writes each pair into both records.
 */
#include "game/crafting/GardenBedNavigation.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPartBakedData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "game/world/objects/rules/ConditionalDrawer.h"

// The navigation points that a world object brings from its baked parts, and the links of workbench extensions.

namespace hollowmere {
namespace {

// Synthetic instance ids of an object's points start here below its id hash.
constexpr int32_t GD_POINT_ID_OFFSET = 1073741824;

// Appends the points baked for the part's state hash, or nothing when that state has none. The
// order of the calls matters, because a point's index in the list becomes part of its id.
void CollectBakedPoints(const std::string& assetId, const Ref<WgoPartData>& record,
                        List<Ref<GDPointBakedData>>& collected) {
    if (!record) return;
    const Ref<WgoPartBakedData> baked = WgoPartBakedDataCollection::Instance()->Get(assetId);
    const auto* points = baked->VariationGDPointsDict().Find(record->GetStateHash());
    // A part that has not shown a state yet turns to no side in particular: its first turn stands for it.
    if (!points && record->rotationIndex == WgoPartData::ANY_ROTATION)
        points = baked->VariationGDPointsDict().Find(WgoPartData::GetStateHash(record->variationId, 0));
    if (points) collected.AddRange(*points);
}

// Hash 5 and index 2 give 5 - 1073741824 + 2 = -1073741817. The sum is unsigned because a strongly
// negative hash would overflow a signed int, which is undefined behaviour.
int32_t SyntheticId(int32_t hash, int index) {
    // Wraps like the saved ids do, whatever the hash.
    return static_cast<int32_t>(static_cast<uint32_t>(hash) - static_cast<uint32_t>(GD_POINT_ID_OFFSET) +
                                static_cast<uint32_t>(index));
}

}  // namespace

void Wgo::RegisterGDPointsFromBakedData() {
    List<Ref<GDPointBakedData>> collected;
    CollectBakedPoints(GetMainWgoPartAssetId(), data->MainWgoPartData(), collected);
    for (const Ref<WgoPartData>& part : data->AdditionalWgoPartsData()) CollectBakedPoints(part->id, part, collected);

    if (!collected.IsEmpty()) {
        const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById(data->WorldId());
        const Vector3 sceneOffset = scene ? scene->offset : Vector3();
        const int32_t hash = Strings::StableHash(data->UniqueId().ToString());

        OrderedMap<std::string, int> idsByPoint;  // a later point of one id takes the key
        // All ids are assigned before any point is built, so a point can link to one further down
        // the list. With points a, b, a, a link to a leads to index 2.
        for (int i = 0; i < collected.Count(); ++i) idsByPoint.Set(collected[i]->id, SyntheticId(hash, i));

        List<Ref<GDPointData>> points;
        for (int i = 0; i < collected.Count(); ++i) {
            const Ref<GDPointBakedData>& baked = collected[i];
            const Ref<GDPointData> point =
                New<GDPointData>(baked, data->WorldId(), data->Position(), sceneOffset, SyntheticId(hash, i));
            List<int> next;
            // Ids that this object's own parts do not bring are dropped, so links made here stay
            // inside the object.
            for (const std::string& nextId : baked->nextGdPointIds) {
                if (idsByPoint.Contains(nextId)) next.Add(idsByPoint[nextId]);
            }
            point->SetNextNodeInstanceIds(std::move(next));
            points.Add(point);
        }
        data->RewriteGdPointsData(std::move(points));
    }
    // Runs even when no points were collected; the record's existing points are then not
    // rewritten.
    GardenBedNavigation::TryRebuild(data);
}

// Workbench extensions

void Wgo::StartWorkbenchExtensionRegistration() {
    needsWorkbenchExtensionInit = false;
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<WGODef> logic = balance->GetWorkbenchExtensionLogicDef(data->id);
    const bool isParentWorkbench = logic && balance->workbenchesWhichUseExtensions.Contains(logic);
    Log::Message("Try register workbench extensions for WGO {0}, parent? :{1}", data->id, isParentWorkbench);
    TryRegisterWorkbenchExtensionDelayed(isParentWorkbench);
}

void Wgo::TestRegisterWorkbenchExtension() { TryRegisterWorkbenchExtensionDelayed(false); }

Task<> Wgo::TryRegisterWorkbenchExtensionDelayed(bool isParentWorkbench) {
    co_await NextPhysicsStep();
    // The object can be destroyed or lose its record during the wait, so both are checked before
    // use.
    if (!Ref<Wgo>(this) || !data) co_return;

    OrderedSet<Ref<Wgo>> found;
    if (!SpecialPhysicsCastUtils::TryGetWgosIntersectedByBuffCollider(this, isParentWorkbench, found)) co_return;
    for (const Ref<Wgo>& other : found) {
        const Ref<WgoData> otherData = other->Data();
        if (!otherData) continue;
        // Each pair is stored on both sides: a workbench enters itself as the other's parent and
        // the other as its extension, and an extension does the reverse.
        if (isParentWorkbench) {
            otherData->AddWorkbenchParent(data->UniqueId());
            data->AddWorkbenchExtension(otherData->UniqueId());
        } else {
            otherData->AddWorkbenchExtension(data->UniqueId());
            data->AddWorkbenchParent(otherData->UniqueId());
        }
    }
    for (const Ref<ConditionalDrawer>& drawer :
         GetSceneObject()->GetComponentsInChildren<ConditionalDrawer>(Inactive::Include))
        drawer->SubscribeToParentCraftStatusChanged(data);
}

}  // namespace hollowmere
