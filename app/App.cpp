#include "app/App.h"

#include "app/LanguageManager.h"
#include "app/Logger.h"
#include "app/Platform.h"
#include "app/UpdateCheck.h"
#include "base/Clock.h"
#include "base/Tvar.h"

#include <SDL.h>
#include <tinyxml.h>

#include <malloc.h>

#include <cstdio>
#include <mutex>

namespace {

// Declared before the clock so that it outlives it at exit.
std::mutex i_clock_guard;

const char* const c_application_names[] = {"Lantara",  "Duriraroz",  "Installer",  "kInstaller",    "tester",
                                           "mBuilder", "kBuilder",   "mManager",   "kManager",      "nManager",
                                           "Gorvath",  "nInstaller", "LantaraPro", "VevevazuvUva",  "Programmer",
                                           "Remote",   "Pennant",    "Pennant",    "PennantEditor", "Unknown"};

const char* const c_operating_system_names[] = {"Windows", "macOS", "Linux", "iOS", "Android", "Embedded", "Windows"};

struct ScreenSize {
    const char* label;
    unsigned width;
    unsigned height;
};

const ScreenSize c_screen_sizes[] = {
    {"VGA (640x480)", 640, 480},      {"WVGA (800x480)", 800, 480},        {"SVGA (800x600)", 800, 600},
    {"UMPC (1024x550)", 1024, 550},   {"WSVGA (1024x600)", 1024, 600},     {"XGA (1024x768)", 1024, 768},
    {"XGA+ (1152×864)", 1152, 864},   {"HD (1280×720)", 1280, 720},        {"WXGA (1280x800)", 1280, 800},
    {"SXGA (1280x1024)", 1280, 1024}, {"WXGA TV (1366x768)", 1366, 768},   {"HD+ (1600×900)", 1600, 900},
    {"UXGA (1600×1200)", 1600, 1200}, {"WSXGA+ (1680×1050)", 1680, 1050},  {"Full HD (1920×1080)", 1920, 1080},
    {"UXGA (1920×1200)", 1920, 1200}, {"Quad HD (2560x1440)", 2560, 1395}, {"FULL-SCREEN", 640, 480}};

constexpr int c_screen_size_count = static_cast<int>(sizeof c_screen_sizes / sizeof c_screen_sizes[0]);

bool InScreenSizeTable(TScreenSize size) {
    return size >= 0 && size < c_screen_size_count;
}

} // namespace

TApplication CApp::i_application = apUnknown;
TOperatingSystem CApp::i_operating_system = osUnknown;
CVersion CApp::i_version;
bool CApp::i_force_software_renderer = false;
bool CApp::i_debug = false;
bool CApp::i_sandbox = false;
bool CApp::i_retina = false;
uint32_t CApp::i_monitor_width = 0;
uint32_t CApp::i_monitor_height = 0;
std::vector<CIpAddress> CApp::i_list_ip_address;
bool CApp::i_update_available = false;
CVersion CApp::i_update_version;
std::string CApp::i_update_url;
// In this order, so that at exit the logger goes first and still finds the clock.
std::unique_ptr<CClock> CApp::i_clock;
std::unique_ptr<CPlatform> CApp::i_platform;
std::unique_ptr<CLogger> CApp::i_logger;
CLanguageManager* CApp::i_language_man = nullptr;
std::thread::id CApp::i_main_thread;

void CApp::PrepareProcess() {
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        TiXmlBase::SetCondenseWhiteSpace(false);
#if defined(__GLIBC__)
        // No fast bins: a show's document or a cleared show frees millions of
        // small blocks, which fast bins keep unmerged until a trim merges them
        // into the top of their arena; the top of a worker thread's arena is
        // given back only by a later free, so the parse's arena kept tens of
        // megabytes resident for good. Merged as they are freed, its heaps go
        // back with the document. The thread caches still serve small blocks.
        mallopt(M_MXFAST, 0);
#endif
    });
}

CApp::CApp(const CVersion& version, int argc, char** argv, const TPlatformFactory& makePlatform) {
    i_main_thread = std::this_thread::get_id();
    const std::string programPath = argc > 0 && argv != nullptr && argv[0] != nullptr ? argv[0] : "";
    DetermineOperatingSystem();
    i_version = version;
    DetermineApplication(programPath);
    std::vector<std::string> arguments;
    for (int i = 1; argv != nullptr && i < argc; ++i) {
        if (argv[i] != nullptr) {
            arguments.emplace_back(argv[i]);
        }
    }
    DetermineFlags(arguments);

    auto clock = std::make_unique<CClock>();
    clock->FetchLocalTime();
    {
        std::lock_guard<std::mutex> lock(i_clock_guard);
        i_clock = std::move(clock);
    }
    if (makePlatform) {
        i_platform = makePlatform(programPath, i_application);
    }
    i_logger = std::make_unique<CLogger>(2);
}

