/*
 * Tests the package reader on archives written into the fixture's folder: opening one fills a list
 * of files and a list of folders, openEntry selects one file by name, and the stream operator
 * copies its content out. Both lists and the open entry belong to the archive opened last, so
 * several tests open, fail and reopen on one reader to see what is left over. Damaged archives are
 * made by changing the bytes of a good one or by declaring false sizes.
 */
#include "engine/device/Unzipper.h"
#include "FirmwarePackage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using TNames = std::vector<std::string>;

class UnzipperTest : public CFirmwareFolderTest {
protected:
    std::string Package(const std::string& name, const std::vector<CPackageEntry>& entries) const {
        const std::filesystem::path path = m_folder / name;
        EXPECT_TRUE(WritePackage(path, entries));
        return path.string();
    }

    // The whole of one entry as the reader copies it.
    static std::string Copy(CUnzipper& reader, const char* name, bool* failed = nullptr) {
        std::ostringstream out;
        // A failed open is reported but does not stop the copy, which then yields an empty string,
        // so the caller's comparison fails as well.
        EXPECT_TRUE(reader.openEntry(name)) << name;
        reader >> out;
        if (failed != nullptr) {
            *failed = out.fail();
        }
        return out.str();
    }
};

TEST_F(UnzipperTest, ListsFilesAndFoldersInDirectoryOrder) {
    const std::string path = Package("p.zip", {{"a.xml", "A"}, {"docs/", ""}, {"docs/b.xml", "BB"}});
    CUnzipper reader;
    ASSERT_TRUE(reader.open(path.c_str()));
    EXPECT_EQ(reader.getFilenames(), (TNames{"a.xml", "docs/b.xml"}));
    EXPECT_EQ(reader.getFolders(), (TNames{"docs/"}));
    EXPECT_EQ(Copy(reader, "docs/b.xml"), "BB");
    // The size belongs to the entry opened last, here the two bytes of "BB".
    EXPECT_EQ(reader.getEntrySize(), 2u);
}

TEST_F(UnzipperTest, OpensEntriesByExactName) {
    const std::string path = Package("p.zip", {{"a.xml", "first"}, {"a.xml", "second"}});
    CUnzipper reader;
    EXPECT_FALSE(reader.openEntry("a.xml"));
    ASSERT_TRUE(reader.open(path.c_str()));
    // The first of two entries of one name.
    EXPECT_EQ(Copy(reader, "a.xml"), "first");
    EXPECT_TRUE(reader.isOpenEntry());
    // A failed open leaves no entry open.
    EXPECT_FALSE(reader.openEntry("A.XML"));
    EXPECT_FALSE(reader.isOpenEntry());
    EXPECT_EQ(reader.getEntrySize(), 0u);
    std::ostringstream out;
    reader >> out;
    EXPECT_TRUE(out.str().empty());
}

TEST_F(UnzipperTest, EmptyEntryWritesNothing) {
    const std::string path = Package("p.zip", {{"empty.xml", ""}});
    CUnzipper reader;
    ASSERT_TRUE(reader.open(path.c_str()));
    // Starts as true, so the check below passes only if Copy has stored the state of the stream.
    bool failed = true;
    EXPECT_EQ(Copy(reader, "empty.xml", &failed), "");
    EXPECT_FALSE(failed);
}

TEST_F(UnzipperTest, SecondOpenReplacesBothLists) {
    const std::string first = Package("1.zip", {{"one/", ""}, {"one.xml", "1"}});
    const std::string second = Package("2.zip", {{"two.xml", "2"}});
    CUnzipper reader;
    ASSERT_TRUE(reader.open(first.c_str()));
    // An entry is left open on purpose: opening the second archive has to close it along with the
    // first archive.
    ASSERT_TRUE(reader.openEntry("one.xml"));
    ASSERT_TRUE(reader.open(second.c_str()));
    EXPECT_FALSE(reader.isOpenEntry());
    EXPECT_EQ(reader.getFilenames(), (TNames{"two.xml"}));
    EXPECT_TRUE(reader.getFolders().empty());
    EXPECT_FALSE(reader.openEntry("one.xml"));

    // Neither a missing file nor one that is no archive opens.
    EXPECT_FALSE(reader.open((m_folder / "missing.zip").c_str()));
    // A failed open also empties the lists of the archive that was open before.
    EXPECT_TRUE(reader.getFilenames().empty());
    std::ofstream(m_folder / "text.zip") << "not an archive";
    EXPECT_FALSE(reader.open((m_folder / "text.zip").c_str()));
    EXPECT_FALSE(reader.isOpen());
}

