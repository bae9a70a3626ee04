#pragma once

#include "engine/personality/BaseGobo.h"

#include <filesystem>
#include <string>

class CGoboLibrary;

// A gobo of the engine's libraries, known everywhere by its tag: the
// library's prefix and the gobo's label, in capitals.
class CGobo : public CBaseGobo {
public:
    CGobo(CGoboLibrary* library, const std::filesystem::path& path) : CBaseGobo(path), m_library(library) {}
    CGobo(const CGobo&) = delete;
    CGobo& operator=(const CGobo&) = delete;

    std::string GetTag() const;
    CGoboLibrary* GetLibrary() const { return m_library; }
    // Position in the library; -1 without one.
    int GetIndex() const;

private:
    CGoboLibrary* m_library;
};
