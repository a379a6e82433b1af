#include "game/progression/PerkSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveFixer.h"
#include "game/town/TownSystem.h"

namespace hollowmere {

bool SaveFixer::Apply(const Ref<GameSave>&, const List<Ref<GameSceneConfig>>&) {
    PENDING();
    return {};
}

void SaveCodeFixes_Helper::PushPlayerOutOfBed(const Ref<GameSave>&) { PENDING(); }

GameSave::GameSave() : perkSystemData(New<PerkSystemData>()), townSystem(New<TownSystem>()) { PENDING(); }

void GameSave::OnAfterSerialize() { PENDING(); }

}  // namespace hollowmere
