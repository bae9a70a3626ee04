#include "app/UtilsApplicationImpl.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

namespace {

class UtilsApplicationImpl : public CAppEnvironment {};

TEST_F(UtilsApplicationImpl, AddsOnlyNewUsableAddresses) {
    SetClock(CDate(2024, 3, 15), CTime(8, 0, 0));
    CApp::i_logger = std::make_unique<CLogger>(2);
    CUtilsApplicationImpl cache;
    EXPECT_EQ(cache.GetCashedIpAddress(0).GetString(), "0.0.0.0:0");

    for (const char* text :
         {"127.0.0.1", "0.0.0.0", "169.254.3.4", "169.254", "nonsense", "", "10.0.0.5", "10.0.0.5"}) {
        cache.AddNewIP(text);
    }
    ASSERT_EQ(cache.GetCashedIpAddressCount(), 1u);
    EXPECT_EQ(cache.GetCashedIpAddress(0).GetString(), "10.0.0.5:0");

    // Another port is another entry, though the address was already local.
    EXPECT_TRUE(cache.IsLocalIpAddress(CIpAddress("10.0.0.5:80")));
    cache.AddNewIP("10.0.0.5:80");
    EXPECT_EQ(cache.GetCashedIpAddressCount(), 2u);
    EXPECT_FALSE(cache.IsLocalIpAddress(CIpAddress("10.0.0.6")));

    // Level 0 by default; level 3 when asked, which the logger at level 2 drops.
    cache.SetLogAsDetail(true);
    cache.AddNewIP("10.0.0.7");
    EXPECT_EQ(cache.GetCashedIpAddressCount(), 3u);
    CApp::i_logger->Save();
    EXPECT_EQ(ReadLines(LogFolder() / CApp::i_logger->GetFileName()),
              (std::vector<std::string>{"[08:00:00] [Logger] Open",
                                        "[08:00:00] [CUtilsApplicationImpl] Found local IP: 10.0.0.5",
                                        "[08:00:00] [CUtilsApplicationImpl] Found local IP: 10.0.0.5:80"}));
}

} // namespace
