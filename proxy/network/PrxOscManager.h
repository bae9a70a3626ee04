#pragma once

#include "app/CmdItem.h"
#include "app/OscItem.h"
#include "app/Subject.h"
#include "engine/network/BaseOscManager.h"
#include "proxy/PrxMirrored.h"

#include <deque>
#include <string>

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the OSC server: the OSC monitor's lists, which exist
// only here, filled from the engine's reports of every message received and
// sent, and the port the communication options edit.
class CPrxOscManager : public CSubject, public CBaseOscManager, public CPrxMirrored<CPrxOscManager> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::OscManager;

    explicit CPrxOscManager(CProxy* root);
    // Its observers hear ncRelease, once, from the subject base.
    ~CPrxOscManager() override;

    // Receive (CPrxMirrored): the shared port's row; any code but the
    // release and the modified flag asks for it.
    // The release, the modified flag, the port (one of another kind is
    // counted and changes nothing) and received and sent messages.
    bool TakeOwn(const CCmdItem& item);
    // Hands the macro to the root proxy.
    void Send(const CCmdMacro& macro);
    // A root-level mirror: its items need no index.
    void InitializeCommand(CCmdItem&) const {}

    unsigned GetPort() const { return m_port; }
    // A different port goes to the engine as one undoable change; the copy
    // follows the engine's answer.
    void SetPort(unsigned port);

    unsigned GetCountMonitorIn() const { return static_cast<unsigned>(m_monitor_in.size()); }
    unsigned GetCountMonitorOut() const { return static_cast<unsigned>(m_monitor_out.size()); }
    // The empty item beyond the count.
    COscItem GetItemMonitorIn(unsigned index) const;
    COscItem GetItemMonitorOut(unsigned index) const;
    // Newest first; the oldest goes beyond c_max_history_items.
    void AddItemMonitorIn(CTime time, CIpAddress address, const std::string& uri, unsigned index, const CArg& value);
    void AddItemMonitorOut(CTime time, CIpAddress address, const std::string& uri, unsigned index, const CArg& value);
    // Empties the list and tells it, unless it is empty already.
    void FlushMonitorIn();
    void FlushMonitorOut();

private:
    void AddItem(std::deque<COscItem>& list, COscItem item, unsigned code);
    void Flush(std::deque<COscItem>& list, unsigned code);
    // A monitor report as its item: index levels 0 to 3 are the time in
    // whole seconds, the IPv4 address, the port and the index.
    static COscItem ItemOf(const CCmdItem& report);

    CProxy* m_root;
    std::deque<COscItem> m_monitor_in;
    std::deque<COscItem> m_monitor_out;
    unsigned m_port = 0;
};
