#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class IGameSceneContent {
public:
    virtual ~IGameSceneContent() = default;
    virtual void SetId(std::string id) = 0;
    virtual std::string GetId() const = 0;
};

// The root of a scene's authored waypoints. Its object does not outlive its creation in a running game.
class SceneWaypointContent : public Behaviour, public IGameSceneContent {
public:
    void SetId(std::string id) override { worldId = std::move(id); }
    std::string GetId() const override { return worldId; }

private:
    REFLECTED(SceneWaypointContent);
    void OnCreate() override;

    std::string worldId;
};

}  // namespace hollowmere
