#include "game/net/commands/WeatherCommand.h"

#include "engine/reflect/Reflect.h"
#include "game/environment/WeatherSystem.h"
#include "game/net/MireNetwork.h"

namespace hollowmere {

REFLECT(WeatherCommand, Command) { FIELD(stateName); }

void WeatherCommand::Execute(uint64_t senderClientId, Ref<GameSave> gameSave) {
    Log::Message("Command: {0} [state:{1}, sender:{2}]", "WeatherCommand", stateName, senderClientId);
    // The host's own sky is where the weather comes from; a guest's word never changes it.
    if (MireNetwork::GetNetworkManager()->IsHost()) return;
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    if (!weather || stateName.empty() || weather->CurrentStateName() == stateName) return;
    weather->SetWeatherState(stateName, false);
}

}  // namespace hollowmere
