#pragma once

#include "app/BaseFile.h"
#include "app/EnginePart.h"

#include <filesystem>
#include <string>

class CFileBrowser;
class TiXmlDocument;

// One entry of the browser's folder, or a free-standing entry (no browser)
// that tests a single file.
class CFile : public CEnginePart, public CBaseFile {
public:
    // Deepest element nesting a show file may have (the root is level 1).
    static constexpr unsigned c_max_nesting = 1000;

    explicit CFile(CFileBrowser* browser);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Takes the path and reads the entry from the file system; an equal path
    // changes nothing.
    void SetPath(const std::filesystem::path& path, bool silent);
    // The show-file test: a file of the browser's filter extension, and for
    // "xml" a show of a known application that may be marked read-only.
    void Validate(bool& valid, bool& readOnly) const;
    // Reads a show file into the document as the XML reader reads a file,
    // but turns a document nested deeper than c_max_nesting away before the
    // reader sees it. False with the reason (empty when the file could not
    // be read at all, in the reader's words otherwise).
    static bool ReadDocument(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason);
    // Renames the entry within its folder. Only a plain file name is taken,
    // and an existing file of that name is never replaced.
    bool SetLabel(const std::string& label);
    void SetDate(const CDate& date);
    // The position in the browser's list; -1 without browser or when not listed.
    int GetIndex() const;
    // ".." first, then folders, then files; each group by path.
    bool operator<(const CFile& other) const;

    void Notify(unsigned code);
    // Get requests only.
    void Receive(const CCmdItem& item) override;

private:
    void Read();

    CFileBrowser* m_browser;
};
