#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/network/BaseUdpManager.h"

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the UDP text server: the monitor lists the UDP
// monitor shows and the port the communication options edit. It changes its
// copy only when the engine reports.
class CPrxUdpManager : public CSubject, public CBaseUdpManager {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::UdpManager;

    explicit CPrxUdpManager(CProxy* root);
    // Its observers hear ncRelease, once, from the subject base.
    ~CPrxUdpManager() override;

    // The engine's reports and replies: port, counts, added and replaced rows.
    void Receive(const CCmdItem& item);
    // Hands the macro to the root proxy.
    void Send(const CCmdMacro& macro);
    // A root-level mirror: its items need no index.
    void InitializeCommand(CCmdItem&) const {}

    unsigned GetPort() const { return m_port; }
    // A different port goes to the engine as one undoable change; the copy
    // follows the engine's answer.
    void SetPort(unsigned port);
    // Asks the engine to empty both lists; the copy empties when it reports
    // the counts.
    void ClearMonitor();

private:
    // Trims or pads the list to the count and asks for every row; true when
    // its size changed.
    bool Resize(std::deque<CUdpMessage>& list, unsigned count, TCmdCommand row, const CCmdItem& item,
                CCmdMacro& requests);
    void AddRow(std::deque<CUdpMessage>& list, const CCmdItem& item, unsigned code);
    void ReplaceRow(std::deque<CUdpMessage>& list, const CCmdItem& item, unsigned code);
    void TakeNotice(const CCmdItem& item, CCmdMacro& requests);

    CProxy* m_root;
    unsigned m_port = 0;
};
