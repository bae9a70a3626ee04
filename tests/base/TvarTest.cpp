/*
 * Fixes the behaviour of the helpers for text, numbers, paths, aligned lines, folder listings and
 * saved files. The text and number helpers run from tables of input and expected result, while
 * listing and saving work on real files. TvarGetFilenames gives each test a fresh folder and
 * removes it afterwards. TvarSaveToFile builds on that fixture and uses the listing itself to see
 * which names remain, so a change in tvar::GetFilenames can also show up in the saving tests.
 * Output parameters start from a known value, so the tests can tell a refused input from one that
 * was read.
 */
#include "base/Tvar.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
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

// Each pair is compared in both orders, because a fold applied to one side only would pass in one
// direction.
TEST_P(TvarEqualsIC, FoldsAsciiLettersOnly) {
    const EqualsCase& c = GetParam();
    EXPECT_EQ(tvar::EqualsIC(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(tvar::EqualsIC(c.b, c.a), c.equal) << c.b << " / " << c.a;
}

// '@' and '`' differ only in the bit 0x20, just as 'A' and 'a' do, so a fold that sets this bit
// without checking for a letter would call them equal. The same holds for '[' and '{'.
INSTANTIATE_TEST_SUITE_P(Table, TvarEqualsIC,
                         testing::Values(EqualsCase{"", "", true}, EqualsCase{"Art-Net", "ART-NET", true},
                                         EqualsCase{"sACN 1.2", "Sacn 1.2", true}, EqualsCase{"abc", "abcd", false},
                                         EqualsCase{"", "a", false}, EqualsCase{"abc", "abd", false},
                                         // '@' and '`' lie next to the letters but are not letters.
                                         EqualsCase{"@", "`", false}, EqualsCase{"[", "{", false},
                                         // Bytes of multi-byte characters compare unchanged.
                                         EqualsCase{"\xC3\xA9", "\xC3\x89", false},
                                         EqualsCase{"\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9", true}));

// The explicit length 3 keeps the zero byte and the letter after it in the string. A comparison
// that stopped at the zero byte would see just "a" twice and call the first pair equal.
TEST(TvarEqualsICEmbedded, ComparesPastZeroBytes) {
    EXPECT_FALSE(tvar::EqualsIC(std::string("a\0b", 3), std::string("a\0c", 3)));
    EXPECT_TRUE(tvar::EqualsIC(std::string("a\0b", 3), std::string("A\0B", 3)));
}

// Every byte: only the 26 ASCII letters change, whatever the locale says.
TEST(TvarCaseAscii, ChangesAsciiLettersOnly) {
    // The counter is an int because a char could not reach 256 and the loop would not end. The
    // letter ranges are tested on that int, so bytes from 128 up are handled alike whether char is
    // signed or not.
    for (int i = 0; i < 256; ++i) {
        const char c = static_cast<char>(i);
        const bool lower = i >= 'a' && i <= 'z';
        const bool upper = i >= 'A' && i <= 'Z';
        EXPECT_EQ(tvar::UpperAscii(c), lower ? static_cast<char>(i - 32) : c) << i;
        EXPECT_EQ(tvar::LowerAscii(c), upper ? static_cast<char>(i + 32) : c) << i;
    }
    EXPECT_EQ(tvar::ToUpperAscii("gobo-\xC3\xA9z"), "GOBO-\xC3\xA9Z");
}

struct PersonalityTextCase {
    const char* manufacturer;
    const char* model;
    const char* mode;
    const char* sub;
    const char* text;
};

class TvarPersonalityText : public testing::TestWithParam<PersonalityTextCase> {};

TEST_P(TvarPersonalityText, QuotesEachLabel) {
    const PersonalityTextCase& c = GetParam();
    EXPECT_EQ(tvar::PersonalityText(c.manufacturer, c.model, c.mode, c.sub), c.text);
}

// A null mode is written as "-", but a null sub is left out together with its blank. Each label
// after the first brings its own leading blank, so with manufacturer and model both null the text
// starts with one blank, not two.
INSTANTIATE_TEST_SUITE_P(
    Table, TvarPersonalityText,
    testing::Values(PersonalityTextCase{"Acme", "Par", "16 bit", "2", "\"Acme\" \"Par\" \"16 bit\" \"2\""},
                    PersonalityTextCase{"Acme", "Par", nullptr, "-1", "\"Acme\" \"Par\" \"-\" \"-1\""},
                    PersonalityTextCase{"Acme", "Par", nullptr, nullptr, "\"Acme\" \"Par\" \"-\""},
                    // Empty labels keep their quotes; missing ones leave their place.
                    PersonalityTextCase{"", "", "", nullptr, "\"\" \"\" \"\""},
                    PersonalityTextCase{nullptr, "Par", nullptr, "-1", " \"Par\" \"-\" \"-1\""},
                    PersonalityTextCase{nullptr, nullptr, nullptr, "-1", " \"-\" \"-1\""}));

// One text through the three number readers; -99 marks "refused", which
// leaves the value as it was.
struct NumberReaderCase {
    const char* text;
    long long index;     // ParseIndex: the whole text
    long long scanned;   // ReadSignedChecked: a number at the start
    long long unsigned_; // ReadUnsignedLimited with a limit of 1000
};

// The readers differ in what they accept around the number, so each text is given to all three
// side by side.
class TvarNumberReaders : public testing::TestWithParam<NumberReaderCase> {};

TEST_P(TvarNumberReaders, ReadOrRefuse) {
    const NumberReaderCase& c = GetParam();
    // Starting at the marker value lets one comparison cover both outcomes: a refused text must
    // leave -99, and a read one must replace it. No case may therefore expect -99 as a real
    // number.
    int index = -99;
    EXPECT_EQ(tvar::ParseIndex(c.text, index), c.index != -99) << c.text;
    EXPECT_EQ(index, c.index) << c.text;
    int32_t scanned = -99;
    EXPECT_EQ(tvar::ReadSignedChecked(c.text, scanned), c.scanned != -99) << c.text;
    EXPECT_EQ(scanned, c.scanned) << c.text;
    // An unsigned value cannot hold the marker, so this reader starts from 12345, which is above
    // the limit of 1000 and thus cannot be a result.
    uint32_t read = 12345;
    EXPECT_EQ(tvar::ReadUnsignedLimited(c.text, 1000, read), c.unsigned_ != -99) << c.text;
    EXPECT_EQ(read, c.unsigned_ == -99 ? 12345u : static_cast<uint32_t>(c.unsigned_)) << c.text;
}

// ParseIndex wants nothing but a sign and digits, so " \t12" and "12x" are refused, while the
// other two skip leading blanks and stop at the first other character. Values out of range are
// handled differently too: 2147483648 is refused by the signed readers, but the limited reader
// lowers it to 1000. A negative number is refused by the limited reader and not turned into 0.
INSTANTIATE_TEST_SUITE_P(Table, TvarNumberReaders,
                         testing::Values(NumberReaderCase{"42", 42, 42, 42}, NumberReaderCase{"+7", 7, 7, 7},
                                         NumberReaderCase{"-3", -3, -3, -99}, NumberReaderCase{"", -99, -99, -99},
                                         NumberReaderCase{"+", -99, -99, -99}, NumberReaderCase{"+-1", -99, -99, -99},
                                         NumberReaderCase{" \t12", -99, 12, 12}, NumberReaderCase{"12x", -99, 12, 12},
                                         NumberReaderCase{"2147483647", 2147483647, 2147483647, 1000},
                                         NumberReaderCase{"-2147483648", -2147483648LL, -2147483648LL, -99},
                                         NumberReaderCase{"2147483648", -99, -99, 1000},
                                         NumberReaderCase{"-2147483649", -99, -99, -99},
                                         NumberReaderCase{"99999999999999999999", -99, -99, 1000}));

// The reader of the settings and personality files: what std::strtoll takes
// at the start, saturating; refused texts leave the value.
TEST(TvarReadLeadingInteger, ReadsWhatStrtollTakes) {
    // Base 0 follows the prefix, so "0x1F" is 31 and "010" is 8. In base 10 the same "0x1F" still
    // counts as read, because the 0 before the x is a number. Too many digits give LLONG_MAX and
    // also count as read, so the return value does not report overflow.
    struct {
        const char* text;
        int base;
        bool read;
        long long value;
    } const cases[] = {
        {"42", 10, true, 42},    {" -7 apples", 10, true, -7},
        {"0x1F", 0, true, 31},   {"0x1F", 10, true, 0},
        {"010", 0, true, 8},     {"", 10, false, 5},
        {"-", 10, false, 5},     {"x1", 10, false, 5},
        {nullptr, 10, false, 5}, {"99999999999999999999", 10, true, LLONG_MAX},
    };
    for (const auto& c : cases) {
        // The 5 is expected back for the texts without a number and for the null pointer.
        long long value = 5;
        EXPECT_EQ(tvar::ReadLeadingInteger(c.text, c.base, value), c.read) << (c.text ? c.text : "null");
        EXPECT_EQ(value, c.value) << (c.text ? c.text : "null");
    }
}

// The whole view is read, not up to a zero byte: fields cut out of a longer
// text arrive that way.
TEST(TvarParseIndexView, ReadsOnlyTheView) {
    int value = 0;
    // The view ends at the "|", but the characters after it are still in memory. A reader that
    // looked for a terminating zero would run on into "|34".
    EXPECT_TRUE(tvar::ParseIndex(std::string_view("12|34").substr(0, 2), value));
    EXPECT_EQ(value, 12);
    // The literal is split because "\02" would be read as a single octal escape. The view holds
    // the three bytes 1, zero and 2, and the zero byte makes the text invalid instead of ending it
    // at 1.
    EXPECT_FALSE(tvar::ParseIndex(std::string_view("1\0"
                                                   "2",
                                                   3),
                                  value));
}

// A real folder below the test's own HOME, removed afterwards.
class TvarGetFilenames : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters, so the pattern must be a
        // modifiable string and m_root may be taken from it only afterwards.
        std::string pattern = std::string(std::getenv("HOME")) + "/listing-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw when the clean-up fails. Links in the
        // tree are removed as links, and their targets are not followed.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next listing.
    void Touch(const std::string& name) { std::ofstream(m_root / name) << "x"; }

    // Names of the listed paths, sorted; every path must lie in the root.
    std::vector<std::string> NamesOf(const std::vector<fs::path>& list) const {
        std::vector<std::string> names;
        for (const fs::path& p : list) {
            EXPECT_EQ(p.parent_path(), m_root) << p;
            names.push_back(p.filename().string());
        }
        // A folder is read in no fixed order, so the names are sorted before comparing. The sort
        // goes by byte value: a dot comes before capitals and capitals before small letters.
        // Expected lists must be written in that order, such as ".SVN", "B.XML", "a.xml".
        std::sort(names.begin(), names.end());
        return names;
    }

    // Besides plain files, the tree holds entries whose names match "*.xml" but which are no
    // regular files: a folder, a dead link and a pipe. The first is expected only when folders are
    // asked for, the other two in no listing. The assertion on the pipe leaves just this helper,
    // not the calling test.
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
    // Only the text after the last dot of the pattern counts, so "anything.xMl" selects the same
    // files as "*.xml" and the part before the dot does not filter. "*.*" means every file,
    // including names without a dot such as "plain".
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
        // With true as the last argument folders are left out, which is why "sub.xml" is missing
        // from the expected names.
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

// The return value is the size of the whole list, not the number of files added: 1 + 2 = 3, then 3
// + 2 = 5. The second call lists the same files again, since duplicates are not filtered out.
TEST_F(TvarGetFilenames, AppendsAndCountsEarlierEntries) {
    Touch("one.xml");
    Touch("two.xml");
    std::vector<fs::path> list = {"earlier"};
    EXPECT_EQ(tvar::GetFilenames(m_root, "*.xml", list, true), 3u);
    EXPECT_EQ(tvar::GetFilenames(m_root, "*.xml", list, true), 5u);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], fs::path("earlier"));
}

