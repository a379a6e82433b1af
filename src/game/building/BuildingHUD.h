#pragma once

#include "engine/scene/Behaviour.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Collider;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class DockPoint;
class Wgo;

class BuildingHUDData : public MireWidgetDataBase {
public:
    void Construct(List<Weak<DockPoint>> targetDockPoints, bool hasRotation, std::string buildActionLocaleId);

    const List<Weak<DockPoint>>& DockPoints() const { return dockPoints; }
    bool IsTargetCanBeRotated() const { return isTargetCanBeRotated; }
    const std::string& BuildActionLocaleId() const { return buildActionLocaleId; }
    void SetBuildActionLocaleId(std::string value);

private:
    List<Weak<DockPoint>> dockPoints;
    bool isTargetCanBeRotated = false;
    std::string buildActionLocaleId = "ui_build";
};

// The key hints of build mode: build, rotate and leave, with pad icons or mouse texts as the device in use asks.
class BuildingHUD : public MireWidget<BuildingHUDData> {
public:
    void Init() override;
    void Redraw() override { UpdateHints(); }
    void TestDraw() override {}
    void UpdateHints();
    // Draws the hints for a preview, or hides nothing when the HUD is not loaded.
    static void DrawFor(const Ref<Wgo>& preview, bool hasRotation, std::string buildActionLocaleId);

protected:
    void OnDestroy() override;

private:
    REFLECTED(BuildingHUD);

    Weak<TextLabel> buildHint;
    Weak<TextLabel> rotationHint;
    Weak<TextLabel> exitHint;
    // The names of the keys that build and turn, as the player has bound them.
    Weak<TextLabel> buildKeyHint;
    Weak<TextLabel> rotationKeyHint;
    Weak<TextLabel> buildHintGamepad;
    Weak<TextLabel> rotationHintGamepad;
    Weak<TextLabel> exitHintGamepad;
    Weak<SceneObject> gamepadParent;
    Weak<SceneObject> mouseParent;
    bool subscribed = false;
};

// Switches the game to the build camera, keeps it inside the zone and makes it follow the pointer.
class BuildModeCameraController : public Behaviour {
public:
    void Enable(const Ref<Transform>& followTarget, const Ref<Collider>& boundingVolume);
    void Disable();
    void SetPauseState(bool isPaused);

    Ref<Transform> FollowTarget() const { return followTarget; }

private:
    REFLECTED(BuildModeCameraController);

    Weak<Transform> followTarget;
};

}  // namespace hollowmere
