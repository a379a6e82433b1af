#pragma once

#include "game/net/commands/Command.h"

namespace hollowmere {

// The weather that the host's sky rolled. Only the host rolls it: its guests take each change, and the state at the
// start, so that every machine sees the same sky under the same clock.
class WeatherCommand : public Command {
public:
    std::string stateName;

    void Execute(uint64_t senderClientId, Ref<GameSave> gameSave) override;

private:
    REFLECTED(WeatherCommand);
};

}  // namespace hollowmere
