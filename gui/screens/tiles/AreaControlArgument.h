#pragma once

#include "app/Arg.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"

#include <string>

class CAreaButtonSoft;
class CAreaColourSample;
class CAreaFaderSoft;
class CAreaLabel;

// One typed value in a framed box with a caption: a horizontal fader for a
// Float, "CHANGE" for the other simple types (a Bool flips itself, the
// others only tell the owner), a colour sample with "CHANGE" for a Colour.
// The owner decides what a change means. GUI thread only.
class CAreaControlArgument : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* control);

    static constexpr unsigned c_caption_height = 35;

    // 100 x 100, font size 11, an empty (Unknown) value, caption "PARAM".
    explicit CAreaControlArgument(CArea2* parent);
    ~CAreaControlArgument() override;

    // Repaints only when the caption changed.
    void SetLabel(const std::string& caption, bool translate);
    const std::string& GetLabel() const { return m_caption; }
    // An equal value changes nothing; another one rebuilds the children.
    void SetValue(const CArg& value);
    CArg GetValue() const { return m_value; }
    // Called after the operator changed or asked to change the value.
    void SetOnChange(void* user, TCallback callback);

    // Null while the value's type shows none.
    CAreaLabel* GetValueLabel() const { return m_label; }
    CAreaFaderSoft* GetFader() const { return m_fader; }
    CAreaButtonSoft* GetChangeButton() const { return m_change; }
    CAreaColourSample* GetColourSample() const { return m_sample; }
    const COrvelImage& GetFrame() const { return m_frame; }

    // The children the value's type shows, created, filled or removed.
    void UpdateControls();
    // The children's callback.
    void OnChange(CArea2* source);

    void OnPaint(CTexture& target) override;
    void OnResize() override;
    // Below the head: the children's room.
    CRect GetClientRect() const override;

private:
    // The frame in the pen colour, with the head's separator when tall.
    void PaintFrame();
    void UpdateLabel(bool shown);
    void UpdateFader(bool shown);
    void UpdateChange(bool shown);
    void UpdateSample(bool shown);
    // The child shows with the control.
    void Adopt(CArea2* child);

    CAreaLabel* m_label = nullptr;
    CAreaFaderSoft* m_fader = nullptr;
    CAreaButtonSoft* m_change = nullptr;
    CAreaColourSample* m_sample = nullptr;
    std::string m_caption = "PARAM";
    CArg m_value;
    TCallback m_callback = nullptr;
    void* m_user = nullptr;
    COrvelImage m_frame;
};
