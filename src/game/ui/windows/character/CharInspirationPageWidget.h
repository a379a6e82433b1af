/*
 * Declares the talent page and the record that feeds it. The record looks up one branch in the
 * talent data, remembers its id for the next time, and passes the talent system's events on
 * through callbacks that may be left empty. Construct has to come before SubscribeEvents, which
 * does nothing until the talent data is set. The page keeps its drawn widgets in lists, with
 * separate state for points in flight and for the pad focus that is pending after a purchase.
 */
#pragma once

#include "engine/core/math/Vector3.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Canvas;
class ScrollRect;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class AutoScroll;
class GamepadNavigationController;
class Pool;
}  // namespace MirelightTechnology

namespace hollowmere {

// Only references, Ref and Weak to these types appear below, so forward declarations are enough. A
// member held by value would need the full header here.
class FlyingInspirationExpPoint;
class InspirationWidget;
class InspirationWidgetFinished;
class TalentExpProgressWidget;
class TalentLevelUpsWidget;
class TalentLevelUpsWidgetData;
class TalentTabButtonsContainer;
class UIItemCell;
class TalentData;
class TalentSystemData;

// Which talent branch the inspirations page shows, and the page's handlers of the talent record's events.
class CharInspirationPageWidgetData : public MireWidgetDataBase {
public:
    // Shown when the caller passes an empty id and no branch has been remembered yet.
    static constexpr const char* DEFAULT_TALENT_ID_TO_DRAW = "talent_orange";

    // An empty id shows the branch shown last in this run, or the default one.
    void Construct(Ref<TalentSystemData> talents, std::string talentId);
    // Looks the branch up in talentSystemData, so that has to be set first. An id that finds
    // nothing leaves talentData null and the remembered id as it was.
    void SwitchTalent(const std::string& talentId);
    // Kept for callers that fill a record from the talents; the record reads them live.
    void FillFromTalentsData(const Ref<TalentSystemData>& talents, const std::string& talentId) {}
    // Calling it again while subscribed changes nothing, so each event still arrives once.
    void SubscribeEvents();
    // Removes the relays from the object that talentSystemData holds at that moment, so don't
    // replace that object while subscribed.
    void UnsubscribeEvents();

    // Arguments are the talent id and the experience number, passed on unchanged from the talent
    // system.
    Callback<void(std::string, int)> onTalentExpChanged;
    // The talent id comes first and the level-up id second. Both are strings, so the compiler
    // won't notice a swap.
    Callback<void(std::string, std::string)> onTalentLevelPurchased;
    Callback<void(std::string)> onInspirationPurchased;
    Callback<void(std::string)> onInspirationProgressChanged;
    Callback<void(std::string)> onInspirationCompleted;
    // One value shared by all records, which lets a newly built record open on the branch an
    // earlier one showed.
    static inline std::string lastShownTalentId;
    // True only between a subscribe that took effect and the matching unsubscribe. Setting it by
    // hand would leave relays registered twice or never removed.
    bool subscribedEvents = false;
    // Null when there is no talent data or no branch has the requested id, so test it before use.
    Ref<TalentData> talentData;
    Ref<TalentSystemData> talentSystemData;

private:
    REFLECTED(CharInspirationPageWidgetData);

    // The relays are what is registered with the talent system, not the callbacks themselves. A
    // callback can therefore be set, replaced or cleared at any time without subscribing again.
    void RelayTalentExpChanged(std::string talentId, int exp);
    void RelayLevelPurchased(std::string talentId, std::string levelUpId);
    void RelayProgressChanged(std::string inspirationId);
    void RelayCompleted(std::string inspirationId);
    void RelayPurchased(std::string inspirationId);
};

// The inspirations and talents page of the character window: one talent branch at a time, its open inspirations,
// the levels already bought, its experience bar and level-ups, and the player's faith.
class CharInspirationPageWidget : public MireWidget<CharInspirationPageWidgetData> {
public:
    void Init() override;
    void SetData(Ref<CharInspirationPageWidgetData> record) override;
    void Redraw() override;
    void Hide() override;
    List<MireGameKeyTip> GetTips(Ref<GamepadNavigationItem> item) override;
    void TestDraw() override;

    bool OnPressedPrevTechTab(const Ref<GamepadNavigationController>& controller);
    bool OnPressedNextTechTab(const Ref<GamepadNavigationController>& controller);
    Ref<InspirationWidget> FindDisplayedInspiration(const std::string& id) const;
    // Lands every point in flight at once; false when none flies.
    bool CompleteFlyingExpAnimationImmediately();
    void CancelFlyingExpAnimation();
    void UpdateGamepadDependentStuff();

    // Both lists are returned by reference, not copied. The caller sees later changes to them and
    // must not keep the reference beyond the page's life.
    const List<Ref<InspirationWidget>>& DisplayedInspirations() const { return displayedInspirations; }
    const List<Ref<InspirationWidgetFinished>>& DisplayedInspirationsFinished() const {
        return displayedInspirationsFinished;
    }
    bool IsPlayingExpFlyAnimation() const { return isPlayingExpFlyAnimation; }

private:
    REFLECTED(CharInspirationPageWidget);

    void OnEnable() override;
    void OnDisable() override;

