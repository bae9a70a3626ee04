#pragma once

#include "base/IpAddress.h"
#include "gui/toolkit/Area2.h"

#include <array>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaCheckbox;
class CAreaEditField;
class CAreaGrid;
class CBaseOptions;
class CDialogIp;
class CDialogNumber;
class CProxyLantara;
class CPrxOptions;
class CPrxOscManager;
class CPrxUdpManager;

// The OSC and UDP page of the communication options: the local addresses
// found at start-up, the ports the UDP text server and the OSC server listen
// on, each changed only through its number dialog, and the two forward
// lists with their switches, edited through the options' mirror. Every
// change goes to the engine; the page shows it when the mirror tells.
// Observes the two server mirrors and the options only while shown. GUI
// thread only.
class CWindowOptionsCommOsc : public CArea2 {
public:
    static constexpr unsigned c_gap = 4;
    static constexpr unsigned c_label_width = 120;
    static constexpr unsigned c_local_height = 200;
    static constexpr unsigned c_list_width = 300;
    // More room than this beside the caption bar and the plus buttons gives
    // the lists their full width; less gives them half of it.
    static constexpr unsigned c_wide_room = 601;
    static constexpr unsigned c_glyph_size = 32;
    // The servers keep 16 bits: a larger number would wrap to another port.
    static constexpr unsigned c_port_max = 65535;
    static constexpr CColour8 c_colour_error = CColour8(255, 0, 0, 255);

    // The two servers, in the order of their fields.
    enum TPort : unsigned { poUdp = 0, poOsc = 1 };
    // The two forward lists.
    enum TList : unsigned { liOsc = 0, liUdp = 1 };

    // Nothing selected; the local addresses are taken once, here.
    CWindowOptionsCommOsc(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsCommOsc() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // Row counts, minus buttons enabled while their list has entries, the
    // Forward boxes from the options.
    void UpdateControls();
    void SetLabels();
    // 0 or 193 writes the server's port into its field; others are ignored.
    void UpdateObserverUdpManager(unsigned code);
    void UpdateObserverOscManager(unsigned code);
    // 267 and 268 repaint their list and update, 0 updates, 120 the labels.
    void UpdateObserverOptions(unsigned code);
    // The addresses found when the program started, "%u.%u.%u.%u".
    void SetIpAddressList();

    void OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const;
    void OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour, bool& selected,
                   std::vector<COrvelImage>& icons) const;
    // A row of a forward list becomes its selection; beyond it, none.
    void OnClick(CArea2* grid, unsigned column, unsigned row);
    // Selects the entry and edits it in the IP dialog.
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnChange(CArea2* sender);

    // Red for an entry the OSC server cannot send to: no address, no port,
    // or a broadcast one.
    static bool IsOscEntryInError(const CIpAddress& entry);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaGrid* GetLocalList() const { return m_local; }
    CAreaEditField* GetPortField(TPort port) const { return m_ports[port].field; }
    CAreaButtonSoft* GetChangeButton(TPort port) const { return m_ports[port].change; }
    CDialogNumber* GetPortDialog(TPort port) const { return m_ports[port].dialog; }
    CAreaGrid* GetList(TList list) const { return m_lists[list].grid; }
    CAreaButtonSoft* GetPlusButton(TList list) const { return m_lists[list].plus; }
    CAreaButtonSoft* GetMinusButton(TList list) const { return m_lists[list].minus; }
    CAreaCheckbox* GetForwardBox(TList list) const { return m_lists[list].forward; }
    CDialogIp* GetIpDialog(TList list) const { return m_lists[list].dialog; }
    int GetSelected(TList list) const { return m_lists[list].selected; }
    const std::vector<std::string>& GetLocalAddresses() const { return m_local_addresses; }

private:
    // One server's port: its field, its button and the dialog open for it.
    struct SPort {
        CAreaEditField* field = nullptr;
        CAreaButtonSoft* change = nullptr;
        // Owned by the popup mechanism; null when none is open.
        CDialogNumber* dialog = nullptr;
    };
    // One forward list with its buttons, switch, selection and open dialog.
    struct SList {
        CAreaGrid* grid = nullptr;
        CAreaButtonSoft* plus = nullptr;
        CAreaButtonSoft* minus = nullptr;
        CAreaCheckbox* forward = nullptr;
        CDialogIp* dialog = nullptr;
        int selected = -1;
    };
    // What a list reads and sends; one row per list, defined in the source.
    struct SListRow;
    static const SListRow& RowOf(TList list);

    // The list whose grid (or button, box, dialog) that is; false for none.
    bool FindList(const CArea2* area, TList& list) const;
    unsigned GetPort(TPort port) const;
    void ClosePortDialog(TPort port, bool ok);
    void OpenPortDialog(TPort port);
    void OpenIpDialog(TList list);
    void ChangeList(TList list, CArea2* sender);
    void Detach();

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxUdpManager* m_udp;
    CPrxOscManager* m_osc;
    CPrxOptions* m_options;
    // Owned through the area tree.
    CAreaCaptionBar* m_caption;
    CAreaGrid* m_local;
    std::array<SPort, 2> m_ports;
    std::array<SList, 2> m_lists;
    std::vector<std::string> m_local_addresses;
};
