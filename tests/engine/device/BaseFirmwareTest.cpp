#include "engine/device/BaseFirmware.h"

#include <gtest/gtest.h>

namespace {

// The subclasses fill the fields; this one only sets a path.
class CPathFirmware : public CBaseFirmware {
public:
    CPathFirmware(const std::filesystem::path& path, const CVersion& version) {
        m_path = path;
        m_version = version;
    }
};

TEST(BaseFirmware, StartsEmpty) {
    const CBaseFirmware firmware;
    EXPECT_EQ(firmware.GetLabel(), "");
    EXPECT_TRUE(firmware.GetPath().empty());
    EXPECT_EQ(firmware.GetCoreType(), dtNone);
    EXPECT_EQ(firmware.GetVersion(), CVersion(0, 0, 0));
    EXPECT_EQ(firmware.GetDate(), CDate(2007, 1, 1));
}

TEST(BaseFirmware, LabelIsTheFileName) {
    EXPECT_EQ(CPathFirmware("/data/Firmware/unit_1_2_3.xml", CVersion()).GetLabel(), "unit_1_2_3.xml");
    EXPECT_EQ(CPathFirmware("/data/Firmware/", CVersion()).GetLabel(), "");
}

TEST(BaseFirmware, OrdersByPathWhateverTheVersion) {
    const CPathFirmware first("/data/Firmware/a.xml", CVersion(1, 0, 0));
    const CPathFirmware second("/data/Firmware/b.xml", CVersion(9, 0, 0));
    EXPECT_TRUE(first < second);
    EXPECT_FALSE(second < first);
    EXPECT_FALSE(first < first);
}

} // namespace
