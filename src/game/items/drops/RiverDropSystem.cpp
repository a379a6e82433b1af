/*
 * Keeps each thrown body as a saved record and moves it in CustomUpdate, first through a throw in
 * the air, then along the river's splines until the last one ends and the record is removed.
 * Records, throws and views share one key, the unique id of the item. BeginDump makes the record
 * and the throw, while HandleReceiverReady and HandleSceneReady give a view to records that lack
 * one, whichever of river and scene is ready first. Views are held weakly, and a record moves on
 * without one.
 */
#include "game/items/drops/RiverDropSystem.h"

#include "game/audio/MireAudio.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/RiverBodyReceiver.h"
#include "game/items/drops/RiverDropSystemData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// Lower bound for a throw's duration, in seconds, because UpdateThrow divides by it.
constexpr float SHORTEST_THROW = 0.01F;

Ref<RiverBodyReceiver> ReceiverOfView(const Ref<Wgo>& view) {
    if (!view) return {};
    // The view's own link is preferred; the search through its children, inactive ones included,
    // is the fallback.
    if (const Ref<RiverBodyReceiver> linked = view->GetRiverBodyReceiver()) return linked;
    return view->GetComponentInChildren<RiverBodyReceiver>(Inactive::Include);
}

}  // namespace

Ref<RiverDropSystemData> RiverDropSystem::Data() const {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    if (!save) return {};
    if (!save->riverDropSystemData) save->riverDropSystemData = New<RiverDropSystemData>();
    return save->riverDropSystemData;
}

Ref<DropView> RiverDropSystem::ViewOf(const SGuid& uniqueId) const {
    const auto found = views.find(uniqueId);
    // An entry whose view is gone also gives none, so callers may spawn a new view over it.
    return found == views.end() ? nullptr : found->second.Get();
}

Ref<RiverBodyReceiver> RiverDropSystem::ReceiverOf(const SGuid& wgoUniqueId) {
    return ReceiverOfView(GameScene::GetWgoViewGlobal(wgoUniqueId));
}

void RiverDropSystem::EnsureSubscribed() {
    // Several entry points call this, and the flag keeps the handler from being added twice.
    if (subscribedToWgoSpawn) return;
    Wgo::OnWgoSpawn.Add(this, &RiverDropSystem::HandleWgoSpawn);
    subscribedToWgoSpawn = true;
}

void RiverDropSystem::HandleWgoSpawn(Ref<Wgo> view) {
    if (const Ref<RiverBodyReceiver> receiver = ReceiverOfView(view)) HandleReceiverReady(receiver);
}

bool RiverDropSystem::BeginDump(const Ref<Item>& item, const Ref<RiverBodyReceiver>& receiver, Vector3 throwStart) {
    EnsureSubscribed();
    const Ref<RiverDropSystemData> data = Data();
    if (!item || !receiver || !receiver->HasFlowSpline() || !data) {
        Log::Error("[RiverDropSystem] Cannot dump body: missing item or flow spline.");
        return false;
    }
    Vector3 landing;
    float t = 0;
    // The point found is both the end of the throw and, through t, the place where floating
    // starts, so the body does not jump on landing.
    if (!receiver->GetNearestFlowPoint(throwStart, landing, t)) {
        Log::Error("[RiverDropSystem] Failed to find nearest flow point.");
        return false;
    }
    const Ref<RiverFloatingDropData> record = New<RiverFloatingDropData>();
    record->item = item;
    const Ref<Wgo> river = receiver->GetWgo();
    const Ref<WgoData> riverData = river ? river->Data() : nullptr;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    record->wgoUniqueId = riverData ? riverData->UniqueId() : SGuid::Empty();
    // A river without data files the body under the player's current scene, or under an empty id
    // when there is no player.
    record->worldId = riverData ? riverData->WorldId() : (player ? player->currentGameSceneId : std::string());
    record->splineIndex = 0;
    record->t = t;
    // Lengths and speeds are copied into the record so that the body can advance later without its
    // receiver.
    record->splineWorldLengths = receiver->CopySplineWorldLengths();
    record->flowSpeed = receiver->FlowSpeed();
    record->fallSpeed = receiver->FallSpeed();
    data->floatingDrops.Add(record);
    throws[item->UniqueId()] = ThrowSession{
        throwStart, landing, 0, Math::Max(receiver->ThrowDuration(), SHORTEST_THROW), receiver->ThrowHeightCurve()};
    // No bobbing yet, since the body is still in the air; UpdateThrow turns it on at the landing.
    SpawnView(record, throwStart, false);
    return true;
}

