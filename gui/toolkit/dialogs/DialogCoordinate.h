#pragma once

#include "base/Coordinate.h"
#include "gui/toolkit/Area2.h"

#include <string>

class CAreaAxis;
class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaLabel;

// Asks for a pan and tilt position on an XY pad, with "Center" and a
// read-out "x% : y%"; the arrows step the pad. The value lives in the pad.
// "Ok" 1, "Cancel" 2. A plain rectangle. GUI thread only.
class CDialogCoordinate : public CArea2 {
public:
    static constexpr unsigned c_width = 500;
    static constexpr unsigned c_height = 290;

    // The pad starts at the centre.
    explicit CDialogCoordinate(CArea2* parent);
    ~CDialogCoordinate() override;

    void SetValue(const CCoordinate& value);
    CCoordinate GetValue() const;
    // Handed to the pad, which shows no label; the caption stays.
    void SetLabel(const std::string& text);
    // The read-out.
    void UpdateControls();
    // "%.0f%% : %.0f%%" of x and y in percent.
    static std::string ReadOut(const CCoordinate& value);

    void OnChange(CArea2* source);

    CAreaAxis* GetPad() const { return m_pad; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetCenterButton() const { return m_center; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaLabel* GetReadOut() const { return m_read_out; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    CAreaAxis* m_pad = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_center = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaLabel* m_read_out = nullptr;
};
