/*
 * Holds what a file browser shows about one path: its kind, size, date, and whether it can be
 * loaded. SetPath stores the path and lets Read query the disk; Read asks the browser for a kept
 * verdict before Validate has to parse the file. Changes go upwards through Notify, which
 * identifies the entry by its index in the browser, and Receive answers queries from the mirror
 * table.
 */
#include "engine/core/File.h"

#include "app/App.h"
#include "app/Subject.h"
#include "base/Tvar.h"
#include "base/XmlDepthScan.h"
#include "engine/core/FileBrowser.h"

#include <tinyxml.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace {

// The text after the last dot of the file name; a name without a dot gives
// the whole path, which matches no extension.
std::string ExtensionOfPath(const std::filesystem::path& path) {
    // For "show.old.xml" this gives "xml", and for ".xml" it gives "xml" too, where
    // path::extension() would give nothing.
    const std::string name = path.filename().string();
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? path.string() : name.substr(dot + 1);
}

} // namespace

CFile::CFile(CFileBrowser* browser) : CEnginePart(browser, TCmdRecepient::File), m_browser(browser) {}

CFile::~CFile() {
    // Looks up the index through m_browser, so the browser must still be alive when its files are
    // destroyed.
    Notify(ncRelease);
}

void CFile::SetPath(const std::filesystem::path& path, bool silent) {
    // An unchanged path is not read again, so a file that changed on disk needs a call of Read.
    if (path == m_path) {
        return;
    }
    m_path = path;
    Read();
    if (!silent) {
        Notify(ncAll);
    }
}

void CFile::Read() {
    // Cleared first, so that each early return below leaves an invalid entry of size 0.
    m_size = 0;
    m_directory = false;
    m_valid = false;
    m_read_only = false;
    // The entry for the parent folder counts as valid without a disk query; an ordinary folder
    // keeps m_valid false.
    if (m_path.filename() == "..") {
        m_directory = true;
        m_valid = true;
        return;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(m_path, error);
    if (error) {
        return;
    }
    if (std::filesystem::is_directory(status)) {
        m_directory = true;
        m_date = CDate(m_path);
        m_time = CTime(m_path);
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        return;
    }
    const uintmax_t size = std::filesystem::file_size(m_path, error);
    if (error) {
        return;
    }
    const auto written = std::filesystem::last_write_time(m_path, error);
    if (error) {
        return;
    }
    // A size beyond the field's range shows its largest value, not a wrapped one.
    m_size = static_cast<uint32_t>(std::min<uintmax_t>(size, std::numeric_limits<uint32_t>::max()));
    bool valid = false;
    bool read_only = false;
    // The browser gets the full size, not the capped m_size: a file of 5368709120 bytes shows
    // 4294967295 but is looked up with its real size. A hit skips the parsing; without a browser,
    // each read validates.
    if (m_browser == nullptr || !m_browser->FindValidation(m_path, size, written, valid, read_only)) {
        Validate(valid, read_only);
        if (m_browser != nullptr) {
            m_browser->KeepValidation(m_path, size, written, valid, read_only);
        }
    }
    m_valid = valid;
    m_read_only = read_only;
    m_date = CDate(m_path);
    m_time = CTime(m_path);
}

void CFile::Validate(bool& valid, bool& readOnly) const {
    // Every return that sets nothing further means a refusal.
    valid = false;
    readOnly = false;
    const std::string extension = ExtensionOfPath(m_path);
    if (m_browser != nullptr && !tvar::EqualsIC(extension, m_browser->GetFilterExtension())) {
        return;
    }
    // Other extensions that pass the filter are accepted by name alone, without being opened.
    if (!tvar::EqualsIC(extension, "xml")) {
        valid = true;
        return;
    }
    // Only a regular file is opened: a folder or a pipe would not parse.
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_path, error)) {
        return;
    }
    TiXmlDocument document;
    std::string reason;
    if (!ReadDocument(m_path, document, reason)) {
        return;
    }
    const TiXmlElement* show = document.FirstChildElement("show");
    if (show == nullptr) {
        return;
    }
    // Independent of the verdict: a show marked read-only but lacking an application attribute
    // ends up read-only and invalid.
    if (const char* flag = show->Attribute("readonly"); flag != nullptr) {
        readOnly = tvar::EqualsIC(flag, "true");
    }
    if (const char* application = show->Attribute("application"); application != nullptr) {
        valid = CApp::StringToApplication(application) != apUnknown;
    }
}

bool CFile::ReadDocument(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason) {
    // TinyXML parses nested elements recursively, so depth costs stack; the loader is given a
    // limit for it.
    return CXmlDepthScan::LoadDocument(file, document, reason, c_max_nesting);
}

bool CFile::SetLabel(const std::string& label) {
    // A slash would move the file to another folder. The explicit length 2 keeps the null
    // character in the search set, since the plain constructor would stop before it.
    if (label.empty() || label == "." || label == ".." ||
        label.find_first_of(std::string("/\0", 2)) != std::string::npos) {
        return false;
    }
    // The label replaces the whole name, extension included: "b" turns "a.xml" into "b".
    const std::filesystem::path target = m_path.parent_path() / label;
    if (target == m_path) {
        return true;
    }
    std::error_code error;
    // A dangling link counts as taken too.
    if (std::filesystem::exists(std::filesystem::symlink_status(target, error))) {
        return false;
    }
    std::filesystem::rename(m_path, target, error);
    if (error) {
        return false;
    }
    // Changed only after the rename succeeded, so a failure leaves the entry on its old file.
    m_path = target;
    Notify(ncLabel);
    return true;
}

void CFile::SetDate(const CDate& date) {
    if (date == m_date) {
        return;
    }
    m_date = date;
    Notify(ncAll);
}

int CFile::GetIndex() const {
    return m_browser != nullptr ? m_browser->IndexOf(this) : -1;
}

// Sorts the parent entry first, then folders, then files, each by path: "..", folder "z", file
// "a.xml". The folder flag comes from Read, which must have run before sorting.
bool CFile::operator<(const CFile& other) const {
    const bool up = m_path.filename() == "..";
    const bool other_up = other.m_path.filename() == "..";
    if (up != other_up) {
        return up;
    }
    if (m_directory != other.m_directory) {
        return m_directory;
    }
    return m_path < other.m_path;
}

void CFile::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::File, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CFile::Receive(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
    }
}
