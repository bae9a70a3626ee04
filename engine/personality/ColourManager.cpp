/*
 * Owns the colour libraries and palettes, fills them from XML files in the data folder and looks
 * colours up by name or value. Construction brings the Factory folder up to date, and Load then
 * reads Factory and User into the lists. Commands enter through Receive, which holds the write
 * lock while it handles them or passes them down by library index. The libraries and their colours
 * share this one lock, so an edit at any level excludes readers of the whole tree. Palettes live
 * in a list of their own, outside the indices, counts and colour lookups of the ordinary
 * libraries.
 */
#include "engine/personality/ColourManager.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Tvar.h"
#include "base/XmlDepthScan.h"
#include "engine/common/EngineRoot.h"
#include "engine/personality/ColourItem.h"
#include "engine/personality/ColourLibrary.h"
#include "engine/personality/PersXml.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

const char* const c_colour_source = "ColourManager";

void LogColour(const std::string& message) {
    CApp::Log(c_colour_source, message, 1);
}

// An empty result means there is no data folder; copying and loading both test for it and then do
// nothing with files.
fs::path ColoursFolder() {
    const fs::path common = CApp::GetPathCommonData();
    return common.empty() ? fs::path() : common / "Colours";
}

fs::path ChooseSource() {
    const fs::path shared = CApp::GetPathResourcesShared();
    if (shared.empty()) {
        return fs::path();
    }
    std::error_code ec;
    // The error code overload returns false instead of throwing when the folder cannot be
    // examined. The fallback path is returned without a check that it exists.
    return fs::is_directory(shared / "colours", ec) ? shared / "colours" : shared / "Colours";
}

} // namespace

// ---------------------------------------------------------------- lock

CColourManager::CWriteLock::CWriteLock(const CColourManager* manager) : m_manager(manager) {
    // An object that belongs to no manager passes null, and the lock then does nothing.
    if (m_manager == nullptr) {
        return;
    }
    // Makes the lock re-entrant for its owner. The test needs no mutex: only this thread ever
    // stores its own id, so a match means it already holds the lock. A thread that holds just a
    // read lock is not recorded here and must not ask for a write lock, as it would wait for
    // itself.
    if (m_manager->m_writer.load() != std::this_thread::get_id()) {
        m_manager->m_mutex.lock();
        m_manager->m_writer.store(std::this_thread::get_id());
    }
    // Changed only while the mutex is held. A Move command for a colour reaches 4: the manager's
    // Receive, the library's Receive, MoveTo and Move.
    ++m_manager->m_write_depth;
}

CColourManager::CWriteLock::~CWriteLock() {
    if (m_manager == nullptr) {
        return;
    }
    if (--m_manager->m_write_depth == 0) {
        // The id is cleared before the mutex is released. The other way round, the next writer
        // could store its id first and have it wiped here.
        m_manager->m_writer.store(std::thread::id());
        m_manager->m_mutex.unlock();
    }
}

CColourManager::CReadLock::CReadLock(const CColourManager* manager) {
    // A thread that is already writing may read without a further lock. m_manager is set only when
    // a shared lock was really taken, so the destructor releases just that one.
    if (manager != nullptr && manager->m_writer.load() != std::this_thread::get_id()) {
        manager->m_mutex.lock_shared();
        m_manager = manager;
    }
}

CColourManager::CReadLock::~CReadLock() {
    if (m_manager != nullptr) {
        m_manager->m_mutex.unlock_shared();
    }
}

// ---------------------------------------------------------------- life

CColourManager::CColourManager(const SPersonalityContext& context)
    : CEnginePart(context.root, TCmdRecepient::ColourManager), m_folder(ColoursFolder()), m_version_file(m_folder),
      m_source(ChooseSource()) {
    // Only the files are refreshed here; the lists stay empty until Load is called.
    CopyToUserDir();
}

CColourManager::~CColourManager() {
    // The lists are emptied here and not left to member destruction, because each library's
    // destructor asks this manager for its index and so needs m_libraries intact. That holds for
    // the palettes too, which search the same list.
    DeleteLibraries();
    Notify(ncList);
    m_palettes.ClearReverse();
    Notify(ncRelease);
}

void CColourManager::DeleteLibraries() {
    m_libraries.ClearReverse();
}

// ---------------------------------------------------------------- files

