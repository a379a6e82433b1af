/*
 * Flies pooled tech points to their HUD counter and credits one unit of the named resource for
 * each. Launch prepares a point and either shows it at once or waits for the HUD's tech points
 * panel. Show starts the tween, whose completion leads to ApplyRewardAndFinish; a missing counter,
 * CompleteImmediately and OnDisable lead there too. The flags inFlight, rewardApplied, pendingShow
 * and releasedToPool keep these routes from crediting or releasing a point twice. countByName,
 * shared by all points, tracks launches not yet credited.
 */
#include "game/items/drops/FlyingTechPoint.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/GameResSystemBase.h"
#include "game/foundation/HM2GameResSystem.h"
#include "game/foundation/MirePooler.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"

namespace hollowmere {
namespace {

constexpr std::string_view HAPPINESS = "happiness";
constexpr float FLIGHT_SECONDS = 1;
constexpr float MAX_EXTRA_DELAY = 0.2F;

Ref<HUD> CurrentHud() { return MireUI::Has<HUD>() ? MireUI::Get<HUD>() : nullptr; }

}  // namespace

REFLECT(FlyingTechPoint, Behaviour) { FIELD(label); }

Ref<FlyingTechPoint> FlyingTechPoint::Drop(Vector3 position, std::string techPointName, Callback<> onReachedDestination,
                                           int overrodeSorting) {
    return Launch(position, false, std::move(techPointName), std::move(onReachedDestination), overrodeSorting);
}

Ref<FlyingTechPoint> FlyingTechPoint::DropFromUI(Vector2 uiPosition, std::string techPointName,
                                                 Callback<> onReachedDestination, int overrodeSorting) {
    return Launch({uiPosition.x, uiPosition.y, 0}, true, std::move(techPointName), std::move(onReachedDestination),
                  overrodeSorting);
}

// Empties the counts but leaves flying points alone. One that lands later finds no entry for its
// name, so the decrement is skipped.
void FlyingTechPoint::Clear() { countByName.clear(); }

Ref<FlyingTechPoint> FlyingTechPoint::Launch(Vector3 start, bool isUIPosition, std::string name, Callback<> onReached,
                                             int sorting) {
    // The pool is created on first use, and again if the weak reference has emptied.
    if (!pool) {
        if (const Ref<FlyingTechPoint> original = Assets::Load<FlyingTechPoint>(TEMPLATE))
            pool = MirePooler::CreatePoolById(std::string(TEMPLATE), original);
    }
    const Ref<Pool> points = pool.Get();
    const Ref<FlyingTechPoint> point = points ? points->GetOrCreateInactiveObject<FlyingTechPoint>() : nullptr;
    // On this path the caller gets an empty reference and onReached is not called.
    if (!point) {
        Log::Error("[FlyingTechPoint] No flying point template at [" + std::string(TEMPLATE) + "]");
        return {};
    }
    // Has to come before the fields are filled in, because it clears the name and the callback and
    // still needs the old pendingShow to unsubscribe.
    point->ResetForLaunch();
    point->onReachedDestination = std::move(onReached);
    point->techPointName = std::move(name);
    point->inFlight = true;
    point->useUnscaledTime = isUIPosition;
    point->startPosition = start;
    point->startIsUIPosition = isUIPosition;
    point->overrodeSorting = sorting;
    // Unnamed points are not counted, and ApplyRewardAndFinish skips them by the same test, which
    // keeps the counts balanced.
    if (!point->techPointName.empty()) ++countByName[point->techPointName];
    const Ref<HUD> hud = CurrentHud();
    // Happiness points never wait for the panel. Without a HUD, Show is called as well, finds no
    // counter and credits the point straight away.
    if (point->techPointName == HAPPINESS || (hud && hud->TryTurnOnTechPointsPanel()) || !hud) {
        point->Show();
    } else {
        point->pendingShow = true;
        hud->onTechPointsPanelShown.Add(point.Get(), &FlyingTechPoint::Show);
    }
    // Show may already have credited and released the point, so a returned reference does not
    // prove that it is still flying.
    return point;
}

void FlyingTechPoint::ResetForLaunch() {
    if (pendingShow) {
        if (const Ref<HUD> hud = CurrentHud()) hud->onTechPointsPanelShown.Remove(this, &FlyingTechPoint::Show);
    }
    pendingShow = false;
    if (moveTween) Tweens::Kill(moveTween);
    moveTween = nullptr;
    inFlight = false;
    rewardApplied = false;
    releasedToPool = false;
    useUnscaledTime = false;
    onReachedDestination = {};
    techPointName.clear();
}

// The point flies from where it was collected to its counter on the HUD; without a counter it is credited at once.
void FlyingTechPoint::Show() {
    if (!inFlight || rewardApplied) return;
    // A waiting point unsubscribes as soon as it is shown; otherwise the next opening of the panel
    // would call Show on it again.
    if (pendingShow) {
        if (const Ref<HUD> hud = CurrentHud()) hud->onTechPointsPanelShown.Remove(this, &FlyingTechPoint::Show);
        pendingShow = false;
    }
    const Ref<HUD> hud = CurrentHud();
    const Ref<TextLabel> counter = hud ? hud->GetHudLabel(techPointName) : nullptr;
    const Ref<Transform> counterParent = counter ? counter->GetTransform()->Parent() : nullptr;
    // With no counter there is no parent either, so the first test also protects the use of
    // counter after it.
    if (!counterParent || !counter->GetSceneObject()->IsActiveInHierarchy()) {
        CompleteImmediately();
        return;
    }
    GetTransform()->SetParent(counterParent, Keep::World);
    GetSceneObject()->SetActive(true);
    const Vector3 destination = counter->GetTransform()->Position();
    // World positions are projected to the screen, the space of the flight; interface positions
    // are used as given.
    const Vector3 start = startIsUIPosition ? startPosition : CameraSystem::WorldToScreenPoint(startPosition);
    GetTransform()->SetPosition({start.x, start.y, 0});
    if (const Ref<TextLabel> icon = label.Get()) icon->SetText(UIExtensions::FontIcon(techPointName));
    delay = Random::Range(0.0F, MAX_EXTRA_DELAY);
    GetTransform()->SetLocalScale(Vector3::ONE);
    moveTween = Tweens::Move(GetTransform(), {destination.x, destination.y, 0}, FLIGHT_SECONDS + delay)
                    ->SetEase(Ease::OutCubic)
                    ->SetUnscaled(useUnscaledTime)
                    ->OnComplete({this, [this] { ApplyRewardAndFinish(true); }});
    const Ref<Canvas> canvas = GetSceneObject()->GetOrAddComponent<Canvas>();
    // Set on each showing, because a reused point may still carry the sorting of its previous
    // flight. The value -1 turns the override off.
    canvas->SetOverrideSorting(overrodeSorting != -1);
    if (overrodeSorting != -1) canvas->SetSortingOrder(overrodeSorting);
}

void FlyingTechPoint::CompleteImmediately() {
    if (rewardApplied) return;
    if (pendingShow) {
        if (const Ref<HUD> hud = CurrentHud()) hud->onTechPointsPanelShown.Remove(this, &FlyingTechPoint::Show);
        pendingShow = false;
    }
    ApplyRewardAndFinish(true);
}

// Credits the point once, however it got here: by arriving, by being cut short, or by being switched off.
void FlyingTechPoint::ApplyRewardAndFinish(bool release) {
    if (rewardApplied) return;
    inFlight = false;
    // Both flags change before the callback and the release, so a nested call, or the OnDisable
    // that a release may cause, stops at its guard.
    rewardApplied = true;
    if (moveTween) Tweens::Kill(moveTween);
    moveTween = nullptr;
    if (!techPointName.empty()) {
        if (const auto pending = countByName.find(techPointName); pending != countByName.end()) --pending->second;
        const Ref<PlayerData> player = MainGame::GetPlayerData();
        const Ref<HM2GameResSystem> system =
            player ? As<HM2GameResSystem>(player->GetResSystem(techPointName)) : nullptr;
        if (system) system->Add(1, true);
        if (const Ref<HUD> hud = CurrentHud()) hud->UpdateTechPointsInstant();
    }
    // Moved out of the member before the call, so the point no longer holds the callback while it
    // runs. The release comes afterwards, so a callback that launches another point cannot be
    // handed this one.
    const Callback<> reached = std::move(onReachedDestination);
    onReachedDestination = {};
    reached();
    if (release) ReleaseToPool();
}

void FlyingTechPoint::ReleaseToPool() {
    // Guards against returning the same object twice, which could let two launches share it.
    // ResetForLaunch clears the flag for the next flight.
    if (releasedToPool) return;
    releasedToPool = true;
    if (const Ref<Pool> points = pool.Get()) points->ReleaseObject(this);
}

// A point switched off in mid-flight is still credited. Its release waits a frame, so the object
// does not go back to the pool from inside its own disable callback.
void FlyingTechPoint::OnDisable() {
    if (!inFlight || rewardApplied) return;
    ApplyRewardAndFinish(false);
    ReleaseAfterAFrame();
}

Task<> FlyingTechPoint::ReleaseAfterAFrame() {
    // The object may be destroyed during the wait, so the weak reference is tested before any
    // member is touched.
    const Weak<FlyingTechPoint> self = this;
    co_await NextFrame();
    if (self) ReleaseToPool();
}

}  // namespace hollowmere
