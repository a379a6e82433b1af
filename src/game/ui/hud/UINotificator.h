#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class Item;
class QuestData;
class QuestSystemData;
class UIBaseNotification;

// The stack of small panels that report what just happened. The newest sits at the start point and older ones stack
// below it; each slides away sideways when its time is up.
class UINotificator : public MireSingleton<UINotificator>, public IMireGUIElement {
public:
    // While set, the game's events and the one-time text raise nothing; set around bulk inventory moves.
    static inline bool isSilent = false;

    // Whose coins the money that changes while one of these lives is: the text id of its name and its picture.
    // A payout names its object around the change, so that the panel tells where the coins came from.
    class MoneySource {
    public:
        MoneySource(std::string nameId, std::string iconId);
        ~MoneySource();
        MoneySource(const MoneySource&) = delete;
        MoneySource& operator=(const MoneySource&) = delete;

        static const MoneySource* Current() { return current; }
        const std::string& NameId() const { return nameId; }
        const std::string& IconId() const { return iconId; }

    private:
        static inline const MoneySource* current = nullptr;
        const MoneySource* outer;
        std::string nameId;
        std::string iconId;
    };

    void Init() override;
    // Whether the loading overlay or the black screen lies over all of it.
    static bool IsScreenCovered();

    // Oldest first.
    const List<Ref<UIBaseNotification>>& DisplayingItems() const { return displayingItems; }

    void ShowNotification(const Ref<UIBaseNotification>& notification);
    void HideNotification(const Ref<UIBaseNotification>& notification);

    void ShowSimpleTextNotification(const std::string& locale);
    void ShowSimpleTextNotification(const std::string& locale, std::string text);
    void ShowSimpleTextNotification(const std::string& locale, int value);
    void ShowSimpleTextNotificationOneTime(const std::string& locale);
    void ShowSimpleTextWithIconNotification(const std::string& locale, std::string iconId);
    // The same with a text already put together from that text id.
    void ShowSimpleTextWithIconNotification(const std::string& locale, std::string iconId, std::string text);
    void ShowNewBodyNotification(const std::string& bodyId);
    void ShowMoneyNotification(int money);

    void HandleInspiration(std::string inspirationId);
    void HandleAddItems(const List<Ref<Item>>& items);
    void HandleInventoryFull();
    void HandleQuestStarted(Ref<QuestData> quest);
    void HandleQuestCompleted(Ref<QuestData> quest);
    void HandleMoneyChanged(float delta);
    void HandleTechRevealed(std::string techId);
    void HandleTechUnlocked(std::string techId, bool forceSilent);
    void HandleTechRepUnlocked(std::string techId);
    void HandleTalentLevelUpRevealed(std::string talentLevelUpId);
    void HandleCustomizationUnlocked(Ref<Item> sourceItem);

    // Samples of every kind, for looking at them by hand.
    void ShowTechRevealNotification();
    void ShowTechRepUnlockedNotification();
    void ShowItemAddNotification();
    void ShowQuestStartNotification();
    void ShowQuestCompleteNotification();
    void ShowInspirationNotification1();
    void ShowInspirationNotification2();
    void ShowInspirationNotification3();
    void ShowInspirationNotification4();
    void ShowInspirationNotification5();
    void ShowNewBodyNotification();
    void ShowMoneyAddNotification();
    void ShowMoneyRemoveNotification();
    void ShowSimpleTextNotification1();
    void ShowSimpleTextNotification2();

private:
    REFLECTED(UINotificator);
    void OnFrame() override;
    bool WaitsOutOfSight();

    void OnGameStarted();
    void OnGoToMainMenu();
    void HideAllNotifications();
    template <class Kind>
    void CreatePool();
    template <class Kind>
    Ref<Kind> TakePanel();
    void UpdateNotificationsPosition();
    void SlideAway(const Ref<UIBaseNotification>& notification);
    Ref<QuestSystemData> RevealSampleQuest() const;

    Weak<Transform> appearPoint;
    Weak<Transform> startPoint;
    float offsetY = 2;  // between two panels
    float animationTime = 0.2f;
    Weak<SceneObject> templatesParent;
    List<Ref<UIBaseNotification>> displayingItems;
    OrderedSet<std::string> kindsWithoutPool;  // already warned of
};

}  // namespace hollowmere
