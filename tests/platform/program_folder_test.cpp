#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace suporte {

namespace fs = std::filesystem;

TEST(ProgramFolderTest, IsTheFolderOfTheRunningExecutableWithTrailingSeparator) {
    const std::string folder = ProgramFolder();

    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(fs::path(folder), fs::read_symlink("/proc/self/exe").parent_path() / "");
}

} // namespace suporte
