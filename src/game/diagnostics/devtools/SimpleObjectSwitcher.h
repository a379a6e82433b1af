#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class LightEnvironmentPreset;

// One object of a switcher, and the light it is seen in.
struct CustomObject {
    Weak<SceneObject> go;
    Ref<LightEnvironmentPreset> lightPreset;  // none keeps the light as it is

    bool operator==(const CustomObject&) const = default;
};

// Shows one of a few objects at a time, to compare them in a test scene.
class SimpleObjectSwitcher : public Behaviour {
public:
    void SwitchToNextObject();
    void SwitchToPreviousObject();
    void EnableCurrentObject();
    void EnableObject(const CustomObject* customObject);
    void DestroyAllExceptCurrent() {}
    void FinalizeSwitcher() {}

    int CurrentItemIndex() const { return currentItemIdx; }
    const std::optional<CustomObject>& CurrentSelected() const { return currentSelectedObj; }

    List<CustomObject> controlObjects;

private:
    REFLECTED(SimpleObjectSwitcher);

    std::optional<CustomObject> currentSelectedObj;
    int currentItemIdx = -1;  // none selected yet
};

}  // namespace hollowmere
