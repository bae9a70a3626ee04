/*
 * Fills one gobo library from its folder and finds gobos in it. Loading drops the old gobos, reads
 * the description text, then lists the image files and makes a gobo of each that points back to
 * this library. The look-ups by position, pointer or label walk that one list, whose order gives a
 * gobo its index.
 */
#include "engine/personality/GoboLibrary.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/GoboManager.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const c_gobo_library_source = "GoboLibrary";

} // namespace

CGoboLibrary::~CGoboLibrary() {
    DeleteGobos();
}

void CGoboLibrary::DeleteGobos() {
    m_gobos.ClearReverse();
}

void CGoboLibrary::Load() {
    const fs::path folder = GetPath();
    if (folder.empty()) {
        return;
    }
    // A library without a path returns above and keeps its gobos; from here on a missing text file
    // leaves it empty.
    DeleteGobos();
    const fs::path text = folder / "library.txt";
    std::error_code ec;
    if (!fs::is_regular_file(text, ec)) {
        CApp::Log(c_gobo_library_source, "Could not find corresponding \"library.txt\".", 1);
        return;
    }
    // A text that cannot be read is logged, yet the images are still listed.
    if (!ReadLibraryText(text)) {
        CApp::Log(c_gobo_library_source, "Error reading \"library.txt\".", 1);
    }

    std::vector<fs::path> files;
    for (const char* pattern : {"*.bmp", "*.gif", "*.jpg"}) {
        tvar::GetFilenames(folder, pattern, files, true);
    }
    // The cut is made at the end of the list, so jpg files are dropped before gif and bmp.
    if (files.size() > c_max_gobo) {
        const std::string line = "The maximum number of gobos loaded per library is " + std::to_string(c_max_gobo) +
                                 ".\nTherefor one or more gobos are not loaded from \"" + folder.string() + "\".";
        CApp::Log(c_gobo_library_source, line, 1);
        files.resize(c_max_gobo);
    }
    m_gobos.reserve(files.size());
    for (const fs::path& file : files) {
        m_gobos.Add(std::make_unique<CGobo>(this, file));
    }
}

CGobo* CGoboLibrary::GetItem(unsigned index) const {
    return m_gobos.GetItem(index);
}

int CGoboLibrary::IndexOf(const CGobo* gobo) const {
    return m_gobos.IndexOf(gobo);
}

CGobo* CGoboLibrary::GetItem(const std::string& label) const {
    const int index = IndexOf(label);
    return index < 0 ? nullptr : m_gobos[static_cast<size_t>(index)];
}

int CGoboLibrary::IndexOf(const std::string& label) const {
    for (size_t i = 0; i < m_gobos.size(); ++i) {
        if (tvar::EqualsIC(m_gobos[i]->GetLabel(), label)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CGoboLibrary::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}
