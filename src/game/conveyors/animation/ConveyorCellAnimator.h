#pragma once

#include <array>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "game/conveyors/animation/ConveyorAnimator.h"
#include "game/conveyors/animation/ConveyorLookGroup.h"

namespace hollowmere {

class ConveyorMovableItemData;
class ItemDef;
class Wgo;

// The animator of a belt piece. After each step it points the item's way in and out, switches the scale layers for
// items that come from or go into storage, and locks the item still when it stayed; the orchestrator's clock then
// sets the state machine's time, which does not run by itself.
//
// Most pieces on the clock show the same at every frame as many others: those that look alike share one look. One
// of them, the lead, plays its machine; the others follow it, their machines held still, and take its look only
// when that changes. A piece stops following as soon as anything of its own changes, and is then brought up to date.
class ConveyorCellAnimator : public ConveyorAnimator, public AnimatorDriver {
public:
    static constexpr int itemScaleInLayerIndex = 2;
    static constexpr int itemScaleOutLayerIndex = 3;
    static const int idleStateHash;  // the state ids of "Idle", "In" and "Out"
    static const int inStateHash;
    static const int outStateHash;

    ConveyorSystemAnimatorType Type() const override { return ConveyorSystemAnimatorType::Cell; }
    void TryRegister() override;
    void Unregister() override;
    void OnOrchestratorRegistered(const std::string& globalState, float phase) override;
    void MarkPlaybackDirty() override { playbackDirty = true; }
    void CustomUpdate() override;
    void Play(float phase) override;
    void UpdateView() override;

    // After each conveyor step.
    void UpdateAnimatorValues();
    void SetLayerWeight(int layerIndex, bool enabled);
    // The id of "In" or "Out", else of "Idle".
    static int GetStateHash(const std::string& state);

    // Each belt piece among `updated` joins those of them that look like it, or leads a group of its own, once every
    // one of them has had its update of this frame.
    static void ShareLooks(const List<Ref<ConveyorSystemAnimator>>& updated);
    bool FollowsAnotherLook() const override;
    void StopSharingLook() override { LeaveLookGroup(); }
    void BringUpToDate(Animator& machine) override;
    void OnReleased(Animator& machine) override;

    bool IsRegistered() const { return isRegistered; }
    bool IsItemIdleLocked() const { return isItemIdleLocked; }
    bool ShouldEnableScaleIn() const { return shouldEnableScaleIn; }
    bool ShouldEnableScaleOut() const { return shouldEnableScaleOut; }

protected:
    bool ItemsShowNothing() const override { return itemsOnPictureOnly && !pictureShowsItem; }
    void OnAnimatablesChanged() override;
    void BeforePlacingItems() override;
    void OnDisable() override;

private:
    REFLECTED(ConveyorCellAnimator);

    Ref<Wgo> Parent() const;
    void ShowItem(const Ref<ConveyorMovableItemData>& record);
    void ShowInventory();
    void ShowItemSprite(const Ref<ItemDef>& shown);
    void PlayLayer(int layer, int stateHash, float normalizedTime);
    void SetFlag(bool& flag, bool value);

    // Sharing a look
    struct LookKey;
    std::optional<LookKey> KeyOfLook() const;
    void Follow(ConveyorCellAnimator& lead);
    void LeaveLookGroup();
    void CatchUpWith(const ConveyorCellAnimator& lead);
    void HandOutLook(const Look& look);
    void NoteLeadPlacement();
    void FollowShowingItems();
    void KeepLookGroupAfterAnimatablesChanged();
    void LeaveList(List<Weak<ConveyorCellAnimator>>& list, int ConveyorCellAnimator::* place);
    const ConveyorAnimator& LookSource() const override;
    const ConveyorSystemAnimator& StateSource() const override { return LookSource(); }
    // The group deals this follower's rollers their frame.
    void JoinRollers();
    void LeaveRollers();
    // The same as GetStateHash of the state's name.
    static int StateHashOf(ConveyorClockState state);

    bool isUndergroundCell = false;
    Weak<SpriteRenderer> itemSprite;  // where a template without drop views draws the item on the piece
    // The items that the clips move are all the picture of the item, with nothing below it, so that they show
    // nothing while it does.
    bool itemsOnPictureOnly = false;
    bool pictureShowsItem = false;
    mutable Weak<Wgo> parent;
    mutable bool noParentFound = false;
    bool shouldEnableScaleIn = false;
    bool shouldEnableScaleOut = false;
    bool playbackDirty = true;
    bool isRegistered = false;
    float lastPlayedPhase = -1;
    int lastLayer0StateHash = 0;
    int lastLayer1StateHash = 0;

    // What the piece last asked each of its first two layers to play, and whether its machine played that yet.
    struct Request {
        int stateHash = 0;
        float normalizedTime = 0;
        uint64_t update = 0;  // the animators' update that was to play it
    };
    std::array<std::array<std::optional<Request>, 2>, 2> requests;  // per layer: the one before, the last

    Ref<ConveyorLookGroup> lookGroup;  // shared with the pieces that look the same
    int followerIndex = -1;            // among the group's followers; -1 for the lead or none
    int showingIndex = -1;             // among the followers whose items show something
    uint64_t placementChangesSeen = 0;
    int rollersFirst = -1;  // where its rollers lie in the group's list, while it follows
    int rollerCount = 0;

    friend class ConveyorLookGroup;
};

// Sets a storage's "activateId" when its animation enters a state, so that its look follows the animation.
class ConveyorStorageSMB : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(ConveyorStorageSMB);

    int animationIdToSet = -1;
};

}  // namespace hollowmere
