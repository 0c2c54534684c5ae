/*
 * Keeps small text files by name, with a copy in the writable directory taking precedence over the
 * packaged one, so that what was written is what the next read gives.
 */
#include "client/KelData/KelUtilities/TextFiles.h"

#include "client/KelData/KelUtilities/KelLog.h"
#include "engine/core/Files.h"

using namespace engine;

namespace KelUtilities {

std::string readFileToString(const std::string& name) {
    if (auto saved = files::read(files::writableDirectory() + name)) return *saved;
    // Only a name with a leading slash is read as a path of its own.
    return (name.starts_with('/') ? files::read(name) : files::readAsset(name)).value_or("");
}

bool writeFileFromString(const std::string& name, std::string_view text) {
    const std::string path = files::writableDirectory() + name;
    KEL_LOG("strFilePath:%s", path.c_str());
    if (files::write(path, text)) return true;
    KEL_LOG("write file error.");
    return false;
}

}  // namespace KelUtilities
