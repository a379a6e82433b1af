#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class ShaderValues;
class Sprite;

// Fades the drawing of its children by the alpha of a sprite stretched over a rectangle: where the sprite is opaque
// they show, where it is clear they do not. Inverted, it cuts a soft hole in them in the sprite's shape. A mask
// further down the tree takes over from this one; graphics that are not soft-maskable ignore both.
class SoftMask : public UIBehaviour {
public:
    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& value) { sprite = value; }

    // The children show where the sprite is transparent, instead of where it is opaque.
    void SetInverted(bool value) { inverted = value; }
    // The children show outside the rectangle, instead of being hidden there.
    void SetInvertsOutside(bool value) { invertsOutside = value; }

    // The rectangle that the sprite covers; none is the mask's own.
    Ref<RectTransform> GetMaskRect() const;
    void SetMaskRect(const Ref<RectTransform>& value) { maskRect = value; }

    // Without a sprite a mask hides nothing.
    bool IsShaping() const;
    // What the canvas material needs to draw the children through this mask this frame.
    void WriteShaderValues(ShaderValues& values) const;

private:
    REFLECTED(SoftMask);

    Ref<Sprite> sprite;
    bool inverted = false;
    bool invertsOutside = false;
    Weak<RectTransform> maskRect;
};

}  // namespace engine
