/*
 * Fills the inspiration panel from two ids, set before Draw: one for the inspiration and one for
 * its talent. The name and talent icon come straight from the ids, the picture and frame from the
 * inspiration's definition, and the background halves from the matching talent row. Draw also
 * plays the unlock sound, so each call is heard.
 */
#include "game/ui/hud/notifications/UIInspirationNotification.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/InspirationDef.h"
#include "game/foundation/MirePooler.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/UIExtensions.h"

namespace hollowmere {

REFLECT(TalentViewData, Object) {
    FIELD(talentId);
    FIELD(rightBack);
    FIELD(leftBack);
}

REFLECT(UIInspirationNotification, UIBaseNotification) {
    FIELD(nameLabel);
    FIELD(talentIconLabel);
    FIELD(inspirationIcon);
    FIELD(iconFrame);
    FIELD(iconOutlineColor);
    FIELD(backgroundRight);
    FIELD(backgroundLeft);
    FIELD(framesSprites);
    FIELD(viewDatas);
}

void UIInspirationNotification::Draw() {
    nameLabel->SetText(MireLocBase::L(inspirationId));
    talentIconLabel->SetText(UIExtensions::FontIcon(inspirationTalentId));
    // Without a definition the icon and frame are not touched, but the texts, background and sound
    // still follow.
    if (const Ref<InspirationDef> definition = GameBalance::Me()->GetDataOrNull<InspirationDef>(inspirationId)) {
        inspirationIcon->SetSprite(definition->Icon());
        ImageExtensions::BlueColorReplace(inspirationIcon, iconOutlineColor);
        // Levels start at 1 and the list at 0, so level 3 takes framesSprites[2]; a level beyond
        // the list sets no frame.
        const int frame = definition->lvl - 1;
        if (framesSprites.HasIndex(frame)) iconFrame->SetSprite(framesSprites[frame]);
    }
    DrawBackground();
    MireAudio::Play("unlock");
}

// A talent without a row of its own keeps the template's background.
void UIInspirationNotification::DrawBackground() {
    // Rows may be null, so each is checked before its talent is compared.
    currentViewData =
        viewDatas.Find([&](const Ref<TalentViewData>& view) { return view && view->talentId == inspirationTalentId; });
    if (!currentViewData) return;
    backgroundRight->SetSprite(currentViewData->rightBack);
    backgroundLeft->SetSprite(currentViewData->leftBack);
}

void UIInspirationNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

}  // namespace hollowmere
