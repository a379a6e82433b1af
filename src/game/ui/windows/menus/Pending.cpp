/*
 * Gives the save slots window and its pop-up their method bodies, mainly by passing each call on
 * to MireWindow with its arguments unchanged. PENDING() comes first in both Open methods, ahead of
 * the base call, and is the whole body of the record's Construct and the pop-up's TestDraw.
 */
#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/progression/AnswerData.h"
#include "game/saves/SaveSlotData.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindowLimited.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UISaveSlotsWindowLimited, MireWindowBase) {}
// The qualified name matters in these forwarding methods: a plain Init() would call this same
// override again without end.
void UISaveSlotsWindowLimited::Init() { MireWindow::Init(); }
void UISaveSlotsWindowLimited::Open(Ref<MireWidgetDataBase> record) {
    PENDING();
    MireWindow::Open(record);
}
void UISaveSlotsWindowLimited::Hide() { MireWindow::Hide(); }
bool UISaveSlotsWindowLimited::OnPressedBack() { return MireWindow::OnPressedBack(); }
void UISaveSlotsWindowLimited::PrintTips(Ref<GamepadNavigationItem> item) { MireWindow::PrintTips(item); }
void UISaveSlotsWindowLimited::InitCloseButton(Ref<MireButton> button) { MireWindow::InitCloseButton(button); }
GameKeyDelegates UISaveSlotsWindowLimited::GetGameKeyDelegates() { return MireWindow::GetGameKeyDelegates(); }

REFLECT(UISaveSlotsWindowLimitedPopUpData, MireWidgetDataBase) {}
// Both parameters are unnamed, so the values passed in are not stored in the record.
void UISaveSlotsWindowLimitedPopUpData::Construct(int, Callback<>) { PENDING(); }
REFLECT(UISaveSlotsWindowLimitedPopUp, MireWindowBase) {}
void UISaveSlotsWindowLimitedPopUp::Init() { MireWindow::Init(); }
// Takes the pop-up's own record type, while the window above accepts a plain MireWidgetDataBase.
void UISaveSlotsWindowLimitedPopUp::Open(Ref<UISaveSlotsWindowLimitedPopUpData> record) {
    PENDING();
    MireWindow::Open(record);
}
void UISaveSlotsWindowLimitedPopUp::Hide() { MireWindow::Hide(); }
bool UISaveSlotsWindowLimitedPopUp::OnPressedBack() { return MireWindow::OnPressedBack(); }
void UISaveSlotsWindowLimitedPopUp::PrintTips(Ref<GamepadNavigationItem> item) { MireWindow::PrintTips(item); }
void UISaveSlotsWindowLimitedPopUp::TestDraw() { PENDING(); }

}  // namespace hollowmere
