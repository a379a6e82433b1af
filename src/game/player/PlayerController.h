#pragma once

#include "engine/scene/Behaviour.h"
#include "game/crafting/IWorker.h"

namespace engine {
class NavMeshGraph;
}

namespace hollowmere {

class AttackComponent;
class GameScene;
class MovementComponent;
class Item;
class PlayerColorCustomizationData;
class PlayerData;
class PlayerInteractionComponent;
class PlayerPhysicalBody;
class PlayerWorkComponent;
class PlayerView;
class SSM;
class WispController;

// Who may take the player's control away.
enum class TakenControlType {
    ByWork,
    ByUI,
    ByLadder,
    ByFlow,
    ByTeleport,
    BySleep,
    ByAttack,
    ByDeath,
    ByFishing,
    ByBuilding,
    BySelf,
    ByCinematics,
    BySceneLoading,
    ByRest,
};

enum class DisabledStateType { ByMainMenu, ByFlowScript, BySceneLoading };

// The player character.
class PlayerController : public Behaviour, public IWorker {
public:
    // A control-taking reason changed.
    Event<> OnControlStateChanged;

    Ref<PlayerView> View() const;
    Ref<Transform> BubblePoint() const;
    Ref<PlayerInteractionComponent> GetPlayerInteractionComponent() const { return playerInteractionComponent; }
    Ref<PlayerWorkComponent> GetPlayerWorkComponent() const;
    Ref<AttackComponent> GetAttackComponent() const { return attackComponent; }
    Ref<PlayerColorCustomizationData> CharacterCustomizationData() const { return characterCustomizationData; }
    Ref<SSM> Ssm() const { return ssm; }

    // No reason holds the controls.
    bool IsControlsEnabled() const;
    // Interaction hints show only while the player has the controls, apart from work, ladders and attacks.
    bool IsControlsEnabledForInteractionHints() const;

    // False takes the control on behalf of `type`, true gives it back.
    void SetControlTakenType(TakenControlType type, bool isEnabled);

    void SetOverheadItems(const List<Ref<Item>>& items);
    void RemoveOverheadItem();
    void SetInteractingItem(const Ref<Item>& item, int totalCount);
    void RemoveInteractingItem();

    int GetMasteryLevelForTalentBranch(std::string_view talentId, const Ref<CraftDefBase>& craftDef = {}) override;
    // None until the player has entered a scene.
    Ref<GameScene> CurrentGameScene() const;

    SGuid Id() const override;
    Ref<Inventory> WorkerInventory() override;

    void Initialize();
    void PreparePlayerForGame(const Ref<PlayerData>& data);
    void UnPreparePlayerFromGame();
    void SetDisabledStateType(DisabledStateType type, bool isEnabled);
    void SetPosition(Vector3 position, bool updateWispWgoData = true, bool instantCameraUpdate = false);
    void SetCurrentGameScene(const Ref<GameScene>& scene);
    void ClearCurrentGameScene();
    Ref<PlayerPhysicalBody> PhysicalBody() const;
    Ref<WispController> GetWispController() const;
    // The mover that walks the player when a script or a station sends him somewhere.
    Ref<MovementComponent> GetMovementComponent() const;
    // The navigation mesh of the current scene, or none.
    Ref<NavMeshGraph> SceneRecastGraph() const;

private:
    REFLECTED(PlayerController);

    Weak<PlayerInteractionComponent> playerInteractionComponent;
    Ref<PlayerColorCustomizationData> characterCustomizationData;
    Weak<AttackComponent> attackComponent;
    Ref<SSM> ssm;
};

}  // namespace hollowmere
