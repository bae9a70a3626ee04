#pragma once

#include "engine/fixture/BaseGobo.h"

#include <filesystem>
#include <string>

class CPrxGoboLibrary;

// One gobo picture of the GUI's own gobo libraries, known by its tag: the
// library's prefix and the gobo's label, upper-cased. The picture is read
// on the first GetImage only. GUI thread only.
class CPrxGobo : public CBaseGobo {
public:
    // An unread picture at that path.
    CPrxGobo(CPrxGoboLibrary* library, const std::filesystem::path& file);
    CPrxGobo(const CPrxGobo&) = delete;
    CPrxGobo& operator=(const CPrxGobo&) = delete;

    CPrxGoboLibrary* GetLibrary() const { return m_library; }
    // Position in the library; -1 without one.
    int GetIndex() const;
    // Empty without a library.
    std::string GetTag() const;
    // The label upper-cased: tag lookups compare it many times.
    const std::string& GetKey() const { return m_key; }

private:
    CPrxGoboLibrary* m_library;
    std::string m_key;
};