// A path that is no folder gives the same result as an empty one: no exception, no new entry, and
// a count of 1 for the entry already there. The empty path and a path below a regular file belong
// to this group as well.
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
    // The listed path keeps the name of the link and is not resolved to "folder".
    EXPECT_EQ(list[0], m_root / "linked" / "inside.xml");
}

TEST_F(TvarGetFilenames, EmptyFolderAndFolderWithTrailingSeparator) {
    std::vector<fs::path> list;
    EXPECT_EQ(tvar::GetFilenames(m_root, "*", list, false), 0u);
    Touch("f.txt");
    EXPECT_EQ(tvar::GetFilenames(m_root.string() + "/", "*.txt", list, true), 1u);
    ASSERT_EQ(list.size(), 1u);
    // The two paths are compared as files, because the trailing separator may leave them spelled
    // differently.
    EXPECT_TRUE(fs::equivalent(list[0], m_root / "f.txt"));
}

struct CompoundCase {
    const char* text;
    const char* extracted; // ExtractStringFromCompound
    const char* filtered;  // FilterLastCompoundFromString
};

class TvarCompound : public testing::TestWithParam<CompoundCase> {};

TEST_P(TvarCompound, TakesQuotedValues) {
    const CompoundCase& c = GetParam();
    EXPECT_EQ(ExtractStringFromCompound(c.text), c.extracted);
    std::string text = c.text;
    FilterLastCompoundFromString(text);
    EXPECT_EQ(text, c.filtered);
}