// Bodies in other scenes get no view; they float on as records.
void RiverDropSystem::SpawnView(const Ref<RiverFloatingDropData>& record, Vector3 position, bool bob) {
    if (!record || !record->item) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    if (!scene || scene->Id() != record->worldId) return;
    const Ref<DropData> drop = New<DropData>(record->item, position, record->worldId);
    const Ref<DropView> view = DropView::SpawnDrop(drop, scene->GetTransform(), true);
    if (!view) return;
    view->PrepareAsRiverDump();
    view->SetRiverWorldPosition(position);
    view->SetWaterBobEnabled(bob);
    views[record->UniqueId()] = view;
}

void RiverDropSystem::TrySpawnViewOnSpline(const Ref<RiverFloatingDropData>& record,
                                           const Ref<RiverBodyReceiver>& receiver) {
    Vector3 position;
    // If the record's spline does not exist on this receiver, the view is placed at the receiver's
    // own position.
    if (!receiver->TryEvaluatePose(record->splineIndex, record->t, position))
        position = receiver->GetTransform()->Position();
    SpawnView(record, position, record->splineIndex == 0);
}

void RiverDropSystem::HandleReceiverReady(const Ref<RiverBodyReceiver>& receiver) {
    EnsureSubscribed();
    const Ref<Wgo> river = receiver ? receiver->GetWgo() : nullptr;
    const Ref<RiverDropSystemData> data = Data();
    if (!river || !river->Data() || !data) return;
    for (const Ref<RiverFloatingDropData>& record : data->floatingDrops) {
        // A river can be reported both by its receiver's Init and by the spawn event; the test for
        // a live view keeps the second report from making a second view.
        if (!record || record->wgoUniqueId != river->Data()->UniqueId() || ViewOf(record->UniqueId())) continue;
        TrySpawnViewOnSpline(record, receiver);
    }
}

void RiverDropSystem::HandleSceneReady(const Ref<GameScene>& gameScene) {
    EnsureSubscribed();
    const Ref<RiverDropSystemData> data = Data();
    if (!gameScene || !data) return;
    for (const Ref<RiverFloatingDropData>& record : data->floatingDrops) {
        if (!record || record->worldId != gameScene->Id() || ViewOf(record->UniqueId())) continue;
        // A river with no receiver to be found yet is passed over; its record gets a view when
        // HandleReceiverReady runs for it.
        if (const Ref<RiverBodyReceiver> receiver = ReceiverOf(record->wgoUniqueId))
            TrySpawnViewOnSpline(record, receiver);
    }
}

void RiverDropSystem::ClearRuntimeState() {
    for (const auto& [id, view] : views)
        if (const Ref<DropView> live = view.Get()) live->DespawnView();
    views.clear();
    // Throws are not part of the saved record. As the record already holds the landing t, a body
    // whose throw is cleared in the air goes on from the water.
    throws.clear();
}

void RiverDropSystem::CustomUpdate(float deltaTime) {
    EnsureSubscribed();
    const Ref<RiverDropSystemData> data = Data();
    if (!data || data->floatingDrops.IsEmpty() || MainGame::IsGamePaused()) return;
    // Runs backwards so that a removal shifts only records already handled: with three records,
    // removing index 1 moves the last one to 1 while the loop goes on to 0. The test below covers
    // a list that shrank by more than one during a step.
    for (int index = data->floatingDrops.Count() - 1; index >= 0; --index) {
        if (index >= data->floatingDrops.Count()) continue;
        const Ref<RiverFloatingDropData> record = data->floatingDrops[index];
        if (!record || !record->item) {
            RemoveAt(index);
            continue;
        }
        // A body in the air does not drift: its t stays at the landing point until the throw ends.
        if (const auto inAir = throws.find(record->UniqueId()); inAir != throws.end()) {
            UpdateThrow(record, inAir->second, deltaTime);
            continue;
        }
        AdvanceAlongSplines(index, deltaTime);
    }
}

