/*
 * Shows the audio input devices in a one-column grid, with two switches beside it, all read from
 * two proxies: the audio input manager and the options. User input goes one way, from OnClick and
 * OnChange into the setters of the proxies, without touching the display. The display follows the
 * other way, when a proxy notifies UpdateObserver and the matching handler refreshes boxes, row
 * count and cells. OnVisible starts and ends the observation and catches up on showing.
 */
#include "gui/screens/options/WindowOptionsCommAudio.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/device/PrxAudioInManager.h"

#include <algorithm>

namespace {

// Both boxes report to the same OnChange, which tells them apart by their pointers.
CAreaCheckbox* CommAudioBox(CWindowOptionsCommAudio* page, const char* label) {
    auto* box = new CAreaCheckbox(page, true);
    box->SetOnChange(page, AreaCallback<&CWindowOptionsCommAudio::OnChange>);
    box->SetLabel(label, true, false, true);
    page->AddArea(box, false);
    return box;
}

} // namespace

CWindowOptionsCommAudio::CWindowOptionsCommAudio(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 300u, 200u), m_root(root), m_devices(nullptr), m_input(nullptr), m_output(nullptr),
      m_caption(new CAreaCaptionBar(this, false)), m_options(root == nullptr ? nullptr : root->GetOptions()),
      m_audio(root == nullptr ? nullptr : root->GetAudioInManager()) {
    m_class_name = "CWindowOptionsCommAudio";
    AddArea(m_caption, false);
    m_caption->SetLabel("Communication", true, true, true);
    m_devices = new CAreaGrid(this, true, false);
    m_devices->SetOnGetCaption(this, AreaCallback<&CWindowOptionsCommAudio::OnGetCaption>);
    m_devices->SetOnGetCell(this, AreaCallback<&CWindowOptionsCommAudio::OnGetCell>);
    m_devices->SetOnClick(this, AreaCallback<&CWindowOptionsCommAudio::OnClick>);
    m_devices->SetColumns(1);
    AddArea(m_devices, false);
    m_input = CommAudioBox(this, "Enable Audio Input");
    m_output = CommAudioBox(this, "Enable Audio Output");
}

CWindowOptionsCommAudio::~CWindowOptionsCommAudio() {
    Detach();
}

void CWindowOptionsCommAudio::UpdateControls() {
    // The boxes draw on different proxies, so both must exist; otherwise rows and boxes keep what
    // they last showed.
    if (m_audio == nullptr || m_options == nullptr) {
        return;
    }
    m_devices->SetRows(m_audio->GetCount());
    m_input->SetOn(m_audio->GetEnabled());
    m_output->SetOn(m_options->GetAudioOutEnabled());
}

void CWindowOptionsCommAudio::UpdateObserverAudioInManager(unsigned code) {
    // The enabled state appears in a box alone, so the cells need no repaint. The codes in the
    // other branch can change device names or the marked row, hence the InvalidateContent there.
    if (code == ncEnabled) {
        UpdateControls();
    } else if (code == ncAll || code == ncList || code == ncSource || code == ncAudioDevice) {
        m_devices->InvalidateContent();
        UpdateControls();
    }
}

void CWindowOptionsCommAudio::UpdateObserverOptions(unsigned code) {
    if (code == ncAll || code == ncSounds) {
        UpdateControls();
        m_devices->InvalidateContent();
    }
}

void CWindowOptionsCommAudio::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_audio) {
        UpdateObserverAudioInManager(code);
    } else if (subject == m_options) {
        UpdateObserverOptions(code);
    }
}

void CWindowOptionsCommAudio::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (grid == m_devices && column == 0) {
        caption = CApp::Translate("Select Audio Input", true);
    }
}

void CWindowOptionsCommAudio::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text,
                                        CColour8& colour, bool& selected, std::vector<COrvelImage>& icons) const {
    (void)colour;
    (void)icons;
    if (grid != m_devices || column != 0 || m_audio == nullptr) {
        return;
    }
    text = m_audio->GetItem(row);
    // The comparison is signed, so that a device of -1, which OnClick sends for none, marks no
    // row.
    selected = static_cast<int>(row) == m_audio->GetDevice();
}

void CWindowOptionsCommAudio::OnClick(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    if (grid != m_devices || m_audio == nullptr) {
        return;
    }
    // With three devices a click on row 1 sends 1, while row 3 or anything higher lies below the
    // list and sends -1. The mark moves when the manager notifies, not here.
    m_audio->SetDevice(row < m_audio->GetCount() ? static_cast<int>(row) : -1);
}

void CWindowOptionsCommAudio::OnChange(CArea2* sender) {
    if (sender == m_input && m_audio != nullptr) {
        m_audio->SetEnabled(m_input->GetOn());
    } else if (sender == m_output && m_options != nullptr) {
        m_options->SetAudioOutEnabled(m_output->GetOn());
    }
}

void CWindowOptionsCommAudio::OnKeyDown(int key, bool& handled) {
    (void)key;
    (void)handled;
}

void CWindowOptionsCommAudio::OnResize() {
    // The output box is the last child created, so once it is set the grid and the input box exist
    // as well.
    if (m_output == nullptr) {
        return;
    }
    const int width = static_cast<int>(m_width);
    const int height = static_cast<int>(m_height);
    const int gap = static_cast<int>(c_gap);
    m_caption->SetHeight(m_height);
    // The list takes the right half. At width 804 it is 400 wide and starts at 404.
    const int list_width = std::max(0, (width - gap) / 2);
    CRect rect;
    rect.Init(width - list_width, gap, list_width, std::max(0, height - gap));
    m_devices->SetRect(rect);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    // The boxes get the room between caption bar and list, at most 300. If the caption bar ends at
    // 40, left is 44; a list starting at 404 leaves 356, cut to 300, and one starting at 204
    // leaves 156. A page too narrow gives 0 instead of a negative width.
    const int box_width = std::clamp(m_devices->GetLeft() - gap - left, 0, static_cast<int>(c_box_width));
    rect.Init(left, gap, box_width, static_cast<int>(m_input->GetHeight()));
    m_input->SetRect(rect);
    rect.Init(left, gap + static_cast<int>(m_input->GetHeight()) + gap, box_width,
              static_cast<int>(m_output->GetHeight()));
    m_output->SetRect(rect);
    // Shrinking measures the width a label has when it is set.
    for (CAreaCheckbox* box : {m_input, m_output}) {
        box->SetLabel(box->GetLabel(), false, false, true);
    }
}

void CWindowOptionsCommAudio::OnVisible() {
    if (!GetVisible() || m_options == nullptr || m_audio == nullptr) {
        Detach();
        return;
    }
    AddSubject(m_audio);
    AddSubject(m_options);
    // Changes made while the page was hidden were not delivered, so cells, rows and boxes are all
    // brought up to date here.
    m_devices->InvalidateContent();
    UpdateControls();
}

// Runs on hiding and again from the destructor, so that neither proxy goes on notifying a page
// that is gone.
void CWindowOptionsCommAudio::Detach() {
    RemoveSubject(m_audio);
    RemoveSubject(m_options);
}
