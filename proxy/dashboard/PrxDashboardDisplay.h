#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardDisplay.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CProxyCue;

// The GUI-side mirror of the display dashboard: its buttons, tabs, window
// and playback selection, and the last rename request. The screens press
// buttons and open or close windows through it; its state changes only when
// the engine reports. GUI thread only.
class CPrxDashboardDisplay : public CSubject, public CBaseDashboardDisplay, public CPrxMirrored<CPrxDashboardDisplay> {
public:
    // The one mirror that asks at once: its constructor requests every
    // button flag, tab and the window in one macro, since the display shows
    // them before the engine reports any change.
    explicit CPrxDashboardDisplay(CProxyCue* root);

    // Receive (CPrxMirrored) stores the table's replies that differ and
    // tells their codes (600 + b, 700 + b, 800 + i, 119). TakeOwn drops
    // other recipients, asks for what a change code names (all 31 values
    // for code 0, nothing past the last button or tab button), stores a
    // playback selection that differs (38) and a rename request (497, told
    // as 187 every time). Buttons and tab buttons out of range and other
    // commands are ignored and counted.
    bool TakeOwn(const CCmdItem& item);

    // Each sends one item to the engine, without undo; nothing changes here
    // until the engine reports.
    void SetDown(TDashDisplayButton button, bool down) override;
    void AddWindow(TDashDisplayWindow window);
    void SetPlaybackSelection(TPlaybackType type, unsigned index);
    void Edit();
    void Close();

    // Valid after notification 187.
    std::string GetRenameObject() const { return m_rename_object; }
    int GetRenameIndex() const { return m_rename_index; }
    int GetRenameIndexSub() const { return m_rename_index_sub; }

    // To the engine through the root, when there is one and the macro holds
    // items.
    void Send(const CCmdMacro& macro);

private:
    void StorePlaybackSelection(const CCmdItem& reply);
    void StoreRename(const CCmdItem& reply);
    void SendCommand(TCmdCommand command, const CArg& argument1 = CArg(), const CArg& argument2 = CArg());

    CProxyCue* m_root;
    std::string m_rename_object;
    int m_rename_index = -1;
    int m_rename_index_sub = -1;
};