// The two functions pick different quotes. The extraction takes everything between the first and
// the last quote, so three quoted values come back as one text with the inner quotes kept. The
// filter takes what lies between the last two quotes, here just c. With a single quote the
// extraction returns the text after it and the filter the text before it; with none, the
// extraction returns the text as it is and the filter leaves it empty.
INSTANTIATE_TEST_SUITE_P(Table, TvarCompound,
                         testing::Values(CompoundCase{"name \"Gobos\"", "Gobos", "Gobos"},
                                         CompoundCase{"\"a\" \"b\" \"c\"", "a\" \"b\" \"c", "c"},
                                         CompoundCase{"no quotes", "no quotes", ""}, CompoundCase{"", "", ""},
                                         CompoundCase{"key \"open", "open", "key "}, CompoundCase{"\"", "", ""},
                                         CompoundCase{"\"\"", "", ""}, CompoundCase{"x\"\"y", "", ""},
                                         CompoundCase{"\"tail", "tail", ""}));

// Both kinds of slash separate folders, even mixed in one path. The extension is cut at the last
// dot of the file name only, so the dot in "dir.d/readme" does not count, while ".profile" is all
// extension and leaves an empty name.
TEST(TvarPaths, ExtractFileFromPath) {
    const struct {
        const char* path;
        const char* with_extension;
        const char* without_extension;
    } cases[] = {
        {"/home/user/show01.xml", "show01.xml", "show01"},
        {"C:\\Shows\\show.bak.xml", "show.bak.xml", "show.bak"},
        {"mixed\\dir/file.txt", "file.txt", "file"},
        {"folder/", "", ""},
        {"folder\\", "", ""},
        {"dir.d/readme", "readme", "readme"},
        {"plain", "plain", "plain"},
        {"archive.tar.gz", "archive.tar.gz", "archive.tar"},
        {"dir/.profile", ".profile", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFileFromPath(c.path, true), c.with_extension) << c.path;
        EXPECT_EQ(ExtractFileFromPath(c.path, false), c.without_extension) << c.path;
    }
}

