/*
 * Offers the timecode sources as a row of buttons of which at most one is lit. m_value is the
 * single state: Set and OnChange write it, and UpdateControls derives the lights from it. A click
 * also notifies the registered listener, whereas Set stays silent.
 */
#include "gui/screens/options/GroupTimecodeSource.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"

#include <vector>

namespace {

// The buttons in order; "Art-Net" stands for the source 3 that the Art-Net
// timecode input feeds.
struct STimecodeSourceButton {
    const char* label;
    bool translate;
    TTimecodeSource source;
};
// The index here is the index in m_buttons, so the order decides both the place on screen and the
// source a click selects.
constexpr STimecodeSourceButton c_timecode_source_buttons[CGroupTimecodeSource::c_buttons] = {
    {"Internal", true, tsInternal},
    {"SMPTE", false, tsSmpte},
    {"MTC", false, tsMtc},
    {"Art-Net", false, TTimecodeSource(3)},
};

} // namespace

CGroupTimecodeSource::CGroupTimecodeSource(CArea2* parent) : CAreaGroup(parent, c_width, c_height) {
    m_class_name = "CGroupTimecodeSource";
    SetLabel("Timecode Source", true, false, false);
    for (unsigned i = 0; i < c_buttons; ++i) {
        auto* button = new CAreaButtonSoft(this, false);
        button->SetLabel(c_timecode_source_buttons[i].label, c_timecode_source_buttons[i].translate, false, false);
        button->SetOnClick(this, AreaCallback<&CGroupTimecodeSource::OnChange>);
        AddArea(button, false);
        m_buttons[i] = button;
    }
    UpdateControls();
}

CGroupTimecodeSource::~CGroupTimecodeSource() = default;

// An index past the row gives c_none instead of reading beyond the table.
TTimecodeSource CGroupTimecodeSource::SourceOf(unsigned button) {
    return button < c_buttons ? c_timecode_source_buttons[button].source : c_none;
}

void CGroupTimecodeSource::Set(TTimecodeSource source) {
    m_value = source;
    UpdateControls();
}

// A value that matches no button turns them all off.
void CGroupTimecodeSource::UpdateControls() {
    for (unsigned i = 0; i < c_buttons; ++i) {
        if (m_buttons[i] != nullptr) {
            m_buttons[i]->SetOn(SourceOf(i) == m_value);
        }
    }
}

void CGroupTimecodeSource::OnChange(CArea2* button) {
    for (unsigned i = 0; i < c_buttons; ++i) {
        if (button == m_buttons[i]) {
            m_value = SourceOf(i);
        }
    }
    // Lights and value are up to date before the listener runs, which is called even when the
    // chosen source is clicked again.
    UpdateControls();
    if (m_change != nullptr) {
        m_change(m_change_user, this);
    }
}

void CGroupTimecodeSource::OnResize() {
    CAreaGroup::OnResize();
    // The constructor fills the last slot last, so null here means the row is not complete and
    // cannot be arranged yet.
    if (m_buttons[c_buttons - 1] == nullptr) {
        return;
    }
    const std::vector<CArea2*> buttons(m_buttons.begin(), m_buttons.end());
    ArrangeControls(buttons, GetClientRect(), c_gap, 1);
}
