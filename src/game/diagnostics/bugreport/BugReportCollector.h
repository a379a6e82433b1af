#pragma once

#include "game/Prelude.h"

namespace hollowmere {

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

// An archive of the parts that could be read whole; empty when none could. Missing, unreadable and empty files, and
// those over RAW_ZIP_SKIP_BYTES, are left out without a word.
std::vector<uint8_t> ZipParts(const List<LogPart>& parts);
// The same, but without the hang dumps when the archive would be larger than a log may be.
std::vector<uint8_t> ZipLog(const List<LogPart>& parts);
// The save and its summary, each under its own file name; an empty path is left out.
std::vector<uint8_t> ZipSave(const std::string& saveDatPath, const std::string& saveInfoPath);

}  // namespace BugReportCollector

}  // namespace hollowmere
