#include "engine/device/Unzipper.h"

#include <unzip.h>

#include <cstring>

namespace {

// Longest entry name read from the directory, terminator included.
constexpr unsigned c_unzip_name_buffer = 4096;
// One piece of an entry copy: a declared size is never trusted for memory.
constexpr unsigned c_unzip_chunk = 64 * 1024;

bool UnzipIsFolderName(const std::string& name) {
    return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

} // namespace

CUnzipper::~CUnzipper() {
    close();
}

bool CUnzipper::open(const char* path) {
    close();
    m_archive = unzOpen64(path);
    if (m_archive != nullptr) {
        readEntries();
    }
    return isOpen();
}

void CUnzipper::close() {
    if (m_archive == nullptr) {
        return;
    }
    m_files.clear();
    m_folders.clear();
    m_places.clear();
    closeEntry();
    unzClose(m_archive);
    m_archive = nullptr;
}

bool CUnzipper::openEntry(const char* name) {
    if (m_archive == nullptr) {
        return m_entry_open;
    }
    closeEntry();
    const auto found = m_places.find(name);
    if (found == m_places.end()) {
        return false;
    }
    unz64_file_pos place{found->second.directory_offset, found->second.number};
    m_entry_open = unzGoToFilePos64(m_archive, &place) == UNZ_OK && unzOpenCurrentFile(m_archive) == UNZ_OK;
    return m_entry_open;
}

void CUnzipper::closeEntry() {
    if (m_entry_open) {
        unzCloseCurrentFile(m_archive);
        m_entry_open = false;
    }
}

uint32_t CUnzipper::getEntrySize() const {
    if (!m_entry_open) {
        return 0;
    }
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(m_archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return 0;
    }
    return static_cast<uint32_t>(info.uncompressed_size);
}

CUnzipper& CUnzipper::operator>>(std::ostream& out) {
    if (!m_entry_open) {
        return *this;
    }
    std::vector<char> buffer(c_unzip_chunk);
    for (;;) {
        const int read = unzReadCurrentFile(m_archive, buffer.data(), c_unzip_chunk);
        if (read < 0) {
            out.setstate(std::ios::failbit);
            break;
        }
        if (read == 0) {
            break;
        }
        out.write(buffer.data(), read);
    }
    out.flush();
    return *this;
}

void CUnzipper::readEntries() {
    m_files.clear();
    m_folders.clear();
    m_places.clear();
    if (m_archive == nullptr) {
        return;
    }
    unz_global_info64 global;
    if (unzGetGlobalInfo64(m_archive, &global) != UNZ_OK || unzGoToFirstFile(m_archive) != UNZ_OK) {
        return;
    }
    char name[c_unzip_name_buffer];
    for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
        unz_file_info64 info;
        // One byte is kept back: the archive terminates only names that fit.
        std::memset(name, 0, sizeof name);
        unz64_file_pos place;
        if (unzGetCurrentFileInfo64(m_archive, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(m_archive, &place) != UNZ_OK) {
            break;
        }
        // A name is read as text: it ends at its first zero byte.
        std::string text(name);
        m_places.emplace(text, CEntryPlace{place.pos_in_zip_directory, place.num_of_file});
        (UnzipIsFolderName(text) ? m_folders : m_files).push_back(std::move(text));
        if (unzGoToNextFile(m_archive) != UNZ_OK) {
            break;
        }
    }
}
