/*
 * Shows a quest's name and portrait and opens that quest on a click. Start and complete panels
 * share all of this and differ only in type, which ReleaseToPool passes on through its own this
 * pointer.
 */
#include "game/ui/hud/notifications/UIQuestNotifications.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/QuestDef.h"
#include "game/foundation/MirePooler.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/QuestData.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/windows/character/QuestTreePageWidget.h"

namespace hollowmere {

REFLECT(UIQuestNotification, UIBaseNotification) {
    FIELD(button);
    FIELD(portrait);
    FIELD(nameLabel);
    FIELD(toReplace);
}
REFLECT(UIQuestStartNotification, UIQuestNotification) {}
REFLECT(UIQuestCompleteNotification, UIQuestNotification) {}

void UIQuestNotification::OnCreate() {
    UIBaseNotification::OnCreate();
    // Hooked at creation rather than in Draw, so redrawing adds no second handler. The handler
    // reads questData when clicked and so opens the quest set last.
    if (button) button->onClick.Add(this, &UIQuestNotification::OpenQuestTree);
}

void UIQuestNotification::OpenQuestTree() { QuestTreePageWidget::OpenWindowFromScratchOnSelectedQuest(questData); }

void UIQuestNotification::Draw() {
    const Ref<QuestDef> definition = questData ? questData->Definition() : nullptr;
    // Without a quest the name is blanked.
    if (nameLabel) nameLabel->SetText(questData ? MireLocBase::L(questData->id) : "");
    // The name is already set here, so a quest without a definition still shows its text.
    if (!portrait || !definition) return;
    portrait->SetSprite(definition->Portrait());
    ImageExtensions::BlueColorReplace(portrait, toReplace);
}

void UIQuestStartNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

void UIQuestCompleteNotification::ReleaseToPool() { MirePooler::ReleaseObject(this); }

}  // namespace hollowmere