    Ref<TalentData> Branch() const;
    void RedrawFaith();
    void DrawInspirations();
    void HideInspirations();
    void SortDisplayedInspirations();
    void RedrawTalentLevelUpsWidget();
    void RedrawTalentExpProgressWidget();
    void RedrawTabs(bool block);
    void UpdateCanBuyTalentLevelUpEffect();
    void RefreshLayout();
    void RedrawInspirationsIfPending();
    void TryShowInspirationTalentsTutorial();
    void OnTalentSelected(std::string talentId);

    // These four take the same arguments as the record's callbacks of the same events, with ids
    // passed by value.
    void OnInspirationProgressChanged(std::string id);
    void OnInspirationCompleted(std::string id);
    void OnTalentLevelPurchased(std::string talentId, std::string levelId);
    void OnInspirationPurchased(std::string id);
    void HandleInspirationPurchase(const std::string& id);

    // The flying reward
    void EnsureFlyingExpOverlay();
    void EnsureFlyingExpPool(const Ref<TextLabel>& sourceLabel);
    void PlayFlyingExpAnimation(Vector3 startPos, Vector3 targetPos, int completionExp, const std::string& icon,
                                const Ref<TextLabel>& sourceLabel);
    void OnFlyingExpPointReached(Ref<FlyingInspirationExpPoint> point);
    void TryFinishFlyingExpAnimation();
    void FinishFlyingExpAnimation();
    void StopFlyingPoints();

    // The pad's focus after a purchase
    void RegisterGamepadFocusAfterPurchase(const std::string& id, const Ref<InspirationWidget>& source);
    void OnFocusedItemChangedWhilePending(Ref<GamepadNavigationItem> item);
    void UpdatePendingGamepadFocusFromCurrentFocus();
    void UpdatePendingGamepadFocusFromItem(const Ref<GamepadNavigationItem>& item);
    void RestoreGamepadFocusAfterPurchaseIfPending();
    void ClearPendingGamepadFocus();
    // The finders are const, so looking for a focus target leaves the pending state below
    // untouched.
    Ref<GamepadNavigationItem> FindAutomaticGamepadFocusAfterPurchase() const;
    Ref<GamepadNavigationItem> FindMovedGamepadFocusAfterPurchase() const;
    Ref<GamepadNavigationItem> FindAnyGamepadFocusAfterPurchase() const;
    Ref<GamepadNavigationItem> FindNearestDisplayedInspirationNavigationItem(int startIndex, int step,
                                                                             bool requireBuyable) const;
    Ref<GamepadNavigationItem> GetDisplayedInspirationNavigationItem(int index, bool requireBuyable) const;
    bool IsValidNavigationItem(const Ref<GamepadNavigationItem>& item) const;
    static Ref<GamepadNavigationItem> NavigationItemOf(const Ref<Component>& widget);

    // Weak members don't keep their controls alive, so each has to be tested before use. The Ref
    // members, such as the pool and the displayed lists, are kept alive by the page.
    Weak<Canvas> canvas;
    Weak<TalentTabButtonsContainer> talentTabButtonsContainer;
    Weak<TalentExpProgressWidget> talentExpProgressWidget;
    Weak<UIItemCell> faithCell;
    Weak<TextLabel> nextSubTabGamepadHelper;
    Weak<TextLabel> prevSubTabGamepadHelper;
    Weak<InspirationWidget> inspirationWidgetTemplate;
    Weak<RectTransform> inspirationWidgetsParent;
    Weak<RectTransform> inspirationWidgetsFinishedParent;
    Weak<SceneObject> finishedSeparator;
    List<Ref<InspirationWidget>> displayedInspirations;
    List<Ref<InspirationWidgetFinished>> displayedInspirationsFinished;
    Weak<ScrollRect> scrollRect;
    Weak<AutoScroll> autoScroll;
    Weak<TalentLevelUpsWidget> talentLevelUpsWidget;
    Ref<TalentLevelUpsWidgetData> talentLevelUpsWidgetData;
    Weak<FlyingInspirationExpPoint> flyingExpPointTemplate;
    // Two thirds of a second, which is 40 frames at 60 frames per second.
    float flyingExpPointDuration = 0.6666667f;  // seconds
    Ref<Pool> flyingExpPool;
    Weak<RectTransform> flyingExpOverlay;
    bool isPlayingExpFlyAnimation = false;
    int remainingFlyingExpCount = 0;
    List<Ref<FlyingInspirationExpPoint>> flyingExpPoints;
    Weak<SceneObject> canBuyTalentLevelUpEffect;
    bool isShown = false;
    bool isHandlingInspirationPurchase = false;
    bool pendingInspirationsRedraw = false;

    bool pendingGamepadFocusAfterPurchase = false;
    std::string pendingPurchasedInspirationId;
    // The index and level fields here start at -1 because 0 is a real first position and could not
    // mean "none".
    int pendingPurchasedInspirationIndex = -1;
    std::string pendingFinishedInspirationId;
    int pendingFinishedInspirationLevel = -1;
    int pendingFinishedInspirationIndex = -1;
    // Held weakly, so a pending focus doesn't keep a widget alive after a redraw has dropped it.
    Weak<GamepadNavigationItem> pendingGamepadFocusNavigationItem;
    Weak<GamepadNavigationItem> pendingGamepadFocusSourceNavigationItem;
    Weak<GamepadNavigationController> pendingGamepadFocusNavigationController;
    bool pendingGamepadFocusMovedAfterPurchase = false;
    int pendingGamepadFocusAnchorIndex = -1;
    bool isRestoringGamepadFocusAfterPurchase = false;
};

}  // namespace hollowmere
