/*
 * Registers the alchemy folio window and its data record with reflection, the window under
 * MireWindowBase and the record under MireWidgetDataBase, and lists no fields of their own for
 * either.
 */
#include "engine/reflect/Reflect.h"
#include "game/ui/windows/stations/UIAlchemyFolioWindow.h"
#include "game/ui/windows/stations/UIAlchemyWindow.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UIPanicReductionMachineWindow.h"
#include "game/ui/windows/stations/UIResourceBasedCraftWindow.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/ui/windows/stations/UISurveyResultWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIAlchemyFolioWindowData, MireWidgetDataBase) {}
REFLECT(UIAlchemyFolioWindow, MireWindowBase) {}

void UIAlchemyFolioWindowData::FillFromGaveSave(const Ref<WgoData>&) { PENDING(); }

}  // namespace hollowmere
