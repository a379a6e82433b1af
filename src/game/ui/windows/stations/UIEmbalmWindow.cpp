#include "game/ui/windows/stations/UIEmbalmWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {

namespace {

using Parts = BodyTableWindowParts;

constexpr char TABLE_ID[] = "embalming_table_1";

}  // namespace

REFLECT(UIEmbalmWindow, MireWindowBase) {
    FIELD(infoWidget);
    FIELD(corpseWidget);
    FIELD(bodyOrgansInventoryWidget);
    FIELD(bodyPocketInventoryWidget);
    FIELD(collarSkullsTxt);
}

void UIEmbalmWindow::Redraw() {
    MireWindow::Redraw();
    if (!data) return;
    Parts::DrawPart(corpseWidget, data->CorpseWidgetData);
    Parts::DrawPart(bodyPocketInventoryWidget, data->BodyPocketInventoryWidgetData);
    Parts::DrawPart(bodyOrgansInventoryWidget, data->BodyOrgansInventoryWidgetData);
    Parts::DrawPart(infoWidget, data->InfoWidgetData);
    if (collarSkullsTxt) collarSkullsTxt->SetText(GetCollarSkullsText());
    if (MireInput::IsGamepadActive()) Parts::UpdateGamepadNavigation(GetGamepadNavigationController(), data->IsEmpty);
    if (const Ref<RectTransform> root = GetRectTransform()) Layout::RebuildNow(root);
}

void UIEmbalmWindow::Hide() {
    MireWindow::Hide();
    if (!data) return;
    Parts::HidePart(corpseWidget);
    Parts::HidePart(bodyPocketInventoryWidget);
    Parts::HidePart(bodyOrgansInventoryWidget);
    Parts::HidePart(infoWidget);
}

std::string UIEmbalmWindow::GetCollarSkullsText() const {
    const bool showsZombie = data && data->bodyItem && data->CorpseWidgetData && data->CorpseWidgetData->IsZombie;
    if (!showsZombie) return {};
    return Parts::CollarSkullsText(data->zombieWgoData);
}

bool UIEmbalmWindow::OnTakeBodyButtonPressed() {
    if (const Ref<UICorpseWidget> widget = corpseWidget) widget->OnButtonPressed();
    return true;
}

GameKeyDelegates UIEmbalmWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::ExtractBody, {this, &UIEmbalmWindow::OnTakeBodyButtonPressed});
    return keys;
}

// Developer previews: a table beside the player, used as the player would use it.

void UIEmbalmWindow::TestDraw() { StationTestDraw::SpawnAndInteract(TABLE_ID); }

void UIEmbalmWindow::TestDrawBody() {
    StationTestDraw::SpawnAndInteract(TABLE_ID,
                                      [](const Ref<WgoData>& table) { StationTestDraw::PutBodyOn(table, "body_0_2"); });
}

void UIEmbalmWindow::TestZombieSmallCollar() { PutZombieBodyOnTestTable("collar_bronze"); }

void UIEmbalmWindow::TestZombieBigCollar() { PutZombieBodyOnTestTable("collar_big"); }

void UIEmbalmWindow::PutZombieBodyOnTestTable(std::string collarId) {
    StationTestDraw::SpawnAndInteract(
        TABLE_ID, [collarId](const Ref<WgoData>& table) { StationTestDraw::PutZombieBodyOn(table, collarId); });
}

}  // namespace hollowmere
