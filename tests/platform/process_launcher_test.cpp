#include "platform/ProcessLauncher.h"

#include "support/ProcessTable.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace suporte {

namespace fs = std::filesystem;

namespace {

// Writes its arguments (NUL-separated, so blanks and empty arguments survive), its process id,
// session, standard streams and open descriptors, then waits on a FIFO until the test lets it end.
constexpr const char* kRecorder = R"sh(#!/bin/sh
dir=$(dirname -- "$0")
stdin=$(readlink /proc/$$/fd/0)
stdout=$(readlink /proc/$$/fd/1)
stderr=$(readlink /proc/$$/fd/2)
fds=$(ls /proc/$$/fd | tr '\n' ' ')
for a in "$@"; do printf '%s\0' "$a"; done >"$dir/argv"
{
  echo "pid=$$"
  echo "session=`sed 's/.*) //' /proc/$$/stat | cut -d' ' -f4`"
  echo "stdin=$stdin"
  echo "stdout=$stdout"
  echo "stderr=$stderr"
  echo "fds=$fds"
} >"$dir/info.tmp"
mv "$dir/info.tmp" "$dir/info"
read release <"$dir/release"
)sh";

class ProcessLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/process-launcher-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // Blanks and a non-ASCII letter: the folder a customer may well install into.
        folder_ = root_ / "Pasta com espaços é";
        fs::create_directories(folder_);
        program_ = folder_ / "grava argumentos.sh";
        std::ofstream(program_) << kRecorder;
        fs::permissions(program_, fs::perms::owner_all);
        ASSERT_EQ(mkfifo((folder_ / "release").c_str(), 0600), 0);
    }

    void TearDown() override {
        if (!released_ && fs::exists(folder_ / "info")) {
            Release();
        }
        fs::remove_all(root_);
    }

    std::map<std::string, std::string> Info() const {
        std::map<std::string, std::string> info;
        std::ifstream file(folder_ / "info");
        for (std::string line; std::getline(file, line);) {
            const auto equals = line.find('=');
            info[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return info;
    }

    std::vector<std::string> RecordedArguments() const {
        std::ifstream file(folder_ / "argv", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<std::string> arguments;
        std::string::size_type start = 0;
        for (auto end = bytes.find('\0'); end != std::string::npos; end = bytes.find('\0', start)) {
            arguments.push_back(bytes.substr(start, end - start));
            start = end + 1;
        }
        return arguments;
    }

    void Release() {
        released_ = true;
        const int fifo = open((folder_ / "release").c_str(), O_WRONLY);
        ASSERT_GE(fifo, 0);
        ASSERT_EQ(write(fifo, "\n", 1), 1);
        close(fifo);
    }

    fs::path root_;
    fs::path folder_;
    fs::path program_;
    bool released_ = false;
};

TEST_F(ProcessLauncherTest, StartsProgramInFolderWithBlanksWithExactArgumentsDetachedAndReapsIt) {
    // A descriptor without close-on-exec, as a careless library might leave one.
    const int stray = fcntl(STDIN_FILENO, F_DUPFD, 40);
    ASSERT_GE(stray, 40);
    const std::vector<std::string> arguments = {
        "-connect", "host:5500", "two words", "", "quote\"s and 'single'", "$HOME;|&*`x`", "ação", "/dir=C:\\a b\\",
    };

    MakeProcessLauncher()->Start(program_.string(), arguments);
    close(stray);

    ASSERT_TRUE(WaitUntil([&] { return fs::exists(folder_ / "info"); })) << "the program did not run";
    EXPECT_EQ(RecordedArguments(), arguments);
    const auto info = Info();
    const pid_t child = std::atoi(info.at("pid").c_str());
    EXPECT_EQ(info.at("stdin"), "/dev/null");
    EXPECT_EQ(info.at("stdout"), "/dev/null");
    EXPECT_EQ(info.at("stderr"), "/dev/null");
    EXPECT_EQ(std::atoi(info.at("session").c_str()), child) << "not the leader of a session of its own";
    EXPECT_NE(getsid(0), child);
    std::istringstream fds(info.at("fds"));
    for (std::string fd; fds >> fd;) {
        EXPECT_NE(std::atoi(fd.c_str()), stray) << "our descriptor leaked into the program";
    }
    // Start has returned while the program still waits for us: nobody waited for it.
    const auto running = ReadProcessStatus(child);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->parent, getpid());
    EXPECT_NE(running->state, 'Z');

    Release();

    EXPECT_TRUE(WaitUntil([&] { return !ReadProcessStatus(child); }))
        << "the ended program was not reaped; state " << ReadProcessStatus(child).value_or(ProcessStatus{}).state;
}

TEST_F(ProcessLauncherTest, MissingProgramStartsNothingAndLeavesNoZombie) {
    MakeProcessLauncher()->Start((folder_ / "winvnc.exe").string(), {"-run"});

    for (const ProcessStatus& child : ChildrenOf(getpid())) {
        ADD_FAILURE() << "child " << child.pid << " left in state " << child.state;
    }
}

} // namespace

} // namespace suporte
