#pragma once

#include "base/IpAddress.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <cstdint>
#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;

// The IPv4 address popup, with or without a port: one edit field checked
// while the operator types, up and down buttons per octet (and for the port,
// whose step grows while a port button is held) and optional presets. Typed
// text is checked at the next timer tick, button changes at once; invalid
// text turns the field red and disables "Ok". GUI thread only.
class CDialogIp : public CDialog {
public:
    static constexpr unsigned c_width = 660;
    static constexpr unsigned c_height = 250;
    static constexpr CColour8 c_colour_invalid = CColour8(255, 0, 0, 255);
    // Hold times (seconds after the long click) from which the port step grows.
    static constexpr float c_hold_medium = 4.0f;
    static constexpr float c_hold_fast = 8.0f;
    static constexpr uint32_t c_step_slow = 1;
    static constexpr uint32_t c_step_medium = 11;
    static constexpr uint32_t c_step_fast = 111;

    // "Ok" disabled and the field red until a valid text arrives.
    CDialogIp(CArea2* parent, bool withPort);
    ~CDialogIp() override;

    // Forced into the field even while it has the focus, selected, checked.
    void Set(const CIpAddress& address);
    // The field parsed into a zero address; text that does not parse gives
    // 0.0.0.0 with port 0.
    CIpAddress Get() const;
    void SetLabel(const std::string& text);
    // From now on "0.0.0.0:0" (that form only) passes, with or without port.
    void AllowZeroAddress();
    // Each creates its preset button once or deletes it, then lays out.
    void EnableBroadcast(bool on);
    void EnableLocalhost(bool on);
    void EnableArtnet(bool on);

    // Whether the text passes: the pattern of the dialog's kind, a parse
    // (so ports above 65535 fail) and a first octet other than 0, or the
    // zero case when allowed.
    bool IsValidText(const std::string& text) const;
    // Checks the field: "Ok" and the field's colour follow.
    void UpdateControls();

    void OnChange(CArea2* source);
    void OnLongClick(CArea2* source);
    static void WrapperOnMouseUp(void* self, CArea2* source);
    // A field's release, beside the area's own pointer release.
    using CDialog::OnMouseUp;
    void OnMouseUp(CArea2* source);

    bool GetWithPort() const { return m_with_port; }
    uint32_t GetPortStep() const { return m_port_step; }
    float GetHoldTime() const { return m_hold_time; }
    bool GetLongClick() const { return m_long_click; }
    CAreaEditField* GetField() const { return m_field; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    // Octet 0 is the first (leftmost); 4 is the port (null without port).
    CAreaButtonSoft* GetUpButton(unsigned octet) const { return octet < 5 ? m_up[octet] : nullptr; }
    CAreaButtonSoft* GetDownButton(unsigned octet) const { return octet < 5 ? m_down[octet] : nullptr; }
    // Null until enabled.
    CAreaButtonSoft* GetBroadcastButton() const { return m_broadcast; }
    CAreaButtonSoft* GetLocalhostButton() const { return m_localhost; }
    CAreaButtonSoft* GetArtnetButton() const { return m_artnet; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // Watches typed text, and the hold time of a port button.
    void OnTimer(float delta) override;
    void OnResize() override;

private:
    // The parsed field, or the zero address.
    CIpAddress ParsedField() const;
    void WriteAddress(const CIpAddress& address);
    void StepOctet(unsigned octet, int delta);
    void StepPort(int direction);
    void EnablePreset(CAreaButtonSoft*& button, const char* label, bool translate, bool on);

    CAreaButtonSoft* m_broadcast = nullptr;
    CAreaButtonSoft* m_localhost = nullptr;
    CAreaButtonSoft* m_artnet = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_up[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    CAreaButtonSoft* m_down[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    CAreaCaptionBar* m_caption = nullptr;
    CAreaEditField* m_field = nullptr;
    bool m_with_port;
    bool m_zero_allowed = false;
    std::string m_last_text;
    uint32_t m_port_step = c_step_slow;
    bool m_long_click = false;
    float m_hold_time = 0.0f;
};
