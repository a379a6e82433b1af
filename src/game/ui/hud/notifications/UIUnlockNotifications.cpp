/*
 * Draws the HUD notices for techs, perks and customization looks: an id is looked up in the
 * balance data, a localized caption goes on the label and a tinted sprite on the icon. The tech
 * notices share one base Draw and differ in the Caption they supply. The id, flag or item must be
 * set before Draw, which reads them at that moment. Data that is not found does not stop a notice;
 * it goes on with substitutes.
 */
#include "game/ui/hud/notifications/UIUnlockNotifications.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/definitions/TechDef.h"
#include "game/foundation/MirePooler.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/ImageExtensions.h"

namespace hollowmere {
namespace {

Ref<Sprite> SpriteNamed(std::string_view name, std::string_view fallback = {}) {
    return EasySpritesCollection::Instance()->GetSprite(name, fallback);
}

void ShowTinted(const Ref<Image>& image, const Ref<Sprite>& sprite, Color tint) {
    image->SetSprite(sprite);
    ImageExtensions::BlueColorReplace(image, tint);
}

}  // namespace

REFLECT(UITechNotification, UIBaseNotification) {
    FIELD(tabIcon);
    FIELD(label);
    FIELD(toReplace);
}
REFLECT(UITechRepUnlockedNotification, UITechNotification) {}
REFLECT(UITechRevealedNotification, UITechNotification) {}

REFLECT(UITalentLevelUpRevealedNotification, UIBaseNotification) {
    FIELD(perkIcon);
    FIELD(label);
    FIELD(toReplace);
}

REFLECT(UICustomizationUnlockedNotification, UIBaseNotification) {
    FIELD(itemIcon);
    FIELD(label);
    FIELD(toReplace);
}

void UITechNotification::Draw() {
    label->SetText(Caption() + " " + MireLocBase::L(techId));
    // An unknown tech is drawn as a Building one, and the placeholder name goes along in case the
    // tab has no sprite.
    const Ref<TechDef> definition = GameBalance::Me()->GetDataOrNull<TechDef>(techId);
    const TechTreeTab tab = definition ? definition->tab : TechTreeTab::Building;
    ShowTinted(tabIcon, SpriteNamed(Format("tech_tab_{0}", tab), "i_tech_tree_tab_placeholder"), toReplace);
}

std::string UITechRepUnlockedNotification::Caption() const { return MireLocBase::L("ui_notification_tech_disponible"); }

// Here the static type of this is the concrete class; one shared override in UITechNotification
// would hand the pool the base type.
void UITechRepUnlockedNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

std::string UITechRevealedNotification::Caption() const {
    return MireLocBase::L(isTechUnlocked ? "ui_notification_tech_added" : "ui_notification_tech_revealed");
}

void UITechRevealedNotification::Draw() {
    UITechNotification::Draw();
    // Only an unlocked tech makes a sound; one merely revealed appears silently.
    if (isTechUnlocked) MireAudio::PlayAndForget("unlock");
}

void UITechRevealedNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

void UITalentLevelUpRevealedNotification::Draw() {
    const Ref<TalentLevelUpDef> levelUp = GameBalance::Me()->GetDataOrNull<TalentLevelUpDef>(talentLevelUpId);
    // The level-up leads to its perk through linkedPerk, so a miss at either step leaves perk null
    // and the notice is drawn without it.
    const Ref<PerkDef> perk = levelUp ? GameBalance::Me()->GetDataOrNull<PerkDef>(levelUp->linkedPerk) : nullptr;
    const std::string perkId = perk ? perk->id : std::string();
    label->SetText(MireLocBase::L("ui_perks") + ": " + MireLocBase::L(perkId));
    ShowTinted(perkIcon, SpriteNamed(perk ? perk->IconId() : std::string(), "i_p-artist"), toReplace);
}

void UITalentLevelUpRevealedNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

void UICustomizationUnlockedNotification::Draw() {
    // A notice without an item is still drawn.
    const std::string itemId = sourceItem ? sourceItem->id : std::string();
    label->SetText(MireLocBase::L("tech_customization") + " " + MireLocBase::L(itemId));
    const Ref<ItemDef> definition = GameBalance::Me()->GetDataOrNull<ItemDef>(itemId);
    // No fallback sprite name is passed here, unlike for techs and perks.
    ShowTinted(itemIcon, SpriteNamed(definition ? definition->iconId : std::string()), toReplace);
    MireAudio::PlayAndForget("unlock");
}

void UICustomizationUnlockedNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

}  // namespace hollowmere
