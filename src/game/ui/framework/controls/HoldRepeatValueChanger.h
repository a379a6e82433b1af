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
    // A click on either that came in this frame, however soon after the one before: it steps afresh.
    static bool WasPointerPressed(const Ref<MireButton>& plusButton, const Ref<MireButton>& minusButton);
    static int GetAxisHoldDirection(bool vertical);
    static bool IsKeyHeld(GameKey key);
    static bool IsAnyKeyHeld(GameKey key1, GameKey key2);
    static bool IsShiftHeld();

    bool IsActive() const { return currentDirection != 0; }
    int GetStartStep() const;
    void Press(int direction, const DeltaCallback& onDelta);
    // Once a frame, with 0 while nothing is held. A fresh press steps at once even where the same direction was held
    // in the frame before, as a quick second click is.
    void Tick(int direction, const DeltaCallback& onDelta, bool isFreshPress = false);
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
