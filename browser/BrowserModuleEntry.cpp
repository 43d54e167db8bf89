#include "BrowserModule.h"
#include "QtBrowser.h"

// The entry point named by kBrowserModuleEntry; C linkage so that it is found by that name.
extern "C" __attribute__((visibility("default"))) suporte::Browser* suporte_make_browser() {
    return new suporte::QtBrowser();
}
