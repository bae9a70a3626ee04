/*
 * Spreads the positions of the selected fixtures evenly around a centre set on a pad, with two
 * faders giving the spread in x and y. Moving any of the three runs Calculate, which writes the
 * whole fan through the dashboard at once, so Ok has nothing left to send. The constructor stores
 * the positions found on opening, and Cancel writes them back if a fan was sent. The pad's points
 * are redrawn from the programmer's notifications, for which the dialog keeps lists of the streams
 * and changes it observes.
 */
#include "gui/screens/programmer/DialogProgrammerFan.h"

#include "base/Arg2.h"
#include "base/Coordinate.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaAxis.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerChange.h"
#include "proxy/programmer/PrxProgrammerStream.h"

#include <algorithm>

namespace {

constexpr int c_fan_gap = 4;
constexpr unsigned c_fan_caption_width = 40;
constexpr unsigned c_fan_button_width = 100;
constexpr unsigned c_fan_button_height = 50;
// Up to and including this width OnResize sizes only the caption.
constexpr unsigned c_fan_narrowest = 300;

// The programmed position of the sub-fixture, or null.
const CPrxProgrammerChange* FanProgrammed(const CPrxProgrammer* programmer, const CPrxFixtureSub* sub) {
    const CPrxProgrammerStream* stream = programmer->GetItem(sub);
    return stream != nullptr ? stream->GetItemByAttribute(atPosition) : nullptr;
}

CAreaButtonSoft* FanButton(CDialogProgrammerFan* dialog, const std::string& label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, CDialogProgrammerFan::WrapperChange);
    dialog->AddArea(button, false);
    return button;
}

CAreaFaderSoft* FanFader(CDialogProgrammerFan* dialog, const std::string& label, float level) {
    auto* fader = new CAreaFaderSoft(dialog, TPossetAttribute{}, true, 0);
    // The range is opened to negative sizes before the level is set, since a negative size is a
    // valid one: it turns the fan round. The handler is bound after SetLevel, so the opening level
    // cannot start a Calculate.
    fader->SetMin(-1.0f);
    fader->SetLabel(label, false, false);
    fader->SetLevel(level);
    fader->SetOnChange(dialog, CDialogProgrammerFan::WrapperChange);
    dialog->AddArea(fader, false);
    return fader;
}

} // namespace

CDialogProgrammerFan::CDialogProgrammerFan(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, c_width, c_height), m_programmer(root->GetProgrammer()),
      m_dashboard(root->GetDashboardProgrammer()), m_selection(root->GetSelectionFixture()),
      m_options(root->GetOptions()), m_streams(std::make_unique<CSubjectList<CPrxProgrammerStream>>()),
      m_changes(std::make_unique<CSubjectList<CPrxProgrammerChange>>()) {
    m_class_name = "CDialogProgrammerFan";
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Fanning", true, true, true);
    AddArea(m_caption, false);
    m_cancel = FanButton(this, "Cancel");
    m_ok = FanButton(this, "Ok");
    m_pad = new CAreaAxis(this, false);
    m_pad->SetLabel("", false);
    m_pad->SetOnChange(this, WrapperChange);
    AddArea(m_pad, false);
    // The sizes open at the levels last confirmed with Ok.
    m_size_x = FanFader(this, "SZ X", m_options->GetFanningScalePan());
    m_size_y = FanFader(this, "SZ Y", m_options->GetFanningScaleTilt());
    AddSubject(m_programmer);
    AddSubject(m_selection);
    RebuildStreams();
    RebuildChanges();
    UpdateControls();
    // Taken before the operator can move a control, so the stored positions are those from before
    // the first fan.
    StoreList();
    // Needed here because OnResize returns at once for as long as m_size_y is null.
    OnResize();
}

CDialogProgrammerFan::~CDialogProgrammerFan() {
    // Cancel, or going away without a result, leaves the remembered sizes alone. Ok stores them
    // even if nothing was fanned.
    if (m_modal_result == mrOk) {
        m_options->SetFanningScalePan(m_size_x->GetLevel());
        m_options->SetFanningScaleTilt(m_size_y->GetLevel());
    }
    m_streams->Restart(this);
    m_changes->Restart(this);
}

