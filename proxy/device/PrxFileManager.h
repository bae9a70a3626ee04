#pragma once

#include "app/BaseFileManager.h"
#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxMirrored.h"

#include <filesystem>
#include <string>

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the show-file manager: the road to a new show, a
// load, a save under a new name and an import, and the mirrored show path,
// import filter and load progress that the file page and the load-progress
// dialog watch. GUI thread only.
class CPrxFileManager : public CSubject, public CBaseFileManager, public CPrxMirrored<CPrxFileManager> {
public:
    // Sends nothing.
    explicit CPrxFileManager(CProxy* root);

    // Receive (CPrxMirrored): any change report asks for the path and then
    // the import filter; a reply that differs is stored and told (0 path,
    // 264 filter, 71 progress, where NaN always differs). Other recipients
    // and commands, and replies of the wrong kind, are counted and ignored.
    // The reports, the path and the progress, which the rows alone would
    // not take so.
    bool TakeOwn(const CCmdItem& item);

    // Each sends one item with the text as given, an empty one included, and
    // no undo: none of them can be taken back. Nothing changes here until the
    // engine reports.
    void New();
    void Load(const std::filesystem::path& path);
    void SaveAs(const std::filesystem::path& path);
    void Import(const std::filesystem::path& path);
    void SetImportFilter(const std::string& filter);

    // The show file the engine last loaded or saved.
    const std::string& GetPath() const { return m_path; }

    // To the engine through the root, when there is one and the macro holds
    // items.
    void Send(const CCmdMacro& macro);

private:
    void StorePath(const CArg& value);
    void SendCommand(TCmdCommand command, const CArg& argument);

    CProxy* m_root;
    std::string m_path;
};