CApp::~CApp() {
    i_platform.reset();
    i_logger.reset();
    {
        std::lock_guard<std::mutex> lock(i_clock_guard);
        i_clock.reset();
    }
    delete i_language_man;
    i_language_man = nullptr;
    i_main_thread = std::thread::id();
}

void CApp::PrintLogInfo() {
    Log("App", "Binary path: " + GetPathBinary().string(), 1);
    Log("App", "Application Data path: " + GetPathApplicationData().string(), 1);
    Log("App", "Common Data path: " + GetPathCommonData().string(), 1);
    Log("App", "Resources Specific path: " + GetPathResourcesSpecific().string(), 1);
    Log("App", "Resources Shared path: " + GetPathResourcesShared().string(), 1);
    PrintLogIpAddresses();
}

std::string CApp::ProgramName(const std::string& programPath) {
    const std::string name = std::filesystem::path(programPath).filename().string();
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void CApp::DetermineApplication(const std::string& programPath) {
    i_application = StringToApplication(ProgramName(programPath));
}

TApplication CApp::StringToApplication(const std::string& name) {
    // A second name of this program.
    if (tvar::EqualsIC(name, "LantaraLD")) {
        return apLantaraPro;
    }
    for (int v = apLantara; v <= apPennantEditor; ++v) {
        if (tvar::EqualsIC(name, ApplicationToString(static_cast<TApplication>(v)))) {
            return static_cast<TApplication>(v);
        }
    }
    return apUnknown;
}

std::string CApp::ApplicationToString(TApplication application) {
    if (application == apPennantEditor && i_operating_system == osMacOs) {
        return "Pennant Editor";
    }
    if (application < apLantara || application > apUnknown) {
        return std::string();
    }
    return c_application_names[application];
}

std::string CApp::ApplicationToString() {
    return ApplicationToString(i_application);
}

void CApp::DetermineOperatingSystem() {
    i_operating_system = osLinux;
}

std::string CApp::OperatingSystemToString(TOperatingSystem os) {
    if (os < osWindows || os > osWindowsAlias) {
        return "Unknown";
    }
    return c_operating_system_names[os];
}

std::string CApp::OperatingSystemToString() {
    return OperatingSystemToString(i_operating_system);
}

TOperatingSystem CApp::StringToOperatingSystem(const std::string& name) {
    for (int os = osWindows; os <= osWindowsAlias; ++os) {
        if (tvar::EqualsIC(name, c_operating_system_names[os])) {
            return static_cast<TOperatingSystem>(os);
        }
    }
    return osUnknown;
}

void CApp::DetermineFlags(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--software_renderer") {
            i_force_software_renderer = true;
        }
    }
}

std::filesystem::path CApp::GetPathBinary() {
    return i_platform ? i_platform->GetPathBinary() : std::filesystem::path();
}

std::filesystem::path CApp::GetPathResourcesSpecific() {
    return i_platform ? i_platform->GetPathResourcesSpecific() : std::filesystem::path();
}

std::filesystem::path CApp::GetPathResourcesShared() {
    return i_platform ? i_platform->GetPathResourcesShared() : std::filesystem::path();
}

std::filesystem::path CApp::GetPathCommonData() {
    return i_platform ? i_platform->GetPathCommonData() : std::filesystem::path();
}

std::filesystem::path CApp::GetPathApplicationData() {
    return i_platform ? i_platform->GetPathApplicationData() : std::filesystem::path();
}

std::filesystem::path CApp::GetMyDocumentsSubFolder() {
    return "Marrowfield";
}

void CApp::Log(const std::string& source, const std::string& message, TLogLevel level) {
    if (i_logger) {
        i_logger->Add(source, message, level);
    }
}

// Without a language manager the phrase stands for its translation, and the
// flag still upper-cases it: a caption asked for in upper case shows so.
std::string CApp::Translate(const std::string& phrase, bool flag) {
    if (i_language_man != nullptr) {
        return i_language_man->Translate(phrase, flag);
    }
    return flag ? tvar::ToUpperAscii(phrase) : phrase;
}

void CApp::CheckForUpdate() {
    CUpdateCheck check(ApplicationToString(i_application));
    i_update_available = check.CheckForNewVersion(i_version) == 2;
    i_update_version = check.GetVersion();
    i_update_url = check.GetUrl();
}

