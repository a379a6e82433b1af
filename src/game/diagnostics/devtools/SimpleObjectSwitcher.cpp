/*
 * Steps an index through controlObjects in a ring and shows the entry it lands on. Both steps go
 * through EnableCurrentObject, which clamps the index and hands a copy of the entry to
 * EnableObject. That hides every listed object, shows the chosen one and applies its light.
 */
#include "game/diagnostics/devtools/SimpleObjectSwitcher.h"

#include "engine/reflect/Reflect.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/LightEnvironmentPreset.h"

namespace hollowmere {

REFLECT(CustomObject) {
    FIELD(go);
    FIELD(lightPreset);
}

REFLECT(SimpleObjectSwitcher, Behaviour) { FIELD(controlObjects); }

void SimpleObjectSwitcher::SwitchToNextObject() {
    ++currentItemIdx;
    if (currentItemIdx >= controlObjects.Count()) currentItemIdx = 0;
    EnableCurrentObject();
}

void SimpleObjectSwitcher::SwitchToPreviousObject() {
    --currentItemIdx;
    // From the initial -1 this wraps to the last entry, as it does from 0.
    if (currentItemIdx < 0) currentItemIdx = controlObjects.Count() - 1;
    EnableCurrentObject();
}

void SimpleObjectSwitcher::EnableCurrentObject() {
    if (controlObjects.IsEmpty()) return;
    currentItemIdx = std::clamp(currentItemIdx, 0, controlObjects.Count() - 1);
    const CustomObject current = controlObjects[currentItemIdx];
    EnableObject(&current);
}

// Leaves currentItemIdx alone, so after a direct call the next step still counts from the old
// index.
void SimpleObjectSwitcher::EnableObject(const CustomObject* customObject) {
    if (!customObject) return;
    for (const CustomObject& entry : controlObjects) {
        if (entry.go) entry.go->SetActive(false);
    }
    currentSelectedObj = *customObject;
    if (customObject->go) customObject->go->SetActive(true);
    if (!customObject->lightPreset) return;
    if (const Ref<EnvironmentEngine> environment = EnvironmentEngine::Instance()) {
        environment->ApplyOverridePreset(customObject->lightPreset, 1);
    }
}

}  // namespace hollowmere
