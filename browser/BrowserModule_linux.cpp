#include "BrowserModule.h"

#include <cstdio>
#include <dlfcn.h>

namespace suporte {

std::unique_ptr<Browser> LoadBrowserModule(const std::string& path) {
    // RTLD_LOCAL: the module's own copies of the project's code never stand in for the
    // program's. The handle is never closed: Qt's libraries do not expect to be unloaded.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        std::fprintf(stderr, "suporte: no browser: %s\n", dlerror());
        return nullptr;
    }
    const auto make = reinterpret_cast<MakeBrowserFunction>(dlsym(module, kBrowserModuleEntry));
    if (make == nullptr) {
        std::fprintf(stderr, "suporte: no browser: %s lacks %s\n", path.c_str(), kBrowserModuleEntry);
        return nullptr;
    }
    return std::unique_ptr<Browser>(make());
}

} // namespace suporte
