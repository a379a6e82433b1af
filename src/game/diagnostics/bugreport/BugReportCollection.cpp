/*
 * Collect reads the game's state first: the slot, the log and save paths, and the report's facts.
 * It then leaves the reading and zipping of files to a worker and waits a frame at a time. The
 * shared Work carries paths to the worker and archives, error text and flags back, so its results
 * are read only once the worker has completed. Paths that stay empty make the later steps skip
 * their file.
 */
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WorkerTask.h"
#include "game/diagnostics/bugreport/BugReportCollector.h"
#include "game/diagnostics/bugreport/BugReportGameStatus.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportLogParser.h"
#include "game/diagnostics/bugreport/BugReportUploader.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/diagnostics/bugreport/BugReporterPlatform.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere::BugReportCollector {
namespace {
// Without a MainGame this is false, so a "crash" report made then may search the previous log.
bool IsInGame() {
    const Ref<MainGame> game = MainGame::Instance();
    return game && game->GetGameState() == GameState::InGame;
}

// The entry keeps the file's own name, because ZipLog later recognises a dump by its ".dmp"
// ending.
void AddHangDump(std::vector<LogPart>& parts, const std::string& path) {
    if (File::Exists(path) && File::Size(path) <= HANG_DUMP_MAX_BYTES) parts.push_back({Path::FileName(path), path});
}

// The order decides which folder wins, as ResolveSaveFiles stops at the first one holding a file
// of the slot. A demo slot tries the demo folder, then the regular one.
List<std::string> SaveFoldersFor(bool isDemo) {
    try {
        const std::string regular = SaveSystem::SaveFolder();
        const std::string demo = SaveSystem::DemoSaveFolder();
        return isDemo ? List<std::string>{demo, regular} : List<std::string>{regular, demo};
    } catch (const std::exception&) {
        return {SaveSystem::SaveFolder()};
    }
}

std::string ExistingOrEmpty(const std::string& path) { return File::Exists(path) ? path : ""; }

// Moves the buffers out of Work, so it may run only after the worker has finished, and once per
// Work.
BugReportAttachments TakeAttachments(Work& work, std::vector<uint8_t> screenshot) {
    BugReportAttachments attachments;
    attachments.screenshotPng = std::move(screenshot);
    attachments.logZip = std::move(work.logZip);
    attachments.previousLogZip = std::move(work.previousLogZip);
    attachments.saveZip = std::move(work.saveZip);
    attachments.saveInfo = std::move(work.saveInfo);
    attachments.saveInfoFileName = work.saveInfoFileName;
    return attachments;
}

void FillRecord(BugReport& report, const Ref<SaveSlotData>& slot) {
    report.platform = BugReporterPlatform::PLATFORM_ID;
    report.gameVersion = GameVersion();
    report.language = CurrentLanguage();
    report.hardware = CollectHardware();
    report.gameStatus = BugReportGameStatus::Build(slot);
}

std::optional<std::string> NoneIfEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// report is changed in place, so the caller's pointer sees the filled fields.
Task<> Collect(std::shared_ptr<BugReport> report, std::string category, std::vector<uint8_t> screenshot,
               Callback<void(BugReportAttachments)> onDone) {
    const bool inGame = IsInGame();
    const Ref<SaveSlotData> slot = ResolveSlot();
    auto work = std::make_shared<Work>();
    BuildLogParts(*work);
    SelectErrorSource(*work, inGame, category);
    ResolveSaveFiles(slot, *work);
    FillRecord(*report, slot);

    // The lambda holds its own shared pointer, so Work stays alive for the worker even if the
    // coroutine goes away while waiting.
    WorkerTask<bool> files([work] {
        BuildFiles(*work);
        return true;
    });
    while (!files.IsCompleted()) co_await NextFrame();
    files.Result();

    // A failure is logged but does not stop the report: whatever BuildFiles finished before it is
    // still attached.
    if (!work->error.empty()) Log::Warning("[BugReporter] Could not pack the report files: {0}", work->error);
    report->errorLine = NoneIfEmpty(work->errorLine);
    report->errorBlock = NoneIfEmpty(work->errorBlock);
    BugReportAttachments attachments = TakeAttachments(*work, std::move(screenshot));
    if (work->saveInfoTooLarge) BugReportUploader::NoteOmitted(*report, "saveInfo");
    if (onDone) onDone(std::move(attachments));
}

// The running log goes in as "Player.log" whatever its file is called.
void BuildLogParts(Work& work) {
    const std::string current = Log::FilePath();
    if (current.empty()) return;
    const std::string folder = Path::FolderOf(current);
    work.currentLog.push_back({"Player.log", current});
    // The previous log's path is not checked here; ReadPart leaves out a path that is empty or
    // does not exist.
    work.previousLog.push_back({"Player-prev.log", Log::PreviousFilePath()});
    AddHangDump(work.currentLog, Path::Combine(folder, "Player-hang.dmp"));
    AddHangDump(work.previousLog, Path::Combine(folder, "Player-hang-prev.dmp"));
}

// With category "crash" outside a game, the previous log is searched if it exists. The same
// category inside a game, or another one in the menu, searches the current log.
void SelectErrorSource(Work& work, bool inGame, std::string_view category) {
    const std::string current = Log::FilePath();
    if (current.empty()) return;
    const std::string previous = Log::PreviousFilePath();
    const bool crashFromMenu = !inGame && category == "crash";
    work.errorPath = crashFromMenu && !previous.empty() && File::Exists(previous) ? previous : current;
}

void ResolveSaveFiles(const Ref<SaveSlotData>& slot, Work& work) {
    if (!slot || slot->slotName.empty()) return;
    for (const std::string& folder : SaveFoldersFor(slot->isDemoSave)) {
        if (folder.empty()) continue;
        const std::string dat = ExistingOrEmpty(Path::Combine(folder, slot->slotName + ".dat"));
        const std::string info = ExistingOrEmpty(Path::Combine(folder, slot->slotName + ".info"));
        // One of the two files is enough to settle on a folder. Both paths then come from that
        // folder, so a save is not paired with a summary from elsewhere.
        if (dat.empty() && info.empty()) continue;
        work.saveDatPath = dat;
        work.saveInfoPath = info;
        return;
    }
}

// Catches its exceptions on the worker and leaves the message in `error` for Collect to log. The
// steps run in order, so a throw in one loses those after it but keeps the results before it.
void BuildFiles(Work& work) {
    try {
        if (!work.errorPath.empty()) {
            BugReportLogParser::TryExtractFromFile(work.errorPath, work.errorStart, work.errorEnd, work.errorLine,
                                                   work.errorBlock);
        }
        work.logZip = ZipLog(List<LogPart>::From(work.currentLog));
        work.previousLogZip = ZipLog(List<LogPart>::From(work.previousLog));
        work.saveZip = ZipSave(work.saveDatPath, work.saveInfoPath);
        if (work.saveInfoPath.empty() || !File::Exists(work.saveInfoPath)) return;
        // A summary of exactly the limit is still read. Only the separate copy is given up here,
        // since ZipSave has already been handed the same path.
        if (File::Size(work.saveInfoPath) > BugReportLimits::SAVE_INFO_MAX_BYTES) {
            work.saveInfoTooLarge = true;
            return;
        }
        work.saveInfo = File::ReadBytes(work.saveInfoPath);
        work.saveInfoFileName = Path::FileName(work.saveInfoPath);
    } catch (const std::exception& failure) {
        work.error = failure.what();
    }
}

// A null result is allowed: ResolveSaveFiles then finds no files and the game status leaves out
// the slot's keys.
Ref<SaveSlotData> ResolveSlot() {
    try {
        std::string name;
        bool isDemo = false;
        if (BugReporter::TryGetRelevantSaveSlot(name, isDemo)) return FindSlot(name, isDemo);
        return SaveSystem::GetLastSaveSlot();
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not resolve the save slot: {0}", failure.what());
        return {};
    }
}

// An exact match of name and demo flag comes first, then the name alone. Asked for demo slot "A"
// when only a regular "A" is listed, it returns the regular one.
Ref<SaveSlotData> FindSlot(const std::string& name, bool isDemo) {
    const SaveSystem::Slots slots = SaveSystem::SaveSlotDataList();
    for (const Ref<SaveSlotData>& slot : slots) {
        if (slot && slot->slotName == name && slot->isDemoSave == isDemo) return slot;
    }
    for (const Ref<SaveSlotData>& slot : slots) {
        if (slot && slot->slotName == name) return slot;
    }
    // No listed slot has the name, so a stand-alone record carries just the name and flag, which
    // is all ResolveSaveFiles needs to look on disk.
    const Ref<SaveSlotData> named = New<SaveSlotData>();
    named->slotName = name;
    named->isDemoSave = isDemo;
    return named;
}

}  // namespace hollowmere::BugReportCollector