void CDialogProgrammerFan::RebuildStreams() {
    SubjectListBuildProgrammerStream(this, m_streams.get(), m_programmer);
}

void CDialogProgrammerFan::RebuildChanges() {
    SubjectListBuildProgrammerChange(this, m_changes.get(), m_programmer, m_selection);
}

// --- the fan ---

void CDialogProgrammerFan::UpdateControls() {
    // Gives the pad one point per programmed position, or the fixture's present position if the
    // programmer has no stream for it. A fixture with a stream but no position in it adds no
    // point, so the list can be shorter than the selection and its indices do not match it.
    std::vector<CArg2> list;
    bool programmed = false;
    for (unsigned i = 0; i < m_selection->GetCount(); ++i) {
        const CPrxFixtureSub* sub = m_selection->GetItem(i);
        if (sub == nullptr) {
            continue;
        }
        if (const CPrxProgrammerChange* change = FanProgrammed(m_programmer, sub)) {
            list.emplace_back(static_cast<CCoordinate>(change->GetArgument()));
            programmed = true;
        } else if (m_programmer->GetItem(sub) == nullptr) {
            list.emplace_back(static_cast<CCoordinate>(sub->GetAttribute(atPosition)));
        }
    }
    m_pad->SetEnabled(true);
    m_pad->SetActive(programmed);
    m_pad->SetList(list);
}

// Unlike the pad's list this one has an entry for each place in the selection, empty where there
// is no sub-fixture, so that entry i goes back to fixture i in RecallList.
void CDialogProgrammerFan::StoreList() {
    m_stored.clear();
    m_stored.reserve(m_selection->GetCount());
    for (unsigned i = 0; i < m_selection->GetCount(); ++i) {
        const CPrxFixtureSub* sub = m_selection->GetItem(i);
        if (sub == nullptr) {
            m_stored.emplace_back();
        } else if (const CPrxProgrammerChange* change = FanProgrammed(m_programmer, sub)) {
            m_stored.emplace_back(static_cast<CCoordinate>(change->GetArgument()));
        } else {
            // Read now and kept, so that Cancel puts this beam back too.
            m_stored.emplace_back(static_cast<CCoordinate>(sub->GetAttribute(atPosition)));
        }
    }
}

void CDialogProgrammerFan::RecallList() {
    m_dashboard->SetAttribute(atPosition, m_stored, false);
}

void CDialogProgrammerFan::Calculate() {
    const CCoordinate centre = m_pad->GetValue();
    const unsigned n = m_selection->GetCount();
    std::vector<CArg> values;
    // A single fixture simply takes the centre. The branch also keeps n - 1 from being zero, or
    // from wrapping when nothing is selected.
    if (n < 2) {
        values.emplace_back(centre);
    } else {
        const float sx = m_size_x->GetLevel();
        const float sy = m_size_y->GetLevel();
        // The fan runs from centre - size to centre + size in n - 1 equal steps. With x at 0.2,
        // size 0.5 and 5 fixtures it starts at -0.3 and steps by 0.25: -0.3, -0.05, 0.2, 0.45,
        // 0.7. With size -0.5 the same values come in reverse, and with 0 all fixtures meet at the
        // centre.
        float x = centre.GetX() - sx;
        float y = centre.GetY() - sy;
        const float dx = 2.0f * sx / static_cast<float>(n - 1);
        const float dy = 2.0f * sy / static_cast<float>(n - 1);
        values.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            // An entry without a sub-fixture keeps its place in the spread.
            if (m_selection->GetItem(i) != nullptr) {
                values.emplace_back(CCoordinate(x, y));
            } else {
                values.emplace_back();
            }
            x += dx;
            y += dy;
        }
    }
    m_dashboard->SetAttribute(atPosition, values, false);
    // From now on Cancel has something to take back; without this it only closes.
    m_fanned = true;
}

// --- events ---

void CDialogProgrammerFan::WrapperChange(void* self, CArea2* control) {
    static_cast<CDialogProgrammerFan*>(self)->OnChange(control);
}