void CColourManager::CopyToUserDir() {
    // Without a data folder there is nowhere to copy to.
    if (!m_folder.empty() && m_version_file.OutOfDate()) {
        CopyFilesToUserDirectory();
    }
}

void CColourManager::CopyFilesToUserDirectory() {
    LogColour("Copying files from " + m_source.string());
    if (m_folder.empty()) {
        return;
    }
    const fs::path factory = m_folder / "Factory";
    EnsureDataFolder(m_folder, c_colour_source);
    std::error_code ec;
    // Factory is replaced as a whole, so edits made there are lost with each new version. The User
    // folder is only created, not emptied.
    fs::remove_all(factory, ec);
    if (ec) {
        // A failed delete is logged and the copy still goes ahead over what is left.
        LogColour("Failed to delete directory: " + factory.string());
    }
    const bool made = EnsureDataFolder(factory, c_colour_source);
    EnsureDataFolder(m_folder / "User", c_colour_source);
    CopyShippedFiles(m_source, factory, made, m_version_file, c_colour_source);
}

void CColourManager::Load() {
    CWriteLock lock(this);
    LogColour("Loading from \"" + m_folder.string() + "\"");
    if (!m_folder.empty()) {
        // Factory comes before User, so a User library with the label of a Factory one adds its
        // colours behind the factory colours. Load does not empty the lists first; libraries
        // already present stay and can grow.
        for (const char* sub : {"Factory", "User"}) {
            for (const fs::path& file : tvar::GetSortedFilenames(m_folder / sub, "*.xml")) {
                LoadFile(file);
            }
        }
    }
    // Fewest colours first, with palettes of equal size kept in the order they were read.
    // GetPalette relies on that order when it returns the first match.
    m_palettes.StableSort(CColourLibrary::SortLT);
    char text[96];
    std::snprintf(text, sizeof text, "%u families loaded (%u colours)", GetCount(), GetCountColours());
    LogColour(text);
    Notify(ncList);
    // Must come last: a new library starts out modified, so without this a fresh load would look
    // like unsaved edits.
    SetModified(false);
}

void CColourManager::LoadFile(const fs::path& file) {
    CWriteLock lock(this);
    TiXmlDocument document(file.string().c_str());
    // A file that fails to load is logged and skipped, and Load goes on with the next one.
    if (std::string reason; !CXmlDepthScan::LoadDocument(file, document, reason)) {
        LogColour("Error loading file \"" + file.string() + "\", error = \"" + reason + "\"");
        return;
    }
    const TiXmlElement* show = document.FirstChildElement("show");
    if (show == nullptr) {
        return;
    }
    // One value for the whole file: a colour text that does not parse repeats the one before it.
    CColour8 value(0, 0, 0, 255);
    for (const TiXmlElement* libraries = show->FirstChildElement("libraries"); libraries != nullptr;
         libraries = libraries->NextSiblingElement("libraries")) {
        for (const TiXmlElement* element = libraries->FirstChildElement(); element != nullptr;
             element = element->NextSiblingElement()) {
            const char* label_text = element->Attribute("label");
            const std::string label = label_text != nullptr ? label_text : "";
            const char* palette_text = element->Attribute("palette");
            const bool palette = palette_text != nullptr && std::string(palette_text) == "true";

            // Only ordinary libraries are searched. An element whose label matches one, ignoring
            // case, adds its colours there even when flagged as a palette. Two palettes with the
            // same label stay two palettes, and ordinary elements without a label share one
            // library.
            CColourLibrary* library = FindLibrary(label);
            if (library == nullptr) {
                auto made = std::make_unique<CColourLibrary>(this, label);
                library = made.get();
                if (palette) {
                    m_palettes.Add(std::move(made));
                    library->SetPalette(true);
                } else {
                    m_libraries.Add(std::move(made));
                }
            }
            for (const TiXmlElement* colour = element->FirstChildElement(); colour != nullptr;
                 colour = colour->NextSiblingElement()) {
                const char* colour_label = colour->Attribute("label");
                const char* text = colour->GetText();
                value.Parse(text != nullptr ? text : "");
                // Silent, so that a file with many colours sends no notice for each; Load sends a
                // single ncList at the end. A colour without a label gets the next free "Colour
                // NN" of its library.
                library->Add(colour_label != nullptr ? colour_label : "", value, true);
            }
        }
    }
}

