#pragma once

#include <functional>

#include "game/Prelude.h"

namespace hollowmere::BugReportLogParser {

// Gives the next line of a text, without its line break; false once the text has ended.
using LineReader = std::function<bool(std::string& line)>;

// Lines longer than this are judged by their start: an exception names itself at the start of its line.
inline constexpr size_t JUDGED_LINE_BYTES = 4096;

bool IsStackFrame(std::string_view line);
bool IsExceptionStart(std::string_view line);

// Finds the first error of a log: the block from the line that names an exception down to its stack trace, and the
// line of that block which names the error best. True when a block was found.
bool TryExtract(std::string_view text, std::string& errorLine, std::string& errorBlock);
bool TryExtract(const LineReader& reader, std::string& errorLine, std::string& errorBlock);
// Looks only at the bytes from `startOffset` to `endOffset` (exclusive; negative: the end of the file). A start
// inside a line skips that line.
bool TryExtractFromFile(const std::string& path, int64_t startOffset, int64_t endOffset, std::string& errorLine,
                        std::string& errorBlock);

}  // namespace hollowmere::BugReportLogParser
