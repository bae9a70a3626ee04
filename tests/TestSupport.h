#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Path of a committed fixture below tests/data.
inline std::string TestDataPath(const std::string& relative) {
    const char* root = std::getenv("LANTARA_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/" + relative;
}

// The whole content of a file, empty when it cannot be read.
inline std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets TZ for the lifetime of the object and restores the previous value.
class CScopedTimeZone {
public:
    explicit CScopedTimeZone(const char* zone) {
        const char* previous = std::getenv("TZ");
        m_had_previous = previous != nullptr;
        if (m_had_previous) {
            m_previous = previous;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~CScopedTimeZone() {
        if (m_had_previous) {
            setenv("TZ", m_previous.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    CScopedTimeZone(const CScopedTimeZone&) = delete;
    CScopedTimeZone& operator=(const CScopedTimeZone&) = delete;

private:
    bool m_had_previous = false;
    std::string m_previous;
};