// ---------------------------------------------------------------- list

CColourLibrary* CColourManager::Add() {
    CWriteLock lock(this);
    char text[32];
    std::string label;
    // One more number than there are libraries is always free.
    for (unsigned number = 1;; ++number) {
        // The lowest free number is taken: with Library01 and Library03 present the new one is
        // Library02. Palettes do not block a number, as FindLibrary does not look at them.
        std::snprintf(text, sizeof text, "%s%02u", "Library", number);
        if (FindLibrary(text) == nullptr) {
            label = text;
            break;
        }
    }
    CColourLibrary* library = m_libraries.Add(std::make_unique<CColourLibrary>(this, label));
    Notify(ncList);
    m_modified = true;
    return library;
}

void CColourManager::Clear() {
    CWriteLock lock(this);
    // An already empty list sends no notice. Palettes are not touched.
    if (m_libraries.empty()) {
        return;
    }
    DeleteLibraries();
    Notify(ncList);
}

void CColourManager::Move(const CColourLibrary* library, int steps) {
    CWriteLock lock(this);
    int index = IndexOf(library);
    if (index < 0 || steps == 0) {
        return;
    }
    bool moved = false;
    // Works by neighbour swaps as in CColourLibrary::Move. Moving A by 2 in A, B, C gives B, A, C
    // and then B, C, A, with one notice at the end.
    for (; steps > 0 && static_cast<size_t>(index) + 1 < m_libraries.size(); --steps, ++index) {
        m_libraries.Swap(static_cast<size_t>(index), static_cast<size_t>(index) + 1);
        moved = true;
    }
    for (; steps < 0 && index > 0; ++steps, --index) {
        m_libraries.Swap(static_cast<size_t>(index), static_cast<size_t>(index) - 1);
        moved = true;
    }
    if (moved) {
        m_modified = true;
        Notify(ncList);
    }
}

void CColourManager::MoveTo(const CColourLibrary* library, unsigned position) {
    CWriteLock lock(this);
    const int index = IndexOf(library);
    // This also turns palettes away, and it guarantees a count of at least 1 for the subtraction
    // below.
    if (index < 0) {
        return;
    }
    const unsigned last = GetCount() - 1;
    Move(library, static_cast<int>(std::min(position, last)) - index);
}

void CColourManager::Remove(CColourLibrary* library) {
    CWriteLock lock(this);
    const int index = IndexOf(library);
    if (index < 0) {
        return;
    }
    // Out of the list before it goes, so that its release names no index.
    m_libraries.Take(static_cast<size_t>(index)).reset();
    // Set on the manager because the library's own flag is gone with it. Pointers to the library
    // or to its colours must not be used after this.
    m_modified = true;
    Notify(ncList);
}

// Takes no lock, so a caller on a shared thread must hold one, as Receive does.
CColourLibrary* CColourManager::GetItem(unsigned index) const {
    return m_libraries.GetItem(index);
}

// Leaves locking to the caller, so that code already holding the lock can use it. The first match
// in list order wins.
CColourLibrary* CColourManager::FindLibrary(const std::string& label) const {
    for (CColourLibrary* library : m_libraries) {
        if (tvar::EqualsIC(library->GetLabel(), label)) {
            return library;
        }
    }
    return nullptr;
}

CColourLibrary* CColourManager::GetItem(const std::string& label) const {
    // The lock covers the search only; the returned pointer is good until that library is removed.
    CReadLock lock(this);
    return FindLibrary(label);
}

int CColourManager::IndexOf(const CColourLibrary* library) const {
    return m_libraries.IndexOf(library);
}

CColourLibrary* CColourManager::GetItemPalette(unsigned index) const {
    return m_palettes.GetItem(index);
}

int CColourManager::IndexOfPalette(const CColourLibrary* library) const {
    return m_palettes.IndexOf(library);
}

