#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/MultiFlag.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace hollowmere {

class DropData;
class DropView;
class Item;
class PlayerController;
class PlayerData;
class Wgo;
class WgoData;

// Who may pause the search for things to interact with.
enum class PlayerInteractionPauseType { ByControl, ByBuild, ByLadder, ByWork };

// Keeps what the player can interact with: the closest world object or big drop in a box in front of the player, or,
// with nothing in his arms, a world object that his body touches.
// It tells the old and new targets' handlers when the target changes, so that they show and hide their hints.
class PlayerInteractionComponent : public Behaviour {
public:
    static constexpr int COLLIDERS_LIMIT_COUNT = 8;

    Event<Ref<Wgo>> OnInteractionTargetEnter;
    Event<> OnInteractionTargetExit;
    Event<Ref<DropView>> OnInteractionBigDropTargetEnter;
    Event<> OnInteractionBigDropTargetExit;

    void Init();
    void SetPlayerData(const Ref<PlayerData>& data) { playerData = data; }

    void SetPauseState(PlayerInteractionPauseType type, bool isPaused);
    bool IsPaused() const { return !pauseMultiFlag.ResultFlag(); }
    // Leaves the current targets and looks again at once.
    void ResetInteractionState();
    // The closest drop of any size that may be picked up.
    Ref<DropView> TryGetClosestInteractionTarget();
    static bool CanInteractWithDrop(const Ref<DropView>& drop);

    bool HasWgoUnderInteraction() const;
    Ref<Wgo> WgoUnderInteraction() const;
    Ref<DropView> BigDropUnderInteraction() const;
    // The object has an interaction for the player now, or events that its use raises.
    bool OffersSomething(const Ref<Wgo>& wgo) const;
    // With nothing to do now, the object still says, in its own words, what it waits for, as an empty donation box
    // does.
    static bool SaysWhatItWaitsFor(const Ref<Wgo>& wgo);

private:
    REFLECTED(PlayerInteractionComponent);

    // How near a candidate object is, for choosing the one in reach.
    struct Nearness {
        bool offers = false;
        bool faced = false;        // the first thing straight ahead of the player
        bool aheadAtHand = false;  // in reach on the side he faces or beside him, not wholly at his back
        bool touched = false;      // his body touches it
        float reach = 0;           // from the player to the nearest of its colliders in the box
        float position = 0;        // from the box's middle to its position
        bool IsBetterThan(const Nearness& other) const;
    };

    void OnFrame() override;
    void OnDestroy() override;

    void RefreshTargets();
    void QueryBox();
    void QueryTouched();
    Ref<DropView> ClosestDrop() const;
    bool TryInteractWithDropView(const Ref<DropView>& drop);
    void CollectWgoTargets();
    void CollectWgoTarget(const Ref<Collider>& collider);
    static Ref<Wgo> StoodFor(const Ref<Collider>& collider);
    void CollectTakersBesideHim();
    // Where a part of a thing lies from the middle of his body: ahead of him along the way he faces, and to his side.
    struct Bearing {
        float ahead = 0;
        float aside = 0;
    };
    List<Bearing> BearingsOf(const Ref<Wgo>& wgo, const List<Ref<Collider>>& reach) const;
    // The whole of the thing lies behind the middle of his body, against the way he faces.
    bool StandsBehindHim(const Ref<Wgo>& wgo) const;
    // A part of the thing lies behind him, within his body's width of the line straight behind him.
    bool StandsSquarelyBehindHim(const Ref<Wgo>& wgo, const List<Ref<Collider>>& reach) const;
    bool TryFindClosestWgo(Ref<Wgo>& closest) const;
    void FindFaced(const Ref<DropView>& drop);
    bool MayEnter(const Ref<Wgo>& wgo) const;
    bool IsThisMachinesKeeper() const;
    Vector3 ReachOrigin() const;
    bool IsTouched(const Ref<Wgo>& wgo) const;
    float DistanceToReachOf(const Ref<Wgo>& wgo) const;
    float DistanceToReachOf(const std::function<bool(const Ref<Collider>&)>& isOfIt) const;
    bool IsFacedBefore(const Ref<Wgo>& wgo, const Ref<DropView>& drop) const;
    // The object would take the item that the player carries, or do something else with it in hand.
    bool TakesCarried(const Ref<Wgo>& wgo) const;
    void EnterWgo(const Ref<Wgo>& wgo);
    void RedrawIfTheLoadChanged(const Ref<Wgo>& wgo);
    void EnterBigDrop(const Ref<DropView>& drop);
    void ExitWgo();
    void ExitBigDrop();
    void HandleControlStateChanged();
    void HandleWgoPreRemove(std::string sceneId, Ref<WgoData> wgoData);
    void HandleDropPreRemove(std::string sceneId, Ref<DropData> dropData);
    float DistanceTo(Vector3 position) const;

    Weak<BoxCollider> interactionCollider;
    Vector3 initialLocalPosition;
    List<Ref<Collider>> interactionTargets;  // the last box query, at most eight
    List<Ref<Collider>> touchedColliders;    // the solid things of world objects that his body touches
    List<Ref<Wgo>> wgoTargets;
    Weak<Wgo> facedWgo;       // of the candidates, the one straight ahead of the player, if any
    float facedDistance = 0;  // from the middle of the player's body to it
    Weak<Wgo> wgoUnderInteraction;
    bool hasWgoUnderInteraction = false;
    Weak<Item> loadAtTarget;  // what he carried when the target was last drawn
    Ref<PlayerData> playerData;
    Weak<PlayerController> keeper;  // whose body this is
    Weak<DropView> bigDropUnderInteraction;
    bool hasBigDropUnderInteraction = false;
    MultiFlagAND<PlayerInteractionPauseType> pauseMultiFlag;
};

}  // namespace hollowmere
