#include "app/VersionFile.h"

#include "app/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

class VersionFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("HOME")) + "/version-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_saved = CApp::i_version;
    }
    void TearDown() override { CApp::i_version = m_saved; }

    void Write(const std::string& text) const {
        std::ofstream out(m_folder / "version.txt", std::ios::binary);
        out << text;
    }
    std::string Read() const {
        std::ifstream in(m_folder / "version.txt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path m_folder;
    CVersion m_saved;
};

TEST_F(VersionFile, MissingFileIsOutOfDateAndReadsAsZero) {
    CApp::i_version = CVersion(1, 2, 3);
    CVersionFile file(m_folder);
    EXPECT_TRUE(file.OutOfDate());
    EXPECT_EQ(file.GetVersion(), CVersion(0, 0, 0));
    EXPECT_FALSE(fs::exists(m_folder / "version.txt"));
}

TEST_F(VersionFile, CurrentAfterItsOwnSaveWhichWritesOneLineWithoutLineFeed) {
    CApp::i_version = CVersion(1, 2, 3);
    CVersionFile file(m_folder);
    file.Save();
    EXPECT_EQ(Read(), "1.2.3");
    EXPECT_FALSE(file.OutOfDate());
    EXPECT_EQ(file.GetVersion(), CVersion(1, 2, 3));
}

struct StoredCase {
    const char* text;
    CVersion stored;
    bool out_of_date; // against the running 1.2.3
};

class VersionFileStored : public VersionFile, public testing::WithParamInterface<StoredCase> {};

TEST_P(VersionFileStored, ComparesWithTheRunningVersion) {
    CApp::i_version = CVersion(1, 2, 3);
    Write(GetParam().text);
    CVersionFile file(m_folder);
    EXPECT_EQ(file.OutOfDate(), GetParam().out_of_date);
    EXPECT_EQ(file.GetVersion(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionFileStored,
    testing::Values(StoredCase{"1.2", CVersion(1, 2, 0), true}, StoredCase{"1.2.3", CVersion(1, 2, 3), false},
                    // A downgrade keeps the newer factory copy.
                    StoredCase{"2.0.0", CVersion(2, 0, 0), false}, StoredCase{"1.10.0", CVersion(1, 10, 0), false},
                    StoredCase{"", CVersion(0, 0, 0), true}, StoredCase{"garbage", CVersion(0, 0, 0), true}));

TEST_F(VersionFile, UnwritableFileIsSkipped) {
    fs::create_directory(m_folder / "version.txt");
    CVersionFile file(m_folder);
    file.Save();
    EXPECT_TRUE(fs::is_directory(m_folder / "version.txt"));
    CVersionFile missing(m_folder / "absent");
    missing.Save();
    EXPECT_FALSE(fs::exists(m_folder / "absent"));
}

} // namespace
