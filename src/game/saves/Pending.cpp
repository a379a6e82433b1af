#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveFixer.h"

namespace hollowmere {

bool SaveFixer::Apply(const Ref<GameSave>&, const List<Ref<GameSceneConfig>>&) {
    PENDING();
    return {};
}

void SaveCodeFixes_Helper::PushPlayerOutOfBed(const Ref<GameSave>&) { PENDING(); }

}  // namespace hollowmere
