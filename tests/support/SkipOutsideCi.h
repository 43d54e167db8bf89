#pragma once

#include <cstdlib>
#include <gtest/gtest.h>

// A test that cannot run on this machine (no loopback build, a port something else holds) skips
// on a developer's machine; in CI, which sets CI and provides all a test needs, it fails instead,
// so that a test CI never runs cannot pass unseen. The reason may be a chain of << operands.
#define SKIP_OUTSIDE_CI(reason)                                                                                        \
    do {                                                                                                               \
        if (std::getenv("CI") != nullptr)                                                                              \
            GTEST_FAIL() << reason;                                                                                    \
        else                                                                                                           \
            GTEST_SKIP() << reason;                                                                                    \
    } while (false)