// RemoveFileFromPath knows only the backslash, so a path with forward slashes comes back whole.
// The last backslash goes together with the file name: "a\b\" becomes "a\b".
TEST(TvarPaths, RemoveFileAndExtension) {
    const struct {
        const char* path;
        const char* without_file;
    } files[] = {{"C:\\Shows\\show.xml", "C:\\Shows"},
                 {"a\\b\\", "a\\b"},
                 {"/home/user/show.xml", "/home/user/show.xml"},
                 {"\\", ""},
                 {"", ""}};
    for (const auto& c : files) {
        std::string path = c.path;
        RemoveFileFromPath(path);
        EXPECT_EQ(path, c.without_file) << c.path;
    }

    const struct {
        const char* text;
        const char* stripped;
    } extensions[] = {{"show.xml", "show"}, {"a.b.c", "a.b"},      {"plain", "plain"},
                      {".xml", ""},         {"dir.d/file", "dir"}, {"", ""}};
    // The cut is made at the last dot of the whole text, not of the file name as in
    // ExtractFileFromPath: "dir.d/file" loses everything from the folder's dot on and becomes
    // "dir".
    for (const auto& c : extensions) {
        EXPECT_EQ(RemoveExtension(c.text), c.stripped) << c.text;
    }
}

// The numbers after the name are the indent level, at four blanks each, and the column of the
// equals sign. The column includes the indent: level 1 and "abc" take 4 + 3 = 7 characters, so 3
// blanks fill up to column 10. Negative levels and columns count as zero. Lines are appended, so
// "first" stays in front.
TEST(TvarAlignedLines, PadsToColumn) {
    std::vector<std::string> list = {"first"};
    SaveBool(list, true, "abc", 1, 10);
    SaveBool(list, false, "abc", 1, 10);
    SaveUnsigned(list, 4294967295u, "Count", 0, 8);
    SaveString(list, "Wash 1", "Label", 2, 4);
    SaveFloat(list, 0.5f, "Level", -3, 0);
    SaveFloat(list, -1.25f, "x", 0, -5);
    SaveString(list, "", "", 0, 3);
    EXPECT_EQ(list, (std::vector<std::string>{
                        "first",
                        "    abc   = ON",
                        "    abc   = OFF",
                        "Count   = 4294967295",
                        // The line already passes the column: no blanks.
                        "        Label= \"Wash 1\"",
                        "Level= 0.500000",
                        "x= -1.250000",
                        "   = \"\"",
                    }));
}

