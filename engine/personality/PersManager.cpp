/*
 * Keeps the manufacturers of the personality library in one sorted list, user entries before
 * factory ones, and reads, edits, saves and exports them. Load refreshes the factory copy when it
 * is out of date, then lists manufacturers from the xml files; their models may be read later by
 * loaders that OnClock polls. Commands enter at Receive and are handled in Process or passed to a
 * manufacturer by its index. Removal keeps the object and its file's bytes so that Restore can
 * give both back.
 */
#include "engine/personality/PersManager.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "base/Tvar.h"
#include "base/XmlDepthScan.h"
#include "engine/common/EngineRoot.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersLibraryUser.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersXml.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

// When set, LoadFile reads the models of each manufacturer at once, which delays the start but
// lets Load log how many personalities and modes there are.
bool g_flag_count = false;

namespace {

const char* const c_personality_source = "PersonalityManager";

// Reads the file in binary mode, so that an undo can write back the very same bytes. An empty file
// succeeds with no bytes; after a failed read the text may hold a part of the file.
bool PersReadBytes(const fs::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Written beside the file and renamed over it, so that a failed write leaves
// no half file.
bool PersWriteBytes(const fs::path& file, const std::string& bytes) {
    fs::path temporary = file;
    temporary += ".tmp";
    bool written = false;
    {
        // The inner scope closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Flushed here so that a full disk counts as a failed write; at closing the error would go
        // unnoticed.
        written = out && out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush();
    }
    std::error_code error;
    if (written) {
        fs::rename(temporary, file, error);
    }
    if (!written || error) {
        // This may overwrite the error, but the outcome is already decided.
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

void LogPersonality(const std::string& message) {
    CApp::Log(c_personality_source, message, 1);
}

// The look-ups by user and factory index rely on this order putting user manufacturers first.
bool ManufacturerLess(const CPersManufacturer* a, const CPersManufacturer* b) {
    return *a < *b;
}

} // namespace

// Only a pointer to the context is kept, and the libraries and the patch are read from it later,
// so the context must outlive the manager.
CPersManager::CPersManager(const SPersonalityContext& context)
    : CEnginePart(context.root, TCmdRecepient::PersManager), m_context(&context), m_version_file(fs::path()) {
    // Without a data folder nothing may be written relative to wherever the
    // program was started.
    const fs::path common = CApp::GetPathCommonData();
    if (!common.empty()) {
        SetPath(common / "Personalities");
    }
    const fs::path shared = CApp::GetPathResourcesShared();
    if (!shared.empty()) {
        m_path_shipped = shared / "personalities";
    }
}

CPersManager::~CPersManager() {
    // The notice goes out while the list is still whole. The listed manufacturers are deleted
    // next, then those kept for an undo.
    Notify(ncRelease, -1);
    m_manufacturers.ClearReverse();
    m_removed.clear();
}

void CPersManager::SetPath(const fs::path& path) {
    m_path = path;
    m_version_file = CVersionFile(path);
}

// ---------------------------------------------------------------- wiring

void CPersManager::SetManagers() {
    // Without a root the libraries are handed in directly.
    if (m_context->root != nullptr) {
        SetManagers(m_context->colours, m_context->gobos);
    }
}

// Insert passes these pointers to each manufacturer it makes, so they have to be set before Load.
void CPersManager::SetManagers(CColourManager* colour_manager, CGoboManager* gobo_manager) {
    m_colour_manager = colour_manager;
    m_gobo_manager = gobo_manager;
}

void CPersManager::ClearManagers() {
    // The manufacturers were built with the two library pointers, so they go before the pointers
    // are cleared.
    m_manufacturers.ClearReverse();
    // Their models hold the libraries too.
    m_removed.clear();
    m_colour_manager = nullptr;
    m_gobo_manager = nullptr;
}

// ---------------------------------------------------------------- start-up

void CPersManager::Load() {
    const fs::path application = CApp::GetPathApplicationData();
    if (!application.empty()) {
        // Earlier versions kept the factory copy here.
        const fs::path old = application / "Personalities" / "Factory";
        std::error_code error;
        // A folder that is not there is no error for remove_all, so later starts log nothing here.
        fs::remove_all(old, error);
        if (error) {
            LogPersonality("Failed to remove directory: " + old.string());
        }
    }
    // This must come before LoadXml, or this start would still list the old factory files.
    if (!m_path.empty() && m_version_file.OutOfDate()) {
        CopyPersonalitiesToUserDirectory();
    }
    if (LoadXml()) {
        Notify(ncList, -1);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%u Manufacturer(s) found", GetCount());
    LogPersonality(text);
    if (g_flag_count) {
        std::snprintf(text, sizeof text, "%u Personalities loaded", GetCountPersonalities());
        LogPersonality(text);
        std::snprintf(text, sizeof text, "%u Modes loaded", GetCountModes());
        LogPersonality(text);
    }
}

void CPersManager::CopyPersonalitiesToUserDirectory() {
    const fs::path factory = m_path / "Factory";
    EnsureDataFolder(m_path, c_personality_source);
    // Turns false only when the factory folder is missing and cannot be made. A file that could
    // not be deleted is logged and does not count.
    bool complete = true;
    std::error_code error;
    if (fs::is_directory(factory, error)) {
        // Only the copies go; whatever else lies there stays.
        for (const fs::path& file : tvar::GetSortedFilenames(factory, "*.xml")) {
            std::error_code remove_error;
            fs::remove(file, remove_error);
            if (remove_error) {
                LogPersonality("Failed to delete file: " + file.string());
            }
        }
    } else if (!EnsureDataFolder(factory, c_personality_source)) {
        complete = false;
    }
    EnsureDataFolder(m_path / "User", c_personality_source);
    CopyShippedFiles(m_path_shipped, factory, complete, m_version_file, c_personality_source);
}

bool CPersManager::LoadXml() {
    LogPersonality("Loading XML from \"" + m_path.string() + "\"");
    bool found = false;
    if (!m_path.empty()) {
        // Factory files come first, then user files, each folder in sorted order, so a
        // manufacturer named in two files of one folder always takes the revision of the later
        // one.
        for (const bool user : {false, true}) {
            for (const fs::path& file : tvar::GetSortedFilenames(m_path / (user ? "User" : "Factory"), "*.xml")) {
                // Tells that a file was there, not that it could be read: a folder with one broken
                // file still makes Load announce the list.
                found = true;
                LoadFile(file, user);
            }
        }
    }
    Sort();
    // Reading is no edit. GetModified looks at the manager's own mark and at each manufacturer's,
    // so both kinds are cleared.
    m_modified = false;
    for (CPersManufacturer* manufacturer : m_manufacturers) {
        manufacturer->SetModified(false);
    }
    Notify(ncModified, -1);
    return found;
}

void CPersManager::LoadFile(const fs::path& path, bool user) {
    TiXmlDocument document(path.string().c_str());
    if (std::string reason; !CXmlDepthScan::LoadDocument(path, document, reason)) {
        // A broken file is skipped and the remaining files are still read.
        LogPersonality("Error loading file \"" + path.string() + "\", error = \"" + reason + "\"");
        return;
    }
    TiXmlElement* root = document.FirstChildElement("personalities");
    if (root == nullptr) {
        return;
    }
    // The revision carries over from element to element: one without a valid, non-negative number
    // takes that of the element before it, and the first takes 1. Elements with 4, none and 7 give
    // 4, 4 and 7.
    unsigned revision = 1;
    for (TiXmlElement* element = root->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        const char* label = element->Attribute("label");
        if (label == nullptr || *label == '\0') {
            LogPersonality("Skipped a manufacturer without a label in \"" + path.string() + "\"");
            continue;
        }
        int value = 0;
        if (element->QueryIntAttribute("revision", &value) == TIXML_SUCCESS && value >= 0) {
            revision = static_cast<unsigned>(value);
        }
        // A manufacturer already listed with the same user flag is used again, letter case aside,
        // so one spread over several files appears once.
        CPersManufacturer* manufacturer = GetItem(label, user);
        if (manufacturer == nullptr) {
            // The label the file gives, even when another manufacturer's file
            // name looks the same: the manufacturer refuses to write then.
            manufacturer = Insert(label, user);
        }
        manufacturer->SetRevision(revision);
        if (g_flag_count) {
            manufacturer->LoadBlocking();
        }
    }
}

// ---------------------------------------------------------------- clock

void CPersManager::OnClock() {
    // A hand-over notifies, and whatever reacts may change the list: the walk
    // only moves on past an entry that is still in its place.
    size_t i = 0;
    while (i < m_loading.size()) {
        CPersManufacturer* manufacturer = m_loading[i];
        // When A of the list A, B is finished, B moves to position 0. The check below then finds B
        // instead of A, so i stays 0 and B gets its turn in this same tick.
        if (!manufacturer->CheckLoader()) {
            ForgetLoader(manufacturer);
        }
        if (i < m_loading.size() && m_loading[i] == manufacturer) {
            ++i;
        }
    }
}

void CPersManager::WatchLoader(CPersManufacturer* manufacturer) {
    // A second entry for the same manufacturer would have its loader checked twice per tick.
    if (std::find(m_loading.begin(), m_loading.end(), manufacturer) == m_loading.end()) {
        m_loading.push_back(manufacturer);
    }
}

void CPersManager::ForgetLoader(const CPersManufacturer* manufacturer) {
    std::erase(m_loading, manufacturer);
}

// ---------------------------------------------------------------- look-ups

CPersManufacturer* CPersManager::GetItem(unsigned index) const {
    return m_manufacturers.GetItem(index);
}

int CPersManager::IndexOf(const CPersManufacturer* manufacturer) const {
    return m_manufacturers.IndexOf(manufacturer);
}

unsigned CPersManager::GetCountUser() const {
    return static_cast<unsigned>(std::count_if(m_manufacturers.begin(), m_manufacturers.end(),
                                               [](const CPersManufacturer* m) { return m->GetUser(); }));
}

unsigned CPersManager::GetCountFactory() const {
    return GetCount() - GetCountUser();
}

CPersManufacturer* CPersManager::GetItemUser(unsigned index) const {
    // User manufacturers stand at the front of the list, so a user index is also a list index.
    return index < GetCountUser() ? m_manufacturers[index] : nullptr;
}

CPersManufacturer* CPersManager::GetItemFactory(unsigned index) const {
    // Factory entries follow the user ones: with 3 user manufacturers, factory index 0 is list
    // position 3.
    return index < GetCountFactory() ? m_manufacturers[GetCountUser() + index] : nullptr;
}

CPersManufacturer* CPersManager::GetItem(const std::string& label, bool user) const {
    for (CPersManufacturer* manufacturer : m_manufacturers) {
        // The same label may exist once as user and once as factory, so the flag is part of the
        // key.
        if (manufacturer->GetUser() == user && tvar::EqualsIC(manufacturer->GetLabel(), label)) {
            return manufacturer;
        }
    }
    return nullptr;
}

CPersManufacturer* CPersManager::GetItemUser(const std::string& label) const {
    return GetItem(label, true);
}

CPersManufacturer* CPersManager::GetItemFactory(const std::string& label) const {
    return GetItem(label, false);
}

CPersManufacturer* CPersManager::GetItemFirst(const std::string& text) const {
    for (CPersManufacturer* manufacturer : m_manufacturers) {
        // The walk follows the list order, so a user manufacturer that fits is found before a
        // factory one. When no label reaches the text, the last entry is given, and null only for
        // an empty list.
        if (tvar::LabelNotBelow(manufacturer->GetLabel(), text)) {
            return manufacturer;
        }
    }
    return m_manufacturers.empty() ? nullptr : m_manufacturers.back();
}

unsigned CPersManager::GetCountPersonalities() const {
    unsigned count = 0;
    for (const CPersManufacturer* manufacturer : m_manufacturers) {
        count += manufacturer->GetCount();
    }
    return count;
}

unsigned CPersManager::GetCountModes() {
    unsigned count = 0;
    for (CPersManufacturer* manufacturer : m_manufacturers) {
        count += manufacturer->GetCountModes();
    }
    return count;
}

// ---------------------------------------------------------------- editing

std::string CPersManager::MakeLabel(const std::string& label, bool user, const CPersManufacturer* except,
                                    bool files) const {
    // The file name the excepted manufacturer has now. A file of that name on disk is taken to be
    // its own and does not block the label.
    const std::string own = except != nullptr ? CPersManufacturer::SafeFileName(except->GetLabel()) : std::string();
    const auto free = [&](const std::string& candidate) {
        const std::string name = CPersManufacturer::SafeFileName(candidate);
        // A label that leaves no file name could not be saved, so it is not free.
        if (name.empty()) {
            return false;
        }
        for (const CPersManufacturer* other : m_manufacturers) {
            // Labels are also compared by file name, since two different labels can come down to
            // the same name and would then share one file. User and factory files lie in separate
            // folders, so only the same kind can clash.
            if (other != except && other->GetUser() == user &&
                (other->GetLabel() == candidate || CPersManufacturer::SafeFileName(other->GetLabel()) == name)) {
                return false;
            }
        }
        if (files && !m_path.empty() && name != own) {
            std::error_code error;
            if (fs::exists(m_path / (user ? "User" : "Factory") / (name + ".xml"), error)) {
                return false;
            }
        }
        return true;
    };
    return tvar::MakeFreeLabel(label, "Manufacturer", [&](const std::string& candidate) { return free(candidate); });
}

void CPersManager::Sort() {
    m_manufacturers.StableSort(ManufacturerLess);
}

CPersManufacturer* CPersManager::Insert(const std::string& label, bool user) {
    auto made = std::make_unique<CPersManufacturer>(this, m_colour_manager, m_gobo_manager, "xml");
    CPersManufacturer* manufacturer = made.get();
    // Label and user flag are set before Sort, which needs them to find the entry's place, and
    // silently, since the caller decides what to announce.
    manufacturer->SetLabel(label, true);
    manufacturer->SetUser(user, true);
    m_manufacturers.Add(std::move(made));
    Sort();
    InvalidateDigest();
    return manufacturer;
}

CPersManufacturer* CPersManager::Add(const std::string& label, bool silent, bool user) {
    // Files on disk are not looked at here, so only labels in the list make the new one differ.
    CPersManufacturer* manufacturer = Insert(MakeLabel(label, user, nullptr, false), user);
    // After a silent call the caller announces the new entry itself, as Process does with its
    // position.
    if (!silent) {
        Notify(ncList, -1);
        MarkModified();
    }
    return manufacturer;
}

void CPersManager::Remove(const CPersManufacturer* manufacturer) {
    const int position = IndexOf(manufacturer);
    // A manufacturer that is not in the list changes nothing: no file is touched and no notice
    // sent.
    if (position < 0) {
        return;
    }
    CPersManufacturer* removed = m_manufacturers[static_cast<size_t>(position)];
    // A loader still reading would find the file gone.
    if (std::find(m_loading.begin(), m_loading.end(), removed) != m_loading.end()) {
        removed->LoadBlocking();
    }
    SRemoved kept;
    // While it is still in the list, which tells whether the file is its own.
    const fs::path file = removed->GetPath("xml");
    std::error_code error;
    if (!file.empty() && fs::exists(file, error)) {
        // The file is deleted only once its bytes are kept. When it stays, had_file stays false as
        // well and Restore does not try to write it.
        if (PersReadBytes(file, kept.bytes)) {
            kept.had_file = removed->DeleteFile();
        } else {
            LogPersonality("Could not read \"" + file.string() + "\" to keep it for an undo: the file stays");
        }
    }
    // Fixtures let go here although the object lives on in m_removed, because it leaves the
    // library all the same.
    WillDelete(removed);
    // Out of the list, so that its release at the end names no index.
    kept.manufacturer = m_manufacturers.Take(static_cast<size_t>(position));
    m_removed.push_back(std::move(kept));
    InvalidateDigest();
    Notify(ncList, -1);
    MarkModified();
}

CPersManufacturer* CPersManager::Restore(const std::string& label) {
    // Counts down from the newest removal, so when a label was removed twice the later one comes
    // back first. The decrement inside the test lets i reach 0 without wrapping.
    for (size_t i = m_removed.size(); i-- > 0;) {
        SRemoved& kept = m_removed[i];
        if (kept.manufacturer->GetLabel() != label) {
            continue;
        }
        // Another user manufacturer has taken the label since. The removed one stays kept, so a
        // later try can still succeed once the label is free.
        if (GetItemUser(label) != nullptr) {
            return nullptr;
        }
        const fs::path file = kept.manufacturer->GetPath("xml");
        std::error_code error;
        // A file that has appeared under this name meanwhile is not overwritten. When the file
        // cannot be given back, the manufacturer is not listed either and stays kept.
        if (kept.had_file && (fs::exists(file, error) || !PersWriteBytes(file, kept.bytes))) {
            LogPersonality("Could not give back \"" + file.string() + "\"");
            return nullptr;
        }
        // Fetched before the move, which leaves the kept entry empty; the erase then ends the
        // entry itself.
        CPersManufacturer* restored = kept.manufacturer.get();
        m_manufacturers.Add(std::move(kept.manufacturer));
        m_removed.erase(m_removed.begin() + static_cast<long>(i));
        Sort();
        InvalidateDigest();
        return restored;
    }
    return nullptr;
}

void CPersManager::Clear() {
    // The patch is told of each manufacturer in a pass of its own, so it has let go of them before
    // the first is deleted. Nothing is kept for an undo here, and manufacturers removed earlier
    // can still be restored.
    for (const CPersManufacturer* manufacturer : m_manufacturers) {
        WillDelete(manufacturer);
    }
    m_manufacturers.ClearReverse();
    InvalidateDigest();
    Notify(ncList, -1);
}

void CPersManager::Copy(unsigned index) {
    const CPersManufacturer* source = GetItem(index);
    if (source == nullptr) {
        return;
    }
    // Add looks for a label free among user manufacturers, so the copy of a factory one can keep
    // its label while that of a user one gets another. The source pointer outlives the sorting in
    // Add, since only its place in the list changes.
    CPersManufacturer* copy = Add(source->GetLabel(), false, true);
    *copy = *source;
    // Set again after the assignment, so that the copy of a factory manufacturer ends up as a user
    // one.
    copy->SetUser(true, false);
    // Its models arrive silently; marked, the copy is written by the next
    // save of modified manufacturers instead of being lost at exit.
    copy->SetModified(true);
}

void CPersManager::SetLoaded(CPersManufacturer* manufacturer) {
    // The patch is read from the context at each call and may be null; then there is nobody to
    // tell.
    if (CPersLibraryUser* patch = m_context->patch) {
        patch->RefreshPersManufacturer(manufacturer);
    }
}

void CPersManager::WillDelete(const CEnginePart* object) {
    // Patched fixtures point into the library.
    if (CPersLibraryUser* patch = m_context->patch) {
        patch->WillDeletePersonality(object);
    }
}

// ---------------------------------------------------------------- saving

bool CPersManager::SaveLoaded(CPersManufacturer* manufacturer) {
    // The file is written whole: models not read yet would be lost.
    manufacturer->LoadBlocking();
    return manufacturer->SaveToDefaultPath();
}

bool CPersManager::Save() {
    LogPersonality("Saving user personalities...");
    bool saved = true;
    for (CPersManufacturer* manufacturer : m_manufacturers) {
        // One failure does not stop the walk: the other manufacturers are still saved and the
        // result is false at the end.
        if (manufacturer->GetUser() && !SaveLoaded(manufacturer)) {
            saved = false;
        }
    }
    return saved;
}

bool CPersManager::SaveIfModified() {
    LogPersonality("Saving user personalities... (if modfied)");
    bool saved = true;
    for (CPersManufacturer* manufacturer : m_manufacturers) {
        // The modified test stands before SaveLoaded, which would otherwise wait for the models of
        // unchanged manufacturers to be read.
        if (manufacturer->GetUser() && manufacturer->GetModified() && !SaveLoaded(manufacturer)) {
            saved = false;
        }
    }
    return saved;
}

bool CPersManager::ExportPossetUser() {
    return Export(true, "user.personality");
}

bool CPersManager::ExportPossetFactory() {
    return Export(false, "personalities.xml");
}

bool CPersManager::Export(bool user, const fs::path& name) {
    const fs::path folder = CApp::GetPathApplicationData();
    // Without a data folder the path stays empty rather than becoming the bare name, which would
    // be written relative to the working directory. The export then counts as failed.
    const fs::path path = folder.empty() ? fs::path() : folder / name;
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "no"));
    auto* root = new TiXmlElement("personalities");
    document.LinkEndChild(root);
    for (CPersManufacturer* manufacturer : m_manufacturers) {
        if (manufacturer->GetUser() == user) {
            auto* element = new TiXmlElement("manufacturer");
            // Linked elements belong to the document, which deletes them when this method ends.
            root->LinkEndChild(element);
            manufacturer->Export(element);
        }
    }
    // Written beside the file and renamed over it: a failed export leaves
    // the previous file whole.
    bool saved = !path.empty();
    if (saved) {
        fs::path temporary = path;
        temporary += ".tmp";
        std::error_code error;
        saved = document.SaveFile(temporary.string().c_str());
        if (saved) {
            fs::rename(temporary, path, error);
            saved = !error;
        }
        // The temporary file goes after a failed write as well as after a failed rename.
        if (!saved) {
            fs::remove(temporary, error);
        }
    }
    if (!saved) {
        CApp::Log("PersonalityManufacturer", "Failed to export " + (path.empty() ? name : path).string(), 1);
    }
    return saved;
}

// ---------------------------------------------------------------- state

bool CPersManager::GetModified() const {
    return m_modified || std::any_of(m_manufacturers.begin(), m_manufacturers.end(),
                                     [](const CPersManufacturer* m) { return m->GetModified(); });
}

void CPersManager::SetModified(bool modified) {
    // Asked before the mark changes, since the notice below depends on the state before the call.
    const bool was = GetModified();
    m_modified = modified;
    if (!modified) {
        // Without this a manufacturer's own mark would keep GetModified true after the manager was
        // cleared.
        for (CPersManufacturer* manufacturer : m_manufacturers) {
            manufacturer->SetModified(false);
        }
    }
    // The notice is left out only when the library was modified and stays so, which keeps a series
    // of edits to one notice. Clearing is announced even when nothing was modified.
    if (!(modified && was)) {
        Notify(ncModified, -1);
    }
}

void CPersManager::MarkModified() {
    SetModified(true);
}

void CPersManager::Notify(unsigned code, int value) {
    CCmdItem item(TCmdRecepient::PersManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    // The value -1 stands for no second argument, while position 0 is a real value and is sent.
    if (value != -1) {
        item.SetArgument2(CArg(static_cast<unsigned>(value)));
    }
    NotifyUpwards(item);
}

CDigest CPersManager::CalculateDigest() const {
    CHash hash;
    // The digests go in by list order, so the manager's own digest is dropped wherever an entry is
    // added, taken out or put back.
    for (CPersManufacturer* manufacturer : m_manufacturers) {
        hash.Input(manufacturer->GetDigest());
    }
    return hash.Get();
}

// ---------------------------------------------------------------- commands

void CPersManager::Receive(const CCmdItem& item) {
    const int kind = static_cast<int>(item.GetRecepient());
    if (item.GetRecepient() == TCmdRecepient::PersManager) {
        Process(item);
        return;
    }
    // The kinds are compared by number, so this relies on TCmdRecepient keeping the values from
    // PersModel to PersModeSubSlot, and from PersModelRange to PersModeSubSlotColour, together. A
    // kind outside these ranges is ignored.
    const bool below = kind == static_cast<int>(TCmdRecepient::PersManufacturer) ||
                       (kind >= static_cast<int>(TCmdRecepient::PersModel) &&
                        kind <= static_cast<int>(TCmdRecepient::PersModeSubSlot)) ||
                       (kind >= static_cast<int>(TCmdRecepient::PersModelRange) &&
                        kind <= static_cast<int>(TCmdRecepient::PersModeSubSlotColour));
    // The first index names the manufacturer, whatever deeper part the command is for. A negative
    // one would become a huge number in the cast below.
    if (below && item.GetIndex() >= 0) {
        if (CPersManufacturer* manufacturer = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            manufacturer->Receive(item);
        }
    }
}

void CPersManager::Process(const CCmdItem& item) {
    const CArg arg1 = item.GetArgument1();
    unsigned number = 0;
    std::string text;
    switch (item.GetCommand()) {
    case TCmdCommand::ccSave:
        SaveIfModified();
        break;
    case TCmdCommand::ccExportUser:
        ExportPossetUser();
        break;
    case TCmdCommand::GetCount:
        SendReply(item, CArg(GetCount()));
        break;
    case TCmdCommand::Add:
        if (ReadArgString(arg1, text)) {
            // Placed, it is the undo of a removal.
            CPersManufacturer* manufacturer = item.GetIndex() >= 0 ? Restore(text) : nullptr;
            if (manufacturer == nullptr) {
                // Reached without an index, or when Restore had nothing to give back or refused.
                // Silent, because the insert notice below carries the position and replaces the
                // list notice.
                manufacturer = Add(text, true, true);
                // Nothing to read: a new manufacturer has no file yet.
                manufacturer->SetState(pmsLoaded);
            }
            Notify(ncInsert, IndexOf(manufacturer));
        }
        break;
    case TCmdCommand::Remove:
        // Both forms look among user manufacturers only, so a command cannot remove a factory one.
        // The number counts user entries, not the whole list.
        if (ReadArgUnsigned(arg1, number)) {
            Remove(GetItemUser(number));
        } else if (ReadArgString(arg1, text)) {
            Remove(GetItemUser(text));
        }
        break;
    case TCmdCommand::Copy:
        if (ReadArgUnsigned(arg1, number)) {
            // Here the number is a position in the whole list, so factory manufacturers can be
            // copied too.
            Copy(number);
        }
        break;
    case TCmdCommand::Clear:
        Clear();
        break;
    default:
        break;
    }
}
