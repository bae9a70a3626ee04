#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <vector>

// The byte-level side of the GIF codec: reading a file one block at a time,
// and appending the little-endian fields of the format to a byte buffer.
// Every read reports a cut file instead of reading past its end.
class CGifStream {
public:
    // Block introducers, extension labels and the colour-table flag shared by
    // the screen and the image descriptors.
    static constexpr unsigned char c_extension = 0x21;
    static constexpr unsigned char c_image_separator = 0x2C;
    static constexpr unsigned char c_trailer = 0x3B;
    static constexpr unsigned char c_label_control = 0xF9;
    static constexpr unsigned char c_label_application = 0xFF;
    static constexpr unsigned char c_label_comment = 0xFE;
    static constexpr unsigned char c_table_flag = 0x80;

    explicit CGifStream(const std::filesystem::path& file);
    ~CGifStream();
    CGifStream(const CGifStream&) = delete;
    CGifStream& operator=(const CGifStream&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // False at the end of the file.
    bool Byte(unsigned char& value);
    // Unsigned 16-bit, low byte first.
    bool Word(unsigned& value);
    // False when the file ends first; what was read is in the buffer.
    bool Bytes(unsigned char* buffer, std::size_t count);
    // One sub-block without its length byte, only the bytes actually read;
    // empty for the terminator. False when the file ends inside it.
    bool SubBlock(std::vector<unsigned char>& block);
    // Skips sub-blocks up to and including the terminator.
    bool SkipSubBlocks();

    static void PutWord(std::vector<unsigned char>& out, unsigned value);
    // In sub-blocks of at most 255 bytes, then the terminator.
    static void PutSubBlocks(std::vector<unsigned char>& out, const std::vector<unsigned char>& data);
    // Through a temporary file in the same folder and a rename, so a failed
    // write leaves the old file; false when nothing could be written.
    static bool WriteFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);

private:
    std::FILE* m_file = nullptr;
};
