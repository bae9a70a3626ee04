#pragma once

#include "app/EnginePart.h"

#include <filesystem>
#include <string>
#include <vector>

class CColourManager;
class CEngine;
class CGoboManager;
class CPersManufacturer;

// The personality library of the engine: the manufacturers of the factory
// and the user library, user ones first, each sorted by label.
class CPersManager : public CEnginePart {
public:
    explicit CPersManager(CEngine* engine);
    ~CPersManager() override;
    CPersManager(const CPersManager&) = delete;
    CPersManager& operator=(const CPersManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    // The libraries that new manufacturers hand to their models.
    void SetManagers(CColourManager* colour_manager, CGoboManager* gobo_manager);
    void ClearManagers();
    void Load();
    // Hands finished background loads to their manufacturers.
    void OnClock();

    unsigned GetCount() const { return static_cast<unsigned>(m_manufacturers.size()); }
    CPersManufacturer* GetItem(unsigned index) const;
    int IndexOf(const CPersManufacturer* manufacturer) const;

    // The library folder, holding "Factory" and "User".
    const std::filesystem::path& GetPath() const { return m_path; }
    void SetPath(const std::filesystem::path& path) { m_path = path; }

    // A new manufacturer of one library with a label, and a file name, no
    // other manufacturer of that library has.
    CPersManufacturer* Add(const std::string& label, bool silent, bool user);
    // The label itself when it is free in the library, else the first free
    // " - Copy" form; an empty one gives "Manufacturer01", ... A label is free
    // when no manufacturer but `except` has it or its file name, and, with
    // `files`, no file but except's own is in the way.
    std::string MakeLabel(const std::string& label, bool user, const CPersManufacturer* except, bool files) const;

    bool GetModified() const;

    // Manufacturers whose loader runs in the background.
    void WatchLoader(CPersManufacturer* manufacturer);
    void ForgetLoader(const CPersManufacturer* manufacturer);

private:
    void Notify(unsigned code, int value);

    CEngine* m_engine;
    CColourManager* m_colour_manager = nullptr;
    CGoboManager* m_gobo_manager = nullptr;
    std::vector<CPersManufacturer*> m_manufacturers;
    std::vector<CPersManufacturer*> m_loading;
    std::filesystem::path m_path;
    bool m_modified = false;
};
