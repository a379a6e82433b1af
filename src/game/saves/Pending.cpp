#include "game/saves/SaveFixer.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere {

void SaveSystem::ApplyCustomActionsForDemoSaveLoadedInRelease(const Ref<SaveSlotData>&, const Ref<GameSave>&) {
    PENDING();
}

// The fixes come with the systems whose records they mend; until then every save passes as it is.
bool SaveFixer::Apply(const Ref<GameSave>&, const List<Ref<GameSceneConfig>>&) {
    PENDING();
    return true;
}

}  // namespace hollowmere
