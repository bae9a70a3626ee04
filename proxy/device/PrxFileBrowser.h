#pragma once

#include "app/CmdItem.h"
#include "engine/core/BaseFileBrowser.h"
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
class CPrxFileBrowser : public CPrxListManager<CPrxFileBrowser, CPrxFile>, public CBaseFileBrowser {
public:
    // Sends nothing: the engine's first report fills it.
    explicit CPrxFileBrowser(CProxy* root);

    // Receive (CPrxListManager): 3 asks for the count, 38 for the
    // selection, code 0 and every other code for count, folder and
    // selection, in this order; replies are stored when they differ.

    // Each sends one item, without undo: browsing is never taken back. An
    // index travels as a float, a path as its text.
    void Click(int index);
    void DblClick(int index);
    void SetFilename(const std::filesystem::path& path);
    void SetFilterExtension(const std::string& extension);
    void Refresh();

    // The selected entry's full path; empty when nothing listed is selected.
    std::filesystem::path GetFilename() const;

private:
    void SendCommand(TCmdCommand command, const CArg& argument);
};
