#pragma once

#include <fcntl.h>
#include <unistd.h>

/// Mutes the standard error stream while it lives. System libraries report there on every device that they try in vain,
/// which is no error of the game's.
class MutedErrors {
public:
    explicit MutedErrors(bool mute) {
        if (!mute) return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        m_original = dup(STDERR_FILENO);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors() {
        if (m_original < 0) return;
        dup2(m_original, STDERR_FILENO);
        close(m_original);
    }

private:
    int m_original = -1;
};
