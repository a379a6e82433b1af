/*
 * Shows one talent branch of a zombie at a time and lets the tabs switch between branches. The
 * record holds the zombie and the chosen branch; a tab press goes through OnTalentSelected to
 * SwitchTalent, which changes the branch, and the level-up tree is then drawn from it. The last
 * branch shown is shared by all records, so it carries over from one zombie to the next.
 */
#include "game/ui/windows/character/ZombieProgressionWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/progression/screens/TalentLevelUpsWidget.h"
#include "game/progression/screens/TalentTabButtonsContainer.h"
#include "game/zombies/ZombieTalentData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieProgressionWidgetData, MireWidgetDataBase) {}

REFLECT(ZombieProgressionWidget, MireWidgetBase) {
    FIELD(talentLevelUpsWidget);
    FIELD(canvas);
    FIELD(talentTabButtonsContainer);
}

void ZombieProgressionWidgetData::Construct(Ref<hollowmere::ZombieWgoData> zombie, std::string talentId) {
    ZombieWgoData = std::move(zombie);
    // The given id wins, then the last one shown, then the default: on the first opening with an
    // empty id both earlier choices are empty and "talent_orange" is used.
    if (talentId.empty()) talentId = lastShownTalentId;
    if (talentId.empty()) talentId = DEFAULT_TALENT_ID_TO_DRAW;
    SwitchTalent(talentId);
}

// Every zombie carries a branch record for each talent of the balance.
void ZombieProgressionWidgetData::SwitchTalent(const std::string& talentId) {
    if (!ZombieWgoData) return;
    ZombieTalentData = ZombieWgoData->GetTalentBranch(talentId);
    // Remembered only when a branch was found, so a failed lookup does not replace the last good
    // id.
    if (ZombieTalentData) lastShownTalentId = ZombieTalentData->id;
}

void ZombieProgressionWidget::Init() {
    MireWidget::Init();
    if (talentTabButtonsContainer) {
        talentTabButtonsContainer->Init({this, &ZombieProgressionWidget::OnTalentSelected}, canvas.Get());
    }
}

void ZombieProgressionWidget::OnTalentSelected(std::string talentId) {
    // The record must switch first, because the redraw reads its branch. The tabs themselves are
    // not drawn again here.
    if (data) data->SwitchTalent(talentId);
    RedrawTalentLevelUpsWidget();
}

void ZombieProgressionWidget::Redraw() {
    MireWidget::Redraw();
    // Without a branch, neither the tabs nor the tree are redrawn.
    if (!data || !data->ZombieTalentData) return;
    if (talentTabButtonsContainer) talentTabButtonsContainer->Draw(data->ZombieTalentData->id, true);
    RedrawTalentLevelUpsWidget();
}

void ZombieProgressionWidget::RedrawTalentLevelUpsWidget() {
    if (!data || !data->ZombieTalentData || !talentLevelUpsWidget) return;
    // Built anew for each draw, since the data is tied to one zombie and one branch.
    talentLevelUpsWidgetData = New<TalentLevelUpsWidgetData>(data->ZombieWgoData, *data->ZombieTalentData);
    talentLevelUpsWidget->Draw(talentLevelUpsWidgetData);
}

}  // namespace hollowmere
