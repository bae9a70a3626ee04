#pragma once

#include "gui/toolkit/Area2.h"

#include <cstdint>
#include <string>

// 0 inert (takes no presses), 1 toggle (every press flips the on state),
// 2 push.
using TButtonBehaviour = int32_t;
// Where the soft button puts its icon and label: 0 icon at the left, 1 and 4
// at the right (no label), 2 centred (the default), 3 centred with the label
// lines left-aligned; any other value centres the icon without a label.
using TIconAlignment = int32_t;

// The skin button: a face of skin images named after a base name, a label,
// an icon, an on state and a pressed state, press, release, click, long-click
// and hover callbacks, auto-repeat while held and press and release sounds.
// Owners set the on and pressed states without any callback firing;
// callbacks fire on operator input only. GUI thread only.
class CAreaButton : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // A press held this long (seconds) is a long press: it never clicks on
    // release and may start the auto-repeat.
    static constexpr float c_long_click_time = 0.5f;
    static constexpr TButtonBehaviour c_inert = 0;
    static constexpr TButtonBehaviour c_toggle = 1;
    static constexpr TButtonBehaviour c_push = 2;

    // The skin base name is the name with the display device's suffix; the
    // area takes the size of its off-up image, else keeps the default size.
    CAreaButton(CArea2* parent, const std::string& skinName, bool copyBackground);
    ~CAreaButton() override;

    // Translated (upper-cased with the flag) when asked; repaints when the
    // text changed. `shrink` lowers the font until the label fits the width
    // less 8; the stored font size stays.
    void SetLabel(const std::string& text, bool translate, bool upperCase, bool shrink);
    const std::string& GetLabel() const { return m_label; }

    // A callback fires only while its user pointer is not null.
    void SetOnDown(void* user, TCallback callback) { m_on_down = {user, callback}; }
    void SetOnUp(void* user, TCallback callback) { m_on_up = {user, callback}; }
    void SetOnClick(void* user, TCallback callback) { m_on_click = {user, callback}; }
    void SetOnClickLong(void* user, TCallback callback) { m_on_click_long = {user, callback}; }
    void SetOnHooverStart(void* user, TCallback callback) { m_on_hoover_start = {user, callback}; }
    void SetOnHooverStop(void* user, TCallback callback) { m_on_hoover_stop = {user, callback}; }

    void SetBehaviour(TButtonBehaviour behaviour) { m_behaviour = behaviour; }
    TButtonBehaviour GetBehaviour() const { return m_behaviour; }
    // Neither sounds nor calls back; each repaints on a change.
    void SetOn(bool on);
    bool GetOn() const { return m_on; }
    void SetDown(bool down);
    bool GetDown() const { return m_down; }
    void SetRepetition(bool repetition) { m_repetition = repetition; }
    bool GetRepetition() const { return m_repetition; }
    // The auto-repeat's interval for the held time: the accumulator restarts
    // when one of the faster steps begins.
    static void SetRepeatTime(float& accumulator, float& interval, float heldTime);

    // Each repaints when the value changed.
    void SetIcon(const COrvelImage& icon);
    const COrvelImage& GetIcon() const { return m_icon; }
    // -1: no limit.
    void SetIconHeightRestriction(int height);
    // Neither repaints.
    void SetIconAlignment(TIconAlignment alignment) { m_icon_alignment = alignment; }
    void SetLabelAlignment(TIconAlignment alignment) { m_label_alignment = alignment; }

    // The mouse button of the last press that reached the press callback;
    // -1 before any.
    TMouseButton GetMouseButton() const { return m_mouse_button; }
    // A left press and a release at (0, 0), for dialogs confirmed with the
    // keyboard: the button looks, sounds and calls back as under the mouse.
    void ClickDown();
    void ClickUp();

    // "hw_down" while pressed, "hw_up" otherwise.
    virtual void PlaySound();

    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseHoover(const CPoint& point) override;
    void OnMouseHooverStop() override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    // Long press, auto-repeat and hover, with the frame's duration.
    void OnTimer(float delta) override;

protected:
    struct SButtonCallback {
        void* user = nullptr;
        TCallback function = nullptr;
        void Call(CArea2* sender) const {
            if (user != nullptr && function != nullptr) {
                function(user, sender);
            }
        }
        bool Bound() const { return user != nullptr && function != nullptr; }
    };

    // The state image of the skin, looked up on first use; null when the
    // skin has it under none of the state's names.
    const COrvelImage* GetStateImage();

    bool m_on = false;
    bool m_down = false;
    bool m_repetition = false;
    std::string m_label;
    TIconAlignment m_label_alignment = 2;
    COrvelImage m_icon;
    TIconAlignment m_icon_alignment = 2;
    int m_icon_height_restriction = -1;
    std::string m_skin_name;
    TButtonBehaviour m_behaviour = c_push;

private:
    void RepeatStep(float delta);
    void HooverStep(float delta);

    // Not owned: the skin manager keeps the images.
    const COrvelImage* m_image_off_up = nullptr;
    const COrvelImage* m_image_off_down = nullptr;
    const COrvelImage* m_image_on_up = nullptr;
    const COrvelImage* m_image_on_down = nullptr;
    SButtonCallback m_on_down;
    SButtonCallback m_on_up;
    SButtonCallback m_on_click;
    SButtonCallback m_on_click_long;
    SButtonCallback m_on_hoover_start;
    SButtonCallback m_on_hoover_stop;
    float m_held_time = 0.0f;
    float m_repeat_accumulator = 0.0f;
    float m_repeat_interval = 1.0f;
    bool m_long_press = false;
    TMouseButton m_mouse_button = static_cast<TMouseButton>(-1);
    float m_hoover_delay = 0.5f;
};
