#include "app/App.h"

#include "AppTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

struct VariantCase {
    const char* program_path;
    TApplication expected;
};

class AppVariant : public testing::TestWithParam<VariantCase> {
protected:
    void TearDown() override { CApp::i_application = apUnknown; }
};

TEST_P(AppVariant, ComesFromTheProgramFileName) {
    CApp::DetermineApplication(GetParam().program_path);
    EXPECT_EQ(CApp::i_application, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AppVariant,
    testing::Values(VariantCase{"LantaraPro", apLantaraPro}, VariantCase{"/opt/app/bin/LANTARAPRO", apLantaraPro},
                    VariantCase{"./lantarapro.bin", apLantaraPro}, VariantCase{"lantarald", apLantaraPro},
                    // Only the part before the last dot counts.
                    VariantCase{"Lantara.Pro", apLantara}, VariantCase{"/x/Gorvath.tar.gz", apUnknown},
                    VariantCase{"Pennant", apPennant}, VariantCase{"pennanteditor", apPennantEditor},
                    VariantCase{"nothing", apUnknown}, VariantCase{"Unknown", apUnknown}, VariantCase{"", apUnknown},
                    VariantCase{"/opt/LantaraPro/", apUnknown}));

TEST(App, VariantNames) {
    EXPECT_EQ(CApp::ApplicationToString(apLantara), "Lantara");
    EXPECT_EQ(CApp::ApplicationToString(apKInstaller), "kInstaller");
    EXPECT_EQ(CApp::ApplicationToString(apLantaraPro), "LantaraPro");
    EXPECT_EQ(CApp::ApplicationToString(apPennantAlias), "Pennant");
    EXPECT_EQ(CApp::ApplicationToString(apPennantEditor), "PennantEditor");
    EXPECT_EQ(CApp::ApplicationToString(apUnknown), "Unknown");
    EXPECT_EQ(CApp::ApplicationToString(static_cast<TApplication>(20)), "");
    EXPECT_EQ(CApp::ApplicationToString(static_cast<TApplication>(-1)), "");
    EXPECT_EQ(CApp::StringToApplication("Pennant"), apPennant);
    EXPECT_EQ(CApp::StringToApplication("VEVEVAZUVUVA"), apVevevazuvUva);
    EXPECT_EQ(CApp::StringToApplication("Lantara Pro"), apUnknown);

    // The editor's name has a blank on macOS.
    CApp::i_operating_system = osMacOs;
    EXPECT_EQ(CApp::ApplicationToString(apPennantEditor), "Pennant Editor");
    EXPECT_EQ(CApp::StringToApplication("pennant editor"), apPennantEditor);
    CApp::DetermineOperatingSystem();
    EXPECT_EQ(CApp::GetOperatingSystem(), osLinux);
    EXPECT_EQ(CApp::OperatingSystemToString(), "Linux");
    EXPECT_EQ(CApp::StringToApplication("pennant editor"), apUnknown);
    CApp::i_operating_system = osUnknown;
}

TEST(App, OperatingSystemNames) {
    EXPECT_EQ(CApp::OperatingSystemToString(osWindows), "Windows");
    EXPECT_EQ(CApp::OperatingSystemToString(osEmbedded), "Embedded");
    EXPECT_EQ(CApp::OperatingSystemToString(osWindowsAlias), "Windows");
    EXPECT_EQ(CApp::OperatingSystemToString(osUnknown), "Unknown");
    EXPECT_EQ(CApp::OperatingSystemToString(static_cast<TOperatingSystem>(-3)), "Unknown");
    EXPECT_EQ(CApp::StringToOperatingSystem("linux"), osLinux);
    EXPECT_EQ(CApp::StringToOperatingSystem("WINDOWS"), osWindows);
    EXPECT_EQ(CApp::StringToOperatingSystem("BeOS"), osUnknown);
}

TEST(App, OnlyTheExactFlagForcesTheSoftwareRenderer) {
    CApp::DetermineFlags({"--SOFTWARE_RENDERER", "--software", "software_renderer", "-x", ""});
    EXPECT_FALSE(CApp::i_force_software_renderer);
    CApp::DetermineFlags({"--fullscreen", "--software_renderer"});
    EXPECT_TRUE(CApp::i_force_software_renderer);
    CApp::i_force_software_renderer = false;
}

struct ScreenCase {
    int size;
    const char* label;
    unsigned width;
    unsigned height;
};

class AppScreenSize : public testing::TestWithParam<ScreenCase> {};

TEST_P(AppScreenSize, HasItsLabelAndMeasures) {
    const ScreenCase& c = GetParam();
    const auto size = static_cast<TScreenSize>(c.size);
    EXPECT_EQ(CApp::ScreenSizeToString(size), c.label);
    EXPECT_EQ(CApp::ScreenSizeToWidth(size), c.width);
    EXPECT_EQ(CApp::ScreenSizeToHeigth(size), c.height);
    if (c.size >= 0 && c.size < ssUnknown && c.size != ssWuxga) {
        EXPECT_EQ(CApp::StringToScreenSize(c.label), size);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AppScreenSize,
    testing::Values(ScreenCase{0, "VGA (640x480)", 640, 480}, ScreenCase{1, "WVGA (800x480)", 800, 480},
                    ScreenCase{2, "SVGA (800x600)", 800, 600}, ScreenCase{3, "UMPC (1024x550)", 1024, 550},
                    ScreenCase{4, "WSVGA (1024x600)", 1024, 600}, ScreenCase{5, "XGA (1024x768)", 1024, 768},
                    ScreenCase{6, "XGA+ (1152\u00D7864)", 1152, 864}, ScreenCase{7, "HD (1280\u00D7720)", 1280, 720},
                    ScreenCase{8, "WXGA (1280x800)", 1280, 800}, ScreenCase{9, "SXGA (1280x1024)", 1280, 1024},
                    ScreenCase{10, "WXGA TV (1366x768)", 1366, 768}, ScreenCase{11, "HD+ (1600\u00D7900)", 1600, 900},
                    ScreenCase{12, "UXGA (1600\u00D71200)", 1600, 1200},
                    ScreenCase{13, "WSXGA+ (1680\u00D71050)", 1680, 1050},
                    ScreenCase{14, "Full HD (1920\u00D71080)", 1920, 1080},
                    ScreenCase{15, "UXGA (1920\u00D71200)", 1920, 1200},
                    ScreenCase{16, "Quad HD (2560x1440)", 2560, 1395}, ScreenCase{17, "FULL-SCREEN", 640, 480},
                    ScreenCase{18, "Unknown", 640, 480}, ScreenCase{-1, "Unknown", 640, 480}));

TEST(App, ScreenSizeLookupAndFit) {
    EXPECT_EQ(CApp::StringToScreenSize("full-screen"), ssFullScreen);
    EXPECT_EQ(CApp::StringToScreenSize("uxga (1920\u00D71200)"), ssWuxga);
    EXPECT_EQ(CApp::StringToScreenSize("4K"), ssUnknown);
    EXPECT_EQ(CApp::StringToScreenSize(""), ssUnknown);

    CApp::i_monitor_width = 2560;
    CApp::i_monitor_height = 1440;
    EXPECT_TRUE(CApp::DoesScreenSizeFitMonitor(ssQuadHd));
    CApp::i_monitor_width = 1920;
    CApp::i_monitor_height = 1080;
    EXPECT_TRUE(CApp::DoesScreenSizeFitMonitor(ssFullHd));
    EXPECT_FALSE(CApp::DoesScreenSizeFitMonitor(ssWuxga));
    EXPECT_TRUE(CApp::DoesScreenSizeFitMonitor(ssFullScreen));
    // Without a display nothing fits.
    CApp::i_monitor_width = 0;
    CApp::i_monitor_height = 0;
    for (int size = ssVga; size <= ssUnknown; ++size) {
        EXPECT_FALSE(CApp::DoesScreenSizeFitMonitor(static_cast<TScreenSize>(size))) << size;
    }
}

class AppSdl : public testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void TearDown() override {
        SDL_Quit();
        unsetenv("SDL_VIDEODRIVER");
    }
};

TEST_F(AppSdl, MonitorSizeComesFromTheFirstDisplayMode) {
    unsigned width = 7;
    unsigned height = 9;
    // Without video, SDL knows no display: the outputs stay.
    CApp::DetermineMonitorSize(width, height);
    EXPECT_EQ(width, 7u);
    EXPECT_EQ(height, 9u);

    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    CApp::DetermineMonitorSize(width, height);
    EXPECT_EQ(width, 1024u);
    EXPECT_EQ(height, 768u);
}

TEST_F(AppSdl, PostsUserEvents) {
    // Without SDL nothing happens.
    CApp::PostUserEvent(1);

    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    CApp::PostUserEvent(5);
    CApp::PostUserEvent(-2);
    std::vector<int> codes;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_USEREVENT) {
            EXPECT_EQ(event.user.windowID, 0u);
            EXPECT_EQ(event.user.data1, nullptr);
            EXPECT_EQ(event.user.data2, nullptr);
            codes.push_back(event.user.code);
        }
    }
    EXPECT_EQ(codes, (std::vector<int>{5, -2}));
}

