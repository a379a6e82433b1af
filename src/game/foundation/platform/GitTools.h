#pragma once

#include "game/Prelude.h"

// For developer tools: asks git about the working folder.
namespace MirelightTechnology::GitTools {

// The command is split at spaces and no shell sees it. Throws when git cannot be started, fails or prints nothing.
std::string RunGitCommand(std::string_view gitCommand);
std::string GetCurrentCommitShorthash();

}  // namespace MirelightTechnology::GitTools
