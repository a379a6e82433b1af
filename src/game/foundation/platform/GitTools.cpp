/*
 * Runs git as a child process and hands back what it printed. `RunGit` reports a failed start, and
 * `RunGitCommand` judges the output.
 */
#include "game/foundation/platform/GitTools.h"

#include "engine/platform/Process.h"

namespace MirelightTechnology::GitTools {
namespace {

ProcessResult RunGit(std::string_view gitCommand) {
    try {
        return Process::Run("git", Strings::Split(gitCommand, ' ', Strings::EmptyParts::Skip));
    } catch (const IOException&) {
        Log::Error("Git is not set-up correctly, required to be on PATH, and to be a git project.");
        // Logged for the hint, then passed on so that the caller still learns of it.
        throw;
    }
}

}  // namespace

std::string RunGitCommand(std::string_view gitCommand) {
    const auto [output, errors, exitCode] = RunGit(gitCommand);
    if (output.empty() || output == "no-git" || Strings::Contains(output, "fatal")) {
        throw InvalidOperationException(Format("Command: git {} Failed\n{}{}", gitCommand, output, errors));
    }
    // Git also writes warnings and progress to the error stream, so text there is logged without
    // failing the command.
    if (!errors.empty()) Log::Error("Git Error: {}", errors);
    return output;
}

// The output ends with a line break, which the trim removes.
std::string GetCurrentCommitShorthash() { return Strings::Trim(RunGitCommand("rev-parse --short --verify HEAD")); }

}  // namespace MirelightTechnology::GitTools
