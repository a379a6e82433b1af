#pragma once

#include "game/Prelude.h"

namespace engine {
class Sprite;
}

namespace MirelightTechnology {
class TextStyle;
}

namespace hollowmere {

// One look of a speech bubble.
class SpeechBubblePreset : public Object {
public:
    Color backgroundColor = Color::WHITE;
    Ref<TextStyle> textStyle;
    Ref<TextStyle> highlightedTextColorStyle;  // for the bracketed parts of the text
    Ref<Sprite> backgroundSprite;
    Ref<Sprite> cornerSprite;
    bool centered = false;
    List<Vector2> cornerOffset;
    List<Vector2> spriteOffset;
};

}  // namespace hollowmere
