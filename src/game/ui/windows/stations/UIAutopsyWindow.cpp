#include "game/ui/windows/stations/UIAutopsyWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/localization/MireLocBase.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

constexpr char TABLE_ID[] = "autopsy_table_1";

using Parts = BodyTableWindowParts;

}  // namespace

REFLECT(UIAutopsyWindow, MireWindowBase) {
    FIELD(infoWidget);
    FIELD(corpseWidget);
    FIELD(bodyOrgansInventoryWidget);
    FIELD(bodyPocketInventoryWidget);
    FIELD(collarSkullsTxt);
}

void UIAutopsyWindow::Redraw() {
    MireWindow::Redraw();
    if (!data) return;
    Parts::DrawPart(corpseWidget, data->CorpseWidgetData);
    Parts::DrawPart(bodyPocketInventoryWidget, data->BodyPocketInventoryWidgetData);
    Parts::DrawPart(bodyOrgansInventoryWidget, data->BodyOrgansInventoryWidgetData);
    Parts::DrawPart(infoWidget, data->InfoWidgetData);
    UpdateCollarSkullsTxt();
    if (MireInput::IsGamepadActive()) Parts::UpdateGamepadNavigation(GetGamepadNavigationController(), data->IsEmpty);
    if (const Ref<RectTransform> root = GetRectTransform()) Layout::RebuildNow(root);
}

void UIAutopsyWindow::Hide() {
    MireWindow::Hide();
    if (!data) return;
    Parts::HidePart(corpseWidget);
    Parts::HidePart(bodyPocketInventoryWidget);
    Parts::HidePart(bodyOrgansInventoryWidget);
    Parts::HidePart(infoWidget);
}

void UIAutopsyWindow::UpdateCollarSkullsTxt() {
    if (collarSkullsTxt) collarSkullsTxt->SetText(GetCollarSkullsText());
}

std::string UIAutopsyWindow::GetCollarSkullsText() const {
    if (!data || !data->table) return {};
    return Parts::CollarSkullsText(data->zombieWgoData);
}

bool UIAutopsyWindow::OnTakeBodyButtonPressed() {
    if (data) data->TakeBody();
    return true;
}

GameKeyDelegates UIAutopsyWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::ExtractBody, {this, &UIAutopsyWindow::OnTakeBodyButtonPressed});
    return keys;
}

// Developer previews: a table beside the player, used as the player would use it.

void UIAutopsyWindow::TestDraw() { StationTestDraw::SpawnAndInteract(TABLE_ID); }

void UIAutopsyWindow::TestDrawBody() {
    StationTestDraw::SpawnAndInteract(TABLE_ID,
                                      [](const Ref<WgoData>& table) { StationTestDraw::PutBodyOn(table, "body_0_2"); });
}

void UIAutopsyWindow::TestZombieSmallCollar() { PutZombieBodyOnTestTable("collar_bronze"); }

void UIAutopsyWindow::TestZombieBigCollar() { PutZombieBodyOnTestTable("collar_big"); }

void UIAutopsyWindow::PutZombieBodyOnTestTable(std::string collarId) {
    StationTestDraw::SpawnAndInteract(
        TABLE_ID, [collarId](const Ref<WgoData>& table) { StationTestDraw::PutZombieBodyOn(table, collarId); });
}

}  // namespace hollowmere
