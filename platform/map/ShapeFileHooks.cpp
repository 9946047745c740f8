#include "platform/map/ShapeFileHooks.h"

#include <cstdio>
#include <filesystem>

#include "platform/map/ShapeFileAccess.h"

namespace plat {

namespace {

SAFile OpenNoCase(const char* fileName, const char* access) {
    const std::filesystem::path path(fileName);
    std::string found = FindFileNoCase(path.parent_path().string(), path.filename().string());
    if (found.empty()) found = fileName;
    return reinterpret_cast<SAFile>(std::fopen(found.c_str(), access));
}

}  // namespace

SAHooks NoCaseShapeHooks() {
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = OpenNoCase;
    return hooks;
}

}  // namespace plat
