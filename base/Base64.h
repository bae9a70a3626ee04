#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Standard Base64 with "=" padding, written as one line.
class CBase64 {
public:
    static constexpr char c_characters_used_for_encoding[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    static std::string EncodeTriplet(unsigned char b0, unsigned char b1, unsigned char b2);
    static std::string EncodeTriplet(const unsigned char* bytes);

    static std::string Encode(const unsigned char* data, unsigned int length);
    static std::string Encode(const std::vector<unsigned char>& data);
    static std::string Encode(const std::string& data);
    // The file's bytes; empty when it is missing, unreadable or not a plain file.
    static std::string Encode(const std::filesystem::path& file);

    // 0 to 63 for an alphabet character, -1 for any other.
    static int GetCharValue(char c);

    // Decodes four characters into up to three bytes; returns how many.
    static int DecodeTriplet(const char* group, unsigned char* bytes);

    // Skips characters outside the alphabet; returns the bytes written, or -1
    // when `size` is too small.
    static int Decode(const std::string& text, unsigned char* buffer, unsigned int size);
    // Append to the vector; decoding stops at the first group that is not
    // four alphabet characters.
    static void Decode(const std::string& text, std::vector<unsigned char>& data);
    static void Decode(const std::string& text, std::vector<char>& data);
};
