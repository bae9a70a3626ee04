#pragma once

#include <cstdlib>
#include <string>

// Path of a committed fixture below tests/data.
inline std::string TestDataPath(const std::string& relative) {
    const char* root = std::getenv("LANTARA_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/" + relative;
}