class AppEnvironment : public CAppEnvironment {};

TEST_F(AppEnvironment, LocalAddressList) {
    CApp::i_list_ip_address = {CIpAddress("10.0.0.1"), CIpAddress("192.168.1.5:6454")};
    EXPECT_EQ(CApp::GetCountIpAddress(), 2u);
    EXPECT_EQ(CApp::GetItemIpAddress(1).GetString(), "192.168.1.5:6454");
    EXPECT_EQ(CApp::GetItemIpAddress(2).GetString(), "0.0.0.0:0");
    EXPECT_EQ(CApp::GetIpAddressList(), CApp::i_list_ip_address);
    // Ports are not compared.
    EXPECT_TRUE(CApp::IsLocalIpAddress(CIpAddress("192.168.1.5")));
    EXPECT_TRUE(CApp::IsLocalIpAddress(CIpAddress("10.0.0.1:80")));
    EXPECT_FALSE(CApp::IsLocalIpAddress(CIpAddress("10.0.0.2")));

    CApp::i_list_ip_address.clear();
    EXPECT_EQ(CApp::GetItemIpAddress(0).GetString(), "0.0.0.0:0");
}

struct ChangeCase {
    std::vector<const char*> reported;
    bool changed;
};

class AppIpAddressChanged : public CAppEnvironment, public testing::WithParamInterface<ChangeCase> {};

