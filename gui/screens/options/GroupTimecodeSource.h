#pragma once

#include "engine/input/BaseTimecodeManager.h"
#include "gui/toolkit/AreaGroup.h"

#include <array>

class CAreaButtonSoft;

// The labelled group "Timecode Source": four buttons of which at most one is
// lit, holding the source they stand for. A click lights its button at once
// and tells the owner; setting the value tells nobody. GUI thread only.
class CGroupTimecodeSource : public CAreaGroup {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 70;
    static constexpr unsigned c_gap = 4;
    static constexpr unsigned c_buttons = 4;
    // The value before any is set: no button lit.
    static constexpr TTimecodeSource c_none = TTimecodeSource(4);

    // The value is none until set.
    explicit CGroupTimecodeSource(CArea2* parent);
    ~CGroupTimecodeSource() override;

    TTimecodeSource Get() const { return m_value; }
    // Lights exactly its button (none above the last source); the change
    // callback is not called.
    void Set(TTimecodeSource source);
    // Called with the group after a click chose a value.
    void SetOnChange(void* user, TCallback callback) {
        m_change_user = user;
        m_change = callback;
    }
    // The buttons lit to show the value.
    void UpdateControls();
    // A button's value becomes the group's; any other area keeps it.
    void OnChange(CArea2* button);

    // The source a button stands for, by button order.
    static TTimecodeSource SourceOf(unsigned button);
    CAreaButtonSoft* GetButton(unsigned index) const { return index < c_buttons ? m_buttons[index] : nullptr; }

    // Four equal cells side by side in the frame, 4 px apart.
    void OnResize() override;

private:
    // Owned through the area tree.
    std::array<CAreaButtonSoft*, c_buttons> m_buttons{};
    TTimecodeSource m_value = c_none;
    void* m_change_user = nullptr;
    TCallback m_change = nullptr;
};
