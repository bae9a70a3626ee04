/*
 * Writes small XML descriptors to disk, builds a CFirmware from each path and compares what its
 * getters report with the expected values. Every case depends on the file being complete before
 * the object is constructed, so writing comes first and the checks follow on that one object. The
 * last test then sorts several such objects and sets their own order against the order of their
 * base class.
 */
#include "engine/device/Firmware.h"
#include "FirmwarePackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

class FirmwareTest : public CFirmwareFolderTest {
protected:
    // The temporary stream closes at the end of its statement, so the bytes are on disk before the
    // path is returned. Binary mode keeps each \r\n as written, which the size checks against
    // text.size() need. An existing file of that name is replaced, so loops can reuse one name.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

struct CDescriptorCase {
    const char* what;
    std::string text;
    TCoreType type;
    CVersion version;
    CDate date;
};

// Attributes fail one by one: "20201345" has month 13, so only the date falls back to CDate()
// while the type and version 1.0.0 stay. A text that does not parse, or whose root is not
// firmware, loses all three.
TEST_F(FirmwareTest, ReadsWhatTheDescriptorGives) {
    std::string nested = "<firmware device=\"Vennix3\" version=\"1.0.0\">";
    // The root's attributes are valid and come before the nesting, so the expected defaults show
    // that a failed parse discards values already seen.
    for (int i = 0; i < 1500; ++i) {
        nested += "<a>";
    }
    const CDescriptorCase cases[] = {
        {"whole", DescriptorText("Vennix3", "1.2.3", "20200315"), dtVennix3, CVersion(1, 2, 3), CDate(2020, 3, 15)},
        {"blank in the name", DescriptorText("Pennant Touch", "2.0", "20191231"), dtPennantTouch, CVersion(2, 0, 0),
         CDate(2019, 12, 31)},
        {"no date", DescriptorText("Ombra", "3.1.4", ""), dtOmbra, CVersion(3, 1, 4), CDate()},
        {"no device", DescriptorText("", "1.0.0", "20210101"), dtNone, CVersion(1, 0, 0), CDate(2021, 1, 1)},
        {"unknown device", DescriptorText("Toaster", "1.0.0", ""), dtNone, CVersion(1, 0, 0), CDate()},
        {"bad date", DescriptorText("Vennix3", "1.0.0", "20201345"), dtVennix3, CVersion(1, 0, 0), CDate()},
        {"date with hyphens", DescriptorText("Vennix3", "1.0.0", "2020-01-02"), dtVennix3, CVersion(1, 0, 0), CDate()},
        {"date text", DescriptorText("Vennix3", "1.0.0", "yesterday"), dtVennix3, CVersion(1, 0, 0), CDate()},
        {"bad version", DescriptorText("Vennix3", "one.two", ""), dtVennix3, CVersion(), CDate()},
        {"not XML", "this is no descriptor", dtNone, CVersion(), CDate()},
        {"another root", "<other device=\"Vennix3\" version=\"1.0.0\"/>", dtNone, CVersion(), CDate()},
        {"nested too deeply", nested, dtNone, CVersion(), CDate()},
    };
    for (const CDescriptorCase& c : cases) {
        const std::filesystem::path path = Write("d.xml", c.text);
        const CFirmware firmware(nullptr, path);
        EXPECT_EQ(firmware.GetCoreType(), c.type) << c.what;
        EXPECT_EQ(firmware.GetVersion(), c.version) << c.what;
        EXPECT_EQ(firmware.GetDate(), c.date) << c.what;
        // Every file is listed with its whole size.
        EXPECT_EQ(firmware.GetSize(), c.text.size()) << c.what;
        EXPECT_EQ(firmware.GetPath(), path) << c.what;
        EXPECT_EQ(firmware.GetIndex(), -1) << c.what;
    }
}

// The image text is read past, not copied; what follows it still counts.
TEST_F(FirmwareTest, ReadsPastALargeImage) {
    const std::string head =
        "<?xml version=\"1.0\"?>\r\n<firmware device=\"Vennix3\" version=\"1.10.0\" date=\"20200315\">";
    std::string image;
    for (int line = 0; line < 20000; ++line) {
        // Each line is 58 bytes with its line end, so the image comes to 1,160,000 bytes.
        image += "SGVsbG8gZmlybXdhcmUgaW1hZ2UgbGluZSBvZiBCYXNlNjQgdGV4dA==\r\n";
    }
    // The attributes precede the image, yet a wrong end tag or a cut must still give the defaults.
    // An unknown reference is the one tolerated error here.
    const struct {
        const char* what;
        std::string text;
        bool read;
    } cases[] = {
        {"whole", head + image + "</firmware>\n", true},
        {"beside other elements", head + "<notes/>" + image + "<sum>1</sum></firmware>", true},
        {"a wrong end tag after it", head + image + "</firmwar>", false},
        {"cut inside it", head + image, false},
        {"a bad reference after it", head + image + "&bogus</firmware>", true},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = Write("large.xml", c.text);
        const CFirmware firmware(nullptr, path);
        EXPECT_EQ(firmware.GetCoreType(), c.read ? dtVennix3 : dtNone) << c.what;
        EXPECT_EQ(firmware.GetVersion(), c.read ? CVersion(1, 10, 0) : CVersion()) << c.what;
        EXPECT_EQ(firmware.GetDate(), c.read ? CDate(2020, 3, 15) : CDate()) << c.what;
        EXPECT_EQ(firmware.GetSize(), c.text.size()) << c.what;
    }
}

// Even without a readable file the label is still the last part of the path.
TEST_F(FirmwareTest, FolderOrMissingPathKeepsTheDefaults) {
    for (const std::filesystem::path& path : {m_folder, m_folder / "missing.xml"}) {
        const CFirmware firmware(nullptr, path);
        EXPECT_EQ(firmware.GetSize(), 0u);
        EXPECT_EQ(firmware.GetCoreType(), dtNone);
        EXPECT_EQ(firmware.GetVersion(), CVersion());
        EXPECT_EQ(firmware.GetLabel(), path.filename().string());
    }
}

// Device type ascending, the newest version first; the path plays no part.
TEST_F(FirmwareTest, SortsByTypeThenNewestVersion) {
    // Versions compare by number: 1.10.0 comes before 1.9.5 and 1.2.0, whereas a comparison as
    // text would put 1.10.0 last.
    const struct {
        const char* file;
        const char* device;
        const char* version;
    } files[] = {
        {"a.xml", "Vennix3", "1.2.0"}, {"b.xml", "Quillon2", "0.0.1"},      {"c.xml", "Vennix3", "1.10.0"},
        {"d.xml", "Vennix3", "1.9.5"}, {"e.xml", "Pennant Touch", "9.9.9"},
    };
    // Only the raw pointers are sorted, so owned keeps the order of the table: owned[0] stays
    // a.xml and owned[2] stays c.xml for the checks at the end.
    std::vector<std::unique_ptr<CFirmware>> owned;
    std::vector<CFirmware*> list;
    for (const auto& f : files) {
        owned.push_back(std::make_unique<CFirmware>(nullptr, Write(f.file, DescriptorText(f.device, f.version, ""))));
        list.push_back(owned.back().get());
    }
    std::sort(list.begin(), list.end(), SortLT);
    std::vector<std::string> labels;
    for (const CFirmware* firmware : list) {
        labels.push_back(firmware->GetLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"e.xml", "c.xml", "d.xml", "a.xml", "b.xml"}));
    // The base's path order would say otherwise.
    EXPECT_TRUE(*owned[2] < *owned[0]);
    // The cast picks the base's comparison, where a.xml precedes c.xml in the same folder,
    // although c.xml holds the newer version.
    EXPECT_TRUE(static_cast<const CBaseFirmware&>(*owned[0]) < static_cast<const CBaseFirmware&>(*owned[2]));
}

} // namespace
