/*
 * Packs files, or byte ranges of them, into archives in memory. ZipLog and ZipSave both go through
 * ZipParts, which reads one part at a time and carries on when a part fails.
 */
#include <fstream>

#include "engine/archive/ZipArchive.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "game/diagnostics/bugreport/BugReportCollector.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"

namespace hollowmere::BugReportCollector {
namespace {

// The running log is still being written, so its length is taken as it is now.
std::optional<std::vector<uint8_t>> ReadPart(const LogPart& part) {
    if (part.path.empty() || part.entryName.empty() || !File::Exists(part.path)) return {};
    const int64_t length = File::Size(part.path);
    const int64_t start = std::max<int64_t>(part.start, 0);
    if (length < start) return {};
    int64_t size = length - start;
    // For a file of 1000 bytes with start 200 and end 500, the size is min(800, 300) = 300. An end
    // before the start gives 0 and drops the part.
    if (part.end >= 0) size = std::min(size, std::max<int64_t>(0, part.end - start));
    if (size < 1 || size > RAW_ZIP_SKIP_BYTES) return {};
    std::ifstream file(part.path, std::ios::binary);
    if (!file) return {};
    file.seekg(start);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Cuts the buffer to what was really read, so a file that shrank since it was measured adds no
    // trailing zeros.
    bytes.resize(static_cast<size_t>(file.gcount()));
    return bytes;
}

}  // namespace

std::vector<uint8_t> ZipParts(const List<LogPart>& parts) {
    if (parts.IsEmpty()) return {};
    ZipWriter archive;
    for (const LogPart& part : parts) {
        try {
            if (std::optional<std::vector<uint8_t>> bytes = ReadPart(part)) archive.Add(part.entryName, *bytes);
        } catch (const std::exception&) {
            // A file that vanished or cannot be read stays out of the archive.
        }
    }
    return archive.Finish();
}

std::vector<uint8_t> ZipLog(const List<LogPart>& parts) {
    std::vector<uint8_t> zipped = ZipParts(parts);
    if (static_cast<int64_t>(zipped.size()) <= BugReportLimits::LOG_MAX_BYTES) return zipped;
    List<LogPart> withoutDumps;
    for (const LogPart& part : parts) {
        if (!Strings::EndsWithIgnoreCase(part.entryName, HANG_DUMP_EXTENSION)) withoutDumps.Add(part);
    }
    // Packs again only if a dump was taken out; otherwise a second pass would work on the same
    // parts, and the first archive is returned.
    return withoutDumps.Count() < parts.Count() ? ZipParts(withoutDumps) : zipped;
}

std::vector<uint8_t> ZipSave(const std::string& saveDatPath, const std::string& saveInfoPath) {
    List<LogPart> parts;
    for (const std::string& path : {saveDatPath, saveInfoPath}) {
        if (!path.empty()) parts.Add({Path::FileName(path), path});
    }
    return ZipParts(parts);
}

}  // namespace hollowmere::BugReportCollector
