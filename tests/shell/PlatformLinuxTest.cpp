#include "shell/PlatformLinux.h"

#include "shell/CommandRunner.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

using Runs = std::vector<std::vector<std::string>>;

// Records what would run and runs nothing.
class CRecordingRunner : public CCommandRunner {
public:
    explicit CRecordingRunner(Runs& runs) : m_runs(runs) {}
    bool Start(const std::vector<std::string>& argv) override {
        m_runs.push_back(argv);
        return true;
    }

private:
    Runs& m_runs;
};

class PlatformLinux : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("HOME")) + "/user-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        m_platform = std::make_unique<CPlatformLinux>("/opt/app/bin/LantaraPro", apLantaraPro, m_home.string());
        m_platform->SetCommandRunner(std::make_unique<CRecordingRunner>(m_runs));
    }
    void TearDown() override { CApp::i_list_ip_address.clear(); }

    fs::path m_home;
    std::unique_ptr<CPlatformLinux> m_platform;
    Runs m_runs;
};

TEST_F(PlatformLinux, WorksOutItsFolders) {
    EXPECT_EQ(m_platform->GetOperatingSystem(), osLinux);
    EXPECT_EQ(m_platform->GetPathApplicationData(), m_home / "Marrowfield" / "LantaraPro");
    EXPECT_EQ(m_platform->GetPathCommonData(), m_home / "Marrowfield" / "Common");
    EXPECT_EQ(m_platform->GetPathBinary(), fs::path("/opt/app/bin"));
    EXPECT_EQ(m_platform->GetPathResourcesShared(), fs::path("/opt/app/bin"));
    EXPECT_TRUE(fs::is_directory(m_home / "Marrowfield" / "Common"));

    // Without an injected home it takes HOME, which is the test's own.
    CPlatformLinux from_home("LantaraPro", apUnknown);
    EXPECT_EQ(from_home.GetPathApplicationData(), fs::path(std::getenv("HOME")) / "Marrowfield" / "Unknown");
    EXPECT_TRUE(from_home.GetPathBinary().empty());
}

TEST_F(PlatformLinux, HomeFallsBackToTheUserDatabase) {
    const std::string saved = std::getenv("HOME");
    EXPECT_EQ(CPlatformLinux::FindHomeFolder(), saved);

    const passwd* entry = getpwuid(getuid());
    const std::string database = entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
    setenv("HOME", "", 1);
    EXPECT_EQ(CPlatformLinux::FindHomeFolder(), database);
    unsetenv("HOME");
    EXPECT_EQ(CPlatformLinux::FindHomeFolder(), database);
    setenv("HOME", saved.c_str(), 1);
}

TEST_F(PlatformLinux, OpensWebAddressesAndFoldersAsOneArgument) {
    // Only web addresses, whole: no other scheme, no option, nothing a
    // blank or a control character would split.
    for (const char* url : {"a b;c", "-x", "", "file:///etc/passwd", "javascript:alert(1)", "http://a b",
                            "https://a\tb", "http://host/\n", "ftp://host/", "HTTP:/host"}) {
        m_platform->OpenUrl(url);
    }
    EXPECT_TRUE(m_runs.empty());
    m_platform->OpenUrl("http://host/?q=\"$(id)\"&`id`;$HOME");
    m_platform->OpenUrl("https://example.invalid/download");
    m_platform->OpenFolder("");
    m_platform->OpenFolder("History");
    m_platform->OpenFolderCommon("");
    m_platform->OpenFolderCommon("Backups");
    m_platform->OpenFolderCommon("Firmware");
    m_platform->OpenFolderResources("my glyphs;x");
    const std::string data = (m_home / "Marrowfield" / "LantaraPro").string();
    const std::string common = (m_home / "Marrowfield" / "Common").string();
    EXPECT_EQ(m_runs, (Runs{{"xdg-open", "http://host/?q=\"$(id)\"&`id`;$HOME"},
                            {"xdg-open", "https://example.invalid/download"},
                            {"xdg-open", data},
                            {"xdg-open", data + "/History"},
                            {"xdg-open", common},
                            {"xdg-open", common},
                            {"xdg-open", common + "/Firmware"},
                            {"xdg-open", "/opt/app/bin/my glyphs;x"}}));
    // Import and export do nothing on this platform.
    m_runs.clear();
    m_platform->ImportFile("a.xml");
    m_platform->ExportFile("b.xml");
    EXPECT_TRUE(m_runs.empty());
}

