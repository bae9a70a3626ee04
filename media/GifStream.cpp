/*
 * Reads a GIF front to back through one stdio handle, and builds output in a byte vector that
 * WriteFile puts on disk in one go. Word goes through Bytes and the sub-block readers start with
 * Byte, so a file that failed to open makes each read return false. The reads share the handle's
 * position and must follow the order of the fields in the file. The writing half is static and
 * uses no reader state.
 */
#include "media/GifStream.h"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

std::atomic<unsigned> g_gif_temporary_counter{0};

} // namespace

CGifStream::CGifStream(const std::filesystem::path& file) : m_file(std::fopen(file.c_str(), "rb")) {}

CGifStream::~CGifStream() {
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

bool CGifStream::Byte(unsigned char& value) {
    if (m_file == nullptr) {
        return false;
    }
    const int c = std::fgetc(m_file);
    if (c == EOF) {
        return false;
    }
    value = static_cast<unsigned char>(c);
    return true;
}

bool CGifStream::Word(unsigned& value) {
    unsigned char bytes[2] = {};
    if (!Bytes(bytes, 2)) {
        return false;
    }
    // Bytes 0x2C 0x01 give 0x2C | 0x01 << 8 = 300.
    value = bytes[0] | static_cast<unsigned>(bytes[1]) << 8;
    return true;
}

bool CGifStream::Bytes(unsigned char* buffer, std::size_t count) {
    return m_file != nullptr && std::fread(buffer, 1, count, m_file) == count;
}

bool CGifStream::SubBlock(std::vector<unsigned char>& block) {
    unsigned char length = 0;
    block.clear();
    if (!Byte(length)) {
        return false;
    }
    block.resize(length);
    // A length above 0 means Byte has succeeded, so m_file is not null here.
    const std::size_t read = length == 0 ? 0 : std::fread(block.data(), 1, length, m_file);
    block.resize(read);
    return read == length;
}

bool CGifStream::SkipSubBlocks() {
    unsigned char length = 0;
    while (Byte(length)) {
        if (length == 0) {
            return true;
        }
        // Seeking past the end can succeed; a cut file then shows when the next Byte fails.
        if (std::fseek(m_file, length, SEEK_CUR) != 0) {
            return false;
        }
    }
    return false;
}

void CGifStream::PutWord(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void CGifStream::PutSubBlocks(std::vector<unsigned char>& out, const std::vector<unsigned char>& data) {
    // 600 bytes become blocks of 255, 255 and 90; empty data leaves just the terminator.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = data.size() - at < 255 ? data.size() - at : 255;
        out.push_back(static_cast<unsigned char>(length));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.push_back(0);
}

bool CGifStream::WriteFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    if (!file.has_filename()) {
        return false;
    }
    const std::filesystem::path temporary =
        file.parent_path() /
        (".gif-" + std::to_string(::getpid()) + "-" + std::to_string(g_gif_temporary_counter.fetch_add(1)) + ".tmp");
    // The x mode makes fopen fail if the name exists, so no other file is overwritten.
    std::FILE* out = std::fopen(temporary.c_str(), "wbx");
    if (out == nullptr) {
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose comes first in the condition so that it runs even after a short write; it also
    // flushes, so its failure counts as a failed write.
    ok = std::fclose(out) == 0 && ok;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temporary, file, ec);
    }
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}
