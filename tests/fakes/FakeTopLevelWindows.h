#pragma once

#include "TopLevelWindows.h"

#include <algorithm>
#include <string>
#include <vector>

// A desktop that is a list of window titles. Every question and close request is recorded; a
// close request only records (a real window closes later, when its owner handles the request),
// unless closeRemovesWindow is set.
class FakeTopLevelWindows final : public TopLevelWindows {
public:
    bool Exists(const std::string& title) override {
        existsQueries.push_back(title);
        return Has(title);
    }

    bool RequestClose(const std::string& title) override {
        closeRequests.push_back(title);
        const auto window = std::find(titles.begin(), titles.end(), title);
        if (window == titles.end()) {
            return false;
        }
        if (closeRemovesWindow) {
            titles.erase(window);
        }
        return true;
    }

    bool Has(const std::string& title) const { return std::find(titles.begin(), titles.end(), title) != titles.end(); }
    void Add(const std::string& title) { titles.push_back(title); }
    void Remove(const std::string& title) { std::erase(titles, title); }

    std::vector<std::string> titles;
    bool closeRemovesWindow = false;
    std::vector<std::string> existsQueries;
    std::vector<std::string> closeRequests;
};
