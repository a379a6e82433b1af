#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/conveyors/ConveyorAnimator.h"

namespace hollowmere {

class ConveyorMovableItemData;
class ItemDef;
class Wgo;

// The animator of a belt piece. After each step it points the item's way in and out, switches the scale layers for
// items that come from or go into storage, and locks the item still when it stayed; the orchestrator's clock then
// sets the state machine's time, which does not run by itself.
class ConveyorCellAnimator : public ConveyorAnimator {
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

    bool IsRegistered() const { return isRegistered; }
    bool IsItemIdleLocked() const { return isItemIdleLocked; }
    bool ShouldEnableScaleIn() const { return shouldEnableScaleIn; }
    bool ShouldEnableScaleOut() const { return shouldEnableScaleOut; }

protected:
    bool ItemsShowNothing() const override { return itemsOnPictureOnly && !pictureShowsItem; }
    void OnAnimatablesChanged() override;

private:
    REFLECTED(ConveyorCellAnimator);

    Ref<Wgo> Parent() const;
    void ShowItem(const Ref<ConveyorMovableItemData>& record);
    void ShowInventory();
    void ShowItemSprite(const Ref<ItemDef>& shown);
    void PlayLayer(int layer, int stateHash, float normalizedTime) const;
    // The same as GetStateHash of the state's name.
    static int StateHashOf(ConveyorClockState state);

    bool isUndergroundCell = false;
    Weak<SpriteRenderer> itemSprite;  // where a template without drop views draws the item on the piece
    // The items that the clips move are all the picture of the item, with nothing below it, so that they show
    // nothing while it does.
    bool itemsOnPictureOnly = false;
    bool pictureShowsItem = false;
    mutable Weak<Wgo> parent;
    bool shouldEnableScaleIn = false;
    bool shouldEnableScaleOut = false;
    bool playbackDirty = true;
    bool isRegistered = false;
    float lastPlayedPhase = -1;
    int lastLayer0StateHash = 0;
    int lastLayer1StateHash = 0;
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
