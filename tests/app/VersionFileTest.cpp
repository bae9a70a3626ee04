#include "app/VersionFile.h"

#include "app/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class VersionFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("HOME")) + "/version-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { CApp::i_version = CVersion(); }

    void Write(const std::string& content) const {
        std::ofstream(m_folder / "version.txt", std::ios::binary) << content;
    }
    std::string Read() const {
        std::ifstream in(m_folder / "version.txt", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_folder;
};

TEST_F(VersionFile, MissingFileIsOutOfDateUntilSaved) {
    CApp::i_version = CVersion(1, 2, 3);
    CVersionFile file(m_folder);
    EXPECT_EQ(file.GetPath(), m_folder / "version.txt");
    EXPECT_TRUE(file.OutOfDate());
    EXPECT_EQ(file.GetVersion(), CVersion());

    ASSERT_TRUE(file.Save());
    // Five characters, no line feed, and no temporary file left behind.
    EXPECT_EQ(Read(), "1.2.3");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
    EXPECT_FALSE(file.OutOfDate());
    EXPECT_FALSE(CVersionFile(m_folder).OutOfDate());

    CApp::i_version = CVersion(1, 2, 4);
    EXPECT_TRUE(CVersionFile(m_folder).OutOfDate());
    CApp::i_version = CVersion(1, 3, 0);
    EXPECT_TRUE(CVersionFile(m_folder).OutOfDate());
    // An older program keeps the newer copy.
    CApp::i_version = CVersion(1, 1, 9);
    EXPECT_FALSE(CVersionFile(m_folder).OutOfDate());
}

TEST_F(VersionFile, ReadsWhatTheFileHolds) {
    const struct {
        const char* content;
        CVersion stored;
    } cases[] = {
        {"2.0.0", CVersion(2, 0, 0)},     {"1.2", CVersion(1, 2, 0)}, {"7", CVersion(7, 0, 0)},
        {"1.4.12\n", CVersion(1, 4, 12)}, {"", CVersion()},           {"garbage", CVersion()},
    };
    for (const auto& c : cases) {
        Write(c.content);
        CVersionFile file(m_folder);
        file.Load();
        EXPECT_EQ(file.GetVersion(), c.stored) << c.content;
    }

    CApp::i_version = CVersion(1, 9, 9);
    Write("2.0.0");
    EXPECT_FALSE(CVersionFile(m_folder).OutOfDate());
    Write("garbage");
    EXPECT_TRUE(CVersionFile(m_folder).OutOfDate());
}

TEST_F(VersionFile, HugeFileIsReadOnlyAtItsStart) {
    Write("1.2.3" + std::string(1 << 20, 'x'));
    CVersionFile file(m_folder);
    file.Load();
    EXPECT_EQ(file.GetVersion(), CVersion(1, 2, 3));
}

TEST_F(VersionFile, SaveFailsWhereNoFileCanBeWritten) {
    CApp::i_version = CVersion(1, 0, 0);
    EXPECT_FALSE(CVersionFile(m_folder / "missing").Save());
    EXPECT_FALSE(fs::exists(m_folder / "missing"));

    // A folder in the file's place stays, and the stored version is kept.
    fs::create_directory(m_folder / "version.txt");
    CVersionFile file(m_folder);
    EXPECT_FALSE(file.Save());
    EXPECT_TRUE(fs::is_directory(m_folder / "version.txt"));
    EXPECT_FALSE(fs::exists(m_folder / "version.txt.tmp"));
    EXPECT_TRUE(file.OutOfDate());
}

} // namespace