void CDialogProgrammerFan::OnChange(CArea2* control) {
    if (control == m_cancel) {
        if (m_fanned) {
            RecallList();
        }
        m_modal_result = mrCancel;
    } else if (control == m_ok) {
        m_modal_result = mrOk;
    } else if (control == m_size_x || control == m_size_y || control == m_pad) {
        Calculate();
    }
}

void CDialogProgrammerFan::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == m_programmer) {
        // Streams and changes are many and come and go, so they are recognised by type and then by
        // list: one that is not listed is ignored.
        UpdateObserverProgrammer(code);
    } else if (auto* stream = dynamic_cast<CPrxProgrammerStream*>(subject);
               stream != nullptr && m_streams->IsListed(stream)) {
        UpdateObserverProgrammerStream(stream, code);
    } else if (auto* change = dynamic_cast<CPrxProgrammerChange*>(subject);
               change != nullptr && m_changes->IsListed(change)) {
        UpdateObserverProgrammerChange(change, code);
    } else if (subject == m_selection) {
        UpdateObserverSelectionFixture(code);
    }
}

void CDialogProgrammerFan::UpdateObserverProgrammer(unsigned code) {
    if (code == ncAll || code == ncList) {
        // Streams may have come or gone, and with them their changes, so both lists are made anew
        // before the pad reads the programmer.
        RebuildStreams();
        RebuildChanges();
        UpdateControls();
    }
}

void CDialogProgrammerFan::UpdateObserverProgrammerStream(CPrxProgrammerStream* stream, unsigned code) {
    // Its list of changes, or the fixture it stands for, changed.
    if (code == ncAll || code == ncList || code == ncCell) {
        RebuildChanges();
        UpdateControls();
    } else if (code == ncRelease) {
        m_streams->Remove(this, stream);
    }
}

void CDialogProgrammerFan::UpdateObserverProgrammerChange(CPrxProgrammerChange* change, unsigned code) {
    // A new change may learn its attribute after its value.
    if (code == ncAll || code == ncArgument || code >= ncAttributeBase) {
        UpdateControls();
    } else if (code == ncRelease) {
        m_changes->Remove(this, change);
    }
}

void CDialogProgrammerFan::UpdateObserverSelectionFixture(unsigned code) {
    if (code == ncAll) {
        // The list of changes depends on the selection; the streams are listed from the programmer
        // alone and can stay.
        RebuildChanges();
        UpdateControls();
    }
}

// --- layout ---

void CDialogProgrammerFan::OnResize() {
    if (m_size_y == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    m_caption->SetWidth(c_fan_caption_width);
    if (m_width <= c_fan_narrowest) {
        return;
    }
    const int bw = static_cast<int>(c_fan_button_width);
    const int bh = static_cast<int>(c_fan_button_height);
    m_cancel->SetWidth(c_fan_button_width);
    m_cancel->SetHeight(c_fan_button_height);
    // Placed from the bottom up, each step measuring from the one before: at height 400 Cancel
    // goes to 350, Ok to 350 - 50 - 4 = 296, and the faders get the 292 above it.
    CDialog::Place(m_cancel, w - bw, h - bh);
    m_ok->SetWidth(c_fan_button_width);
    m_ok->SetHeight(c_fan_button_height);
    CDialog::Place(m_ok, w - bw, m_cancel->GetTop() - bh - c_fan_gap);
    CRect faders;
    faders.Init(m_cancel->GetLeft(), 0, bw, std::max(0, m_ok->GetTop() - c_fan_gap));
    ArrangeControls({m_size_x, m_size_y}, faders, c_fan_gap, 1);
    const int pad_left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + c_fan_gap;
    CRect pad;
    // The pad takes what is left between caption and buttons, never less than zero wide.
    pad.Init(pad_left, 0, std::max(0, m_cancel->GetLeft() - pad_left - c_fan_gap), h);
    m_pad->SetRect(pad);
    // Makes the pad square within that space, so that equal distances in x and y look equal.
    m_pad->ShrinkToProportion(1.0f);
}
