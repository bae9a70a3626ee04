#pragma once

#include "base/IpAddress.h"
#include "gui/toolkit/dialogs/Dialog.h"

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaCheckbox;
class CAreaEditField;
class CAreaLabel;
class CAreaUpDownTriple;

// The Art-Net output of universes in its least form: the switch, the
// destination address as text and the sub-net/universe byte (0 .. 255) on
// a counter, shown as "Sub.Uni net.universe". "Ok" 1, "Cancel" 2. GUI
// thread only.
class CDialogArtNet : public CDialog {
public:
    static constexpr unsigned c_width = 640;
    static constexpr unsigned c_height = 260;

    explicit CDialogArtNet(CArea2* parent);
    ~CDialogArtNet() override;

    void SetArtNetEnabled(bool enabled);
    bool GetArtNetEnabled() const;
    void SetIp(const CIpAddress& address);
    // 0.0.0.0 for text that does not parse.
    CIpAddress GetIp() const;
    void SetSubUni(unsigned char subUni);
    unsigned char GetSubUni() const;
    // The shown "Sub.Uni" text follows the counter.
    void UpdateControls();

    void OnChange(CArea2* sender);

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaCheckbox* GetEnabledBox() const { return m_enabled; }
    CAreaEditField* GetField() const { return m_field; }
    CAreaUpDownTriple* GetCounter() const { return m_counter; }
    CAreaLabel* GetSubUniLabel() const { return m_sub_uni; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    CAreaCaptionBar* m_caption = nullptr;
    CAreaCheckbox* m_enabled = nullptr;
    CAreaEditField* m_field = nullptr;
    CAreaUpDownTriple* m_counter = nullptr;
    CAreaLabel* m_sub_uni = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
};
