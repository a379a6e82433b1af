/*
 * Lets the player open the sermon window at a prayer stand. The base handler goes first in every
 * step, and the sermon is offered only where it has nothing to give. Interact then checks
 * readiness, finds the two zones and hands their quality to the window.
 */
#include "game/town/PrayerStandInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/SermonDef.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIPrayWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

REFLECT(PrayerStandInteractionHandler, WGOInteractionHandlerBase) {}

// The stand's own object id doubles as the id of its sermon configuration; null means no sermon
// can be held here.
Ref<SermonConfigDef> PrayerStandInteractionHandler::SermonConfig() const {
    const Ref<WgoData> stand = Data();
    return stand ? GameBalance::Me()->GetDataOrNull<SermonConfigDef>(stand->id) : nullptr;
}

bool PrayerStandInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    // Readiness is not asked here, so the stand still responds when no sermon is ready and
    // Interact can fire the event for that.
    return WGOInteractionHandlerBase::HasInteraction(interactor) || SermonConfig();
}

InteractionInfos PrayerStandInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    std::string hint;
    // A custom text on the object takes precedence over the general prayer hint.
    if (!TryGetCustomInteractionStr(hint)) hint = LocalizeHintWithActionIcon("hint_pray", GameKey::Interaction);
    infos.Add(InteractionInfo(hint));
    return infos;
}

bool PrayerStandInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    const Ref<SermonConfigDef> config = SermonConfig();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!config || !player) return false;
    // A sermon needs at least 1 of this resource; at 0 the script event fires and no window opens.
    if (player->GetRes("sermon_ready") < 1) {
        GlobalScriptsManager::FireEvent(std::string(PRAY_SCRIPT), std::string(NOT_READY_EVENT));
        return false;
    }
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<GameSceneData> scene = world ? world->GetGameSceneDataById(player->currentGameSceneId) : nullptr;
    const Ref<WorldZoneData> church = scene ? scene->GetWorldZoneDataById(config->curWorldZoneId) : nullptr;
    const Ref<WorldZoneData> graveyard = scene ? scene->GetWorldZoneDataById(config->attachedWorldZoneId) : nullptr;
    // Both zones are looked up in the player's current scene, and both are read below.
    if (!church || !graveyard) return false;
    const Ref<UIPrayWindow> window = MireUI::GetWindow<UIPrayWindow>();
    if (!window) return false;
    // The graveyard's quality goes before the church's; both are integers, so swapping them would
    // compile unnoticed.
    window->Open(New<UIPrayWindowData>(player, Data(), Math::ToInt(graveyard->GetTotalQuality()),
                                       Math::ToInt(church->GetTotalQuality()), player->GetResInt("happiness"),
                                       config->rewardBoxId));
    return true;
}

}  // namespace hollowmere
