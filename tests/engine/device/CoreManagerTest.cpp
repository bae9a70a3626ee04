#include "engine/device/CoreManager.h"
#include "engine/TestEngine.h"
#include "engine/device/Core.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CoreManager, FindsDevicesByAddressWhateverThePort) {
    CTestEngine engine;
    CCoreManager& devices = *engine.GetCoreManager();
    auto far_owned = std::make_unique<CCore>(&devices, nullptr, CIpAddress("192.168.1.30"), dtNone);
    auto near_owned = std::make_unique<CCore>(&devices, nullptr, CIpAddress("10.0.0.5:9000"), dtNone);
    auto mid_owned = std::make_unique<CCore>(&devices, nullptr, CIpAddress("192.168.1.4"), dtNone);
    CCore* far = far_owned.get();
    CCore* near = near_owned.get();
    CCore* mid = mid_owned.get();
    devices.Add(std::move(far_owned));
    devices.Add(std::move(near_owned));
    devices.Add(std::move(mid_owned));
    devices.Add(nullptr);
    ASSERT_EQ(devices.GetCount(), 3u);
    // Kept in address order.
    EXPECT_EQ(devices.GetItem(0u), near);
    EXPECT_EQ(devices.GetItem(1u), mid);
    EXPECT_EQ(devices.GetItem(2u), far);
    EXPECT_EQ(devices.GetItem(3u), nullptr);
    EXPECT_EQ(devices.IndexOf(far), 2);
    EXPECT_EQ(devices.GetItem(CIpAddress("10.0.0.5:9999")), near);
    EXPECT_EQ(devices.GetItem(CIpAddress("10.0.0.6")), nullptr);

    engine.DrainToGui([](const CCmdMacro&) {});
    devices.Clear();
    EXPECT_EQ(devices.GetCount(), 0u);
    unsigned notices = 0;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        const CCmdItem item = macro.GetItem(0);
        if (item.GetRecepient() == TCmdRecepient::CoreManager && item.GetArgument1().GetUnsigned() == 3) {
            ++notices;
        }
    });
    EXPECT_EQ(notices, 1u);
}

TEST(CoreManager, MasterFlagsOfOutputsTheDeviceHas) {
    CCore device(nullptr, nullptr, CIpAddress("10.0.0.1"), dtNone);
    unsigned char levels[512] = {};
    device.SetUniverseOut(0, levels);
    device.SetEnableMaster(3, true);
    device.SetEnableMaster(4, true);
    EXPECT_TRUE(device.GetEnableMaster(3));
    EXPECT_FALSE(device.GetEnableMaster(4));
    device.SetEnableMaster(3, false);
    EXPECT_FALSE(device.GetEnableMaster(3));
}

} // namespace
