/*
 * Runs path determination on homes placed under m_home and compares the folders made, the paths
 * kept and the text printed. Determine captures standard output around one DeterminePaths call, so
 * an empty result means that nothing was complained about. The address test at the end checks the
 * platform's list against one read straight from the system's interfaces.
 */
#include "app/Platform.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

class Platform : public CAppEnvironment {
protected:
    // Runs DeterminePaths on a fresh platform and returns what it printed.
    std::string Determine(CFakePlatform& platform, const std::string& home, const std::string& program = "/opt/app/x") {
        // GoogleTest allows one capture of standard output at a time, so this one has to be ended
        // before Determine can be called again.
        testing::internal::CaptureStdout();
        platform.DeterminePaths(home, program, "LantaraPro");
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(Platform, CreatesTheDataFoldersOfAFreshHome) {
    const fs::path home = m_home / "user";
    fs::create_directory(home);
    CFakePlatform platform;
    EXPECT_EQ(Determine(platform, home.string()), "");
    EXPECT_TRUE(fs::is_directory(home / "Marrowfield"));
    EXPECT_TRUE(fs::is_directory(home / "Marrowfield" / "LantaraPro"));
    EXPECT_TRUE(fs::is_directory(home / "Marrowfield" / "Common"));
    EXPECT_EQ(platform.GetPathApplicationData(), home / "Marrowfield" / "LantaraPro");
    EXPECT_EQ(platform.GetPathCommonData(), home / "Marrowfield" / "Common");

    // A second start finds everything in place.
    std::ofstream(home / "Marrowfield" / "Common" / "kept.txt") << "x";
    CFakePlatform again;
    EXPECT_EQ(Determine(again, home.string()), "");
    // The file written between the two runs shows that an existing folder is reused and not
    // emptied.
    EXPECT_TRUE(fs::exists(home / "Marrowfield" / "Common" / "kept.txt"));
}

TEST_F(Platform, AFileInPlaceOfAFolderIsReported) {
    const fs::path home = m_home / "user";
    fs::create_directory(home);
    std::ofstream(home / "Marrowfield") << "x";
    CFakePlatform platform;
    // The file named Marrowfield blocks all three steps: it is no directory itself, and neither
    // LantaraPro nor Common can be made beneath it.
    EXPECT_EQ(Determine(platform, home.string()), "Could not create Data directory\n"
                                                  "Could not create Application Data directory\n"
                                                  "Could not create Common directory\n");
    // The folders stay set, so later file work fails in its own place.
    EXPECT_EQ(platform.GetPathCommonData(), home / "Marrowfield" / "Common");

    fs::remove(home / "Marrowfield");
    fs::create_directories(home / "Marrowfield");
    std::ofstream(home / "Marrowfield" / "LantaraPro") << "x";
    CFakePlatform second;
    // Here the parent is a real folder and just LantaraPro is blocked, so one message appears and
    // Common is still made after the failure.
    EXPECT_EQ(Determine(second, home.string()), "Could not create Application Data directory\n");
    EXPECT_TRUE(fs::is_directory(home / "Marrowfield" / "Common"));
}

TEST_F(Platform, AnEmptyHomeLeavesTheDataFoldersEmpty) {
    CFakePlatform platform;
    EXPECT_EQ(Determine(platform, ""), "");
    EXPECT_TRUE(platform.GetPathApplicationData().empty());
    EXPECT_TRUE(platform.GetPathCommonData().empty());
    // The binary path does not depend on the home: it comes from Determine's default program,
    // "/opt/app/x".
    EXPECT_EQ(platform.GetPathBinary(), fs::path("/opt/app"));
}

TEST_F(Platform, ResourcesAreTheProgramsFolder) {
    // The folder is what stands before the last slash, so "./LantaraPro" gives "." while a bare
    // name or an empty string gives an empty path.
    const struct {
        const char* program;
        const char* folder;
    } cases[] = {{"LantaraPro", ""}, {"/opt/app/bin/LantaraPro", "/opt/app/bin"}, {"./LantaraPro", "."}, {"", ""}};
    for (const auto& c : cases) {
        CFakePlatform platform;
        Determine(platform, m_home.string(), c.program);
        EXPECT_EQ(platform.GetPathBinary(), fs::path(c.folder)) << c.program;
        EXPECT_EQ(platform.GetPathResourcesSpecific(), fs::path(c.folder)) << c.program;
        EXPECT_EQ(platform.GetPathResourcesShared(), fs::path(c.folder)) << c.program;
    }
    CFakePlatform platform;
    EXPECT_EQ(platform.GetOperatingSystem(), osLinux);
    EXPECT_TRUE(platform.NewIpRange({}, CIpAddress()));
}

TEST_F(Platform, CreatesOneFolderLevel) {
    const fs::path folder = m_home / "Languages";
    const fs::path file = m_home / "file";
    std::ofstream(file) << "x";
    // The same folder comes twice because the second call finds it in place and must stay silent.
    // The last row fails since its parent "a" is missing: one call makes one level.
    const struct {
        fs::path folder;
        std::string printed;
    } cases[] = {{folder, ""},
                 {folder, ""},
                 {file, "Could not create directory: " + file.string() + "\n"},
                 {m_home / "a" / "b", "Could not create directory: " + (m_home / "a" / "b").string() + "\n"}};
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        CPlatform::CreateDirectoryIfItDoesNotAlreadyExist(c.folder);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    }
    EXPECT_TRUE(fs::is_directory(folder));
}

// What the system's own interface list says, loopback left out.
std::vector<uint32_t> HostAddresses() {
    std::vector<uint32_t> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return found;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr, so that check must come before the
        // family is read.
        if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET) {
            // sin_addr is in network byte order and is turned into host order to be comparable
            // with GetIp.
            const uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr);
            if (ip != CIpAddress::c_local_host.GetIp()) {
                found.push_back(ip);
            }
        }
    }
    freeifaddrs(list);
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(Platform, LocalAddressesLeaveOutLoopback) {
    CFakePlatform platform;
    // The entry put in beforehand must be gone after the call, or the comparison at the end would
    // find one address too many.
    std::vector<CIpAddress> list = {CIpAddress("1.2.3.4")};
    // The qualified name runs CPlatform's own version, whatever CFakePlatform may override.
    platform.CPlatform::RetrieveIpAddress(list);
    ASSERT_LE(list.size(), 16u);
    std::vector<uint32_t> reported;
    for (const CIpAddress& address : list) {
        EXPECT_NE(address, CIpAddress::c_local_host);
        reported.push_back(address.GetIp());
    }
    // Both lists are sorted because the two sources need not agree on the order.
    std::sort(reported.begin(), reported.end());
    std::vector<uint32_t> expected = HostAddresses();
    // The platform reports 16 addresses at most. On a host with more, say 20, the two lists cannot
    // match, so both are emptied and just the limit and the loopback rule are checked.
    if (expected.size() > 16) {
        expected.clear();
        reported.clear();
    }
    EXPECT_EQ(reported, expected);
}

} // namespace
