#include "game/diagnostics/bugreport/BugReportLogParser.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/text/Regex.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Files.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportText.h"

namespace hollowmere::BugReportLogParser {
namespace {

// Very long lines are cut before any pattern sees them, and a match that gives up counts as none.
bool Matches(const Regex& pattern, std::string_view line) {
    try {
        return pattern.IsMatch(Unicode::FirstCodePoints(line.substr(0, JUDGED_LINE_BYTES), JUDGED_LINE_BYTES));
    } catch (const std::exception&) {
        return false;
    }
}

bool IsBlank(std::string_view line) { return Strings::Trim(line).empty(); }

std::string JoinBlock(const List<std::string>& block) {
    std::string joined;
    for (int i = 0; i < block.Count(); ++i) {
        if (i > 0) joined += '\n';
        joined += Strings::TrimEnd(block[i]);
    }
    return Strings::TrimEnd(joined);
}

// The latest exception line before the first stack frame names the error; without frames, the first line does.
std::string PickErrorLine(const List<std::string>& block) {
    std::string first;
    std::string latestException;
    for (const std::string& line : block) {
        if (IsBlank(line)) continue;
        if (first.empty()) first = line;
        if (IsStackFrame(line)) return latestException.empty() ? first : latestException;
        if (IsExceptionStart(line)) latestException = line;
    }
    return first;
}

List<std::string> ReadBlock(const LineReader& reader, std::string firstLine) {
    List<std::string> block = {std::move(firstLine)};
    int pendingBlanks = 0;
    std::string line;
    while (reader(line)) {
        if (IsBlank(line)) {
            ++pendingBlanks;
            continue;
        }
        if (pendingBlanks > 0) {
            if (!IsStackFrame(line)) break;
            block.Add("");  // one empty line stands for the whole run of blanks
            pendingBlanks = 0;
        }
        block.Add(line);
    }
    return block;
}

// Splits a text at "\n", dropping a "\r" before it, and makes what is not UTF-8 readable.
LineReader LinesOf(std::string_view text) {
    auto position = std::make_shared<size_t>(0);
    return [text, position](std::string& line) {
        if (*position >= text.size()) return false;
        size_t end = text.find('\n', *position);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(*position, end - *position);
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        line = Unicode::IsValidUtf8(raw) ? std::string(raw) : Unicode::ToUtf8(Unicode::ToUtf32(raw));
        *position = end + 1;
        return true;
    };
}

std::string ReadRange(const std::string& path, int64_t startOffset, int64_t endOffset, bool& skipFirstLine) {
    const int64_t length = File::Size(path);
    int64_t start = 0;
    skipFirstLine = false;
    if (startOffset >= 1 && startOffset < length) {
        start = startOffset;
        skipFirstLine = true;
    }
    const int64_t end = endOffset >= 0 ? std::min(length, std::max(start, endOffset)) : length;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IOException("Can't open " + path);
    file.seekg(start);
    std::string bytes(static_cast<size_t>(end - start), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(file.gcount()));
    return bytes;
}

}  // namespace

bool IsStackFrame(std::string_view line) {
    static const Regex INDENTED_AT(R"(^\s+at\s)");
    static const Regex SOURCE_POSITION(R"(\(at\s+\S+:\d+\))");
    if (line.empty()) return false;
    return Matches(INDENTED_AT, line) || Matches(SOURCE_POSITION, line);
}

bool IsExceptionStart(std::string_view line) {
    static const Regex EXCEPTION_LINE(R"((^|\s)([A-Za-z_][\w.]*\.)?\w*Exception(:|\s*$))");
    if (line.empty() || IsStackFrame(line)) return false;
    if (Strings::ContainsIgnoreCase(line, "Rethrow as")) return false;
    if (line.find("Assertion failed") != std::string_view::npos) return true;
    return Matches(EXCEPTION_LINE, line);
}

bool TryExtract(std::string_view text, std::string& errorLine, std::string& errorBlock) {
    errorLine.clear();
    errorBlock.clear();
    if (text.empty()) return false;
    return TryExtract(LinesOf(text), errorLine, errorBlock);
}

bool TryExtract(const LineReader& reader, std::string& errorLine, std::string& errorBlock) {
    errorLine.clear();
    errorBlock.clear();
    std::string line;
    bool found = false;
    while (!found && reader(line)) found = IsExceptionStart(line);
    if (!found) return false;
    const List<std::string> block = ReadBlock(reader, line);
    errorBlock = BugReportText::Limit(JoinBlock(block), BugReportLimits::ERROR_BLOCK_MAX_CHARS);
    errorLine = BugReportText::Limit(PickErrorLine(block), BugReportLimits::ERROR_LINE_MAX_CHARS);
    return !errorBlock.empty();
}

bool TryExtractFromFile(const std::string& path, int64_t startOffset, int64_t endOffset, std::string& errorLine,
                        std::string& errorBlock) {
    errorLine.clear();
    errorBlock.clear();
    if (path.empty() || !File::Exists(path)) return false;
    try {
        bool skipFirstLine = false;
        const std::string bytes = ReadRange(path, startOffset, endOffset, skipFirstLine);
        const std::string_view text = Unicode::WithoutByteOrderMark(bytes);
        const LineReader lines = LinesOf(text);
        std::string discarded;
        if (skipFirstLine) lines(discarded);
        return TryExtract(lines, errorLine, errorBlock);
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Could not read the log: {0}", failure.what());
        return false;
    }
}

}  // namespace hollowmere::BugReportLogParser
