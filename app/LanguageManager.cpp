/*
 * Builds the list of interface languages from XML files and translates phrases through the
 * selected one. Construction refreshes the user's copy of the shipped files when it is out of
 * date, then Load reads the files, merges languages by label and sorts them. The selection is an
 * atomic pointer into that list, so it has to be cleared before the list is emptied. SetSelected
 * changes it and notifies observers under a lock, then passes the label to the host when called
 * off the main thread.
 */
#include "app/LanguageManager.h"

#include "app/App.h"
#include "app/Language.h"
#include "app/LanguageHost.h"
#include "app/Platform.h"
#include "base/Tvar.h"
#include "base/XmlDepthScan.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const c_language_source = "LanguageManager";

std::string InQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

// The XML reader keeps white space for the whole program; a translation is
// written across lines and indented, so runs of white space become one blank
// and the ends are dropped, as the reader's own condensing would.
std::string Condensed(const char* text) {
    std::string result;
    bool blank = false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ' ' || (*c >= '\t' && *c <= '\r')) {
            // White space before the first character leaves this false, and a blank at the end is
            // not written because no character follows. "\n  Play \n  all " becomes "Play all".
            blank = !result.empty();
            continue;
        }
        if (blank) {
            result += ' ';
            blank = false;
        }
        result += *c;
    }
    return result;
}

bool IsFolder(const fs::path& folder) {
    // The form with an error code does not throw for a failed check; such a folder counts as
    // missing.
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

// Creates the folder when missing; logs and reports when it is still not there.
bool EnsureFolder(const fs::path& folder) {
    CPlatform::CreateDirectoryIfItDoesNotAlreadyExist(folder);
    // The folder's presence decides, not the outcome of the call, so one that already existed
    // passes too.
    if (IsFolder(folder)) {
        return true;
    }
    CApp::Log(c_language_source, "Failed to create folder: " + folder.string(), 1);
    return false;
}

} // namespace

CLanguageManager::CLanguageManager(bool sandbox)
    : m_path_shipped(CApp::GetPathResourcesShared() / "languages"),
      m_version_file(CApp::GetPathCommonData() / "Languages"), m_sandbox(sandbox) {
    // A sandboxed manager reads the shared resources directly and leaves the user's folders
    // untouched.
    if (!m_sandbox && m_version_file.OutOfDate()) {
        CopyLanguagesToUserDirectory();
    }
    Load();
}

CLanguageManager::~CLanguageManager() {
    // Cleared first, so that the pointer does not outlive the language it refers to.
    m_selected = nullptr;
    m_languages.clear();
}

void CLanguageManager::SetSelected(const std::string& label) {
    // Null when no label matches, which deselects. The search needs no lock because the list does
    // not change while other threads use it.
    const CLanguage* found = GetItem(label);
    {
        std::lock_guard<std::recursive_mutex> lock(m_select_mutex);
        // Swapping and comparing in one step tells whether anything changed. Choosing the current
        // language again, or an unknown label while nothing is selected, ends here without a
        // notification and without reaching the host.
        if (m_selected.exchange(found) == found) {
            return;
        }
        Notify(ncAll);
    }
    // The label as given, not the found language's own.
    CLanguageHost* host = m_host.load();
    if (host != nullptr && !CApp::IsMainThread()) {
        host->StoreLanguage(label);
    }
}

void CLanguageManager::CopyToUserDir() {
    // Refreshes the files only; the list in memory stays as it is until Load runs.
    if (m_version_file.OutOfDate()) {
        CopyLanguagesToUserDirectory();
    }
}

