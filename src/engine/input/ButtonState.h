#pragma once

namespace engine {

// A key or button over the course of one frame.
class ButtonState {
public:
    // Counts a tap that began and ended within the frame.
    bool IsHeld() const { return down || pressed; }
    bool WasPressed() const { return pressed; }
    bool WasReleased() const { return released; }

    void BeginFrame() { pressed = released = false; }

    // A frame shows one press and one release, press first; a change beyond that waits for the next frame, or it
    // would be lost or read in the wrong order.
    bool WouldChangeAgain(bool isDown) const { return isDown ? pressed || released : released; }

    void Set(bool isDown) {
        pressed |= isDown && !down;
        released |= !isDown && down;
        down = isDown;
    }

private:
    bool down = false;
    bool pressed = false;
    bool released = false;
};

}  // namespace engine
