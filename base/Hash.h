#pragma once

#include "base/Digest.h"
#include "base/sha1.h"

#include <filesystem>
#include <string>

class CColour16;
class CColour8;
class CDate;
class CIpAddress;
class COrvelImage;
class CTime;
enum TFixtureClass : int;

// Digest of an object's state. Values are fed as text, back to back with
// nothing between them, so an engine object and its proxy agree as long as
// they print the same values in the same order. Types of higher folders feed
// themselves (e.g. CArg::FeedHash), beside their classes.
class CHash {
public:
    CHash() = default;

    void Input(const std::string& text);
    // Same bytes as the string overload; null feeds nothing.
    void Input(const char* text);
    void Input(const std::filesystem::path& path);
    void Input(int value);
    void Input(unsigned value);
    void Input(float value);
    void Input(TFixtureClass fixture_class);
    void Input(const CDigest& digest);
    void Input(const CIpAddress& address);
    void Input(const CColour8& colour);
    void Input(const CColour16& colour);
    void Input(const CTime& time);
    void Input(const CDate& date);
    void Input(const COrvelImage& image);

    // The digest of everything fed so far. Input after a Get continues the
    // same message, so a later Get covers it as well.
    CDigest Get();

    // Input arrived since the last Get (a fresh hash counts as pending).
    bool IsInputPending() const { return m_input_pending; }

private:
    void Feed(const char* data, size_t length);

    SHA1 m_hash;
    bool m_input_pending = true;
};
