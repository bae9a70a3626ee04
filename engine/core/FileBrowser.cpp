/*
 * Lists one folder as owned entries and answers the commands that browse it: selecting, opening
 * folders, changing the filter. Receive passes browser commands to Process and file commands to
 * the entry at the item's index. Changes of folder or filter end in Refresh, which deletes the
 * entries and builds new ones, so entry pointers do not outlive it. The selection is a plain index
 * that Refresh leaves alone. Two validation maps work as a pair: lookups read the last listing's
 * results, while the listing being built collects those to carry over.
 */
#include "engine/core/FileBrowser.h"

#include "app/App.h"
#include "app/Subject.h"
#include "base/Tvar.h"
#include "engine/core/Engine.h"
#include "engine/core/File.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

CFileBrowser::CFileBrowser(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::FileBrowser), CBaseFileBrowser(CApp::GetPathApplicationData()),
      m_engine(engine), m_filename(m_folder / "show.xml") {
    Refresh();
}

// The release notice goes out while the entries still exist. They are then deleted here rather
// than by the member's own destructor, because a departing entry still asks this browser for its
// index.
CFileBrowser::~CFileBrowser() {
    Notify(ncRelease);
    DeleteEntries();
}

void CFileBrowser::DeleteEntries() {
    // Last first; each entry still finds its own index as it goes.
    m_entries.ClearReverse();
}

void CFileBrowser::Refresh() {
    DeleteEntries();
    // Drops results that KeepValidation stored since the last refresh, so the new map holds only
    // what this walk finds.
    m_validations_next.clear();
    std::error_code error;
    if (std::filesystem::is_directory(m_folder, error)) {
        const auto add = [this](const std::filesystem::path& path) {
            m_entries.Add(std::make_unique<CFile>(this))->SetPath(path, true);
        };
        // A root such as "/" has no parent to go to. The entry is added by hand because
        // directory_iterator skips "..".
        if (m_folder.string().size() > 3) {
            add(m_folder / "..");
        }
        std::filesystem::directory_iterator walk(m_folder, error);
        // A failing step ends the walk; what was read so far stays.
        while (!error && walk != std::filesystem::directory_iterator()) {
            add(walk->path());
            walk.increment(error);
        }
        // Folders first, then by upper-cased label; keys are made once.
        std::vector<std::pair<std::string, size_t>> keyed;
        keyed.reserve(m_entries.size());
        for (size_t i = 0; i < m_entries.size(); ++i) {
            keyed.emplace_back(tvar::ToUpperAscii(m_entries[i]->GetLabel()), i);
        }
        // The keys hold positions in m_entries, so the list itself must not move until sorting is
        // done. Equal labels keep the order of the walk.
        std::stable_sort(keyed.begin(), keyed.end(), [this](const auto& a, const auto& b) {
            const bool a_directory = m_entries[a.second]->GetDirectory();
            if (a_directory != m_entries[b.second]->GetDirectory()) {
                return a_directory;
            }
            return a.first < b.first;
        });
        // Old positions in their new order: b.xml (0), folder sub (1) and a.xml (2) give 1, 2, 0.
        std::vector<size_t> order;
        order.reserve(keyed.size());
        for (const auto& [key, position] : keyed) {
            order.push_back(position);
        }
        m_entries.Arrange(order);
    }
    // Runs for a missing folder too, which leaves both maps empty. Otherwise results of files no
    // longer listed are dropped here.
    m_validations.swap(m_validations_next);
    m_validations_next.clear();
    Notify(ncAll);
}

void CFileBrowser::SetPath(const std::filesystem::path& path) {
    // "/data/" and "/data" are one folder.
    std::string text = path.string();
    // The size test keeps the root "/" from becoming an empty path.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    const std::filesystem::path folder(text);
    std::error_code error;
    // An empty path is no directory either, so a bare file name leaves the current folder in
    // place.
    if (folder == m_folder || !std::filesystem::is_directory(folder, error)) {
        return;
    }
    // From here only the copy is used: path may refer into an entry, as after a double click, and
    // Refresh deletes the entries. The selection is reset before Refresh so that its notice does
    // not go out with an index from the old folder.
    m_folder = folder;
    m_selection = -1;
    Refresh();
    Notify(ncAll);
}

void CFileBrowser::SetFilterExtension(const std::string& extension) {
    if (extension == m_filter_extension) {
        return;
    }
    m_filter_extension = extension;
    // Validity depends on the filter.
    m_validations.clear();
    Refresh();
}

void CFileBrowser::SetSelection(const std::string& label) {
    const CFile* found = GetItem(label);
    // An unknown label keeps the old selection, whereas Select clears it for an index out of
    // range.
    if (found == nullptr) {
        return;
    }
    const int index = IndexOf(found);
    if (index != m_selection) {
        m_selection = index;
        Notify(ncSelection);
    }
}

CFile* CFileBrowser::GetItem(unsigned index) const {
    return m_entries.GetItem(index);
}

CFile* CFileBrowser::GetItem(const std::string& label) const {
    const std::string wanted = tvar::ToUpperAscii(label);
    for (CFile* entry : m_entries) {
        if (tvar::ToUpperAscii(entry->GetLabel()) == wanted) {
            return entry;
        }
    }
    return nullptr;
}

int CFileBrowser::IndexOf(const CFile* file) const {
    return m_entries.IndexOf(file);
}

