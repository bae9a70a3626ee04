#pragma once

#include "app/CmdItem.h"
#include "proxy/PrxListManager.h"
#include "proxy/device/PrxFile.h"

#include <filesystem>
#include <string>

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the engine's file browser: the folder, its entries
// (one CPrxFile each) and the selection, for the file dialogs. Clicks, a
// typed file name, a filter extension and a refresh go to the engine, which
// browses and sorts; the mirror follows its reports. Observers hear 3 (the
// entries), 38 (the selection), 104 (the folder) and 6 (going). GUI thread
// only.
class CPrxFileBrowser : public CPrxListManager<CPrxFileBrowser, CPrxFile> {
public:
    // Sends nothing: the engine's first report fills it.
    explicit CPrxFileBrowser(CProxy* root);

    // A message for the browser itself: change reports ask for what they
    // name, replies are stored when they differ. Others are ignored.
    void Process(const CCmdItem& item);
    // Code 0 and the codes without a narrower request: count, folder and
    // selection, in this order.
    void AskForEverything(CCmdItem& request, CCmdMacro& requests) const;

    // Each sends one item, without undo: browsing is never taken back. An
    // index travels as a float, a path as its text.
    void Click(int index);
    void DblClick(int index);
    void SetFilename(const std::filesystem::path& path);
    void SetFilterExtension(const std::string& extension);
    void Refresh();

    const std::filesystem::path& GetPath() const { return m_path; }
    // The selected entry's full path; empty when nothing listed is selected.
    std::filesystem::path GetFilename() const;

private:
    void SendCommand(TCmdCommand command, const CArg& argument);

    std::filesystem::path m_path;
};
