/*
 * Shows the game's events as a stack of pooled panels in a corner of the screen. Init makes the
 * pools, and the start of a game subscribes the handlers, which the return to the main menu
 * removes again. A handler takes a panel of its kind, fills it and passes it to ShowNotification,
 * which draws it, adds it to displayingItems and restacks; items and money may instead add to a
 * panel already up. OnFrame runs the panels' timers while the screen is clear, and a panel whose
 * time is up leaves the list, slides away and goes back to its pool.
 */
#include "game/ui/hud/UINotificator.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/InspirationDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/TechDef.h"
#include "game/foundation/MirePooler.h"
#include "game/foundation/MireReflection.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerResSystems.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/notifications/UIInspirationNotification.h"
#include "game/ui/hud/notifications/UIItemNotifications.h"
#include "game/ui/hud/notifications/UIMoneyChangedNotification.h"
#include "game/ui/hud/notifications/UIQuestNotifications.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/ui/hud/notifications/UIUnlockNotifications.h"
#include "game/ui/windows/character/CharPage.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"

namespace hollowmere {
namespace {

constexpr char INVENTORY_IS_FULL[] = "inventory_is_full";
constexpr char SAMPLE_QUEST[] = "6_intro_guards_burial";

// Null when there is no MainGame, as well as when it has no save.
Ref<GameSave> CurrentSave() { return MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr; }

void WarnOnceOfMissingPool(OrderedSet<std::string>& warned, const std::type_info& kind) {
    const std::string name = MireReflection::FullName(kind);
    // Add refuses a name that is already in the set, which keeps the warning to one for each kind
    // of panel.
    if (!warned.Add(name)) return;
    Log::Warning("UINotificator: no pool of [{0}], so none of them is shown", name);
}

// The scale counts without its sign, so a mirrored panel still takes up room: a height of 80 at a
// scale of -0.5 gives 40.
float ShownHeight(const RectTransform& rect) { return rect.Size().y * std::abs(rect.LocalScale().y); }

}  // namespace

// None when the notificator was never set up with its pools, as in a game without the interface: what was to be
// announced has happened all the same. Each notificator tells of a missing pool once, so every such game hears of it.
template <class Kind>
Ref<Kind> UINotificator::TakePanel() {
    if (MirePooler::HasPool<Kind>()) return MirePooler::GetObject<Kind>();
    WarnOnceOfMissingPool(kindsWithoutPool, typeid(Kind));
    return nullptr;
}

REFLECT(UINotificator, Behaviour, IMireGUIElement) {
    FIELD(appearPoint);
    FIELD(startPoint);
    FIELD(offsetY);
    FIELD(animationTime);
    FIELD(templatesParent);
    METHOD(ShowTechRevealNotification);
    METHOD(ShowTechRepUnlockedNotification);
    METHOD(ShowItemAddNotification);
    METHOD(ShowQuestStartNotification);
    METHOD(ShowQuestCompleteNotification);
    METHOD(ShowInspirationNotification1);
    METHOD(ShowInspirationNotification2);
    METHOD(ShowInspirationNotification3);
    METHOD(ShowInspirationNotification4);
    METHOD(ShowInspirationNotification5);
    METHOD(ShowMoneyAddNotification);
    METHOD(ShowMoneyRemoveNotification);
    METHOD(ShowSimpleTextNotification1);
    METHOD(ShowSimpleTextNotification2);
}

// Only the events of MainGame are bound here, because the save and the player belong to a game and
// are bound when one starts. Pools are looked up by type, so a new kind of panel needs its own
// CreatePool line; without it TakePanel gives none and the notice is not shown.
void UINotificator::Init() {
    MainGame::OnGameStarted.Add(this, &UINotificator::OnGameStarted);
    MainGame::OnGoToMainMenu.Add(this, &UINotificator::OnGoToMainMenu);
    CreatePool<UIItemAddNotification>();
    CreatePool<UIItemRemoveNotification>();
    CreatePool<UIInspirationNotification>();
    CreatePool<UIQuestStartNotification>();
    CreatePool<UIQuestCompleteNotification>();
    CreatePool<UIMoneyChangedNotification>();
    CreatePool<UISimpleTextNotification>();
    CreatePool<UISimpleTextWithIconNotification>();
    CreatePool<UINewBodyNotification>();
    CreatePool<UITechRepUnlockedNotification>();
    CreatePool<UITechRevealedNotification>();
    CreatePool<UICustomizationUnlockedNotification>();
    CreatePool<UITalentLevelUpRevealedNotification>();
}

// The template is found by its type below templatesParent, and inactive children are searched too,
// so a template may stay hidden in the layout.
template <class Kind>
void UINotificator::CreatePool() {
    const Ref<Kind> original = templatesParent->template GetComponentInChildren<Kind>(Inactive::Include);
    MirePooler::CreatePool(original, 1, Pool::PoolType::ImmediateActivation, false, false);
}

// Subscriptions

void UINotificator::OnGameStarted() {
    // A game begins with every notice told: a trade window that its game or its run ended while it was open, which
    // never closed, leaves no silence to the next game.
    isSilent = false;
    // The save, with its talent and quest data, and the player with an inventory must be in place
    // when this event fires, since they are used directly.
    const Ref<GameSave> save = CurrentSave();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    save->talentSystemData->OnInspirationCompleted.Add(this, &UINotificator::HandleInspiration);
    player->OnDropCollected.Add(this, &UINotificator::HandleAddItems);
    player->GetInventory()->OnInventoryFull.Add(this, &UINotificator::HandleInventoryFull);
    save->questSystemData->OnQuestStarted.Add(this, &UINotificator::HandleQuestStarted);
    save->questSystemData->OnQuestCompleted.Add(this, &UINotificator::HandleQuestCompleted);
    if (const Ref<PlayerMoneyGameResSystem> money = PlayerMoneyGameResSystem::GetSystem()) {
        // This is a single callback and not a list: the assignment replaces whatever was set, and
        // the return to the menu empties it.
        money->onValueChangedDiff = {this, &UINotificator::HandleMoneyChanged};
    }
    KnowledgeSystem::OnTechRevealed.Add(this, &UINotificator::HandleTechRevealed);
    KnowledgeSystem::OnTechUnlocked.Add(this, &UINotificator::HandleTechUnlocked);
    KnowledgeSystem::OnTalentLevelUpRevealed.Add(this, &UINotificator::HandleTalentLevelUpRevealed);
    PlayerCustomizationData::OnCustomizationUnlocked.Add(this, &UINotificator::HandleCustomizationUnlocked);
}

// Mirrors OnGameStarted, so a subscription added there needs its removal here. The events of
// KnowledgeSystem and PlayerCustomizationData are static and outlive a game, so a handler left on
// them would still be bound when the next game adds it again. The parts of the save may be gone by
// now and are checked one by one.
void UINotificator::OnGoToMainMenu() {
    if (const Ref<GameSave> save = CurrentSave()) {
        if (save->talentSystemData) save->talentSystemData->OnInspirationCompleted.RemoveAll(this);
        if (save->questSystemData) {
            save->questSystemData->OnQuestStarted.Remove(this, &UINotificator::HandleQuestStarted);
            save->questSystemData->OnQuestCompleted.Remove(this, &UINotificator::HandleQuestCompleted);
        }
    }
    if (const Ref<PlayerData> player = MainGame::GetPlayerData()) {
        player->OnDropCollected.Remove(this, &UINotificator::HandleAddItems);
        player->GetInventory()->OnInventoryFull.Remove(this, &UINotificator::HandleInventoryFull);
    }
    if (const Ref<PlayerMoneyGameResSystem> money = PlayerMoneyGameResSystem::GetSystem()) {
        money->onValueChangedDiff = {};
    }
    KnowledgeSystem::OnTechRevealed.Remove(this, &UINotificator::HandleTechRevealed);
    KnowledgeSystem::OnTechUnlocked.Remove(this, &UINotificator::HandleTechUnlocked);
    KnowledgeSystem::OnTalentLevelUpRevealed.Remove(this, &UINotificator::HandleTalentLevelUpRevealed);
    PlayerCustomizationData::OnCustomizationUnlocked.Remove(this, &UINotificator::HandleCustomizationUnlocked);
    HideAllNotifications();
}

// The menu shows nothing of the game that was left, and the next game starts with an empty stack.
void UINotificator::HideAllNotifications() {
    // The loop walks a snapshot, so that a change to the list while a panel is being hidden cannot
    // upset it.
    for (const Ref<UIBaseNotification>& notification : displayingItems.Snapshot()) {
        // A slide still running would go on moving a panel that is back in its pool.
        Tweens::Kill(notification->GetRectTransform());
        HideNotification(notification);
    }
    displayingItems.Clear();
}

// The stack

void UINotificator::ShowNotification(const Ref<UIBaseNotification>& notification) {
    // The caller must have filled the panel with its content, because Draw is called here and the
    // height measured below depends on what it draws.
    const Ref<RectTransform> rect = notification->GetRectTransform();
    rect->SetParent(GetTransform(), Keep::Local);
    rect->SetAnchorMin({1, 0});
    rect->SetAnchorMax({1, 0});
    // With the pivot in the panel's bottom right corner, its position is that of its bottom edge.
    // This is why heights are subtracted here and in UpdateNotificationsPosition.
    rect->SetPivot({1, 0});
    // A panel from the pool may still carry the time of its last showing, which would cut this one
    // short.
    notification->SetCurrentTime(0);
    notification->SetIsTimerActive(true);
    notification->GetSceneObject()->SetActive(true);
    notification->Draw();
    // The fitter has to run after Draw and before the height is read, or the panel would be placed
    // by the size of its former content.
    UIExtensions::RefreshContentFitter(rect);
    // It slides in level with where it will hang.
    rect->SetLocalPosition(appearPoint->LocalPosition() - Vector3{0, ShownHeight(*rect), 0});
    // The end of the list is the newest place, and the restack that follows puts that panel on top
    // and starts its slide in.
    displayingItems.Add(notification);
    UpdateNotificationsPosition();
}

// Does not touch displayingItems. The caller takes the panel off the list, or the stack would go
// on placing a panel that the pool may hand out again.
void UINotificator::HideNotification(const Ref<UIBaseNotification>& notification) {
    notification->GetSceneObject()->SetActive(false);
    notification->ReleaseToPool();
}

// The newest panel hangs from the start point and each older one below the newer ones. The start point marks the
// stack's top edge, under the day wheel: a panel of many lines grows down the screen, never up over the wheel.
void UINotificator::UpdateNotificationsPosition() {
    // The offset grows by a panel's height before the panel is placed, and by the gap after it.
    // With a start at y 0, a gap of 10 and heights of 40 for the newest and 60 for the next, their
    // bottom edges go to -40 and -110.
    const Vector3 start = startPoint->LocalPosition();
    float offset = 0;
    for (int i = displayingItems.Count() - 1; i >= 0; --i) {
        const Ref<RectTransform> rect = displayingItems[i]->GetRectTransform();
        // A panel may still be moving to its former place; the new move takes over from wherever
        // it is.
        Tweens::Kill(rect);
        offset += ShownHeight(*rect);
        Tweens::LocalMove(rect, {start.x, start.y - offset, start.z}, animationTime)->SetEase(Ease::Linear);
        offset += offsetY;
    }
}

// The loading overlay or the black screen lies over the whole screen: a new game opens under both, and its first
// words would otherwise run out their time before the keeper can be seen.
bool UINotificator::IsScreenCovered() {
    // Either may be missing, as in a game whose interface failed to load part of itself.
    if (MireUI::Has<UILoadingOverlay>()) {
        const Ref<UILoadingOverlay> loading = MireUI::Get<UILoadingOverlay>();
        // Asks whether the object is active and not IsShown, which turns false as soon as the
        // overlay begins to fade out. The stack thus stays hidden until that fade has ended.
        if (loading && loading->GetSceneObject()->IsActiveInHierarchy()) return true;
    }
    if (!MireUI::Has<UIFade>()) return false;
    const Ref<UIFade> fade = MireUI::Get<UIFade>();
    return fade && fade->IsFadeShowing();
}

// A window covers the stack's corner, or much of it, and so may the answers beside a speaker; the loading overlay and
// the black screen cover all of it. The stack keeps out of sight and its panels wait, so that what happened meanwhile
// is read once the screen is clear again.
bool UINotificator::WaitsOutOfSight() {
    // Also sets the alpha of the stack, so it has to run on every frame for the panels to come
    // back. The panels keep their place in the list and the time they have used.
    const bool covered = MireWindowsStackController::ActiveWindow() || UIMultiAnswer::IsShowing() || IsScreenCovered();
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->SetAlpha(covered ? 0 : 1);
    return covered;
}

void UINotificator::OnFrame() {
    if (WaitsOutOfSight()) return;
    bool anyTimedOut = false;
    // Goes backwards, so that RemoveAt does not shift the panels still to be visited.
    for (int i = displayingItems.Count() - 1; i >= 0; --i) {
        const Ref<UIBaseNotification> notification = displayingItems[i];
        // All the panels count down side by side, not just the newest.
        if (!notification->IsTimerActive()) continue;
        notification->SetCurrentTime(notification->CurrentTime() + Time::DeltaTime());
        if (notification->CurrentTime() < notification->DisplayingTime()) continue;
        // Leaves the list before it slides, because the restack below kills the tweens of the
        // panels in the list and would stop the slide.
        displayingItems.RemoveAt(i);
        SlideAway(notification);
        anyTimedOut = true;
    }
    // One restack closes the gaps of all the panels that ran out in this frame.
    if (anyTimedOut) UpdateNotificationsPosition();
}

void UINotificator::SlideAway(const Ref<UIBaseNotification>& notification) {
    notification->SetIsTimerActive(false);
    const Ref<RectTransform> rect = notification->GetRectTransform();
    Tweens::Kill(rect);
    // The panel leaves sideways at its own height, by as much as the appear point lies beside the
    // start point: with x at 300 and -20 it moves by 320.
    const float distance = appearPoint->LocalPosition().x - startPoint->LocalPosition().x;
    const Vector3 to = rect->LocalPosition() + Vector3{distance, 0, 0};
    // Held weakly, so a panel destroyed during its slide is skipped when the tween ends.
    const Weak<UIBaseNotification> panel = notification;
    const auto hide = [this, panel] {
        if (panel) HideNotification(panel);
    };
    // The panel goes back to the pool only at the end of the slide, so it cannot be taken for a
    // new notice halfway.
    Tweens::LocalMove(rect, to, animationTime)->SetEase(Ease::Linear)->OnComplete({this, hide});
}

// Texts

void UINotificator::ShowSimpleTextNotification(const std::string& locale) {
    ShowSimpleTextNotification(locale, MireLocBase::L(locale));
}

// Does not look at isSilent, so a text asked for directly is shown even in silence. The locale is
// stored beside the finished text because ShowSimpleTextNotificationOneTime finds a repeated
// notice by that key.
void UINotificator::ShowSimpleTextNotification(const std::string& locale, std::string text) {
    const Ref<UISimpleTextNotification> notification = TakePanel<UISimpleTextNotification>();
    if (!notification) return;
    notification->SetText(std::move(text));
    notification->SetLocalizationKey(locale);
    ShowNotification(notification);
}

// The value goes to the localization along with the key, to be worked into the text.
void UINotificator::ShowSimpleTextNotification(const std::string& locale, int value) {
    ShowSimpleTextNotification(locale, MireLocBase::L(locale, value));
}

void UINotificator::ShowSimpleTextNotificationOneTime(const std::string& locale) {
    if (isSilent) return;
    // Only panels in the stack count. One that is already sliding away has left the list, so the
    // same text may come up again then.
    const bool isShown = displayingItems.Any([&](const Ref<UIBaseNotification>& shown) {
        const Ref<UISimpleTextNotification> text = As<UISimpleTextNotification>(shown);
        return text && !text->LocalizationKey().empty() && text->LocalizationKey() == locale;
    });
    if (!isShown) ShowSimpleTextNotification(locale);
}

void UINotificator::ShowSimpleTextWithIconNotification(const std::string& locale, std::string iconId) {
    ShowSimpleTextWithIconNotification(locale, std::move(iconId), MireLocBase::L(locale));
}

void UINotificator::ShowSimpleTextWithIconNotification(const std::string& locale, std::string iconId,
                                                       std::string text) {
    const auto notification = TakePanel<UISimpleTextWithIconNotification>();
    if (!notification) return;
    notification->SetText(std::move(text));
    notification->SetLocalizationKey(locale);
    notification->SetIconId(std::move(iconId));
    ShowNotification(notification);
}

void UINotificator::ShowNewBodyNotification(const std::string& bodyId) {
    const Ref<BodyDef> body = GameBalance::Me()->GetDataOrNull<BodyDef>(bodyId);
    // An unknown body is logged and shows nothing, and this is checked before a panel is taken
    // from the pool.
    if (!body) {
        Log::Error("Can't ShowNewBodyNotification body def is null for:[" + bodyId + "]");
        return;
    }
    const Ref<UINewBodyNotification> notification = TakePanel<UINewBodyNotification>();
    if (!notification) return;
    // The panel shows the item linked to the body. An unknown item id passes null on to the panel.
    notification->SetItemDef(GameBalance::Me()->GetDataOrNull<ItemDef>(body->linkedBodyItemId));
    ShowNotification(notification);
}

// Goes through the handler of real changes, so silence, merging and the sound apply here too.
void UINotificator::ShowMoneyNotification(int money) { HandleMoneyChanged(static_cast<float>(money)); }

// The event may come again while the notice is up, and the one-time form keeps it to a single
// panel.
void UINotificator::HandleInventoryFull() { ShowSimpleTextNotificationOneTime(INVENTORY_IS_FULL); }

// Items and money merge into the panel that is up already.

void UINotificator::HandleAddItems(const List<Ref<Item>>& items) {
    if (isSilent) return;
    for (const Ref<Item>& item : items) {
        if (!item) {
            Log::Error("UINotificator: error item is null");
            // A null entry is logged and left out, and the rest of the drop is still announced.
            continue;
        }
        // Takes the newest active panel with the same item id, so picking up 2 of an item while
        // its panel shows 3 adds to that panel instead of opening another.
        const Ref<UIBaseNotification> shown = displayingItems.FindLast([&](const Ref<UIBaseNotification>& panel) {
            const Ref<UIItemAddNotification> add = As<UIItemAddNotification>(panel);
            return add && add->ItemId() == item->id && add->GetSceneObject()->IsActiveSelf();
        });
        if (const Ref<UIItemAddNotification> add = As<UIItemAddNotification>(shown)) {
            add->AddCountToItem(item->Count());
        } else if (const Ref<UIItemAddNotification> notification = TakePanel<UIItemAddNotification>()) {
            notification->SetItemId(item->id);
            notification->SetDisplayingCount(item->Count());
            ShowNotification(notification);
        }
        // Played once for each item in the list, whether it was merged, got a new panel or found
        // no pool.
        MireAudio::Play("item_pickup");
    }
}

// Marks where money comes from for as long as the object lives: HandleMoneyChanged reads the
// current source when a change arrives. The former source is kept in outer, so scopes can nest.
UINotificator::MoneySource::MoneySource(std::string name, std::string icon)
    : outer(current), nameId(std::move(name)), iconId(std::move(icon)) {
    current = this;
}

// Puts back the source that was current before. Scopes must therefore end in the reverse order of
// their start, as local variables do.
UINotificator::MoneySource::~MoneySource() { current = outer; }

// Money merges into a panel that is up only when it comes from the same place.
void UINotificator::HandleMoneyChanged(float delta) {
    if (isSilent) return;
    const int change = Math::ToInt(delta);
    const MoneySource* source = MoneySource::Current();
    // A change outside any MoneySource has an empty name, so such changes merge with one another
    // but not with those of a named source.
    const std::string sourceNameId = source ? source->NameId() : std::string();
    const Ref<UIBaseNotification> shown = displayingItems.Find([&](const Ref<UIBaseNotification>& panel) {
        const Ref<UIMoneyChangedNotification> money = As<UIMoneyChangedNotification>(panel);
        return money && money->SourceNameId() == sourceNameId;
    });
    if (const Ref<UIMoneyChangedNotification> money = As<UIMoneyChangedNotification>(shown)) {
        // The change keeps its sign: a gain of 50 followed by a loss of 20 from the same source
        // adds -20 to the panel.
        money->AddCount(change);
    } else {
        const Ref<UIMoneyChangedNotification> notification = TakePanel<UIMoneyChangedNotification>();
        // Without a pool this returns before the sound, unlike the handler for items.
        if (!notification) return;
        notification->SetDisplayingCount(change);
        notification->SetSource(sourceNameId, source ? source->IconId() : std::string());
        ShowNotification(notification);
    }
    MireAudio::Play("coins_sound");
}

// Progress

void UINotificator::HandleInspiration(std::string inspirationId) {
    if (isSilent) return;
    const Ref<GameSave> save = CurrentSave();
    // Nothing is announced while the inspiration tab is locked. A missing save or knowledge system
    // counts as not locked.
    if (save && save->knowledgeSystem && save->knowledgeSystem->IsCharTabLocked(CharPage::Inspiration)) return;
    const Ref<InspirationDef> definition = GameBalance::Me()->GetDataOrNull<InspirationDef>(inspirationId);
    const Ref<UIInspirationNotification> notification = TakePanel<UIInspirationNotification>();
    if (!notification) return;
    notification->SetInspirationId(inspirationId);
    // An id without a definition is still announced, with an empty talent id.
    notification->SetInspirationTalentId(definition ? definition->talentId : std::string());
    ShowNotification(notification);
}

void UINotificator::HandleQuestStarted(Ref<QuestData> quest) {
    // Hidden quests start without a notice. The quest is read directly, so the event must carry
    // one.
    if (isSilent || quest->isHidden) return;
    const Ref<UIQuestStartNotification> notification = TakePanel<UIQuestStartNotification>();
    if (!notification) return;
    notification->SetQuestData(quest);
    ShowNotification(notification);
}

void UINotificator::HandleQuestCompleted(Ref<QuestData> quest) {
    if (isSilent || quest->isHidden) return;
    const Ref<UIQuestCompleteNotification> notification = TakePanel<UIQuestCompleteNotification>();
    if (!notification) return;
    notification->SetQuestData(quest);
    ShowNotification(notification);
}

void UINotificator::HandleTechRevealed(std::string techId) {
    if (isSilent) return;
    const Ref<UITechRevealedNotification> notification = TakePanel<UITechRevealedNotification>();
    if (!notification) return;
    notification->SetTechId(std::move(techId));
    // Revealed and unlocked techs share one kind of panel, and a pooled one may hold the flag of
    // its last use, so both handlers set it each time.
    notification->SetIsTechUnlocked(false);
    ShowNotification(notification);
}

// A tech that a character's reputation holds back is announced when that lock opens, not here.
void UINotificator::HandleTechUnlocked(std::string techId, bool forceSilent) {
    if (forceSilent || isSilent) return;
    const Ref<TechDef> definition = GameBalance::Me()->GetDataOrNull<TechDef>(techId);
    // An id without a definition has no known lock and is announced here.
    if (definition && !definition->wgoRepLock.GetList().IsEmpty()) return;
    const Ref<UITechRevealedNotification> notification = TakePanel<UITechRevealedNotification>();
    if (!notification) return;
    notification->SetTechId(std::move(techId));
    notification->SetIsTechUnlocked(true);
    ShowNotification(notification);
}

// OnGameStarted does not bind this handler to an event, so it has to be called directly when the
// reputation lock of a tech opens.
void UINotificator::HandleTechRepUnlocked(std::string techId) {
    if (isSilent) return;
    const Ref<UITechRepUnlockedNotification> notification = TakePanel<UITechRepUnlockedNotification>();
    if (!notification) return;
    notification->SetTechId(std::move(techId));
    ShowNotification(notification);
}

void UINotificator::HandleTalentLevelUpRevealed(std::string talentLevelUpId) {
    if (isSilent) return;
    const auto notification = TakePanel<UITalentLevelUpRevealedNotification>();
    if (!notification) return;
    notification->SetTalentLevelUpId(std::move(talentLevelUpId));
    ShowNotification(notification);
}

void UINotificator::HandleCustomizationUnlocked(Ref<Item> sourceItem) {
    if (isSilent) return;
    const auto notification = TakePanel<UICustomizationUnlockedNotification>();
    if (!notification) return;
    notification->SetSourceItem(std::move(sourceItem));
    ShowNotification(notification);
}

// Samples

void UINotificator::ShowTechRevealNotification() { HandleTechRevealed("wood_basic"); }

void UINotificator::ShowTechRepUnlockedNotification() { HandleTechRepUnlocked("stone_basic"); }

// Passes through the real handler, so using it twice adds the second 15 to the panel still up.
void UINotificator::ShowItemAddNotification() { HandleAddItems({New<Item>("faith", 15)}); }

// The quest handlers skip hidden quests, so the sample is revealed first. Gives none without a
// save or its quest data.
Ref<QuestSystemData> UINotificator::RevealSampleQuest() const {
    const Ref<GameSave> save = CurrentSave();
    if (!save || !save->questSystemData) return {};
    save->questSystemData->ChangeQuestHiddenState(SAMPLE_QUEST, false);
    return save->questSystemData;
}

void UINotificator::ShowQuestStartNotification() {
    // Starts the quest in the current save, and the notice comes by way of OnQuestStarted. The
    // sample therefore changes the state of the game and shows something only while the handlers
    // are bound.
    if (const Ref<QuestSystemData> quests = RevealSampleQuest()) quests->StartQuest(SAMPLE_QUEST);
}

void UINotificator::ShowQuestCompleteNotification() {
    if (const Ref<QuestSystemData> quests = RevealSampleQuest()) quests->CompleteQuest(SAMPLE_QUEST);
}

// The inspiration samples obey the tab lock and the silence like real ones, so they may show
// nothing.
void UINotificator::ShowInspirationNotification1() { HandleInspiration("lumberjack_1"); }
void UINotificator::ShowInspirationNotification2() { HandleInspiration("recycler_1"); }
void UINotificator::ShowInspirationNotification3() { HandleInspiration("insp_mushroom_hunter_1"); }
void UINotificator::ShowInspirationNotification4() { HandleInspiration("undertaker_1"); }
void UINotificator::ShowInspirationNotification5() { HandleInspiration("last_respects_1"); }
void UINotificator::ShowNewBodyNotification() { ShowNewBodyNotification("body_0_1"); }
void UINotificator::ShowMoneyAddNotification() { HandleMoneyChanged(4321); }
// If the gain of 4321 is still up and both came without a source, this loss joins the same panel,
// for a sum of 3087.
void UINotificator::ShowMoneyRemoveNotification() { HandleMoneyChanged(-1234); }
void UINotificator::ShowSimpleTextNotification1() { ShowSimpleTextNotification("parishioner_fail_1"); }
void UINotificator::ShowSimpleTextNotification2() { ShowSimpleTextNotification("1_intro_prison_wake_5"); }

}  // namespace hollowmere
