#pragma once

#include "app/EnginePart.h"
#include "app/VersionFile.h"
#include "base/OwningList.h"
#include "engine/personality/BasePersManager.h"
#include "engine/personality/PersonalityContext.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CColourManager;
class CGoboManager;
class CPersManufacturer;

// Diagnostic switch: the library index also loads and counts every model.
extern bool g_flag_count;

// The personality library of the engine: the manufacturers of the factory
// and the user library, user ones first, each sorted by label.
class CPersManager : public CEnginePart, public CBasePersManager {
public:
    // Keeps the context, which the root owns.
    explicit CPersManager(const SPersonalityContext& context);
    ~CPersManager() override;
    CPersManager(const CPersManager&) = delete;
    CPersManager& operator=(const CPersManager&) = delete;

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;
    void SetManagers();
    // The libraries that new manufacturers hand to their models.
    void SetManagers(CColourManager* colour_manager, CGoboManager* gobo_manager);
    void ClearManagers();
    // Prepares the folders, refreshes the factory files when the program is
    // newer and reads the manufacturer entries of every library file.
    void Load();
    // Hands finished background loads to their manufacturers.
    void OnClock();
    // Engine thread: while a background load runs.
    bool NeedsClock() const { return !m_loading.empty(); }

    unsigned GetCount() const { return m_manufacturers.GetCount(); }
    CPersManufacturer* GetItem(unsigned index) const;
    int IndexOf(const CPersManufacturer* manufacturer) const;
    unsigned GetCountUser() const;
    unsigned GetCountFactory() const;
    CPersManufacturer* GetItemUser(unsigned index) const;
    CPersManufacturer* GetItemFactory(unsigned index) const;
    // The first manufacturer of that library with the label in any letter case.
    CPersManufacturer* GetItemUser(const std::string& label) const;
    CPersManufacturer* GetItemFactory(const std::string& label) const;
    CPersManufacturer* GetItem(const std::string& label, bool user) const;
    // Type-ahead over both libraries: the first label not below the text,
    // else the last manufacturer.
    CPersManufacturer* GetItemFirst(const std::string& text) const;

    // The library folder, holding "Factory", "User" and "version.txt".
    const std::filesystem::path& GetPath() const { return m_path; }
    void SetPath(const std::filesystem::path& path);
    // Where the shipped factory files come from.
    const std::filesystem::path& GetPathShipped() const { return m_path_shipped; }

    // A new manufacturer of one library with a label, and a file name, no
    // other manufacturer of that library has.
    CPersManufacturer* Add(const std::string& label, bool silent, bool user);
    // The label itself when it is free in the library, else the first free
    // " - Copy" form; an empty one gives "Manufacturer01", ... A label is free
    // when no manufacturer but `except` has it or its file name, and, with
    // `files`, no file but except's own is in the way.
    std::string MakeLabel(const std::string& label, bool user, const CPersManufacturer* except, bool files) const;
    // Takes the manufacturer out of the library and deletes its file; both
    // are kept for the undo of the removal (see m_removed).
    void Remove(const CPersManufacturer* manufacturer);
    // Deletes every manufacturer; files stay.
    void Clear();
    bool Save();
    bool SaveIfModified();
    // The controller's files in the application-data folder.
    bool ExportPossetUser();
    bool ExportPossetFactory();

    bool GetModified() const;
    void SetModified(bool modified);
    // Only loaded models count.
    unsigned GetCountPersonalities() const;
    // Loads every manufacturer; a model without modes counts as one.
    unsigned GetCountModes();

    // The GUI mirror of the manufacturer is in step with its models.
    void SetLoaded(CPersManufacturer* manufacturer);
    // Passed before a manufacturer, model, mode, personality sub-fixture or
    // wheel is deleted, while it is still whole, so that holders of pointers
    // into the library can let go of it.
    void WillDelete(const CEnginePart* object);

    // Manufacturers whose loader runs in the background.
    void WatchLoader(CPersManufacturer* manufacturer);
    void ForgetLoader(const CPersManufacturer* manufacturer);

private:
    void Process(const CCmdItem& item);
    void Notify(unsigned code, int value);
    // A manufacturer of exactly that label, added to the list.
    CPersManufacturer* Insert(const std::string& label, bool user);
    void Sort();
    void CopyPersonalitiesToUserDirectory();
    bool LoadXml();
    void LoadFile(const std::filesystem::path& path, bool user);
    bool Export(bool user, const std::filesystem::path& path);
    // Loads the models first.
    bool SaveLoaded(CPersManufacturer* manufacturer);
    void Copy(unsigned index);
    // Sets the flag; a change to modified is announced.
    void MarkModified();
    // Puts the newest removed manufacturer of exactly that label back into
    // the library with its file; null when there is none, or when the label
    // or the file has been taken since.
    CPersManufacturer* Restore(const std::string& label);

    // A removed user manufacturer and the bytes of its file. The engine does
    // not hear when the GUI's undo list lets a removal go, so removals are
    // kept while the engine runs: the undo of one, the placed add of its
    // label, gives back every model, mode and wheel, also those no one had
    // read from the file yet, and the file as it was.
    struct SRemoved {
        std::unique_ptr<CPersManufacturer> manufacturer;
        std::string bytes;
        bool had_file = false;
    };

    const SPersonalityContext* m_context;
    CColourManager* m_colour_manager = nullptr;
    CGoboManager* m_gobo_manager = nullptr;
    COwningList<CPersManufacturer, olgNamed> m_manufacturers;
    // Manufacturers of m_manufacturers whose loader runs.
    std::vector<CPersManufacturer*> m_loading;
    std::filesystem::path m_path;
    std::filesystem::path m_path_shipped;
    bool m_modified = false;
    CVersionFile m_version_file;
    // Oldest first.
    std::vector<SRemoved> m_removed;
};