CColourLibrary* CColourManager::GetPalette(unsigned count) const {
    CReadLock lock(this);
    for (CColourLibrary* palette : m_palettes) {
        // The count must match exactly. With palettes of 3, 5 and 5 colours, 5 gives the first of
        // the two and 4 gives null.
        if (palette->GetCount() == count) {
            return palette;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- colours

unsigned CColourManager::GetCountColours() const {
    CReadLock lock(this);
    unsigned count = 0;
    // Palettes are left out, so the total logged by Load covers the ordinary libraries only.
    for (const CColourLibrary* library : m_libraries) {
        count += library->GetCount();
    }
    return count;
}

// Needs the caller's lock. Libraries are searched in list order and colours in theirs, so moving a
// library can change which of two equal labels is found.
CColourItem* CColourManager::FindColour(const std::string& label) const {
    for (const CColourLibrary* library : m_libraries) {
        for (unsigned i = 0; i < library->GetCount(); ++i) {
            CColourItem* colour = library->GetItem(i);
            if (tvar::EqualsIC(colour->GetLabel(), label)) {
                return colour;
            }
        }
    }
    return nullptr;
}

CColourItem* CColourManager::GetItemColour(const std::string& label) const {
    CReadLock lock(this);
    return FindColour(label);
}

CColourItem* CColourManager::GetItemColour(const CColour8& value) const {
    CReadLock lock(this);
    for (const CColourLibrary* library : m_libraries) {
        for (unsigned i = 0; i < library->GetCount(); ++i) {
            CColourItem* colour = library->GetItem(i);
            if (colour->GetColour() == value) {
                return colour;
            }
        }
    }
    return nullptr;
}

CColour8 CColourManager::StringToColour(const std::string& text) const {
    {
        CReadLock lock(this);
        // Names go before colour texts, so a label that happens to look like a colour text wins.
        // The value is copied out while the lock is still held.
        if (const CColourItem* named = FindColour(text)) {
            return named->GetColour();
        }
    }
    // Parsing touches no shared data and runs after the lock has ended. Opaque black is the result
    // when the text does not parse.
    CColour8 colour(0, 0, 0, 255);
    colour.Parse(text);
    return colour;
}

std::string CColourManager::ColourToString(const CColour8& colour) const {
    CReadLock lock(this);
    // The first library to give a name would decide. CColourLibrary returns an empty string for
    // each colour, so the result is the colour's own text.
    for (const CColourLibrary* library : m_libraries) {
        std::string name = library->ColourToString(colour);
        if (!name.empty()) {
            return name;
        }
    }
    return colour.GetString();
}

// ---------------------------------------------------------------- state

bool CColourManager::GetModified() const {
    CReadLock lock(this);
    // The libraries' GetModified takes no lock, so this one shared lock is not taken twice.
    return m_modified || std::any_of(m_libraries.begin(), m_libraries.end(),
                                     [](const CColourLibrary* library) { return library->GetModified(); });
}

void CColourManager::SetModified(bool modified) {
    CWriteLock lock(this);
    m_modified = modified;
    // Clearing runs down through the libraries to their colours; setting marks the manager alone.
    if (!modified) {
        for (CColourLibrary* library : m_libraries) {
            library->SetModified(false);
        }
    }
}

void CColourManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::ColourManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CColourManager::Receive(const CCmdItem& item) {
    // Exclusive even for queries, because the handlers below take write locks, which a thread with
    // only a read lock could not get.
    CWriteLock lock(this);
    switch (item.GetRecepient()) {
    case TCmdRecepient::ColourManager:
        Process(item);
        break;
    case TCmdRecepient::ColourLibrary:
    case TCmdRecepient::Colour:
        // A negative index, as a palette or a removed library reports, is dropped here. The others
        // index the ordinary libraries, so palettes cannot be reached by command.
        if (item.GetIndex() >= 0) {
            if (CColourLibrary* library = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                library->Receive(item);
            }
        }
        break;
    default:
        break;
    }
}

void CColourManager::Process(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::Add:
        Add();
        break;
    case TCmdCommand::Clear:
        Clear();
        break;
    case TCmdCommand::GetCount:
        SendReply(item, CArg(GetCount()));
        break;
    case TCmdCommand::Remove:
        // By position, or the first library with that label.
        if (item.GetArgument1().GetType() == arUnsigned) {
            Remove(GetItem(item.GetArgument1().GetUnsigned()));
        } else if (item.GetArgument1().GetType() == arString) {
            // Uses the finder without a lock, since Receive already holds the write lock.
            Remove(FindLibrary(item.GetArgument1().GetString()));
        }
        break;
    default:
        break;
    }
}
