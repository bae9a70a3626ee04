#pragma once

#include "app/EnginePart.h"
#include "app/VersionFile.h"
#include "base/Colour8.h"
#include "base/OwningList.h"
#include "engine/personality/BaseColourManager.h"
#include "engine/personality/PersonalityContext.h"

#include <atomic>
#include <filesystem>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

class CColourItem;
class CColourLibrary;

// The colour libraries: named colours in families, read from "Colours" of
// the common data folder (the shipped "Factory" copy, then "User"), and the
// palettes, kept apart and sorted by size. Only the engine thread changes
// them; personality loader threads look colours up at the same time, so
// changes hold the manager's lock exclusively and lookups shared.
class CColourManager : public CEnginePart, public CBaseColourManager {
public:
    static constexpr unsigned c_max_libraries = 16;
    explicit CColourManager(const SPersonalityContext& context);
    ~CColourManager() override;
    CColourManager(const CColourManager&) = delete;
    CColourManager& operator=(const CColourManager&) = delete;

    void Receive(const CCmdItem& item) override;

    // Copies the shipped files when the copy is older than the program.
    void CopyToUserDir();
    void CopyFilesToUserDirectory();
    void Load();
    void LoadFile(const std::filesystem::path& file);

    CColourLibrary* Add();
    void Clear();
    void Move(const CColourLibrary* library, int steps);
    // To that position among the libraries, the last when beyond the end.
    void MoveTo(const CColourLibrary* library, unsigned position);
    // A library of another manager, or none, changes nothing; otherwise it
    // is taken out and deleted, the manager notifies 3 and is modified.
    void Remove(CColourLibrary* library);

    unsigned GetCount() const { return m_libraries.GetCount(); }
    CColourLibrary* GetItem(unsigned index) const;
    CColourLibrary* GetItem(const std::string& label) const;
    int IndexOf(const CColourLibrary* library) const;

    unsigned GetCountPalette() const { return m_palettes.GetCount(); }
    CColourLibrary* GetItemPalette(unsigned index) const;
    int IndexOfPalette(const CColourLibrary* library) const;
    // The first palette with exactly that many colours.
    CColourLibrary* GetPalette(unsigned count) const;

    unsigned GetCountColours() const;
    CColourItem* GetItemColour(const std::string& label) const;
    CColourItem* GetItemColour(const CColour8& colour) const;

    // A colour's name gives its colour; any other text is read as a colour
    // value, opaque black when it is none. Safe on any thread.
    CColour8 StringToColour(const std::string& text) const;
    std::string ColourToString(const CColour8& colour) const;

    bool GetModified() const;
    void SetModified(bool modified);

    void Notify(unsigned code);

    // "Colours" below the common data folder; empty without one.
    std::filesystem::path GetFolder() const { return m_folder; }
    const std::filesystem::path& GetSourceFolder() const { return m_source; }

    // Exclusive hold of the manager's lock for the engine thread's changes;
    // the thread that holds it may take it again, and its own lookups pass.
    class CWriteLock {
    public:
        explicit CWriteLock(const CColourManager* manager);
        ~CWriteLock();
        CWriteLock(const CWriteLock&) = delete;
        CWriteLock& operator=(const CWriteLock&) = delete;

    private:
        const CColourManager* m_manager;
    };
    // Shared hold for lookups; nothing when this thread already writes.
    class CReadLock {
    public:
        explicit CReadLock(const CColourManager* manager);
        ~CReadLock();
        CReadLock(const CReadLock&) = delete;
        CReadLock& operator=(const CReadLock&) = delete;

    private:
        const CColourManager* m_manager = nullptr;
    };

private:
    // Without the lock: a shared hold must not be taken twice by one thread.
    CColourLibrary* FindLibrary(const std::string& label) const;
    CColourItem* FindColour(const std::string& label) const;
    void Process(const CCmdItem& item);
    void DeleteLibraries();

    COwningList<CColourLibrary, olgNamed> m_libraries;
    COwningList<CColourLibrary, olgNamed> m_palettes;
    std::filesystem::path m_folder;
    CVersionFile m_version_file;
    std::filesystem::path m_source;
    bool m_modified = false;

    mutable std::shared_mutex m_mutex;
    mutable std::atomic<std::thread::id> m_writer{};
    mutable unsigned m_write_depth = 0;
};
