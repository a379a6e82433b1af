#pragma once

#include "engine/reflect/Document.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/diagnostics/bugreport/BugReport.h"

namespace hollowmere {

class SaveSlotData;

// Gathers what a problem report carries: the log and save files packed into archives.
namespace BugReportCollector {

inline constexpr int64_t RAW_ZIP_SKIP_BYTES = int64_t{100} << 20;  // larger files are left out of any archive
inline constexpr int64_t HANG_DUMP_MAX_BYTES = int64_t{16} << 20;
inline constexpr const char* HANG_DUMP_EXTENSION = ".dmp";

// One entry of an archive: bytes `start` to `end` (exclusive; negative: to the end) of a file.
struct LogPart {
    std::string entryName;
    std::string path;
    int64_t start = 0;
    int64_t end = -1;
};

// What the collection and its file work on another thread share. The thread touches nothing else.
struct Work {
    std::vector<LogPart> currentLog;
    std::vector<LogPart> previousLog;
    std::string errorPath;  // the log to search for the first error
    int64_t errorStart = 0;
    int64_t errorEnd = -1;
    std::string saveDatPath;
    std::string saveInfoPath;
    std::string errorLine;
    std::string errorBlock;
    std::vector<uint8_t> logZip;
    std::vector<uint8_t> previousLogZip;
    std::vector<uint8_t> saveZip;
    std::vector<uint8_t> saveInfo;
    std::string saveInfoFileName;
    bool saveInfoTooLarge = false;
    std::string error;  // why the file work stopped, if it did
};

// Fills the rest of a report whose title, steps and category are set, packs its files on another thread, a frame at a
// time, and hands the attachments on.
Task<> Collect(std::shared_ptr<BugReport> report, std::string category, std::vector<uint8_t> screenshot,
               Callback<void(BugReportAttachments)> onDone);

void BuildLogParts(Work& work);
// A crash reported from the menu most likely happened in the previous run.
void SelectErrorSource(Work& work, bool inGame, std::string_view category);
void ResolveSaveFiles(const Ref<SaveSlotData>& slot, Work& work);
// The file work; runs on another thread.
void BuildFiles(Work& work);

// The slot the report is about: the one the reporter remembered, else the last one saved.
Ref<SaveSlotData> ResolveSlot();
Ref<SaveSlotData> FindSlot(const std::string& name, bool isDemo);

std::string GameVersion();
std::optional<std::string> CurrentLanguage();
Document CollectHardware();

// An archive of the parts that could be read whole; empty when none could. Missing, unreadable and empty files, and
// those over RAW_ZIP_SKIP_BYTES, are left out without a word.
std::vector<uint8_t> ZipParts(const List<LogPart>& parts);
// The same, but without the hang dumps when the archive would be larger than a log may be.
std::vector<uint8_t> ZipLog(const List<LogPart>& parts);
// The save and its summary, each under its own file name; an empty path is left out.
std::vector<uint8_t> ZipSave(const std::string& saveDatPath, const std::string& saveInfoPath);

}  // namespace BugReportCollector

}  // namespace hollowmere
