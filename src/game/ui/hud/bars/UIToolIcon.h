#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
}  // namespace engine

namespace hollowmere {

class TalentDef;
enum class ItemType;

// The small picture of the tool that an action needs, drawn as worn or not. While shown it closes the gap of its row.
class UIToolIcon : public UIBehaviour {
public:
    void Draw(ItemType itemType, bool isEquipped, const Ref<TalentDef>& talentDef);
    void Hide();

private:
    REFLECTED(UIToolIcon);

    Weak<Image> toolIconImage;
    float cachedSpacing = -1;  // the row's spacing before the first draw; -1 when none is kept
    Weak<HorizontalLayoutGroup> horizontalLayoutGroup;
};

}  // namespace hollowmere
