#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

class Sprite;

enum class ImageType {
    Simple,
    Sliced,  // the sprite's borders keep their size
    Tiled,   // as sliced, but the edges and the middle repeat
    Filled,
};

enum class FillMethod { Horizontal, Vertical, Radial };

// The side that a fill starts from. A linear fill counts a side that is not on its axis as its left or bottom.
enum class FillOrigin { Bottom, Right, Top, Left };

// A sprite, or without one a rectangle of plain colour. One pixel of the sprite is one canvas unit.
class Image : public Graphic, public ILayoutElement {
public:
    Image();
    ~Image() override;

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& value);
    // Shown in place of the sprite while it is set.
    void SetOverrideSprite(const Ref<Sprite>& value);
    Ref<Sprite> ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    // Until it is set, a sprite with borders is sliced and any other is simple.
    ImageType GetImageType() const;
    void SetImageType(ImageType value);

    // For simple and filled images: fits the sprite into the rectangle, towards the pivot.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { ChangeMesh(preserveAspect, value); }

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { ChangeMesh(fillAmount, Math::Clamp01(value)); }

    // Gives the rectangle the size of the sprite, joining its anchors at the lower one. Nothing without a sprite.
    void SetNativeSize();

    // The size of the sprite; for a sliced or tiled image that of its borders.
    float PreferredWidth() override { return PreferredSize().x; }
    float PreferredHeight() override { return PreferredSize().y; }

protected:
    void BuildMesh(UIMesh& target) override;

private:
    REFLECTED(Image);

    void ReplaceSprite(Ref<Sprite>& field, const Ref<Sprite>& value);
    Vector2 PreferredSize() const;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    std::optional<ImageType> imageType;
    bool preserveAspect = false;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    bool fillClockwise = true;
};

}  // namespace engine
