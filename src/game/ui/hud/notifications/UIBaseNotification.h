#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// One panel of the notification stack. The notificator takes it from the pool of its kind, sets its data, shows it,
// counts its time down and gives it back.
class UIBaseNotification : public UIBehaviour {
public:
    float DisplayingTime() const { return displayingTime; }
    float CurrentTime() const { return currentTime; }
    void SetCurrentTime(float seconds) { currentTime = seconds; }
    bool IsTimerActive() const { return isTimerActive; }
    void SetIsTimerActive(bool value) { isTimerActive = value; }

    // Fills the panel from the kind's data.
    virtual void Draw() = 0;
    // Back to the pool of the panel's own kind.
    virtual void ReleaseToPool() = 0;

private:
    REFLECTED(UIBaseNotification);

    float displayingTime = 4;  // seconds in the stack
    float currentTime = 0;
    bool isTimerActive = false;
};

}  // namespace hollowmere
