#pragma once

#include <string>

/// A fresh directory that is deleted, with all that it holds, when this object goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    /// Ends in a separator.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
