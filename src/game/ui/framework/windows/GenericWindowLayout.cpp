/*
 * Switches a window frame between its big form with a header and its small form without one. One
 * flag picks the header's visibility, the mask's offsets, the top padding and the background
 * sprite, so they change together. The values come from the reflected fields.
 */
#include "game/ui/framework/windows/GenericWindowLayout.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace hollowmere {

REFLECT(GenericWindowLayout, Behaviour) {
    FIELD(header);
    FIELD(maskRectTransform);
    FIELD(maskOffsetMinWithHeader);
    FIELD(maskOffsetMaxWithHeader);
    FIELD(maskOffsetMinWithoutHeader);
    FIELD(maskOffsetMaxWithoutHeader);
    FIELD(windowLayoutGroup);
    FIELD(layoutGroupTopPaddingWithHeader);
    FIELD(layoutGroupTopPaddingWithoutHeader);
    FIELD(backgroundImages);
    FIELD(backgroundSpriteBig);
    FIELD(backgroundSpriteSmall);
}

void GenericWindowLayout::UpdateSize(bool isSmall) {
    header->SetActive(!isSmall);
    maskRectTransform->SetOffsetMin(isSmall ? maskOffsetMinWithoutHeader : maskOffsetMinWithHeader);
    // The offset from the top right corner points inwards when negative, so the stored distance is
    // negated: {13, 36} becomes {-13, -36}.
    maskRectTransform->SetOffsetMax(-(isSmall ? maskOffsetMaxWithoutHeader : maskOffsetMaxWithHeader));

    // Changed as a whole and written back, so the left, right and bottom padding keep their
    // values.
    Insets padding = windowLayoutGroup->Padding();
    padding.top = isSmall ? layoutGroupTopPaddingWithoutHeader : layoutGroupTopPaddingWithHeader;
    windowLayoutGroup->SetPadding(padding);

    for (const Weak<Image>& image : backgroundImages) {
        image->SetSprite(isSmall ? backgroundSpriteSmall : backgroundSpriteBig);
    }
}

}  // namespace hollowmere