// Tries numbers from 1 against the listing, not the disk. With show01.xml and SHOW02.XML listed
// the result is show03.xml, since labels compare without case; from 100 on the number simply grows
// to three digits.
std::filesystem::path CFileBrowser::GetUniqueFilename() const {
    char name[32];
    for (unsigned n = 1;; ++n) {
        std::snprintf(name, sizeof(name), "show%02u.xml", n);
        if (GetItem(name) == nullptr) {
            return m_folder / name;
        }
    }
}

// On a miss valid and readOnly stay untouched, so the caller must test the result before using
// them.
bool CFileBrowser::FindValidation(const std::filesystem::path& path, uintmax_t size,
                                  std::filesystem::file_time_type written, bool& valid, bool& readOnly) {
    const auto found = m_validations.find(path.string());
    if (found == m_validations.end() || found->second.size != size || found->second.written != written) {
        return false;
    }
    valid = found->second.valid;
    readOnly = found->second.read_only;
    // Still listed: kept for the next refresh.
    m_validations_next.emplace(found->first, found->second);
    return true;
}

void CFileBrowser::KeepValidation(const std::filesystem::path& path, uintmax_t size,
                                  std::filesystem::file_time_type written, bool valid, bool readOnly) {
    // Goes to the map being built; FindValidation sees it only after Refresh has swapped the maps.
    m_validations_next[path.string()] = SValidation{size, written, valid, readOnly};
}

void CFileBrowser::KnowShowFile(const std::filesystem::path& path, uintmax_t size,
                                std::filesystem::file_time_type written) {
    // Under another filter the file is not a valid entry at all.
    const std::string name = path.filename().string();
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || !tvar::EqualsIC(name.substr(dot + 1), m_filter_extension)) {
        return;
    }
    // Stored among the last listing's results, because that is where the next refresh looks. If
    // the file changes before then, its size or write time no longer matches and the entry is
    // ignored.
    m_validations[path.string()] = SValidation{size, written, true, false};
}

void CFileBrowser::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::FileBrowser, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CFileBrowser::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::FileBrowser) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::File) {
        if (item.GetIndex() >= 0 && static_cast<size_t>(item.GetIndex()) < m_entries.size()) {
            m_entries[static_cast<size_t>(item.GetIndex())]->Receive(item);
        }
    }
}

void CFileBrowser::Select(int index) {
    if (index < 0 || index >= static_cast<int>(m_entries.size())) {
        index = -1;
    }
    if (index != m_selection) {
        m_selection = index;
        Notify(ncSelection);
    }
}

void CFileBrowser::Reply(const CCmdItem& item, const CArg& value) {
    // Copying the request keeps its recipient, command and index; only the first argument is
    // replaced.
    CCmdItem reply(item);
    reply.SetArgument1(value);
    SendItem(reply);
}

namespace {

// An index sent as a float; anything outside the int range is no index.
int IndexArgument(const CArg& argument) {
    const float value = argument;
    // The negated form also turns away NaN, for which both comparisons are false. The limits
    // matter because casting a float beyond the int range is undefined. Fractions are cut toward
    // zero: -1.5 gives -1, 2.9 gives 2.
    if (!(value > -2.0f && value < 2147483520.0f)) {
        return -1;
    }
    return static_cast<int>(value);
}

// The path a command names, sent as text or as a path.
std::filesystem::path ArgumentPath(const CArg& argument) {
    return argument.GetType() == arPath ? argument.GetPath() : std::filesystem::path(argument.GetString());
}

} // namespace

void CFileBrowser::Process(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    switch (static_cast<int>(item.GetCommand())) {
    case static_cast<int>(TCmdCommand::GetCount):
        Reply(item, CArg(GetCount()));
        break;
    case static_cast<int>(TCmdCommand::SetFilename): {
        const std::filesystem::path file = ArgumentPath(item.GetArgument1());
        // The folder comes first: changing it clears the selection and rebuilds the list in which
        // the label is then looked up.
        SetPath(file.parent_path());
        SetSelection(file.filename().string());
        break;
    }
    case static_cast<int>(TCmdCommand::Click):
    case static_cast<int>(TCmdCommand::ccSetSelection):
        Select(IndexArgument(item.GetArgument1()));
        break;
    case static_cast<int>(TCmdCommand::DblClick): {
        Select(IndexArgument(item.GetArgument1()));
        // Select has already turned a bad index into -1, so nothing is opened then. A file is only
        // selected.
        const CFile* entry = m_selection >= 0 ? GetItem(static_cast<unsigned>(m_selection)) : nullptr;
        if (entry != nullptr && entry->GetDirectory()) {
            if (entry->GetPath().filename() == "..") {
                // The parent is taken from m_folder, since SetPath does not resolve "..":
                // "/data/shows" becomes "/data", not "/data/shows/..".
                SetPath(m_folder.parent_path());
            } else {
                SetPath(entry->GetPath());
            }
        }
        break;
    }
    case static_cast<int>(TCmdCommand::Refresh):
        Refresh();
        break;
    case static_cast<int>(TCmdCommand::ccGetSelection):
        // Sent as a float, the form IndexArgument reads back; -1 means no selection.
        Reply(item, CArg(static_cast<float>(m_selection)));
        break;
    case static_cast<int>(TCmdCommand::ccSetFilter):
        SetFilterExtension(item.GetArgument1().GetString());
        break;
    default:
        break;
    }
}
