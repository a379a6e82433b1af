#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponent;
class Item;
class WgoPart;

// The figures of the zombies on a choir or organ place: one figure per zombie in the place's inventory, wearing its
// skin, hidden when there are fewer zombies than figures, singing or playing while the sermon's animation says so.
class ChurchZombieActivity : public Behaviour {
public:
    enum class ActivityType { Choir = 0, Organ = 1 };

    // Of the triggers "choir_singing", "choir_static", "organ_playing" and "organ_static".
    static const int startChoirSingingHash;
    static const int stopChoirSingingHash;
    static const int startOrganPlayingHash;
    static const int stopOrganPlayingHash;

    void StartAction();
    void StopAction();
    int GetStartActionHash() const;
    int GetStopActionHash() const;
    void Refresh();

    const List<Weak<AnimationComponent>>& AnimComponents() const { return animComponents; }

private:
    REFLECTED(ChurchZombieActivity);

    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnItemsChanged(const List<Ref<Item>>&) { Refresh(); }
    void Subscribe();
    void Unsubscribe();
    void DressFigure(const Ref<AnimationComponent>& figure, const Ref<Item>& zombie) const;
    void SetTriggers(int reset, int set) const;

    ActivityType activityType = ActivityType::Choir;
    List<Weak<AnimationComponent>> animComponents;  // one per figure
    Weak<WgoPart> wgoPart;
    bool subscribed = false;
};

// On the animation state of a sermon: the choir of the animator's object sings while the state lasts.
class ChurchZombieActivitySMB : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(ChurchZombieActivitySMB);

    Weak<ChurchZombieActivity> churchZombieActivity;
};

}  // namespace hollowmere
