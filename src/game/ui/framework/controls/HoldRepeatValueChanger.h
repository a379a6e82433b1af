#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {
class GameKey;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

// Turns a held direction into steps: one at once, then repeats that grow with the time held.
class HoldRepeatValueChanger {
public:
    using DeltaCallback = Callback<void(int)>;

    static constexpr float AxisDeadZone = 0.4f;

    static int GetPointerHoldDirection(const Ref<MireButton>& plusButton, const Ref<MireButton>& minusButton);
    static int GetAxisHoldDirection(bool vertical);
    static bool IsKeyHeld(GameKey key);
    static bool IsAnyKeyHeld(GameKey key1, GameKey key2);
    static bool IsShiftHeld();

    bool IsActive() const { return currentDirection != 0; }
    int GetStartStep() const;
    void Press(int direction, const DeltaCallback& onDelta);
    // Once a frame, with 0 while nothing is held.
    void Tick(int direction, const DeltaCallback& onDelta);
    void Reset();

    // In unscaled seconds.
    float ChangeValueTime = 0.2f;
    float HoldLowChangeValueTime = 0.5f;
    float HoldMediumChangeValueTime = 2;
    float HoldHighChangeValueTime = 4;

    int InitialStep = 1;
    int LowSpeedChangeValue = 1;
    int MediumSpeedChangeValue = 5;
    int HighSpeedChangeValue = 10;
    int ShiftStep = 10;  // the least step while Shift is held

private:
    void Start(int sign, const DeltaCallback& onDelta);
    void UpdateHold(const DeltaCallback& onDelta);
    int RepeatStep() const;
    int WithShift(int step) const;

    float changeValueTimer = 0;
    float holdTimer = 0;
    int currentDirection = 0;
};

}  // namespace hollowmere
