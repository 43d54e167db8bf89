#pragma once

#include "support/HelpDeskProcess.h"

#include <gtest/gtest.h>
#include <string>

namespace suporte {

// A suite whose tests share one reference help desk on loopback (starting one takes a while),
// forgotten back to its first state before each test.
class SharedHelpDeskTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { desk_ = new HelpDeskProcess(0, 1); }
    static void TearDownTestSuite() {
        delete desk_;
        desk_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(desk_->Running());
        desk_->Reset();
    }
    static std::string Url(const std::string& page) { return desk_->BaseUrl() + page; }

    static inline HelpDeskProcess* desk_ = nullptr;
};

} // namespace suporte