TEST_F(UnzipperTest, DamagedDirectoryEndsTheListsEarly) {
    const std::string path = Package("p.zip", {{"a.xml", "A"}, {"b.xml", "B"}, {"c.xml", "C"}});
    std::string bytes = ReadTextFile(path);
    const std::string record("PK\x01\x02", 4);
    // The search goes on one position past the first directory record and so finds that of b.xml.
    // Had there been no record at all, npos + 1 wraps to 0, the search finds nothing again and the
    // assertion stops the test.
    const size_t second = bytes.find(record, bytes.find(record) + 1);
    ASSERT_NE(second, std::string::npos);
    // Spoils the signature of the second record. The record of c.xml stays intact but is not
    // reached, so the lists end after a.xml, which can still be read.
    bytes[second + 3] = 'X';
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    CUnzipper reader;
    ASSERT_TRUE(reader.open(path.c_str()));
    EXPECT_EQ(reader.getFilenames(), (TNames{"a.xml"}));
    EXPECT_EQ(Copy(reader, "a.xml"), "A");
}

TEST_F(UnzipperTest, PackageCutAtItsDirectoryDoesNotOpen) {
    const std::string path = Package("p.zip", {{"a.xml", "A"}});
    const std::string bytes = ReadTextFile(path);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << bytes.substr(0, bytes.find(std::string("PK\x01\x02", 4)));
    CUnzipper reader;
    EXPECT_FALSE(reader.open(path.c_str()));
}

// Entries whose declared size is false copy what their data holds, in
// bounded pieces; a read error marks the stream and keeps what came before.
TEST_F(UnzipperTest, CopiesWhatTheDataHoldsWhateverTheDeclaredSize) {
    // Declares 4 GiB, one byte more than 32 bits can express, for four bytes of data. The cast
    // comes before the shift because 4 << 30 does not fit an int.
    CPackageEntry huge{"huge.xml", "tiny", true, 0, uint64_t(4) << 30};
    CPackageEntry broken{"broken.xml", DeflateFailingPartWay(), true, Z_DEFLATED, 200000};
    const std::string path = Package("p.zip", {huge, broken});
    CUnzipper reader;
    ASSERT_TRUE(reader.open(path.c_str()));
    bool failed = true;
    EXPECT_EQ(Copy(reader, "huge.xml", &failed), "tiny");
    EXPECT_FALSE(failed);
    const std::string part = Copy(reader, "broken.xml", &failed);
    EXPECT_TRUE(failed);
    // The piece whose read failed is lost with it.
    EXPECT_GE(part.size(), 65536u);
    // Both bounds lie well below the 200000 bytes declared, which getEntrySize goes on reporting
    // whatever the copy achieved.
    EXPECT_LT(part.size(), 131070u);
    EXPECT_EQ(part, std::string(part.size(), 'x'));
    EXPECT_EQ(reader.getEntrySize(), 200000u);
}

TEST_F(UnzipperTest, TenThousandEntries) {
    std::vector<CPackageEntry> entries;
    for (int i = 0; i < 10000; ++i) {
        entries.push_back({"e" + std::to_string(i) + ".xml", std::to_string(i)});
    }
    const std::string path = Package("p.zip", entries);
    CUnzipper reader;
    ASSERT_TRUE(reader.open(path.c_str()));
    ASSERT_EQ(reader.getFilenames().size(), 10000u);
    EXPECT_EQ(reader.getFilenames().back(), "e9999.xml");
    unsigned copied = 0;
    for (const std::string& name : reader.getFilenames()) {
        // Cuts the leading "e" and the trailing ".xml" off the name to get the expected content:
        // "e42.xml" has 7 characters, so substr(1, 2) gives "42".
        copied += Copy(reader, name.c_str()) == name.substr(1, name.size() - 5) ? 1 : 0;
    }
    EXPECT_EQ(copied, 10000u);
}

} // namespace