TEST_F(PlatformLinux, SandboxedLayout) {
    const bool sandbox = CApp::i_sandbox;
    CApp::i_sandbox = true;
    fs::create_directories(m_home / "snap");
    CPlatformLinux platform("/snap/LantaraPro/current/bin/LantaraPro", apLantaraPro, m_home.string());
    const fs::path data = m_home / "snap" / "LantaraPro" / "common";
    EXPECT_EQ(platform.GetPathApplicationData(), data);
    EXPECT_EQ(platform.GetPathCommonData(), data);
    EXPECT_TRUE(fs::is_directory(data / "Backups"));
    EXPECT_EQ(platform.GetPathBinary(), fs::path("/snap/LantaraPro/current/bin"));
    EXPECT_EQ(platform.GetPathResourcesSpecific(), fs::path("/snap/LantaraPro/current/bin"));
    EXPECT_EQ(platform.GetPathResourcesShared(), fs::path("/snap/LantaraPro/current/resources"));
    // Nothing of the normal layout is made.
    EXPECT_FALSE(fs::exists(m_home / "snap" / "Marrowfield"));

    // An empty home, an empty program path or one ending in "/" leaves every folder empty.
    for (const auto& [home, program] : std::vector<std::pair<std::string, std::string>>{
             {"", "/x/LantaraPro"}, {m_home.string(), ""}, {m_home.string(), "/x/LantaraPro/"}}) {
        CPlatformLinux empty(program, apLantaraPro, home);
        EXPECT_TRUE(empty.GetPathApplicationData().empty()) << home << " " << program;
        EXPECT_TRUE(empty.GetPathCommonData().empty());
        EXPECT_TRUE(empty.GetPathBinary().empty());
        EXPECT_TRUE(empty.GetPathResourcesShared().empty());
    }
    CApp::i_sandbox = sandbox;
}

TEST_F(PlatformLinux, AFileWhereTheDataFolderShouldBe) {
    const fs::path home = m_home / "blocked";
    fs::create_directories(home);
    std::ofstream(home / "Marrowfield") << "not a folder";
    testing::internal::CaptureStdout();
    CPlatformLinux platform("/opt/app/bin/LantaraPro", apLantaraPro, home.string());
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(printed.empty());
    EXPECT_TRUE(fs::is_regular_file(home / "Marrowfield"));
    EXPECT_EQ(platform.GetPathApplicationData(), home / "Marrowfield" / "LantaraPro");
}

TEST_F(PlatformLinux, RunsTheProgramAtThePathWithoutArguments) {
    m_platform->RunInShell("/x/my prog;rm");
    m_platform->RunInShell("");
    // A file name, never a program of PATH; a zero byte would cut the name.
    m_platform->RunInShell("true");
    m_platform->RunInShell(std::string("/x/a\0/bin/sh", 12));
    m_platform->RunInShell("sub/prog");
    EXPECT_EQ(m_runs, (Runs{{"/x/my prog;rm"}, {"./true"}, {"sub/prog"}}));
}

