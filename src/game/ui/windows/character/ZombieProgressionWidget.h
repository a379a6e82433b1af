#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace hollowmere {

class TalentLevelUpsWidget;
class TalentLevelUpsWidgetData;
class TalentTabButtonsContainer;
class ZombieTalentData;
class ZombieWgoData;

// Which of a zombie's talent branches the perks page shows.
class ZombieProgressionWidgetData : public MireWidgetDataBase {
public:
    static constexpr const char* DEFAULT_TALENT_ID_TO_DRAW = "talent_orange";
    // The branch shown last, for whichever zombie opens next.
    static inline std::string lastShownTalentId;

    Ref<hollowmere::ZombieTalentData> ZombieTalentData;
    Ref<hollowmere::ZombieWgoData> ZombieWgoData;

    // An empty id shows the branch shown last in this run, or the default one.
    void Construct(Ref<hollowmere::ZombieWgoData> zombie, std::string talentId);
    void SwitchTalent(const std::string& talentId);

private:
    REFLECTED(ZombieProgressionWidgetData);
};

// The perks page of the zombie window: a tab per talent branch above the branch's level-up tree for this zombie.
class ZombieProgressionWidget : public MireWidget<ZombieProgressionWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override {}
    void RedrawTalentLevelUpsWidget();

    Ref<hollowmere::TalentTabButtonsContainer> TalentTabButtonsContainer() const { return talentTabButtonsContainer; }
    Ref<TalentLevelUpsWidget> LevelUpsWidget() const { return talentLevelUpsWidget; }

private:
    REFLECTED(ZombieProgressionWidget);

    void OnTalentSelected(std::string talentId);

    Weak<TalentLevelUpsWidget> talentLevelUpsWidget;
    Weak<Canvas> canvas;
    Weak<hollowmere::TalentTabButtonsContainer> talentTabButtonsContainer;
    Ref<TalentLevelUpsWidgetData> talentLevelUpsWidgetData;
};

}  // namespace hollowmere
