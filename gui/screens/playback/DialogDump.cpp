/*
 * Takes the operator through a dump, with the dumper holding the state. Buttons, checkbox, rate
 * list and the Return and Escape keys only lead to orders to the dumper; its notifications come
 * back through UpdateObserver, which refreshes texts and progress and, on a new state, lays the
 * dialog out again. The state picks the layout: options while armed, a warning when the recording
 * is too big, progress otherwise. Each layout sets the visibility of the state-dependent children
 * itself, as the one before may have hidden them.
 */
#include "gui/screens/playback/DialogDump.h"

#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/device/PrxDumper.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int c_dialog_dump_gap = 4;
constexpr int c_dialog_dump_button_width = 100;
constexpr int c_dialog_dump_button_height = 50;
constexpr int c_dialog_dump_bar_height = 70;
constexpr unsigned c_dialog_dump_kilobyte = 1024;
const CColour8 c_dialog_dump_warning(255, 255, 0, 255);

CAreaButtonSoft* DialogDumpButton(CDialogDump* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogDump::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

CAreaProgressBar* DialogDumpBar(CDialogDump* dialog, const char* label) {
    auto* bar = new CAreaProgressBar(dialog);
    bar->SetLabel(label);
    dialog->AddArea(bar, false);
    return bar;
}

// Negative sizes become 0, so a dialog too small for its parts gives empty children rather than
// negative rectangles.
CRect DialogDumpRect(int left, int top, int width, int height) {
    CRect rect;
    rect.Init(left, top, std::max(0, width), std::max(0, height));
    return rect;
}

} // namespace

CDialogDump::CDialogDump(CArea2* parent, CProxyLantara* root)
    : CDialog(parent, c_width, c_height), m_root(root), m_cores(root == nullptr ? nullptr : root->GetCoreManager()),
      m_dumper(root == nullptr ? nullptr : root->GetDumper()) {
    m_class_name = "CDialogDump";
    SetColourBrush(c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Dump", true, true, true);
    AddArea(m_caption, false);
    m_cancel = DialogDumpButton(this, "Cancel");
    m_next = DialogDumpButton(this, "Next");
    m_status = new CAreaLabel(this, false, false);
    m_status->SetMultiline(false);
    m_status->SetAlignment(0);
    AddArea(m_status, false);
    m_progress_create = DialogDumpBar(this, "Creating...");
    m_progress_send = DialogDumpBar(this, "Sending...");
    m_isolate = new CAreaCheckbox(this, true);
    m_isolate->SetLabel("Isolate Channels", false, false, false);
    m_isolate->SetOnChange(this, AreaCallback<&CDialogDump::OnChange>);
    AddArea(m_isolate, false);
    m_rates = new CAreaGrid(this, true, false);
    m_rates->SetOnGetCaption(this, WrapperGetCaption);
    m_rates->SetOnGetCell(this, WrapperGetCell);
    m_rates->SetOnClick(this, WrapperClick);
    m_rates->SetColumns(1);
    m_rates->SetRows(static_cast<unsigned>(c_rates.size()));
    AddArea(m_rates, false);
    AddSubject(m_dumper);
    // Refresh comes before OnResize because the layouts measure the status text it sets.
    Refresh();
    OnResize();
}

CDialogDump::~CDialogDump() {
    RemoveSubject(m_dumper);
}

// A row beyond the list gives the first rate, so the result is a listed rate for any input.
unsigned CDialogDump::RateOfRow(unsigned row) {
    return row < c_rates.size() ? c_rates[row] : c_rates[0];
}

// The inverse of RateOfRow, with -1 for a rate that is not listed; LayoutOptions then goes to row
// 0.
int CDialogDump::RowOfRate(unsigned rate) {
    const auto found = std::find(c_rates.begin(), c_rates.end(), rate);
    return found == c_rates.end() ? -1 : static_cast<int>(found - c_rates.begin());
}

void CDialogDump::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr || subject != m_dumper) {
        return;
    }
    // The rate shows only in the list's highlight, which WrapperGetCell works out from the dumper,
    // so a repaint is enough and no new layout is made.
    if (code == CPrxDumper::c_code_sample_rate) {
        m_rates->Invalidate();
        return;
    }
    // A new state needs its own text as well: the too-big message would
    // otherwise wait for the next other report.
    Refresh();
    // Progress reports stop at Refresh. A too-big dialog is laid out on every report that gets
    // here, since its label is sized to the text.
    if (code == ncState || m_dumper->GetState() == dmpTooBig) {
        OnResize();
    }
}

