#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The skin pages of the GUI and the name of the skin in use. A page is the
// skin folder itself or one of its sub-folders, one per skin.
class CSkinManager {
public:
    CSkinManager() = default;

    // The "skin" folder of the application's own resources.
    void Load();
    // Appends the folder and its sub-folders as pages when the folder exists.
    void Load(const std::filesystem::path& folder);
    // The skin searched first; not checked against the pages.
    void SetSkin(const std::string& name) { m_skin = name; }
    const std::string& GetSkin() const { return m_skin; }

    unsigned GetCount() const { return static_cast<unsigned>(m_pages.size()); }
    // The page's folder; empty when the index is out of range.
    std::filesystem::path GetPageFolder(unsigned index) const;

private:
    std::vector<std::filesystem::path> m_pages;
    std::string m_skin = "lantara";
};