TEST_F(PlatformLinux, SetsOnlyAPlainAddressOnTheFirstAddressesInterface) {
    CApp::i_list_ip_address = {CIpAddress::c_local_host};
    const std::string interface = CPlatformLinux::FindInterface(CIpAddress::c_local_host);
    ASSERT_FALSE(interface.empty());
    for (const char* refused :
         {"1.2.3.4:5", "1.2.3.4;x", "256.1.1.1", "1.2.3", "1.2.3.4.5", "", " 10.0.0.9", "10.0.0.9 x", "a.b.c.d"}) {
        m_platform->SetIpAddress(refused);
    }
    EXPECT_TRUE(m_runs.empty());

    m_platform->SetIpAddress("10.0.0.9");
    // Leading zeros must not reach the tool, which would read them as octal.
    m_platform->SetIpAddress("010.000.000.011");
    EXPECT_EQ(m_runs,
              (Runs{{"sudo", "ifconfig", interface, "10.0.0.9"}, {"sudo", "ifconfig", interface, "10.0.0.11"}}));

    // No interface carries the first address: nothing runs.
    m_runs.clear();
    CApp::i_list_ip_address.clear();
    m_platform->SetIpAddress("10.0.0.9");
    CApp::i_list_ip_address = {CIpAddress("203.0.113.77")};
    m_platform->SetIpAddress("10.0.0.9");
    EXPECT_TRUE(m_runs.empty());
}

TEST_F(PlatformLinux, HardwareAddressOfTheFirstAddressesInterface) {
    EXPECT_TRUE(m_platform->GetMacAddress().empty());
    CApp::i_list_ip_address = {CIpAddress("203.0.113.77")};
    EXPECT_TRUE(m_platform->GetMacAddress().empty());
    EXPECT_TRUE(CPlatformLinux::FindInterface(CIpAddress("203.0.113.77")).empty());

    // Loopback reports a hardware address of six zero bytes.
    CApp::i_list_ip_address = {CIpAddress::c_local_host};
    EXPECT_EQ(m_platform->GetMacAddress(), std::vector<unsigned char>(6, 0));
    EXPECT_EQ(m_platform->GetMacAddress().size(), 6u);
}

TEST_F(PlatformLinux, KeepsItsRunnerWhenGivenNone) {
    m_platform->SetCommandRunner(nullptr);
    m_platform->OpenUrl("http://x");
    EXPECT_EQ(m_runs, (Runs{{"xdg-open", "http://x"}}));
}

TEST(LinuxSystem, RecordsTheInterfaceThatCarriesTheAddress) {
    CLinuxSystem loopback("127.0.0.1");
    EXPECT_EQ(loopback.GetRecordIpAddress(), "127.0.0.1");
    EXPECT_EQ(loopback.GetRecordInterfaceName(), "lo");
    EXPECT_EQ(loopback.GetRecordMacAddress().size(), 6u);
    loopback.UpdateNetworkInterface("127.0.0.1");
    EXPECT_EQ(loopback.GetRecordMacAddress().size(), 6u);

    // Nothing carries these: the record stays as it was.
    for (const char* address : {"0.0.0.0", "", "127.0.0.1 ", "127.000.000.001", "lo"}) {
        CLinuxSystem none(address);
        EXPECT_TRUE(none.GetRecordIpAddress().empty()) << address;
        EXPECT_TRUE(none.GetRecordInterfaceName().empty());
        EXPECT_TRUE(none.GetRecordMacAddress().empty());
        loopback.UpdateNetworkInterface(address);
        EXPECT_EQ(loopback.GetRecordInterfaceName(), "lo");
    }

    // The getters refresh for the application's first address.
    CLinuxSystem record;
    EXPECT_EQ(CLinuxSystem::FirstAddressText(), "0.0.0.0");
    EXPECT_TRUE(record.GetInterfaceName().empty());
    CApp::i_list_ip_address = {CIpAddress::c_local_host};
    EXPECT_EQ(CLinuxSystem::FirstAddressText(), "127.0.0.1");
    EXPECT_EQ(record.GetInterfaceName(), "lo");
    EXPECT_EQ(record.GetIpAddress(), "127.0.0.1");
    EXPECT_EQ(record.GetMacAddress(), std::vector<unsigned char>(6, 0));
    CApp::i_list_ip_address.clear();
    EXPECT_EQ(CLinuxSystem::i_ifconfig, "ifconfig");
}

} // namespace
