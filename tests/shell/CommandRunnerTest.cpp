/*
 * Checks that Start tells success from failure, and that either way the process has no child
 * afterwards, so a program that ran has already been reaped.
 */
#include "shell/CommandRunner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>

namespace {

// True when this process has no child left, finished or not.
bool NoChildLeft() {
    errno = 0;
    // A running child gives 0 and a zombie its pid, so both count as left over.
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

TEST(CommandRunner, StartsAProgramAndLeavesNoZombie) {
    CCommandRunner runner;
    EXPECT_TRUE(runner.Start({"true"}));
    EXPECT_TRUE(NoChildLeft());
}

TEST(CommandRunner, ReportsWhatCannotStart) {
    CCommandRunner runner;
    const std::vector<std::vector<std::string>> cases = {
        {}, {""}, {"/nonexistent/program"}, {"no-such-program-anywhere"}, {"/x/my prog;rm"}, {"/"}};
    for (const auto& argv : cases) {
        EXPECT_FALSE(runner.Start(argv)) << (argv.empty() ? "(none)" : argv[0]);
    }
    EXPECT_TRUE(NoChildLeft());
}

} // namespace
