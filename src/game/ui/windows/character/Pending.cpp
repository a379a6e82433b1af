#include "engine/reflect/Reflect.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/PerkWidgetData.h"

namespace hollowmere {

void PerkWidgetData::Construct(const Ref<PerkData>&, bool) { PENDING(); }

REFLECT(CharacterWindow, MireWindowBase) {}

void CharacterWindow::TestDraw() { PENDING(); }

}  // namespace hollowmere
