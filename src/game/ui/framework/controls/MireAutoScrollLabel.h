#pragma once

#include "engine/ui/Geometry.h"
#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {

// Moves a label that does not fit to and fro behind a mask, which is the object's first child.
class MireAutoScrollLabel : public UIBehaviour {
public:
    enum class Direction { LeftToRight = 1, RightToLeft = -1, BottomToTop = 1, TopToBottom = -1 };

    const std::string& Text();
    void SetText(std::string text);
    // A paused label goes back to its default position.
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value) { isPaused = value; }
    Ref<TextLabel> Label();
    Ref<RectTransform> Mask();
    static float DeltaTime();

    void SetSpeed();
    bool IsScrollNecessary();
    void Scroll();
    void SetDefaultPosition();
    void SetDefaultDirection() { direction = Direction::RightToLeft; }

private:
    REFLECTED(MireAutoScrollLabel);
    void OnFrame() override;

    Ref<RectTransform> LabelRect();
    void ReturnToDefault();
    void TurnAtEdges();

    float baseSpeed = 25;
    float additionalDistance = 0;
    Vector2 defaultPosition;
    Axis axis = Axis::Horizontal;
    bool isPaused = false;
    Weak<TextLabel> label;
    Weak<RectTransform> mask;
    Direction direction = Direction::RightToLeft;
    Vector2 speed;
};

}  // namespace MirelightTechnology
