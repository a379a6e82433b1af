/*
 * Draws three small panels: text alone, text with an icon, and the icon of a body. Each Draw
 * copies the stored values to the labels and images, so setters called later show only after
 * another Draw.
 */
#include "game/ui/hud/notifications/UITextNotifications.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/foundation/MirePooler.h"
#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {

REFLECT(UISimpleTextNotification, UIBaseNotification) { FIELD(label); }

REFLECT(UISimpleTextWithIconNotification, UIBaseNotification) {
    FIELD(iconImage);
    FIELD(label);
}

REFLECT(UINewBodyNotification, UIBaseNotification) { FIELD(iconImage); }

void UISimpleTextNotification::Draw() { label->SetText(text); }

void UISimpleTextNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

void UISimpleTextWithIconNotification::Draw() {
    // The text is shown as it was given; the localization key plays no part in drawing.
    label->SetText(text);
    iconImage->SetSprite(EasySpritesCollection::Instance()->GetSprite(iconId));
}

void UISimpleTextWithIconNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

void UINewBodyNotification::Draw() {
    // Without an item definition the id is empty, and the sprite request still names "i_body" as
    // its second argument.
    const std::string iconId = itemDef ? itemDef->iconId : std::string();
    iconImage->SetSprite(EasySpritesCollection::Instance()->GetSprite(iconId, "i_body"));
}

void UINewBodyNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

}  // namespace hollowmere
