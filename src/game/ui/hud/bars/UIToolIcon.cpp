/*
 * Shows a tool's icon under a sprite name built from its type and worn state, and sets the parent
 * row's spacing to 0 until Hide restores it.
 */
#include "game/ui/hud/bars/UIToolIcon.h"

#include "engine/core/text/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/definitions/ItemType.h"
#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {

REFLECT(UIToolIcon, UIBehaviour) { FIELD(toolIconImage); }

void UIToolIcon::Draw(ItemType itemType, bool isEquipped, const Ref<TalentDef>&) {
    if (!horizontalLayoutGroup) horizontalLayoutGroup = GetComponentInParent<HorizontalLayoutGroup>();
    if (const Ref<HorizontalLayoutGroup> row = horizontalLayoutGroup) {
        // Kept on the first draw only; a second draw would otherwise store the 0 set below, and
        // Hide could not restore the gap.
        if (cachedSpacing <= -1) cachedSpacing = row->Spacing();
        row->SetSpacing(0);
    }
    const std::string typeName = Strings::ToLower(Format("{0}", itemType));
    const std::string spriteName = Format("icon_{0}_{1}", typeName, isEquipped ? "equipped" : "not_equipped");
    if (toolIconImage) {
        toolIconImage->SetSprite(EasySpritesCollection::Instance()->GetSprite(spriteName));
        toolIconImage->SetNativeSize();
    }
    GetSceneObject()->SetActive(true);
}

void UIToolIcon::Hide() {
    GetSceneObject()->SetActive(false);
    if (cachedSpacing > -1 && horizontalLayoutGroup) {
        horizontalLayoutGroup->SetSpacing(cachedSpacing);
        // Both the row and its spacing are forgotten, so the next Draw looks them up afresh.
        horizontalLayoutGroup = {};
        cachedSpacing = -1;
    }
}

}  // namespace hollowmere
