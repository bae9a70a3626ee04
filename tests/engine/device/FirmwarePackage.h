#pragma once

// Zip packages and firmware descriptors made for the tests, written with
// minizip's zip interface.

#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// One entry of a package: its name as stored and its bytes. A raw entry
// stores `data` as it is, already compressed with `method`, and declares
// `declared_size` as its uncompressed size.
struct CPackageEntry {
    std::string name;
    std::string data;
    bool raw = false;
    int method = Z_DEFLATED;
    uint64_t declared_size = 0;
};

// Writes the package; false when minizip refused any step.
inline bool WritePackage(const std::filesystem::path& path, const std::vector<CPackageEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        return false;
    }
    bool ok = true;
    for (const CPackageEntry& entry : entries) {
        zip_fileinfo info{};
        const int zip64 = entry.declared_size > 0xFFFFFFFFu ? 1 : 0;
        ok = ok && zipOpenNewFileInZip2_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                           entry.method, Z_DEFAULT_COMPRESSION, entry.raw ? 1 : 0, zip64) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, entry.data.data(), static_cast<unsigned>(entry.data.size())) == ZIP_OK;
        if (entry.raw) {
            ok = ok && zipCloseFileInZipRaw64(zip, entry.declared_size, 0) == ZIP_OK;
        } else {
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// A descriptor of format 1 with a short image; an empty text leaves the
// attribute out.
inline std::string DescriptorText(const std::string& device, const std::string& version, const std::string& date) {
    std::string text = "<?xml version=\"1.0\"?>\n<firmware";
    if (!device.empty()) {
        text += " device=\"" + device + "\"";
    }
    if (!version.empty()) {
        text += " version=\"" + version + "\"";
    }
    if (!date.empty()) {
        text += " date=\"" + date + "\"";
    }
    return text + ">SGVsbG8gZmlybXdhcmU=</firmware>\n";
}

// A deflate stream that yields two full stored blocks and then a block of
// the reserved type: reading it fails after 131070 bytes.
inline std::string DeflateFailingPartWay() {
    std::string stream;
    for (int block = 0; block < 2; ++block) {
        stream += std::string("\x00\xFF\xFF\x00\x00", 5);
        stream += std::string(65535, 'x');
    }
    stream += '\x07';
    return stream;
}

// A folder of the test's own below HOME, removed afterwards.
class CFirmwareFolderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("HOME")) + "/firmware-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};
