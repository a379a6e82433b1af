#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/saves/IWgoCustomComponent.h"

namespace hollowmere {

class AgentsGroupBehaviourController;
class FightingCapturePoint;
class GameSceneData;
class Wgo;
class WgoData;

// What a squad flag keeps in its world object's record: the fighters placed with it in the scene.
class WCCD_AgentGroupFlagController : public Object {
public:
    List<SGuid> presetWgoUIds;

private:
    REFLECTED(WCCD_AgentGroupFlagController);
};

// The squad flag: it owns the squad's group and tells the allies where the flag is, whether it is set down on an
// object and on which one, and which capture point the squad holds.
class AgentsGroupFlagController : public Behaviour, public IWgoCustomComponent<WCCD_AgentGroupFlagController> {
public:
    static constexpr std::string_view IS_SET_ON_POINT_KEY = "is_set_on_point";
    static constexpr std::string_view ATTACHED_SGUID_KEY = "attached_sguid";
    static constexpr std::string_view IS_INTERACTION_LOCKED_KEY = "is_interaction_locked";

    Weak<AgentsGroupBehaviourController> agentsController;  // set on the object
    Weak<FightingCapturePoint> CapturePoint;                // change it through BindCapturePoint
    List<SGuid> presetWgoUIds;                              // saved ids of the fighters placed with the flag

    // Joins the flag and its preset fighters to the fight, switched off until SetEnabled(true).
    void Init();
    void DeInit();
    bool IsInited() const { return isInited; }
    void SetEnabled(bool enabled);
    // Advances the squad's group while switched on.
    void CustomUpdate(float deltaTime);
    // Binds the squad to the line of the point's sector; none unbinds it.
    void BindCapturePoint(const Ref<FightingCapturePoint>& capturePoint);
    void ClearCapturePointBinding() { BindCapturePoint(nullptr); }

    // The flag's own take interaction is refused while it is locked.
    static bool IsInteractionLocked(const Ref<Wgo>& flag);
    static void SetInteractionLocked(const Ref<Wgo>& flag, bool locked);
    // The flag's own world object; logs when there is none.
    Ref<Wgo> FlagWgo();
    bool IsSetAtPoint();
    void SetIsSetAtPoint(bool value);
    // The object the flag is planted on; the empty id when none.
    SGuid AttachedSGuid();
    void SetAttachedSGuid(SGuid value);
    Ref<AgentsGroupBehaviourController> AgentsController() const { return agentsController; }
    void SetFlagWgo(const Ref<Wgo>& flag) { flagWgo = flag; }

    Ref<WCCD_AgentGroupFlagController> OnSave() override;
    void OnLoad(Ref<WCCD_AgentGroupFlagController> data) override;
    void OnUnload() override { presetWgoUIds.Clear(); }

protected:
    void OnDestroy() override;

private:
    REFLECTED(AgentsGroupFlagController);

    Ref<Wgo> FindFlagWgo();
    void JoinPresetFighters();
    void FollowSceneRemovals(bool follow);
    void HandleZombieRemoved(Ref<WgoData> record);

    Weak<Wgo> flagWgo;
    List<Weak<Wgo>> preSetWgos;
    bool isInited = false;
    Weak<GameSceneData> followedScene;  // the scene whose removals the flag follows; none while it follows none
};

}  // namespace hollowmere