bool CLanguageManager::CopyLanguagesToUserDirectory() {
    const fs::path languages = CApp::GetPathCommonData() / "Languages";
    const fs::path factory = languages / "Factory";
    if (!EnsureFolder(languages)) {
        return false;
    }
    std::error_code ec;
    // Emptying the folder first drops files that are no longer shipped, which would otherwise
    // still be loaded. The "User" folder is only created, so the user's own files survive.
    fs::remove_all(factory, ec);
    bool complete = EnsureFolder(factory);
    // A missing "User" folder is logged but does not make the copy fail.
    EnsureFolder(languages / "User");
    if (!complete) {
        return false;
    }

    // Nothing shipped counts as a failed copy, to be tried again.
    if (!IsFolder(m_path_shipped)) {
        return false;
    }
    std::vector<fs::path> files;
    tvar::GetFilenames(m_path_shipped, "*.xml", files, true);
    for (const fs::path& file : files) {
        // One failed file marks the copy incomplete, but the remaining files are still copied.
        fs::copy_file(file, factory / file.filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) {
            CApp::Log(c_language_source, "Failed to copy file: " + file.string(), 1);
            complete = false;
        }
    }
    // Recorded only for a complete copy, so that a failed one is tried again at the next start.
    if (complete && !m_version_file.Save()) {
        CApp::Log(c_language_source, "Failed to write " + m_version_file.GetPath().string(), 1);
    }
    return complete;
}

void CLanguageManager::Load() {
    const fs::path commonData = CApp::GetPathCommonData();
    CApp::Log(c_language_source, "Loading from " + InQuotes(commonData.string()), 1);
    m_selected = nullptr;
    m_languages.clear();
    if (m_sandbox) {
        LoadSandbox(CApp::GetPathResourcesShared());
    } else {
        LoadCommon(commonData);
    }
    // Sorted once all files are merged. The positions used by GetItem and IndexOf follow this
    // order, so observers hear of the new list only afterwards.
    std::sort(m_languages.begin(), m_languages.end(),
              [](const std::unique_ptr<CLanguage>& a, const std::unique_ptr<CLanguage>& b) {
                  return SortLT(a.get(), b.get());
              });
    char text[64];
    std::snprintf(text, sizeof text, "%u langauges loaded", GetCount());
    CApp::Log(c_language_source, text, 1);
    Notify(ncList);
    if (CApp::GetDebug()) {
        CrossCheck();
    }
}

void CLanguageManager::LoadCommon(const fs::path& commonData) {
    std::vector<fs::path> files;
    tvar::GetFilenames(commonData / "Languages" / "Factory", "*.xml", files, true);
    tvar::GetFilenames(commonData / "Languages" / "User", "*.xml", files, true);
    // CLanguage::Add keeps the first translation of a phrase, so the order of loading decides when
    // two files define the same one.
    for (const fs::path& file : files) {
        LoadFile(file);
    }
}

void CLanguageManager::LoadSandbox(const fs::path& resourcesShared) {
    std::vector<fs::path> files;
    tvar::GetFilenames(resourcesShared / "languages", "*.xml", files, true);
    for (const fs::path& file : files) {
        LoadFile(file);
    }
}

void CLanguageManager::LoadFile(const fs::path& file) {
    TiXmlDocument document(file.string().c_str());
    // A file that cannot be read is logged and skipped; the others still load.
    if (std::string reason; !CXmlDepthScan::LoadDocument(file, document, reason)) {
        CApp::Log(c_language_source, "Error loading file " + InQuotes(file.string()) + ", error = " + InQuotes(reason),
                  1);
        return;
    }
    const TiXmlElement* show = document.FirstChildElement("show");
    if (show == nullptr) {
        return;
    }
    // The file name without its extension names the icon: "Dutch.xml" gives "Dutch". A language
    // continued in a second file keeps the icon of the first.
    const std::string icon = file.stem().string();
    for (const TiXmlElement* languages = show->FirstChildElement("languages"); languages != nullptr;
         languages = languages->NextSiblingElement("languages")) {
        for (const TiXmlElement* element = languages->FirstChildElement(); element != nullptr;
             element = element->NextSiblingElement()) {
            // A language without a name cannot be chosen; its phrases are skipped with it.
            const char* label = element->Attribute("label");
            if (label == nullptr || *label == '\0') {
                continue;
            }
            // The list owns its languages as non-const objects, so casting const away here is
            // allowed. The search ignores case: a label "english" adds to an existing "English",
            // whose spelling stays.
            CLanguage* language = const_cast<CLanguage*>(GetItem(std::string(label)));
            if (language == nullptr) {
                m_languages.push_back(std::make_unique<CLanguage>(label, icon));
                // The vector holds pointers to the languages, so this one stays valid when the
                // vector grows.
                language = m_languages.back().get();
            }
            for (const TiXmlElement* phrase = element->FirstChildElement(); phrase != nullptr;
                 phrase = phrase->NextSiblingElement()) {
                const char* ref = phrase->Attribute("ref");
                const char* text = phrase->GetText();
                // GetText gives null for an element that does not start with text, and such a
                // phrase is skipped like one without a reference.
                if (ref == nullptr || *ref == '\0' || text == nullptr) {
                    continue;
                }
                language->Add(ref, Condensed(text));
            }
        }
    }
}

