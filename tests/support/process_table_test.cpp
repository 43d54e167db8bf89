// The tests find their children, zombies and stray servers in /proc/<pid>/stat, whose command name
// may hold blanks and parentheses; a misread line would hide exactly the process they look for.
#include "support/ProcessTable.h"
#include "support/WaitUntil.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

namespace suporte {

namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Field;
using ::testing::Not;

TEST(ProcessTable, ReadsAChildWhoseNameLooksLikeMoreFields) {
    const fs::path folder = fs::temp_directory_path() / ("process-table-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // Cut at the first ')', this name would give state 'R' and parent 1.
    const std::string name = "x) R 1 (y";
    const fs::path program = folder / name;
    fs::create_symlink("/bin/sleep", program);
    const char* argv[] = {program.c_str(), "60", nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ), 0);

    EXPECT_TRUE(WaitUntil([&] {
        const auto status = ReadProcessStatus(child);
        return status && status->name == name && status->state == 'S';
    })) << "the child never showed as a sleeping \""
        << name << "\"";
    EXPECT_THAT(ChildrenOf(getpid()),
                Contains(AllOf(Field(&ProcessStatus::pid, child), Field(&ProcessStatus::name, name),
                               Field(&ProcessStatus::parent, getpid()), Field(&ProcessStatus::session, getsid(0)))));

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(ReadProcessStatus(child));
    EXPECT_THAT(ChildrenOf(getpid()), Not(Contains(Field(&ProcessStatus::pid, child))));
    fs::remove_all(folder);
}

} // namespace

} // namespace suporte
