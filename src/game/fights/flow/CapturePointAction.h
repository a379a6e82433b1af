#pragma once

#include "engine/assets/AssetReference.h"
#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"

namespace engine {
class SceneObject;
}

namespace hollowmere {

class FightingCapturePoint;
class FightingLevel;
class ZombieFog;

// Something a capture point changes on its level when it is taken or lost, for one side only.
class CapturePointAction : public Object {
public:
    using TeamType = MireConsts::Fighting::TeamType;

    TeamType teamType = TeamType::Player;  // the side for which the action works

    virtual void Execute(TeamType team, const Ref<FightingCapturePoint>& point);
    virtual void Execute(TeamType team, const Ref<FightingLevel>& level);

private:
    REFLECTED(CapturePointAction);
};

// Where an action finds its target: set directly, or by name inside the level's instance of a stage template.
enum class CapturePointTargetSource { SceneObject = 0, StageInstance = 1 };

// Shows or hides a piece of scenery.
class CPA_SetObjectActive : public CapturePointAction {
public:
    using TargetSource = CapturePointTargetSource;

    TargetSource source = TargetSource::SceneObject;
    Weak<SceneObject> go;
    AssetReference stageReference;
    std::string objectId;  // the name under the stage instance's object mapper
    bool isActive = false;

    void Execute(TeamType team, const Ref<FightingLevel>& level) override;
    Ref<SceneObject> ResolveTarget(const Ref<FightingLevel>& level);

private:
    REFLECTED(CPA_SetObjectActive);

    Weak<FightingLevel> currentLevel;
};

// Switches an enemy spawn zone of a line on or off.
class CPA_SetSpawnerActive : public CapturePointAction {
public:
    bool isActive = false;
    int lineId = 0;
    std::string spawnZoneName;

    void Execute(TeamType team, const Ref<FightingLevel>& level) override;

private:
    REFLECTED(CPA_SetSpawnerActive);
};

// Hides or reveals a world object of the world data.
class CPA_SetWgoHidden : public CapturePointAction {
public:
    bool isHidden = false;
    std::string wgoUniqueId;

    void Execute(TeamType team, const Ref<FightingLevel>& level) override;

private:
    REFLECTED(CPA_SetWgoHidden);
};

// Fades a green fog in or out.
class CPA_SetZombieFogActive : public CapturePointAction {
public:
    using TargetSource = CapturePointTargetSource;

    TargetSource source = TargetSource::SceneObject;
    Weak<ZombieFog> fog;
    AssetReference stageReference;
    std::string objectId;
    bool isActive = false;

    void Execute(TeamType team, const Ref<FightingLevel>& level) override;
    Ref<ZombieFog> ResolveTarget(const Ref<FightingLevel>& level);

private:
    REFLECTED(CPA_SetZombieFogActive);

    Weak<FightingLevel> currentLevel;
};

}  // namespace hollowmere
