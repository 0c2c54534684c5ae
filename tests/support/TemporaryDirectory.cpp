/*
 * Creates a uniquely named directory and removes it with its owner.
 */
#include "tests/support/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

TemporaryDirectory::TemporaryDirectory() : m_path{std::filesystem::temp_directory_path() / "tarvolin-XXXXXX"} {
    // mkdtemp replaces the X's in place and needs them last, so the separator follows.
    if (!mkdtemp(m_path.data())) throw std::system_error{errno, std::generic_category(), m_path};
    m_path += '/';
}

TemporaryDirectory::~TemporaryDirectory() {
    // Taking the error code keeps remove_all from throwing out of the destructor on a file system
    // error.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
