/*
 * Runs a child program with its output and error streams sent to two temporary files, waits for it
 * to end, then reads both files back. The files are read only after the wait, so the texts are
 * complete as far as the child itself wrote them. The call blocks for as long as the child runs.
 */
#include "engine/platform/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// A nameless file, which unlike a pipe never fills up and stalls the program that writes to it.
class CapturedStream {
public:
    CapturedStream() {
        if (!file) throw IOException(Format("Cannot make a temporary file: {}", std::strerror(errno)));
    }

    int Descriptor() const { return fileno(file.get()); }

    std::string Text() const {
        // The child's descriptor is a duplicate that shares this file's offset, so after its
        // writes the position stands at the end.
        std::rewind(file.get());
        std::string text;
        std::array<char, 4096> block;
        while (const size_t size = std::fread(block.data(), 1, block.size(), file.get()))
            text.append(block.data(), size);
        return text;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> file{std::tmpfile(), std::fclose};
};

int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal handled by the game can interrupt the wait; the child is then still running and
        // must be waited for again.
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessResult Process::Run(const std::string& program, List<std::string> arguments) {
    arguments.Insert(0, program);
    std::vector<char*> argumentPointers;
    // These pointers lead into the strings of the list, which must not change until the spawn is
    // done.
    for (std::string& argument : arguments.Items()) argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);

    const CapturedStream output;
    const CapturedStream errors;
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, errors.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &redirections, nullptr, argumentPointers.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // posix_spawnp returns its error number, so errno is not consulted.
    if (failure != 0) throw IOException(Format("Cannot start {}: {}", program, std::strerror(failure)));

    const int exitCode = WaitForExit(child);
    return {output.Text(), errors.Text(), exitCode};
}

}  // namespace engine