// Needs a dumper, which Refresh has checked. Without a core manager the limit reads 0kB.
std::string CDialogDump::StatusText() const {
    char text[256];
    if (m_dumper->GetState() == dmpTooBig) {
        const unsigned bytes = m_cores == nullptr ? 0u : m_cores->GetSmallestTrackSize();
        // Whole kilobytes, rounded down: 524800 bytes give 512kB.
        std::snprintf(text, sizeof text, "Recording is too big. Maximum size is %ukB", bytes / c_dialog_dump_kilobyte);
    } else {
        // Indices count from 0 and are shown from 1, so playback index 0 and recording index 2
        // read as playback 1 in recording 3. Every playback type other than 0 reads as Button.
        std::snprintf(text, sizeof text, "Dumping Playback %s %i in Recording %i.",
                      static_cast<int>(m_dumper->GetPlaybackType()) != 0 ? "Button" : "Fader",
                      m_dumper->GetPlaybackIndex() + 1, m_dumper->GetRecordingIndex() + 1);
    }
    return text;
}

void CDialogDump::Refresh() {
    if (m_dumper == nullptr) {
        return;
    }
    m_status->SetLabel(StatusText(), false, false, false);
    m_progress_create->SetPosition(m_dumper->GetProgressCreate());
    m_progress_send->SetPosition(m_dumper->GetProgressSend());
    // The box takes the dumper's value, so it shows what the dumper holds and not merely the last
    // click.
    m_isolate->SetOn(m_dumper->GetIsolate());
}

void CDialogDump::OnChange(CArea2* sender) {
    if (m_dumper == nullptr) {
        return;
    }
    if (sender == m_cancel) {
        m_dumper->Cancel();
    } else if (sender == m_next) {
        m_dumper->Continue();
    } else if (sender == m_isolate) {
        m_dumper->SetIsolate(m_isolate->GetOn());
    }
}

void CDialogDump::OnClick(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    if (grid == m_rates && m_dumper != nullptr) {
        m_dumper->SetSampleRate(RateOfRow(row));
    }
}

void CDialogDump::WrapperClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    static_cast<CDialogDump*>(self)->OnClick(grid, column, row);
}

void CDialogDump::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)self;
    (void)grid;
    (void)column;
    caption = "SAMPLE RATE";
}

void CDialogDump::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                 CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)column;
    (void)icons;
    const auto* dialog = static_cast<const CDialogDump*>(self);
    const unsigned rate = RateOfRow(row);
    text = std::to_string(rate) + " fps";
    // The dumper's current rate is written in the brush colour and the others in the pen colour;
    // without a dumper no row is highlighted.
    highlighted = dialog->m_dumper != nullptr && rate == dialog->m_dumper->GetSampleRate();
    colour = highlighted ? dialog->m_colour_brush : dialog->m_colour_pen;
}

// Return and Escape press the buttons rather than call the dumper; ClickUp in OnKeyUp completes
// the press. Other keys are left unhandled.
void CDialogDump::OnKeyDown(int key, bool& handled) {
    CAreaButtonSoft* button = key == c_key_escape ? m_cancel : key == c_key_return ? m_next : nullptr;
    if (button != nullptr) {
        button->ClickDown();
        handled = true;
    }
}

void CDialogDump::OnKeyUp(int key, bool& handled) {
    if (key == c_key_escape) {
        m_cancel->ClickUp();
        handled = true;
    } else if (key == c_key_return) {
        // Only a press that took releases: a Return held over from another
        // window must not continue the dump.
        if (m_next->GetDown()) {
            m_next->ClickUp();
        }
        handled = true;
    }
}

void CDialogDump::OnVisible() {
    // Showing the dialog shows every child; the state decides again.
    if (GetVisible()) {
        OnResize();
    }
}

