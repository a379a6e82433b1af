/*
 * Runs the background side of bug reporting: it keeps long tasks alive until they finish, watches
 * for the shortcut that opens the report, and tracks which save slot a report should be about.
 * Save, load and game-start events feed the slot in, and each change is written to a small text
 * file so the next run can still name it. Nearly all state is static, shared by the one live
 * object and the static callers, so it outlasts the object unless it is reset. The stored slot is
 * read lazily, and this must happen before the slot is compared or replaced.
 */
#include "game/diagnostics/bugreport/BugReporter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/text/Strings.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Reflect.h"
#include "game/diagnostics/bugreport/BugReportScreenshot.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere {

REFLECT(BugReporter, Behaviour) {}

namespace {

// Written as the first line of the slot file and compared on reading, so a file with any other
// first line is ignored.
constexpr const char* RELEVANT_SAVE_FORMAT = "1";
// Floor for the frame time, which keeps the division in OnFrame away from zero and caps the rate
// at 1 / 0.0001 = 10000.
constexpr float SHORTEST_FRAME_SECONDS = 0.0001f;

}  // namespace

void BugReporter::Run(Task<> routine) {
    const Ref<BugReporter> reporter = Instance();
    if (reporter) reporter->running.Add(std::move(routine));
}

void BugReporter::OnCreate() {
    // A second reporter removes its own object and leaves the first one registered.
    if (Instance() && Instance().Get() != this) {
        Destroy(GetSceneObject());
        return;
    }
    instance = this;
}

void BugReporter::OnEnable() {
    SaveSystem::OnSaveWriteEnded.Add(this, &BugReporter::OnSaveWriteEnded);
    SaveSystem::OnSaveLoadingEnded.Add(this, &BugReporter::OnSaveLoadingEnded);
    MainGame::OnGameStarted.Add(this, &BugReporter::OnGameStarted);
}

void BugReporter::OnDisable() {
    SaveSystem::OnSaveWriteEnded.Remove(this, &BugReporter::OnSaveWriteEnded);
    SaveSystem::OnSaveLoadingEnded.Remove(this, &BugReporter::OnSaveLoadingEnded);
    MainGame::OnGameStarted.Remove(this, &BugReporter::OnGameStarted);
}

void BugReporter::OnFirstFrame() { Run(BugReportUploader::FlushPending()); }

void BugReporter::OnFrame() {
    // Unscaled time keeps the rate right while the game is paused or slowed: a frame of 0.02
    // seconds gives 50.
    currentFps = 1 / std::max(Time::UnscaledDeltaTime(), SHORTEST_FRAME_SECONDS);
    // Finished tasks are let go here, once a frame; Run only ever adds to the list.
    running.RemoveAll([](const Task<>& task) { return task.IsCompleted(); });
    if (Input::WasPressed(KeyCode::F5) && Input::IsShiftHeld() && MireUI::IsInitialized()) TryOpen();
}

void BugReporter::OnDestroy() {
    // A duplicate destroyed by OnCreate also ends up here and must not clear the state of the
    // reporter that stays.
    if (Instance().Get() != this) return;
    instance = nullptr;
    // The reporter lives as long as the run; the next run has saved and loaded nothing yet, nor seen its screen.
    lastSaveUtc.reset();
    lastLoadUtc.reset();
    BugReportScreenshot::Clear();
}

void BugReporter::OnSaveWriteEnded() {
    lastSaveUtc = DateTime::UtcNow();
    RememberSlot(SaveSystem::RelevantSlot());
}

void BugReporter::OnSaveLoadingEnded() {
    lastLoadUtc = DateTime::UtcNow();
    RememberSlot(SaveSystem::RelevantSlot());
}

void BugReporter::OnGameStarted() {
    if (const Ref<MainGame> game = MainGame::Instance()) RememberSlot(game->GetSaveSlotData());
}

// True only when the game exists, is in play and has slot data, which is why
// TryGetRelevantSaveSlot can use the instance without checking it again.
bool BugReporter::IsInGame() {
    const Ref<MainGame> game = MainGame::Instance();
    return game && game->GetGameState() == GameState::InGame && game->GetSaveSlotData();
}

bool BugReporter::TryGetRelevantSaveSlot(std::string& slotName, bool& isDemoSave) {
    // The slot in play takes precedence over the remembered one. Both outputs are written even
    // when the result is false, so callers must look at the result first.
    if (IsInGame()) RememberSlot(MainGame::Instance()->GetSaveSlotData());
    EnsureRelevantSlotLoaded();
    slotName = relevantSlotName;
    isDemoSave = relevantSlotIsDemo;
    return relevantSlotKnown && !relevantSlotName.empty();
}

void BugReporter::RememberSlot(const Ref<SaveSlotData>& slot) {
    if (slot && !slot->slotName.empty()) RememberRelevantSlot(slot->slotName, slot->isDemoSave);
}

void BugReporter::RememberRelevantSlot(const std::string& name, bool isDemo) {
    // Reading the file first matters twice: an unchanged slot is then not written again, and a
    // later lazy read cannot replace the new slot with the older one on disk.
    EnsureRelevantSlotLoaded();
    if (relevantSlotKnown && relevantSlotName == name && relevantSlotIsDemo == isDemo) return;
    relevantSlotName = name;
    relevantSlotIsDemo = isDemo;
    relevantSlotKnown = true;
    try {
        const std::string text = Format("{0}\n{1}\n{2}", RELEVANT_SAVE_FORMAT, name, isDemo ? "1" : "0");
        File::WriteText(RelevantSaveFilePath(), text);
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not record the relevant save slot: {0}", failure.what());
    }
}

// A file of another format, or without a name, is passed over.
void BugReporter::EnsureRelevantSlotLoaded() {
    const std::string path = RelevantSaveFilePath();
    if (relevantSlotReadFrom == path) return;
    // Marked as read before the attempt, so a missing or broken file is tried once per path and
    // not on every call. The slot is cleared as well, so nothing from another data folder lingers.
    relevantSlotReadFrom = path;
    relevantSlotName.clear();
    relevantSlotIsDemo = false;
    relevantSlotKnown = false;
    try {
        if (!File::Exists(path)) return;
        const List<std::string> lines = Strings::SplitLines(File::ReadText(path));
        if (lines.Count() < 3 || lines[0] != RELEVANT_SAVE_FORMAT || lines[1].empty()) return;
        relevantSlotName = lines[1];
        relevantSlotIsDemo = lines[2] == "1";
        relevantSlotKnown = true;
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not read the relevant save slot: {0}", failure.what());
    }
}

std::string BugReporter::RelevantSaveFilePath() {
    return Path::Combine(Application::DataFolder(), RELEVANT_SAVE_FILE_NAME);
}

}  // namespace hollowmere
