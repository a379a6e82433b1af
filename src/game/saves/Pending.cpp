#include "game/saves/SaveFixer.h"

namespace hollowmere {

// The fixes come with the systems whose records they mend; until then every save passes as it is.
bool SaveFixer::Apply(const Ref<GameSave>&, const List<Ref<GameSceneConfig>>&) {
    PENDING();
    return true;
}

}  // namespace hollowmere
