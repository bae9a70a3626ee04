#include "base/Tvar.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

struct EqualsCase {
    const char* a;
    const char* b;
    bool equal;
};

class TvarEqualsIC : public testing::TestWithParam<EqualsCase> {};

TEST_P(TvarEqualsIC, FoldsAsciiLettersOnly) {
    const EqualsCase& c = GetParam();
    EXPECT_EQ(tvar::EqualsIC(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(tvar::EqualsIC(c.b, c.a), c.equal) << c.b << " / " << c.a;
}

INSTANTIATE_TEST_SUITE_P(Table, TvarEqualsIC,
                         testing::Values(EqualsCase{"", "", true}, EqualsCase{"Art-Net", "ART-NET", true},
                                         EqualsCase{"sACN 1.2", "Sacn 1.2", true}, EqualsCase{"abc", "abcd", false},
                                         EqualsCase{"", "a", false}, EqualsCase{"abc", "abd", false},
                                         // '@' and '`' lie next to the letters but are not letters.
                                         EqualsCase{"@", "`", false}, EqualsCase{"[", "{", false},
                                         // Bytes of multi-byte characters compare unchanged.
                                         EqualsCase{"\xC3\xA9", "\xC3\x89", false},
                                         EqualsCase{"\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9", true}));

TEST(TvarEqualsICEmbedded, ComparesPastZeroBytes) {
    EXPECT_FALSE(tvar::EqualsIC(std::string("a\0b", 3), std::string("a\0c", 3)));
    EXPECT_TRUE(tvar::EqualsIC(std::string("a\0b", 3), std::string("A\0B", 3)));
}

// A real folder below the test's own HOME, removed afterwards.
class TvarGetFilenames : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("HOME")) + "/listing-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    void Touch(const std::string& name) { std::ofstream(m_root / name) << "x"; }

    // Names of the listed paths, sorted; every path must lie in the root.
    std::vector<std::string> NamesOf(const std::vector<fs::path>& list) const {
        std::vector<std::string> names;
        for (const fs::path& p : list) {
            EXPECT_EQ(p.parent_path(), m_root) << p;
            names.push_back(p.filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    void MakeTree() {
        for (const char* name : {"a.xml", "B.XML", "c.Xml", "xml", ".xml", "notes.txt", "plain", "two.dots.xml",
                                 "trail.", ".hidden.xml"}) {
            Touch(name);
        }
        fs::create_directory(m_root / "sub.xml");
        fs::create_directory(m_root / "folder");
        fs::create_directory(m_root / ".svn");
        fs::create_directory(m_root / ".SVN");
        fs::create_symlink(m_root / "a.xml", m_root / "link.xml");
        fs::create_symlink(m_root / "missing.xml", m_root / "dead.xml");
        fs::create_directory_symlink(m_root / "folder", m_root / "linked");
        ASSERT_EQ(mkfifo((m_root / "pipe.xml").c_str(), 0600), 0);
    }

    fs::path m_root;
};

TEST_F(TvarGetFilenames, SelectsByExtensionIgnoringCase) {
    MakeTree();
    // ".hidden.xml" has the extension "xml" (its last dot is not its first
    // character); ".xml" has none, and "xml" is its own extension.
    const Names xml = {".hidden.xml", "B.XML", "a.xml", "c.Xml", "link.xml", "two.dots.xml", "xml"};
    const struct {
        const char* pattern;
        Names expected;
    } cases[] = {
        {"*.xml", xml},
        {"*.XML", xml},
        {"anything.xMl", xml},
        {"xml", xml},
        {"*.txt", {"notes.txt"}},
        {"*.jpg", {}},
        // Empty extensions: ".xml" and "trail.".
        {"*.", {".xml", "trail."}},
        {"*",
         {".hidden.xml", ".xml", "B.XML", "a.xml", "c.Xml", "link.xml", "notes.txt", "plain", "trail.", "two.dots.xml",
          "xml"}},
        {"*.*",
         {".hidden.xml", ".xml", "B.XML", "a.xml", "c.Xml", "link.xml", "notes.txt", "plain", "trail.", "two.dots.xml",
          "xml"}},
    };
    for (const auto& c : cases) {
        std::vector<fs::path> list;
        const uint32_t count = tvar::GetFilenames(m_root, c.pattern, list, true);
        EXPECT_EQ(count, list.size()) << c.pattern;
        EXPECT_EQ(NamesOf(list), c.expected) << c.pattern;
    }
}

TEST_F(TvarGetFilenames, ListsFoldersExceptSvnWhenAsked) {
    MakeTree();
    std::vector<fs::path> list;
    tvar::GetFilenames(m_root, "*.txt", list, false);
    // Folders are listed whatever the pattern, links to folders too;
    // only ".svn" exactly is left out.
    EXPECT_EQ(NamesOf(list), (Names{".SVN", "folder", "linked", "notes.txt", "sub.xml"}));
}

TEST_F(TvarGetFilenames, AppendsAndCountsEarlierEntries) {
    Touch("one.xml");
    Touch("two.xml");
    std::vector<fs::path> list = {"earlier"};
    EXPECT_EQ(tvar::GetFilenames(m_root, "*.xml", list, true), 3u);
    EXPECT_EQ(tvar::GetFilenames(m_root, "*.xml", list, true), 5u);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], fs::path("earlier"));
}

TEST_F(TvarGetFilenames, NonFoldersAddNothing) {
    MakeTree();
    const fs::path not_folders[] = {m_root / "missing",  m_root / "a.xml",    m_root / "link.xml",
                                    m_root / "dead.xml", m_root / "pipe.xml", m_root / "a.xml" / "below",
                                    fs::path()};
    for (const fs::path& folder : not_folders) {
        std::vector<fs::path> list = {"kept"};
        EXPECT_EQ(tvar::GetFilenames(folder, "*", list, false), 1u) << folder;
        EXPECT_EQ(list, std::vector<fs::path>{"kept"}) << folder;
    }
}

TEST_F(TvarGetFilenames, FollowsLinkToFolder) {
    MakeTree();
    std::ofstream(m_root / "folder" / "inside.xml") << "x";
    std::vector<fs::path> list;
    EXPECT_EQ(tvar::GetFilenames(m_root / "linked", "*.xml", list, true), 1u);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], m_root / "linked" / "inside.xml");
}

TEST_F(TvarGetFilenames, EmptyFolderAndFolderWithTrailingSeparator) {
    std::vector<fs::path> list;
    EXPECT_EQ(tvar::GetFilenames(m_root, "*", list, false), 0u);
    Touch("f.txt");
    EXPECT_EQ(tvar::GetFilenames(m_root.string() + "/", "*.txt", list, true), 1u);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(fs::equivalent(list[0], m_root / "f.txt"));
}

} // namespace
