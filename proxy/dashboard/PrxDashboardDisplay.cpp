/*
 * Mirrors the display's buttons, tabs, window and playback selection, and passes the user's
 * actions to the engine. TakeOwn deals with change reports, playback selections and rename
 * requests itself and leaves other commands to the table in CPrxMirrored. Outgoing actions share
 * SendCommand and store nothing, so the state moves only when a reply comes back.
 */
#include "proxy/dashboard/PrxDashboardDisplay.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyCue.h"

CPrxDashboardDisplay::CPrxDashboardDisplay(CProxyCue* root) : m_root(root) {
    // Feeds itself a change report for everything, as if the engine had sent it, so the first
    // requests take the same path as later ones. This has to stay in the constructor body, where
    // m_root is already set for Send.
    CCmdItem everything(TCmdRecepient::DashboardDisplay, TCmdCommand::Notify);
    everything.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    Receive(everything);
}

bool CPrxDashboardDisplay::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() != TCmdRecepient::DashboardDisplay) {
        return true;
    }
    const TCmdCommand command = item.GetCommand();
    if (command == TCmdCommand::Notify) {
        // A code past the last button or tab button asks nothing.
        CCmdMacro requests;
        // A code past the end leaves the macro empty, and Send then drops it.
        if (!MirrorReportBeyondSet(MirrorTable(), item, m_counters)) {
            MirrorAskForBare(MirrorTable(), item, m_counters, requests);
        }
        Send(requests);
    } else if (command == TCmdCommand::ccGetSelection) {
        StorePlaybackSelection(item);
    } else if (command == TCmdCommand::ccRename) {
        StoreRename(item);
    } else {
        return false;
    }
    return true;
}

void CPrxDashboardDisplay::StorePlaybackSelection(const CCmdItem& reply) {
    // Both arguments are checked before either is stored, so a reply with one wrong kind cannot
    // leave a new type beside an old index.
    if (reply.GetArgument1().GetType() != arUnsigned || reply.GetArgument2().GetType() != arUnsigned) {
        ++m_counters.wrong_kind;
        return;
    }
    const auto type = static_cast<TPlaybackType>(reply.GetArgument1().GetUnsigned());
    const unsigned index = reply.GetArgument2().GetUnsigned();
    // Type and index form one value: going from index 3 to 5 within the same type stores both and
    // notifies once, after both are in place.
    if (m_playback_type != type || m_playback_index != index) {
        m_playback_type = type;
        m_playback_index = index;
        Notify(ncSelection);
    }
}

void CPrxDashboardDisplay::StoreRename(const CCmdItem& reply) {
    if (reply.GetArgument1().GetType() != arString) {
        ++m_counters.wrong_kind;
        return;
    }
    // Nothing is compared here, because a second request to rename the same object is a new event.
    // All three values are stored before Notify, since observers read them through the getters
    // when told.
    m_rename_object = reply.GetArgument1().GetString();
    // The object's name comes from the argument, but its two positions come from the item's own
    // index levels.
    m_rename_index = reply.GetIndex();
    m_rename_index_sub = reply.GetIndexSub();
    Notify(ncRename);
}

void CPrxDashboardDisplay::SetDown(TDashDisplayButton button, bool down) {
    SendCommand(TCmdCommand::ccSetDown, CArg(static_cast<unsigned>(button)), CArg(down));
}

void CPrxDashboardDisplay::AddWindow(TDashDisplayWindow window) {
    SendCommand(TCmdCommand::Add, CArg(static_cast<unsigned>(window)));
}

void CPrxDashboardDisplay::SetPlaybackSelection(TPlaybackType type, unsigned index) {
    SendCommand(TCmdCommand::ccSetSelection, CArg(static_cast<unsigned>(type)), CArg(index));
}

void CPrxDashboardDisplay::Edit() {
    SendCommand(TCmdCommand::ccEdit);
}

void CPrxDashboardDisplay::Close() {
    SendCommand(TCmdCommand::ccClose);
}

void CPrxDashboardDisplay::SendCommand(TCmdCommand command, const CArg& argument1, const CArg& argument2) {
    CCmdItem item(TCmdRecepient::DashboardDisplay, command);
    // Arguments the caller leaves out are set as default CArg values, so Edit and Close go out
    // with two of them.
    item.SetArgument1(argument1);
    item.SetArgument2(argument2);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxDashboardDisplay::Send(const CCmdMacro& macro) {
    // The count matters as well as the root, since TakeOwn calls this even when a change report
    // asked for nothing.
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}
