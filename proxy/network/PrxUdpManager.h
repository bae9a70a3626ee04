#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/network/BaseUdpManager.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the UDP text server: the monitor lists the UDP
// monitor shows and the port the communication options edit. It changes its
// copy only when the engine reports.
class CPrxUdpManager : public CSubject, public CBaseUdpManager, public CPrxMirrored<CPrxUdpManager> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::UdpManager;

    explicit CPrxUdpManager(CProxy* root);
    // Its observers hear ncRelease, once, from the subject base.
    ~CPrxUdpManager() override;

    // Receive (CPrxMirrored): the shared rows of the port and the two lists'
    // counts; the port's code asks for the port, any other code but the
    // release and the modified flag for all three.
    // The release, the modified flag, the port, the counts (each resizes
    // its list and asks for every row) and added and replaced rows; a port
    // or count of another kind is counted and changes nothing.
    bool TakeOwn(const CCmdItem& item);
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
    // One monitor list as it travels: the count that sizes it, the reply
    // that replaces one row, the report that adds the newest, and the codes
    // told for a changed list and a changed row.
    struct SMonitor {
        std::deque<CUdpMessage> CBaseUdpManager::*list;
        TCmdCommand count;
        TCmdCommand row;
        TCmdCommand added;
        unsigned code;
        unsigned row_code;
    };

    // True for the release (told) and the modified flag (dropped).
    bool TakeNotice(const CArg& code);
    // Trims or pads the list to the count and asks for every row; true when
    // its size changed.
    bool Resize(std::deque<CUdpMessage>& list, unsigned count, TCmdCommand row, const CCmdItem& item,
                CCmdMacro& requests);
    void AddRow(std::deque<CUdpMessage>& list, const CCmdItem& item, unsigned code);
    void ReplaceRow(std::deque<CUdpMessage>& list, const CCmdItem& item, unsigned code);

    CProxy* m_root;
    unsigned m_port = 0;
};
