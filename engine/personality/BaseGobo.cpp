/*
 * Loads a gobo's image from its path at the first request and keeps it for later ones.
 */
#include "engine/personality/BaseGobo.h"

#include "media/OrvelImageFiles.h"

COrvelImage CBaseGobo::GetImage() {
    if (!m_loaded) {
        Load();
    }
    return m_image;
}

void CBaseGobo::Load() {
    COrvelImageFiles::Load(m_image, m_path);
    m_loaded = true;
}

void CBaseGobo::SetPath(const std::filesystem::path& path) {
    m_path = path;
    const std::string name = m_path.filename().string();
    // "star.v2.png" gives "star.v2"; a name without a dot is kept whole.
    m_label = name.substr(0, name.rfind('.'));
}
