#pragma once

#include "platform/TopLevelWindows.h"

#include <set>
#include <string>
#include <vector>

namespace suporte {

// A desktop made of titles; records the close requests it receives.
class FakeTopLevelWindows final : public TopLevelWindows {
public:
    bool Exists(const std::string& title) override { return titles.count(title) != 0; }
    bool RequestClose(const std::string& title) override {
        closeRequests.push_back(title);
        return Exists(title);
    }
    // Shows or takes away a window of that title.
    void Show(const std::string& title, bool shown) {
        if (shown)
            titles.insert(title);
        else
            titles.erase(title);
    }

    std::set<std::string> titles;
    std::vector<std::string> closeRequests;
};

} // namespace suporte
