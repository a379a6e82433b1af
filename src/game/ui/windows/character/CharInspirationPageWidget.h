#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace MirelightTechnology {
class GamepadNavigationController;
}  // namespace MirelightTechnology

namespace hollowmere {

class InspirationWidget;
class TalentData;
class TalentSystemData;

// Which talent branch the inspirations page shows, and the page's handlers of the talent record's events.
class CharInspirationPageWidgetData : public MireWidgetDataBase {
public:
    static constexpr const char* DEFAULT_TALENT_ID_TO_DRAW = "talent_orange";

    // An empty id shows the branch shown last in this run, or the default one.
    void Construct(Ref<TalentSystemData> talents, std::string talentId);
    void SwitchTalent(const std::string& talentId);
    void SubscribeEvents();
    void UnsubscribeEvents();

    Callback<void(std::string, int)> onTalentExpChanged;
    Callback<void(std::string, std::string)> onTalentLevelPurchased;
    Callback<void(std::string)> onInspirationPurchased;
    Callback<void(std::string)> onInspirationProgressChanged;
    Callback<void(std::string)> onInspirationCompleted;
    static inline std::string lastShownTalentId;
    bool subscribedEvents = false;
    Ref<TalentData> talentData;
    Ref<TalentSystemData> talentSystemData;

private:
    REFLECTED(CharInspirationPageWidgetData);

    void RelayTalentExpChanged(std::string talentId, int exp);
    void RelayLevelPurchased(std::string talentId, std::string levelUpId);
    void RelayProgressChanged(std::string inspirationId);
    void RelayCompleted(std::string inspirationId);
    void RelayPurchased(std::string inspirationId);
};

// The inspirations and talents page of the character window: one talent branch at a time.
class CharInspirationPageWidget : public MireWidget<CharInspirationPageWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

    bool OnPressedPrevTechTab(const Ref<GamepadNavigationController>& controller);
    bool OnPressedNextTechTab(const Ref<GamepadNavigationController>& controller);
    Ref<InspirationWidget> FindDisplayedInspiration(const std::string& id) const;
    void CompleteFlyingExpAnimationImmediately();
    void UpdateGamepadDependentStuff();

private:
    REFLECTED(CharInspirationPageWidget);
};

}  // namespace hollowmere
