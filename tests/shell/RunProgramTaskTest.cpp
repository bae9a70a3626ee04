// The Run Program task through the real Linux platform and command runner:
// the file of exactly the name it holds starts, with no interpreter, and the
// engine thread goes on at once.

#include "app/App.h"
#include "engine/TestEngine.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTaskSpecial.h"
#include "engine/action/Actionlist.h"
#include "shell/PlatformLinux.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace run_program_task_test {

bool NoChildLeft() {
    errno = 0;
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WaitForFile(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fs::exists(file);
}

class RunProgramTask : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("HOME")) + "/run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_platform_before = std::move(CApp::i_platform);
        CApp::i_platform = std::make_unique<CPlatformLinux>("/opt/app/bin/LantaraPro", apLantaraPro, m_folder.string());
        m_engine = std::make_unique<CTestEngine>();
        CAction* action = m_engine->GetActionManager()->Add(asUdp, -1, true)->Add();
        m_task = static_cast<CActionTaskSpecial*>(action->Add(attSpecial));
    }
    void TearDown() override {
        m_engine.reset();
        CApp::i_platform = std::move(m_platform_before);
    }

    // A script that appends a line to `marker`, after a pause when asked.
    void Script(const fs::path& file, const fs::path& marker, int pause = 0, bool executable = true) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#!/bin/sh\nsleep " << pause << "\necho run >> '" << marker.string() << "'\n";
        fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    void Run(const fs::path& path) {
        m_task->SetParameter1(CArg(path));
        m_task->OnEvent(CArg(1.0f), 1);
    }

    fs::path m_folder;
    std::unique_ptr<CPlatform> m_platform_before;
    std::unique_ptr<CTestEngine> m_engine;
    CActionTaskSpecial* m_task = nullptr;
};

TEST_F(RunProgramTask, StartsTheFileOfThatExactNameOnceWithoutWaiting) {
    const fs::path marker = m_folder / "marker";
    const fs::path script = m_folder / "show tools;touch pwned" / "go now;touch pwned";
    Script(script, marker, 2);
    Run(script);
    // The script is still asleep: the engine did not wait for it.
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(NoChildLeft());
    ASSERT_TRUE(WaitForFile(marker));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Read(marker), "run\n");
    EXPECT_FALSE(fs::exists(m_folder / "pwned"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    EXPECT_FALSE(fs::exists(script.parent_path() / "pwned"));
}

TEST_F(RunProgramTask, ABareNameIsAFileOfTheWorkingFolderNeverOneOfPath) {
    const fs::path path_marker = m_folder / "from-path";
    const fs::path here_marker = m_folder / "from-here";
    Script(m_folder / "bin" / "lantara-test-prog", path_marker);
    Script(m_folder / "work" / "lantara-test-prog", here_marker);
    fs::create_directories(m_folder / "empty");
    const std::string path_before = std::getenv("PATH");
    const fs::path folder_before = fs::current_path();
    setenv("PATH", (m_folder / "bin").c_str(), 1);
    fs::current_path(m_folder / "empty");
    Run("lantara-test-prog");
    fs::current_path(m_folder / "work");
    Run("lantara-test-prog");
    fs::current_path(folder_before);
    setenv("PATH", path_before.c_str(), 1);
    ASSERT_TRUE(WaitForFile(here_marker));
    EXPECT_FALSE(fs::exists(path_marker));
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(RunProgramTask, WhatIsNoProgramStartsNothingAndTheEngineGoesOn) {
    const fs::path marker = m_folder / "marker";
    Script(m_folder / "plain", marker, 0, false);
    fs::create_directories(m_folder / "folder");
    fs::create_symlink(m_folder / "folder", m_folder / "link");
    Script(m_folder / "run", marker);
    const std::string with_zero = (m_folder / "run").string() + std::string(1, '\0') + "x";
    for (const fs::path& path :
         {m_folder / "missing", m_folder / "folder", m_folder / "folder/", m_folder / "link", m_folder / "plain",
          fs::path(), fs::path("missing/relative"), fs::path("folder/"), fs::path(with_zero),
          fs::path(std::string(5000, 'a')), m_folder / std::string(5000, 'a')}) {
        Run(path);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_TRUE(NoChildLeft());
    // The engine's own cycle and a proper program still work afterwards.
    m_engine->OnClock(0.025f);
    Run(m_folder / "run");
    EXPECT_TRUE(WaitForFile(marker));
}

} // namespace run_program_task_test
