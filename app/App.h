#pragma once

#include "app/LogItem.h"
#include "base/IpAddress.h"
#include "base/Version.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class CClock;
class CDateAndTime;
class CLanguageManager;
class CLogger;
class CPlatform;

// Engine cycles per second and the period of one cycle.
inline constexpr double g_hertz_engine = 40.0;
inline constexpr double g_delta_time_engine = 1.0 / g_hertz_engine;

// The variants of the maker's family of applications, chosen by the program's file name.
enum TApplication : int32_t {
    apLantara = 0,
    apDuriraroz = 1,
    apInstaller = 2,
    apKInstaller = 3,
    apTester = 4,
    apMBuilder = 5,
    apKBuilder = 6,
    apMManager = 7,
    apKManager = 8,
    apNManager = 9,
    apGorvath = 10,
    apNInstaller = 11,
    apLantaraPro = 12,
    apVevevazuvUva = 13,
    apProgrammer = 14,
    apRemote = 15,
    apPennant = 16,
    apPennantAlias = 17,
    apPennantEditor = 18,
    apUnknown = 19
};

enum TOperatingSystem : int32_t {
    osWindows = 0,
    osMacOs = 1,
    osLinux = 2,
    osIos = 3,
    osAndroid = 4,
    osEmbedded = 5,
    osWindowsAlias = 6,
    osUnknown = 7
};

// The window sizes of the screen-size option.
enum TScreenSize : int32_t {
    ssVga = 0,
    ssWvga = 1,
    ssSvga = 2,
    ssUmpc = 3,
    ssWsvga = 4,
    ssXga = 5,
    ssXgaPlus = 6,
    ssHd = 7,
    ssWxga = 8,
    ssSxga = 9,
    ssWxgaTv = 10,
    ssHdPlus = 11,
    ssUxga = 12,
    ssWsxgaPlus = 13,
    ssFullHd = 14,
    ssWuxga = 15,
    ssQuadHd = 16,
    ssFullScreen = 17,
    ssUnknown = 18
};

// The process-wide environment: variant, version, folders, local addresses,
// the logger, the clock and the platform layer, all reached through statics.
class CApp {
public:
    static TApplication i_application;
    static TOperatingSystem i_operating_system;
    static CVersion i_version;
    static bool i_force_software_renderer;
    static bool i_debug;
    static bool i_sandbox;
    static bool i_retina;
    static uint32_t i_monitor_width;
    static uint32_t i_monitor_height;
    static std::vector<CIpAddress> i_list_ip_address;
    static bool i_update_available;
    static CVersion i_update_version;
    static std::string i_update_url;
    static std::unique_ptr<CPlatform> i_platform;
    static std::unique_ptr<CLogger> i_logger;
    // Refresh and read it through RefreshClock and ReadClock: several threads share it.
    static std::unique_ptr<CClock> i_clock;
    static CLanguageManager* i_language_man;
    // The thread that built the environment: the GUI thread.
    static std::thread::id i_main_thread;

    // Makes the platform layer for the program path and variant.
    using TPlatformFactory =
        std::function<std::unique_ptr<CPlatform>(const std::string& programPath, TApplication application)>;

    // The process-wide settings of the libraries, made once by every start
    // (program, tests, benchmarks, fuzzing) before any other thread runs:
    // XML text keeps its white space, as show paths need. Nothing changes
    // them afterwards, so readers on any thread agree.
    static void PrepareProcess();

    // Builds nothing; the destructor still tears the environment down.
    CApp() = default;
    // Builds the environment with a platform layer of the caller's making
    // (the shell makes the Linux one).
    CApp(const CVersion& version, int argc, char** argv, const TPlatformFactory& makePlatform);
    CApp(const CApp&) = delete;
    CApp& operator=(const CApp&) = delete;
    // Deletes the platform layer, the logger, the clock and the language manager, in this order.
    virtual ~CApp();

    // Logs the folders and the local addresses.
    virtual void PrintLogInfo();

    // The program's file name without its last extension: it names the
    // application variant and the skin.
    static std::string ProgramName(const std::string& programPath);
    static void DetermineApplication(const std::string& programPath);
    static TApplication StringToApplication(const std::string& name);
    static std::string ApplicationToString(TApplication application);
    static std::string ApplicationToString();

    static void DetermineOperatingSystem();
    static std::string OperatingSystemToString(TOperatingSystem os);
    static std::string OperatingSystemToString();
    static TOperatingSystem StringToOperatingSystem(const std::string& name);
    static TOperatingSystem GetOperatingSystem() { return i_operating_system; }

    static CVersion GetVersion() { return i_version; }
    static void DetermineFlags(const std::vector<std::string>& arguments);
    static bool GetDebug() { return i_debug; }
    static bool IsSandbox() { return i_sandbox; }
    static bool GetRetina() { return i_retina; }
    // False on every thread while no environment has been built.
    static bool IsMainThread() { return std::this_thread::get_id() == i_main_thread; }

    // Asks the update server whether a newer version exists; blocks for at most its time-outs.
    static void CheckForUpdate();
    static bool IsUpdateAvailable() { return i_update_available; }

    // Copies of the folders the platform layer worked out; empty without one.
    static std::filesystem::path GetPathBinary();
    static std::filesystem::path GetPathResourcesSpecific();
    static std::filesystem::path GetPathResourcesShared();
    static std::filesystem::path GetPathCommonData();
    static std::filesystem::path GetPathApplicationData();
    static std::filesystem::path GetMyDocumentsSubFolder();

    static void Log(const std::string& source, const std::string& message, TLogLevel level);
    static std::string Translate(const std::string& phrase, bool flag);
    static CLanguageManager* GetLanguageManager() { return i_language_man; }

    // Takes the wall-clock time into the process clock; nothing without a clock.
    static void RefreshClock();
    // A consistent copy of the process clock; false without a clock.
    static bool ReadClock(CDateAndTime& reading);
    // Both under one hold of the clock's lock.
    static bool RefreshAndReadClock(CDateAndTime& reading);

    static std::string ScreenSizeToString(TScreenSize size);
    static unsigned ScreenSizeToWidth(TScreenSize size);
    static unsigned ScreenSizeToHeigth(TScreenSize size);
    static TScreenSize StringToScreenSize(const std::string& label);
    // Outputs stay as they were when SDL cannot tell the display mode.
    static void DetermineMonitorSize(unsigned& width, unsigned& height);
    static bool DoesScreenSizeFitMonitor(TScreenSize size);

    static void UpdateIpAddress();
    static bool IpAddressChanged();
    static unsigned GetCountIpAddress() { return static_cast<unsigned>(i_list_ip_address.size()); }
    static CIpAddress GetItemIpAddress(unsigned index);
    static std::vector<CIpAddress> GetIpAddressList() { return i_list_ip_address; }
    static bool IsLocalIpAddress(const CIpAddress& address);
    static void PrintLogIpAddresses();

    // Forwarders to the platform layer; nothing happens without one.
    static void OpenBrowser(const std::string& url);
    static void RunInShell(const std::filesystem::path& commandLine);
    static void OpenFolder(const std::string& name);
    static void OpenFolderCommon(const std::string& name);
    static void SetIpAddress(const std::string& address);
    static std::vector<unsigned char> GetMacAddress();

    // Queues an SDL user event with this code for the GUI's main loop.
    static void PostUserEvent(int code);
    static std::string GetWebsite();
    // The deployment's legal notice, four lines of at most about 60
    // characters each, shown under the support address.
    static std::array<std::string, 4> GetLegalNotice();
};
