#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

class GameInfo : public MireSingletonSO<GameInfo> {
public:
    std::string gitCommitShortHash;

    const std::string& Version() const { return version; }
    bool ShowVersionInGame() const { return showVersionInGame; }
    // The version without its points: 1011 for "1.011". Throws ArgumentException when that is no number.
    int GetVersion() const;

    static void LogStartupVersion();

private:
    REFLECTED(GameInfo);

    std::string version;
    bool showVersionInGame = false;
};

}  // namespace hollowmere
