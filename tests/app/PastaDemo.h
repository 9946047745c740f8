#pragma once
// The demo program folder of a profile ("small", "full"), generated once for each
// test program and profile below the temporary folder and removed when the
// program ends, whichever test asked for it first. Each test copies it into a
// folder of its own, so what one test changes never reaches another.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "demo/ProgramFolder.h"
#include "tests/ScopedTempFolder.h"

namespace testsupport {

inline const std::filesystem::path& PastaDemo(const std::string& perfil)
{
    static std::map<std::string, std::unique_ptr<TScopedTempFolder>> pastas;
    auto [it, nova] = pastas.try_emplace(perfil);
    if (nova) {
        it->second = std::make_unique<TScopedTempFolder>("torvane-demo-" + perfil);
        demo::GenerateProgramFolder(it->second->Path(), demo::DefaultSeed, *demo::ProfileByName(perfil));
    }
    return it->second->Path();
}

}  // namespace testsupport
