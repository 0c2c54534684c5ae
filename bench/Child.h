#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

/// Another program, started with this one's environment. It is asked to end, and waited for, when this object goes.
class Child {
public:
    /// The first word is the program's path. `stream` is the one that `readLine` reads.
    Child(std::vector<std::string> words, int stream);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Waits for the next line. Nothing once the program has ended, or when it could not be started.
    std::optional<std::string> readLine();

private:
    pid_t m_process = 0;
    int m_output = -1;
};
