#pragma once

#include "base/IpAddress.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;
class CAreaRadio;

// A network interface's settings: DHCP or a static address with its mask.
// In "Static" both fields are checked on every change and "Ok" needs two
// valid IPv4 addresses; in "DHCP" the fields are read-only and "Ok" is
// enabled. Every key stops here. GUI thread only.
class CDialogIpAndSubnet : public CDialog {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 250;
    static constexpr CColour8 c_colour_invalid = CColour8(255, 0, 0, 255);
    static constexpr unsigned c_option_dhcp = 0;
    static constexpr unsigned c_option_static = 1;

    // Without `dhcpOffered` the choice is hidden and GetDhcp is false;
    // `focusOnMask` gives the mask field the focus when shown.
    CDialogIpAndSubnet(CArea2* parent, bool dhcpOffered, bool focusOnMask);
    ~CDialogIpAndSubnet() override;

    // "%u.%u.%u.%u" into the field, then a check.
    void SetIp(const CIpAddress& address);
    void SetSubnet(const CIpAddress& mask);
    // The field parsed into a zero address.
    CIpAddress GetIp() const;
    CIpAddress GetSubnet() const;
    bool GetDhcp() const;
    // Read-only fields exactly with DHCP.
    void SetDhcp(bool dhcp);
    // A locked dialog keeps "Ok" disabled.
    void SetLock(bool locked);

    // A field holds a valid address: four octets, no port.
    static bool IsValidText(const std::string& text);
    // Colours both fields and sets "Ok".
    void UpdateControls();

    void OnButtonChange(CArea2* source);

    CAreaEditField* GetIpField() const { return m_ip; }
    CAreaEditField* GetSubnetField() const { return m_subnet; }
    CAreaRadio* GetRadio() const { return m_radio; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }

    // Both report every key as handled, so none reaches the owner.
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnTimer(float delta) override;
    void OnResize() override;
    void OnVisible() override;

private:
    bool StaticChosen() const;
    void ApplyChoice(bool dhcp);

    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaRadio* m_radio = nullptr;
    CAreaEditField* m_ip = nullptr;
    CAreaEditField* m_subnet = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    bool m_dhcp_offered;
    bool m_unlocked = true;
    bool m_focus_on_mask;
};
