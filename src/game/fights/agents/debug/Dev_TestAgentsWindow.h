#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class FightingAgent;

// A developer window that places test fighters beside the keeper, lists them and takes them away again, and puts
// the debug dummy into a running fight.
class Dev_TestAgentsWindow : public Behaviour {
public:
    static void ToggleWindow();
    static Ref<Dev_TestAgentsWindow> CreateInstance();
    // None until it is first opened.
    static Ref<Dev_TestAgentsWindow> Instance() { return instance; }

    void Toggle() { isVisible = !isVisible; }
    bool IsVisible() const { return isVisible; }

    // A fighter of that definition a little in front of the keeper, with the test AI.
    Ref<FightingAgent> SpawnInFrontOfKeeper(const std::string& fighterDefId);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnGui();
    void DrawHeader();
    void DrawSpawnButtons();
    void DrawTestAgents();
    void DrawDebugDummies();

    static inline Weak<Dev_TestAgentsWindow> instance;

    bool isVisible = true;
    Rect windowRect;
    Vector2 agentsScroll;
};

}  // namespace hollowmere