// The largest float has 39 digits before the point and is written in full, not with an exponent.
// With the point and six decimals that is 46 characters, or 47 with the minus sign, which the
// formatting must have room for.
TEST(TvarAlignedLines, FloatExtremes) {
    std::vector<std::string> list;
    SaveFloat(list, 3.4028235e38f, "max", 0, 0);
    SaveFloat(list, -3.4028235e38f, "min", 0, 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], "max= 340282346638528859811704183484516925440.000000");
    EXPECT_EQ(list[1], "min= -340282346638528859811704183484516925440.000000");
}

class TvarSaveToFile : public TvarGetFilenames {
protected:
    std::string Read(const fs::path& file) {
        // Binary mode hands over the bytes unchanged, so the tests compare the exact line ends.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Only the expected names remain: no temporary file is left behind.
    void ExpectOnly(const Names& names) {
        // Folders are listed too, and "*" also matches names that start with a dot, so a leftover
        // of either kind would be noticed.
        std::vector<fs::path> list;
        tvar::GetFilenames(m_root, "*", list, false);
        EXPECT_EQ(NamesOf(list), names);
    }
};

// Every line gets a line feed, the last one included, and an empty string becomes an empty line.
// The vector with a path and the deque with a string must behave alike.
TEST_F(TvarSaveToFile, WritesLinesWithLineFeeds) {
    const fs::path file = m_root / "log.txt";
    EXPECT_TRUE(SaveToFile(file, std::vector<std::string>{"[10:00:00] [Options] Loaded", "", "last"}));
    EXPECT_EQ(Read(file), "[10:00:00] [Options] Loaded\n\nlast\n");
    EXPECT_TRUE(SaveToFile((m_root / "queue.txt").string(), std::deque<std::string>{"a", "b"}));
    EXPECT_EQ(Read(m_root / "queue.txt"), "a\nb\n");
    ExpectOnly({"log.txt", "queue.txt"});
}

// The new text is shorter than the old one, so a leftover tail of the old content would show.
TEST_F(TvarSaveToFile, ReplacesContentAndKeepsRights) {
    const fs::path file = m_root / "log.txt";
    std::ofstream(file) << "a much longer old content\n";
    // Reading is granted to the group but not to others, which differs from what a new file gets
    // under the common umask of 022. If saving put a new file in place without copying the rights,
    // the check below would fail.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveToFile(file, std::vector<std::string>{"new"});
    EXPECT_EQ(Read(file), "new\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // An empty list still writes: it empties an existing file and creates a missing one, both with
    // 0 bytes.
    SaveToFile(file, std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
    SaveToFile((m_root / "fresh.txt").string(), std::deque<std::string>{});
    EXPECT_TRUE(fs::exists(m_root / "fresh.txt"));
    EXPECT_EQ(fs::file_size(m_root / "fresh.txt"), 0u);
    ExpectOnly({"fresh.txt", "log.txt"});
}

// The text must reach the file behind the link and the link must survive. Putting a new file in
// place of the link itself would leave "old" in real.txt.
TEST_F(TvarSaveToFile, WritesThroughLinks) {
    std::ofstream(m_root / "real.txt") << "old\n";
    // This target is relative and counts from the folder of the link, not from the working
    // directory, whereas the next link holds a full path. Saving has to resolve both.
    fs::create_symlink("real.txt", m_root / "link.txt");
    EXPECT_TRUE(SaveToFile(m_root / "link.txt", std::vector<std::string>{"via link"}));
    EXPECT_TRUE(fs::is_symlink(m_root / "link.txt"));
    EXPECT_EQ(Read(m_root / "real.txt"), "via link\n");

    // A dangling link creates the file it names.
    fs::create_symlink(m_root / "later.txt", m_root / "dangling.txt");
    SaveToFile(m_root / "dangling.txt", std::vector<std::string>{"made"});
    EXPECT_TRUE(fs::is_symlink(m_root / "dangling.txt"));
    EXPECT_EQ(Read(m_root / "later.txt"), "made\n");

    // A link loop is left as it is.
    fs::create_symlink("loop2", m_root / "loop1");
    fs::create_symlink("loop1", m_root / "loop2");
    EXPECT_FALSE(SaveToFile(m_root / "loop1", std::vector<std::string>{"x"}));
    EXPECT_TRUE(fs::is_symlink(m_root / "loop1"));
    EXPECT_TRUE(fs::is_symlink(m_root / "loop2"));
}

TEST_F(TvarSaveToFile, UnwritableTargetsLeaveNoTrace) {
    fs::create_directory(m_root / "folder");
    std::ofstream(m_root / "file") << "kept\n";
    // The targets cover a missing parent folder, a parent that is a file, a folder itself, a
    // folder with a trailing separator and the empty path.
    const fs::path targets[] = {m_root / "missing" / "log.txt", m_root / "file" / "log.txt", m_root / "folder",
                                m_root / "folder" / "", fs::path()};
    for (const fs::path& target : targets) {
        EXPECT_FALSE(SaveToFile(target, std::vector<std::string>{"x"})) << target;
    }
    EXPECT_TRUE(fs::is_directory(m_root / "folder"));
    EXPECT_TRUE(fs::is_empty(m_root / "folder"));
    EXPECT_EQ(Read(m_root / "file"), "kept\n");
    // The missing parent folder must not have been created along the way, so only the two entries
    // made above may be found.
    ExpectOnly({"file", "folder"});
}

} // namespace