void CLanguageManager::CrossCheck() const {
    std::map<std::string, unsigned> counts;
    for (const auto& language : m_languages) {
        for (unsigned i = 0; i < language->GetCount(); ++i) {
            // Counts exact spellings, so "Play" and "play" in two languages make two entries of
            // one each.
            ++counts[language->GetItemPhrase(i)];
        }
    }
    for (const auto& [phrase, count] : counts) {
        // Every language has this spelling, so there is nothing to look for.
        if (count >= m_languages.size()) {
            continue;
        }
        for (const auto& language : m_languages) {
            // Not strict: a language that knows the phrase in other case is not reported, although
            // the count above missed it.
            if (!language->Exists(phrase, false)) {
                CApp::Log(c_language_source,
                          InQuotes(language->GetLabel()) + " does not contain phrase " + InQuotes(phrase), 1);
            }
        }
    }
}

std::string CLanguageManager::GetSelected() const {
    // Loaded once into a local, so that a change of selection by another thread cannot come
    // between the test and the use.
    const CLanguage* selected = m_selected.load();
    return selected != nullptr ? selected->GetLabel() : std::string();
}

bool CLanguageManager::IsSelected(const CLanguage* language) const {
    const CLanguage* selected = m_selected.load();
    // Null is not reported as selected, even when nothing is.
    return selected != nullptr && selected == language;
}

const CLanguage* CLanguageManager::GetItem(unsigned index) const {
    return index < m_languages.size() ? m_languages[index].get() : nullptr;
}

const CLanguage* CLanguageManager::GetItem(const std::string& label) const {
    for (const auto& language : m_languages) {
        // Loading merges labels that differ only in case, so at most one language matches.
        if (tvar::EqualsIC(language->GetLabel(), label)) {
            return language.get();
        }
    }
    return nullptr;
}

std::vector<const CLanguage*> CLanguageManager::GetList() const {
    std::vector<const CLanguage*> list;
    for (const auto& language : m_languages) {
        // The manager keeps ownership; the pointers hold until the next Load or the manager's end.
        list.push_back(language.get());
    }
    return list;
}

int CLanguageManager::IndexOf(const CLanguage* language) const {
    for (std::size_t i = 0; i < m_languages.size(); ++i) {
        if (m_languages[i].get() == language) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string CLanguageManager::Translate(const std::string& phrase, bool upper) const {
    if (phrase.empty()) {
        return std::string();
    }
    std::string result = phrase;
    const CLanguage* selected = m_selected.load();
    // Without a selection the phrase passes through unchanged and unlogged. On a miss Translate
    // writes the phrase back, so the result is usable either way, and debug mode logs the gap.
    if (selected != nullptr && !selected->Translate(phrase, result) && CApp::GetDebug()) {
        CApp::Log("Language", "[" + selected->GetLabel() + "] not found : " + InQuotes(phrase), 3);
    }
    // Upper case comes last, so it covers untranslated phrases too.
    return upper ? tvar::ToUpperAscii(result) : result;
}

bool CLanguageManager::SortLT(const CLanguage* a, const CLanguage* b) {
    return *a < *b;
}
