#pragma once

#include "platform/Browser.h"

#include <memory>
#include <string>

namespace suporte {

// The hidden browser lives in a module of its own, loaded at run time: Qt Network and the
// libraries it brings are not needed before the first request, so the window does not wait for
// them at start.

// Where the module lies, relative to the program folder.
inline constexpr const char* kBrowserModulePath = "modules/libsuporte-browser.so";

// The module's one exported function: makes the program's browser (QtBrowser with this build's
// trust anchors and the proxies of the process's environment). The caller owns the result.
inline constexpr const char* kBrowserModuleEntry = "suporte_make_browser";
using MakeBrowserFunction = Browser* (*)();

// Loads the module at path and makes its browser; nothing when the module is missing, is not
// one, or lacks the entry point. A failure is reported once on standard error with the loader's
// own words. A loaded module stays loaded until the program ends.
std::unique_ptr<Browser> LoadBrowserModule(const std::string& path);

} // namespace suporte