void CDialogDump::OnResize() {
    // The constructor makes m_rates last, so once it is set the other children used below exist as
    // well.
    if (m_rates == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_dialog_dump_gap;
    m_caption->SetHeight(m_height);
    Place(m_caption, 0, 0);
    // Placed from the bottom right corner: in a dialog 500 by 300, Next lies at (396, 246) and
    // Cancel at (292, 246). This has to come before the layouts, as LayoutOptions builds upward
    // from the top of Next.
    m_next->SetRect(DialogDumpRect(w - gap - c_dialog_dump_button_width, h - gap - c_dialog_dump_button_height,
                                   c_dialog_dump_button_width, c_dialog_dump_button_height));
    m_cancel->SetRect(DialogDumpRect(m_next->GetLeft() - gap - c_dialog_dump_button_width, m_next->GetTop(),
                                     c_dialog_dump_button_width, c_dialog_dump_button_height));
    const int caption_right = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth());
    // Without a dumper the idle state leads to the progress layout, with Next disabled.
    const TDumpState state = m_dumper == nullptr ? dmpIdle : m_dumper->GetState();
    if (state == dmpArmed) {
        LayoutOptions(caption_right + gap, w - gap);
    } else if (state == dmpTooBig) {
        LayoutTooBig(caption_right);
    } else {
        LayoutProgress(caption_right + gap, w - gap);
    }
    CDialog::OnResize();
}

void CDialogDump::LayoutOptions(int left, int right) {
    const int gap = c_dialog_dump_gap;
    m_next->SetEnabled(true);
    m_status->SetVisible(false);
    m_progress_create->SetVisible(false);
    m_progress_send->SetVisible(false);
    m_isolate->SetVisible(true);
    m_rates->SetVisible(true);
    // Built from the bottom up: with Next at 246 and a box 30 high, the box lies at 212 and the
    // list runs from 4 to 208, one gap above it. The box must be placed first because the list's
    // height is worked out from its top.
    const int check_height = static_cast<int>(m_isolate->GetHeight());
    m_isolate->SetRect(DialogDumpRect(left, m_next->GetTop() - gap - check_height, right - left, check_height));
    m_rates->SetRect(DialogDumpRect(left, gap, right - left, m_isolate->GetTop() - gap - gap));
    const int row = m_dumper == nullptr ? -1 : RowOfRate(m_dumper->GetSampleRate());
    m_rates->Goto(row < 0 ? 0u : static_cast<unsigned>(row), true);
}

void CDialogDump::LayoutTooBig(int caption_right) {
    m_next->SetEnabled(false);
    m_cancel->SetEnabled(true);
    m_progress_create->SetVisible(false);
    m_progress_send->SetVisible(false);
    m_isolate->SetVisible(false);
    m_rates->SetVisible(false);
    m_status->SetVisible(true);
    // The label writes in its font colour.
    m_status->SetColourPen(c_dialog_dump_warning);
    m_status->SetColourFont(c_dialog_dump_warning);
    unsigned text_width = 0;
    unsigned text_height = 0;
    m_status->GetTextSize(m_status->GetLabel(), text_width, text_height);
    // With a dialog 500 wide and the caption ending at 40, room is 452; a text 300 wide gives a
    // label of 302 at 40 + 230 - 151 = 119, centred between the caption and the right edge. A
    // longer text is limited to room.
    const int room = std::max(0, static_cast<int>(m_width) - caption_right - 2 * c_dialog_dump_gap);
    const int width = std::min(room, static_cast<int>(text_width) + 2);
    const int height = std::max(static_cast<int>(m_status->GetHeight()), static_cast<int>(text_height));
    const int left = caption_right + (static_cast<int>(m_width) - caption_right) / 2 - width / 2;
    m_status->SetRect(DialogDumpRect(left, static_cast<int>(m_height) / 2 - height / 2, width, height));
}

void CDialogDump::LayoutProgress(int left, int right) {
    const int gap = c_dialog_dump_gap;
    m_next->SetEnabled(false);
    m_isolate->SetVisible(false);
    m_rates->SetVisible(false);
    m_status->SetVisible(true);
    m_progress_create->SetVisible(true);
    m_progress_send->SetVisible(true);
    // LayoutTooBig may have left the label yellow, so the dialog's own colours are put back.
    m_status->SetColourPen(m_colour_pen);
    m_status->SetColourFont(m_colour_font);
    unsigned text_width = 0;
    unsigned text_height = 0;
    m_status->GetTextSize(m_status->GetLabel(), text_width, text_height);
    // The parts stack from the top: with a status label 20 high at 4, the first bar starts at 28
    // and the second at 102.
    const int height = std::max(static_cast<int>(m_status->GetHeight()), static_cast<int>(text_height));
    m_status->SetRect(DialogDumpRect(left, gap, right - left, height));
    m_progress_create->SetRect(
        DialogDumpRect(left, m_status->GetTop() + height + gap, right - left, c_dialog_dump_bar_height));
    m_progress_send->SetRect(DialogDumpRect(left, m_progress_create->GetTop() + c_dialog_dump_bar_height + gap,
                                            right - left, c_dialog_dump_bar_height));
}
