/*
 * Runs another program with one of its streams tied to a pipe. The constructor starts it,
 * `readLine` takes its output from the pipe a line at a time, and the destructor ends it.
 */
#include "bench/Child.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

Child::Child(std::vector<std::string> words, int stream) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    const auto [reading, writing] = ends;

    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    // The duplicate loses the close-on-exec flag, so the program keeps `stream` but neither of the
    // pipe's own ends.
    posix_spawn_file_actions_adddup2(&redirection, writing, stream);
    if (posix_spawn(&m_process, arguments.front(), &redirection, nullptr, arguments.data(), environ) != 0)
        m_process = 0;
    posix_spawn_file_actions_destroy(&redirection);
    // While this end stayed open, `readLine` would wait forever after the program had gone.
    close(writing);
    m_output = reading;
}

Child::~Child() {
    close(m_output);
    // Zero means that nothing was started, and `kill` would take it for this whole process group.
    if (m_process == 0) return;
    kill(m_process, SIGTERM);
    waitpid(m_process, nullptr, 0);
}

std::optional<std::string> Child::readLine() {
    std::string line;
    for (char letter = 0; read(m_output, &letter, 1) == 1; line += letter) {
        if (letter == '\n') return line;
    }
    return std::nullopt;
}