// The remainder past the end of a spline is dropped: the next spline starts at its very beginning.
void RiverDropSystem::AdvanceAlongSplines(int index, float deltaTime) {
    const Ref<RiverFloatingDropData> record = Data()->floatingDrops[index];
    const float step = record->GetCurrentSpeed() * deltaTime;
    if (record->splineWorldLengths.IsEmpty()) {
        // With no lengths known, t grows by the raw step as if the spline were one unit long. At a
        // speed of 1.5 the body is gone after at most two thirds of a second.
        record->t += step;
        if (record->t < 1) {
            ApplySplinePose(record);
        } else {
            RemoveAt(index);
        }
        return;
    }
    // Turns distance into a share of the spline: 1.5 units a second for 0.02 seconds is 0.03
    // units, which on a spline 30 units long adds 0.001 to t.
    record->t += step / record->GetCurrentSplineLength();
    if (record->t < 1) {
        ApplySplinePose(record);
    } else if (record->HasMoreSplinesAfterCurrent()) {
        ++record->splineIndex;
        record->t = 0;
        // Bobbing belongs to spline 0, and the index has just moved past it.
        SetViewBob(record->UniqueId(), false);
        ApplySplinePose(record);
    } else {
        RemoveAt(index);
    }
}

void RiverDropSystem::UpdateThrow(const Ref<RiverFloatingDropData>& record, ThrowSession& throwSession,
                                  float deltaTime) {
    throwSession.elapsed += deltaTime;
    const float progress = Math::Clamp01(throwSession.elapsed / throwSession.duration);
    // An empty curve gives a straight throw. With the default curve and a duration of 0.45, the
    // body is halfway along the line and 1 unit above it after 0.225 seconds.
    const float height = throwSession.heightCurve.IsEmpty() ? 0 : throwSession.heightCurve.Evaluate(progress);
    const Ref<DropView> view = ViewOf(record->UniqueId());
    if (view) {
        const Vector3 line = throwSession.startPos + (throwSession.endPos - throwSession.startPos) * progress;
        view->SetRiverWorldPosition(line + Vector3::UP * height);
    }
    if (progress < 1) return;
    // This destroys the session that throwSession refers to, so it must not be read from here on.
    throws.erase(record->UniqueId());
    SetViewBob(record->UniqueId(), record->splineIndex == 0);
    ApplySplinePose(record);
    if (view) MireAudio::PlayAtGameObject("fishing_blop", view->GetTransform());
}

void RiverDropSystem::ApplySplinePose(const Ref<RiverFloatingDropData>& record) {
    const Ref<DropView> view = ViewOf(record->UniqueId());
    // The receiver is looked up only when there is a view to move. If either is missing or the
    // pose fails, the view stays where it was.
    const Ref<RiverBodyReceiver> receiver = view ? ReceiverOf(record->wgoUniqueId) : nullptr;
    Vector3 position;
    if (receiver && receiver->TryEvaluatePose(record->splineIndex, record->t, position))
        view->SetRiverWorldPosition(position);
}

void RiverDropSystem::SetViewBob(const SGuid& uniqueId, bool on) {
    if (const Ref<DropView> view = ViewOf(uniqueId)) view->SetWaterBobEnabled(on);
}

void RiverDropSystem::RemoveAt(int index) {
    const Ref<RiverDropSystemData> data = Data();
    const Ref<RiverFloatingDropData> record = data->floatingDrops[index];
    const SGuid id = record ? record->UniqueId() : SGuid::Empty();
    // A missing record or item has an empty id and so no throw or view to find; just its list
    // entry goes.
    if (id != SGuid::Empty()) {
        throws.erase(id);
        if (const auto found = views.find(id); found != views.end()) {
            const Ref<DropView> view = found->second.Get();
            // The entry leaves the map before the view despawns, so ViewOf no longer finds a view
            // that is on its way out.
            views.erase(found);
            if (view) view->DespawnView();
        }
    }
    data->floatingDrops.RemoveAt(index);
}

}  // namespace hollowmere
