#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

class SaveSlotData;

// The player's way to report a problem from inside the game. One object runs the reporter's routines for the whole
// run, and remembers across runs which save slot a report is about.
class BugReporter : public Behaviour {
public:
    static constexpr const char* RELEVANT_SAVE_FILE_NAME = "bug-reporter-relevant-save.txt";
    // The preference that holds the tracker's address. Empty by default, and then no report is offered.
    static constexpr const char* TRACKER_ADDRESS_PREFERENCE = "BugTrackerAddress";

    static Ref<BugReporter> Instance() { return Ref<BugReporter>(instance); }
    // Starts a routine on the reporter's object; nothing happens without one.
    static void Run(Task<> routine);

    // Once the first scene is up: takes the tracker's address from the preferences and, when one is set, makes the
    // reporter's object, which lives for the whole run.
    static void Bootstrap();
    // Opens the report window where reports are offered. In play, with the pause window closed, the screen is taken
    // first, so the report shows what the player saw.
    static void TryOpen();
    static void OpenWindow();
    static bool IsPauseShown();
    // The save slot the report is about, when one is known: the one in play, or the last one saved or loaded.
    static bool TryGetRelevantSaveSlot(std::string& slotName, bool& isDemoSave);
    static void RememberRelevantSlot(const std::string& name, bool isDemo);
    static void RememberSlot(const Ref<SaveSlotData>& slot);
    static bool IsInGame();

    // When the player last saved and loaded in this run, if he did.
    static std::optional<engine::DateTime> LastSaveUtc() { return lastSaveUtc; }
    static std::optional<engine::DateTime> LastLoadUtc() { return lastLoadUtc; }
    // The frame rate of the last frame.
    static float CurrentFps() { return currentFps; }

private:
    REFLECTED(BugReporter);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnSaveWriteEnded();
    void OnSaveLoadingEnded();
    void OnGameStarted();
    static void EnsureRelevantSlotLoaded();
    static std::string RelevantSaveFilePath();

    static inline Weak<BugReporter> instance;
    static inline std::string relevantSlotName;
    static inline bool relevantSlotIsDemo = false;
    static inline bool relevantSlotKnown = false;
    // The file that the slot above was read from. A data folder of its own, as another home brings, is read anew.
    static inline std::string relevantSlotReadFrom;
    static inline std::optional<engine::DateTime> lastSaveUtc;
    static inline std::optional<engine::DateTime> lastLoadUtc;
    static inline float currentFps = 0;

    List<Task<>> running;  // held until they end
};

}  // namespace hollowmere