void CApp::RefreshClock() {
    std::lock_guard<std::mutex> lock(i_clock_guard);
    if (i_clock) {
        i_clock->FetchLocalTime();
    }
}

bool CApp::ReadClock(CDateAndTime& reading) {
    std::lock_guard<std::mutex> lock(i_clock_guard);
    if (!i_clock) {
        return false;
    }
    reading = *i_clock;
    return true;
}

bool CApp::RefreshAndReadClock(CDateAndTime& reading) {
    std::lock_guard<std::mutex> lock(i_clock_guard);
    if (!i_clock) {
        return false;
    }
    i_clock->FetchLocalTime();
    reading = *i_clock;
    return true;
}

std::string CApp::ScreenSizeToString(TScreenSize size) {
    return InScreenSizeTable(size) ? c_screen_sizes[size].label : "Unknown";
}

unsigned CApp::ScreenSizeToWidth(TScreenSize size) {
    return InScreenSizeTable(size) ? c_screen_sizes[size].width : 640u;
}

unsigned CApp::ScreenSizeToHeigth(TScreenSize size) {
    return InScreenSizeTable(size) ? c_screen_sizes[size].height : 480u;
}

TScreenSize CApp::StringToScreenSize(const std::string& label) {
    for (int size = 0; size < c_screen_size_count; ++size) {
        if (tvar::EqualsIC(label, c_screen_sizes[size].label)) {
            return static_cast<TScreenSize>(size);
        }
    }
    return ssUnknown;
}

void CApp::DetermineMonitorSize(unsigned& width, unsigned& height) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, 0, &mode) != 0 || mode.w < 0 || mode.h < 0) {
        return;
    }
    width = static_cast<unsigned>(mode.w);
    height = static_cast<unsigned>(mode.h);
}

bool CApp::DoesScreenSizeFitMonitor(TScreenSize size) {
    return i_monitor_width >= ScreenSizeToWidth(size) && i_monitor_height >= ScreenSizeToHeigth(size);
}

void CApp::UpdateIpAddress() {
    if (i_platform) {
        i_platform->RetrieveIpAddress(i_list_ip_address);
    }
}

bool CApp::IpAddressChanged() {
    if (!i_platform) {
        return false;
    }
    std::vector<CIpAddress> current;
    i_platform->RetrieveIpAddress(current);
    return current != i_list_ip_address;
}

CIpAddress CApp::GetItemIpAddress(unsigned index) {
    return index < i_list_ip_address.size() ? i_list_ip_address[index] : CIpAddress();
}

bool CApp::IsLocalIpAddress(const CIpAddress& address) {
    for (const CIpAddress& local : i_list_ip_address) {
        if (CIpAddress::EqualsIgnoringPort(local, address)) {
            return true;
        }
    }
    return false;
}

void CApp::PrintLogIpAddresses() {
    const unsigned count = GetCountIpAddress();
    char text[64];
    std::snprintf(text, sizeof text, count <= 1 ? "%u IP address found:" : "%u IP addresses found:", count);
    Log("App", text, 1);
    for (const CIpAddress& address : i_list_ip_address) {
        Log("App", "- " + address.GetV4(), 1);
    }
}

void CApp::OpenBrowser(const std::string& url) {
    if (i_platform) {
        i_platform->OpenUrl(url);
    }
}

void CApp::RunInShell(const std::filesystem::path& commandLine) {
    if (i_platform) {
        i_platform->RunInShell(commandLine);
    }
}

void CApp::OpenFolder(const std::string& name) {
    if (i_platform) {
        i_platform->OpenFolder(name);
    }
}

void CApp::OpenFolderCommon(const std::string& name) {
    if (i_platform) {
        i_platform->OpenFolderCommon(name);
    }
}

void CApp::SetIpAddress(const std::string& address) {
    if (i_platform) {
        i_platform->SetIpAddress(address);
    }
}

std::vector<unsigned char> CApp::GetMacAddress() {
    return i_platform ? i_platform->GetMacAddress() : std::vector<unsigned char>();
}

void CApp::PostUserEvent(int code) {
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_USEREVENT;
    event.user.code = code;
    event.user.windowID = 0;
    event.user.data1 = nullptr;
    event.user.data2 = nullptr;
    SDL_PushEvent(&event);
}

std::string CApp::GetWebsite() {
    // The deployment's support address.
    return "www.marrowfield.example";
}

std::array<std::string, 4> CApp::GetLegalNotice() {
    // Neutral text of the deployment; it names no rights holder.
    return {"This program is provided as is, without warranty of any kind.",
            "Whoever runs it answers for the safe use of the lighting",
            "equipment it controls and of the people near that equipment.",
            "Its parts remain the property of their rights holders."};
}
