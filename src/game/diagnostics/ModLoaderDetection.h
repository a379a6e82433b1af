#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Document;
}

namespace hollowmere {

// Finds out once a run whether an outside mod loader sits in the game's folder or in the process, and keeps what
// gave it away as short texts for the log and for bug reports.
namespace ModLoaderDetection {

// The folder of the one further loader that is recognised by its folder alone.
inline constexpr const char* OTHER_LOADER_FOLDER = "ModLoader";

// Only the first call looks; the evidence is not refreshed during the run.
void Scan();
bool Detected();
const List<std::string>& Evidence();
// "Clean", or the evidence joined with ", ".
std::string Describe();
// Logs "loader: " and the description, right after the version line.
void LogAfterVersion();
// Sets "modLoader" of a bug report's game status: {"detected": bool, "evidence": [texts]}.
void AddMetadata(Document& status);
// Writes the subscribed workshop items to the log once the store is ready.
void StartWorkshopLog();

}  // namespace ModLoaderDetection

// Waits for the store, writes one line about the player's workshop items and goes; gives up after a minute.
class WorkshopModsStartupLog : public Behaviour {
public:
    static constexpr float GIVE_UP_SECONDS = 60;

private:
    REFLECTED(WorkshopModsStartupLog);

    void OnFrame() override;
    void WriteSubscribedItems();

    float elapsed = 0;  // unscaled seconds since it was made
};

}  // namespace hollowmere