TEST_P(AppIpAddressChanged, ComparesEntryByEntry) {
    const std::vector<CIpAddress> kept = {CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2:7000")};
    CApp::i_list_ip_address = kept;
    for (const char* text : GetParam().reported) {
        m_platform->addresses.emplace_back(text);
    }
    EXPECT_EQ(CApp::IpAddressChanged(), GetParam().changed);
    EXPECT_EQ(CApp::i_list_ip_address, kept);
    CApp::UpdateIpAddress();
    EXPECT_EQ(CApp::i_list_ip_address, m_platform->addresses);
}

INSTANTIATE_TEST_SUITE_P(Table, AppIpAddressChanged,
                         testing::Values(ChangeCase{{"10.0.0.1", "10.0.0.2:7000"}, false},
                                         ChangeCase{{"10.0.0.1", "10.0.0.2:7000", "10.0.0.3"}, true},
                                         ChangeCase{{"10.0.0.1"}, true}, ChangeCase{{}, true},
                                         ChangeCase{{"10.0.0.1", "10.0.0.9:7000"}, true},
                                         ChangeCase{{"10.0.0.1", "10.0.0.2"}, true},
                                         ChangeCase{{"10.0.0.2:7000", "10.0.0.1"}, true}));

TEST_F(AppEnvironment, PrintLogInfoWritesFoldersAndAddresses) {
    SetClock(CDate(2024, 3, 15), CTime(8, 0, 0));
    const std::string home = m_home.string();
    const std::vector<std::string> folders = {
        "[08:00:00] [App] Binary path: /opt/app",
        "[08:00:00] [App] Application Data path: " + home + "/Marrowfield/LantaraPro",
        "[08:00:00] [App] Common Data path: " + home + "/Marrowfield/Common",
        "[08:00:00] [App] Resources Specific path: /opt/app", "[08:00:00] [App] Resources Shared path: /opt/app"};
    const struct {
        std::vector<const char*> addresses;
        std::vector<std::string> lines;
    } cases[] = {
        {{}, {"[08:00:00] [App] 0 IP address found:"}},
        {{"10.0.0.1:6454"}, {"[08:00:00] [App] 1 IP address found:", "[08:00:00] [App] - 10.0.0.1"}},
        {{"10.0.0.1", "192.168.0.7"},
         {"[08:00:00] [App] 2 IP addresses found:", "[08:00:00] [App] - 10.0.0.1", "[08:00:00] [App] - 192.168.0.7"}},
    };
    // One object for all cases: its destructor tears the environment down.
    CApp app;
    for (const auto& c : cases) {
        CApp::i_list_ip_address.clear();
        for (const char* text : c.addresses) {
            CApp::i_list_ip_address.emplace_back(text);
        }
        CApp::i_logger = std::make_unique<CLogger>(2);
        const fs::path file = LogFolder() / CApp::i_logger->GetFileName();
        app.PrintLogInfo();
        CApp::i_logger->Save();
        std::vector<std::string> expected = {"[08:00:00] [Logger] Open"};
        expected.insert(expected.end(), folders.begin(), folders.end());
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(ReadLines(file), expected);
        CApp::i_logger.reset();
    }
}

TEST_F(AppEnvironment, ForwardsToThePlatform) {
    m_platform->mac = {1, 2, 3, 4, 5, 6};
    CApp::OpenBrowser("http://host/a b");
    CApp::RunInShell("/usr/local/bin/show start");
    CApp::OpenFolder("");
    CApp::OpenFolderCommon("Backups");
    CApp::SetIpAddress("10.0.0.9");
    EXPECT_EQ(m_platform->calls,
              (std::vector<std::string>{"OpenUrl http://host/a b", "RunInShell /usr/local/bin/show start",
                                        "OpenFolder ", "OpenFolderCommon Backups", "SetIpAddress 10.0.0.9"}));
    EXPECT_EQ(CApp::GetMacAddress(), m_platform->mac);
    EXPECT_EQ(CApp::GetPathApplicationData(), m_home / "Marrowfield" / "LantaraPro");
}

TEST(App, WithoutItsObjectsNothingHappens) {
    ASSERT_FALSE(CApp::i_platform);
    ASSERT_FALSE(CApp::i_logger);
    CApp::Log("App", "nowhere", 1);
    // Untranslated without a language manager, upper-cased when asked as
    // the manager itself does.
    EXPECT_EQ(CApp::Translate("Save", false), "Save");
    EXPECT_EQ(CApp::Translate("Save", true), "SAVE");
    EXPECT_EQ(CApp::GetLanguageManager(), nullptr);
    CApp::OpenBrowser("http://host");
    CApp::RunInShell("/bin/true");
    CApp::OpenFolder("x");
    CApp::OpenFolderCommon("x");
    CApp::SetIpAddress("10.0.0.9");
    EXPECT_TRUE(CApp::GetMacAddress().empty());
    EXPECT_TRUE(CApp::GetPathBinary().empty());
    EXPECT_TRUE(CApp::GetPathApplicationData().empty());
    CApp::i_list_ip_address = {CIpAddress("10.0.0.1")};
    EXPECT_FALSE(CApp::IpAddressChanged());
    CApp::UpdateIpAddress();
    EXPECT_EQ(CApp::GetCountIpAddress(), 1u);
    CApp::i_list_ip_address.clear();
    EXPECT_EQ(CApp::GetMyDocumentsSubFolder(), fs::path("Marrowfield"));
    EXPECT_FALSE(CApp::GetWebsite().empty());
}

TEST(App, ProcessClockIsReadAsACopy) {
    CDateAndTime reading;
    CApp::RefreshClock();
    EXPECT_FALSE(CApp::ReadClock(reading));

    CApp::i_clock = std::make_unique<CClock>();
    CApp::i_clock->SetDate(CDate(2010, 3, 15));
    CApp::i_clock->SetTime(CTime(9, 41, 7));
    ASSERT_TRUE(CApp::ReadClock(reading));
    EXPECT_EQ(reading.GetDate(), CDate(2010, 3, 15));
    EXPECT_EQ(reading.GetTime(), CTime(9, 41, 7));
    CApp::RefreshClock();
    ASSERT_TRUE(CApp::ReadClock(reading));
    EXPECT_NE(reading.GetDate(), CDate(2010, 3, 15));
    CApp::i_clock.reset();
}

} // namespace
