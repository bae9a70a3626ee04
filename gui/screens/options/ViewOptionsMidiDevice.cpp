/*
 * Shows one MIDI slot as three lists, for input, output and map, and assigns the clicked entry to
 * the slot's device. What differs between the lists sits in the table behind RowOf, so most
 * methods loop over the lists or look one up with FindList and then work alike. The manager
 * supplies the entries and the device, the device supplies the names it holds, and OnGetCell
 * compares the two while drawing. UpdateObserver sorts notifications by sender: the manager's
 * rebuild lists or change the device, the others repaint or drop an entry. After the manager's
 * release m_manager and m_device are null and the methods that need them return early.
 */
#include "gui/screens/options/ViewOptionsMidiDevice.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxMidiManager.h"

#include <SDL.h>

#include <algorithm>

// What sets one list apart from the others. The pointers to functions and members let one piece of
// code count, label, find, read and assign for any of the three kinds.
struct CViewOptionsMidiDevice::SListRow {
    const char* caption;
    // The code by which both the manager and the device announce a change to this list; the
    // manager's leads to a rebuild, the device's to a repaint.
    unsigned code;
    // Inputs are matched letter case aside, as the engine opens them.
    bool any_case;
    unsigned (CPrxMidiManager::*count)() const;
    // The label of the entry at a row; null past the end.
    const std::string* (*label)(const CPrxMidiManager&, unsigned);
    // The entry matching a name letter case aside; -1 for none.
    int (*find)(const CPrxMidiManager&, const std::string&);
    // The name the device holds for this kind and the setter for a new one. They deal in names,
    // not rows, so a held name need not be in the list.
    std::string (CBaseMidiDevice::*held)() const;
    void (CPrxMidiDevice::*assign)(const std::string&);
};

namespace {

// Points into the entry itself, so the result is good only while the entry lives; the callers copy
// the text at once.
template <class TEntry> const std::string* MidiLabel(const TEntry* entry) {
    return entry == nullptr ? nullptr : &entry->GetLabel();
}
// The listed subject that is `subject`, found without a cast; null for none.
template <class T> T* MidiListed(const CSubjectList<T>& list, const CSubject* subject) {
    const auto found = list.GetSubjects().find(subject);
    return found == list.GetSubjects().end() ? nullptr : *found;
}

template <class TEntry> int MidiIndex(const TEntry* entry) {
    return entry == nullptr ? -1 : entry->GetIndex();
}

} // namespace

// Indexed by TList without a range check, so the rows must stay in the order input, output, map.
const CViewOptionsMidiDevice::SListRow& CViewOptionsMidiDevice::RowOf(TList list) {
    static const SListRow c_rows[] = {
        {"Input device", ncMidiInputs, true, &CPrxMidiManager::GetCountInput,
         [](const CPrxMidiManager& m, unsigned n) { return MidiLabel(m.GetItemInput(n)); },
         [](const CPrxMidiManager& m, const std::string& name) { return MidiIndex(m.GetItemInput(name)); },
         &CBaseMidiDevice::GetInput, &CPrxMidiDevice::SetInput},
        {"Output device", ncMidiOutputs, false, &CPrxMidiManager::GetCountOutput,
         [](const CPrxMidiManager& m, unsigned n) { return MidiLabel(m.GetItemOutput(n)); },
         [](const CPrxMidiManager& m, const std::string& name) { return MidiIndex(m.GetItemOutput(name)); },
         &CBaseMidiDevice::GetOutput, &CPrxMidiDevice::SetOutput},
        {"Map", ncMidiMaps, false, &CPrxMidiManager::GetCountMap,
         [](const CPrxMidiManager& m, unsigned n) { return MidiLabel(m.GetItemMap(n)); },
         [](const CPrxMidiManager& m, const std::string& name) { return MidiIndex(m.GetItemMap(name)); },
         &CBaseMidiDevice::GetMap, &CPrxMidiDevice::SetMap},
    };
    return c_rows[list];
}

// The subject lists and grids must exist before the last two lines, since the first update already
// fills them. Without a manager that update returns at once and the lists stay empty.
CViewOptionsMidiDevice::CViewOptionsMidiDevice(CArea2* parent, CProxyLantara* root, unsigned slot)
    : CArea2(parent, false, 300u, 200u), m_manager(root == nullptr ? nullptr : root->GetMidiManager()),
      m_device(nullptr), m_slot(slot), m_caption(new CAreaCaptionBar(this, false)), m_lists{},
      m_inputs(std::make_unique<CSubjectList<CPrxMidiInput>>()),
      m_outputs(std::make_unique<CSubjectList<CPrxMidiOutput>>()),
      m_maps(std::make_unique<CSubjectList<CPrxMidiMap>>()) {
    m_class_name = "CViewOptionsMidiDevice";
    AddArea(m_caption, false);
    for (CAreaGrid*& grid : m_lists) {
        grid = new CAreaGrid(this, true, false);
        grid->SetOnGetCaption(this, AreaCallback<&CViewOptionsMidiDevice::OnGetCaption>);
        grid->SetOnGetCell(this, AreaCallback<&CViewOptionsMidiDevice::OnGetCell>);
        grid->SetOnClick(this, AreaCallback<&CViewOptionsMidiDevice::OnSelect>);
        grid->SetColumns(1);
        AddArea(grid, false);
    }
    // The view observes the manager from here on, shown or hidden, and OnVisible does not change
    // that.
    AddSubject(m_manager);
    UpdateObserverManager(ncAll);
}

CViewOptionsMidiDevice::~CViewOptionsMidiDevice() {
    RemoveAllSubjects();
}

// On false `list` is left alone, so callers must test the result before using it.
bool CViewOptionsMidiDevice::FindList(const CArea2* area, TList& list) const {
    for (const TList each : {liInput, liOutput, liMap}) {
        if (area == m_lists[each]) {
            list = each;
            return true;
        }
    }
    return false;
}

// Null is allowed and means the slot has no device. The old device is detached before m_device is
// overwritten, as its pointer is lost afterwards. All three lists are repainted because the marked
// rows depend on the device's names.
void CViewOptionsMidiDevice::SetDevice(CPrxMidiDevice* device) {
    if (device == m_device) {
        return;
    }
    RemoveSubject(m_device);
    m_device = device;
    AddSubject(m_device);
    UpdateControls();
    for (CAreaGrid* grid : m_lists) {
        grid->InvalidateContent();
    }
}

void CViewOptionsMidiDevice::UpdateControls() {
    if (m_manager == nullptr) {
        return;
    }
    // Slots count from 0 but are shown from 1, so slot 0 reads "MIDI 1".
    m_caption->SetLabel("MIDI " + std::to_string(m_slot + 1), false, false, true);
    for (const TList each : {liInput, liOutput, liMap}) {
        m_lists[each]->SetRows((m_manager->*RowOf(each).count)());
    }
}

// Brings the entry the device holds into view in each list. A name that is not listed gives -1 and
// leaves that list where it is.
void CViewOptionsMidiDevice::AutoScroll() {
    if (m_manager == nullptr || m_device == nullptr) {
        return;
    }
    for (const TList each : {liInput, liOutput, liMap}) {
        const SListRow& kind = RowOf(each);
        const int row = kind.find(*m_manager, (m_device->*kind.held)());
        if (row >= 0) {
            m_lists[each]->Goto(static_cast<unsigned>(row), false);
        }
    }
}

// Needs a manager, which UpdateObserverManager has tested. Refills the list in which
// UpdateObserver looks up senders, so an entry missing from it would have its notifications
// ignored.
void CViewOptionsMidiDevice::RebuildList(TList list) {
    if (list == liInput) {
        m_manager->BuildSubjectList(this, m_inputs.get());
    } else if (list == liOutput) {
        m_manager->BuildSubjectList(this, m_outputs.get());
    } else {
        m_manager->BuildSubjectList(this, m_maps.get());
    }
    m_lists[list]->InvalidateContent();
}

// SetDevice returns early when the device is unchanged, so the row counts are refreshed here for
// that case as well.
void CViewOptionsMidiDevice::TakeDevice() {
    SetDevice(m_manager->GetItemDevice(m_slot));
    UpdateControls();
}

void CViewOptionsMidiDevice::UpdateObserverManager(unsigned code) {
    if (m_manager == nullptr) {
        return;
    }
    if (code == ncRelease) {
        // The manager goes last, after its ports and slots told their own.
        m_inputs->Restart(this);
        m_outputs->Restart(this);
        m_maps->Restart(this);
        // The device goes while the manager is still set, because SetDevice updates the row counts
        // from it. m_manager is cleared last, as RemoveSubject still needs the pointer.
        SetDevice(nullptr);
        RemoveSubject(m_manager);
        m_manager = nullptr;
        return;
    }
    // A code that names one list rebuilds that list alone and leaves the device as it is.
    bool named = false;
    for (const TList each : {liInput, liOutput, liMap}) {
        if (code == RowOf(each).code) {
            RebuildList(each);
            UpdateControls();
            named = true;
        }
    }
    if (named) {
        return;
    }
    // ncList only fetches the slot's device again; any other code that gets here, ncAll included,
    // rebuilds the three lists first.
    if (code != ncList) {
        for (const TList each : {liInput, liOutput, liMap}) {
            RebuildList(each);
        }
    }
    TakeDevice();
}

void CViewOptionsMidiDevice::UpdateObserverDevice(unsigned code) {
    if (code == ncRelease) {
        SetDevice(nullptr);
        return;
    }
    // A code that names a list repaints only that one; any other change of the device may concern
    // each of them, so all are repainted.
    for (const TList each : {liInput, liOutput, liMap}) {
        if (code == RowOf(each).code) {
            m_lists[each]->InvalidateContent();
            return;
        }
    }
    for (CAreaGrid* grid : m_lists) {
        grid->InvalidateContent();
    }
}

// A released input is taken off the list without being asked for its index. Otherwise only its own
// row is repainted, and a negative index is skipped because the cast would turn it into a huge
// row.
void CViewOptionsMidiDevice::UpdateObserverInput(CPrxMidiInput* input, unsigned code) {
    if (code == ncRelease) {
        m_inputs->Remove(this, input);
    } else if (input->GetIndex() >= 0) {
        m_lists[liInput]->InvalidateRow(static_cast<unsigned>(input->GetIndex()));
    }
}

void CViewOptionsMidiDevice::UpdateObserverOutput(CPrxMidiOutput* output, unsigned code) {
    if (code == ncRelease) {
        m_outputs->Remove(this, output);
    } else if (output->GetIndex() >= 0) {
        m_lists[liOutput]->InvalidateRow(static_cast<unsigned>(output->GetIndex()));
    }
}

// The null test keeps a null subject from matching m_manager or m_device, which may both be null.
// A sender found in none of the lists is ignored, and a map matters only when it is released.
void CViewOptionsMidiDevice::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_manager) {
        UpdateObserverManager(code);
    } else if (subject == m_device) {
        UpdateObserverDevice(code);
    } else if (CPrxMidiInput* input = MidiListed(*m_inputs, subject)) {
        UpdateObserverInput(input, code);
    } else if (CPrxMidiOutput* output = MidiListed(*m_outputs, subject)) {
        UpdateObserverOutput(output, code);
    } else if (CPrxMidiMap* map = MidiListed(*m_maps, subject); map != nullptr && code == ncRelease) {
        m_maps->Remove(this, map);
    }
}

void CViewOptionsMidiDevice::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    TList list = liInput;
    if (column != 0 || !FindList(grid, list)) {
        return;
    }
    caption = CApp::Translate(RowOf(list).caption, true) + " " + std::to_string(m_slot + 1);
}

void CViewOptionsMidiDevice::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                       bool& selected, std::vector<COrvelImage>& icons) const {
    (void)icons;
    TList list = liInput;
    if (column != 0 || m_manager == nullptr || m_device == nullptr || !FindList(grid, list)) {
        return;
    }
    const SListRow& kind = RowOf(list);
    const std::string* label = kind.label(*m_manager, row);
    if (label == nullptr) {
        return;
    }
    text = *label;
    const std::string held = (m_device->*kind.held)();
    // Inputs compare rows, the other kinds compare names exactly. A held name "KEYS" marks the
    // input "Keys" if find returns its row, but it does not mark an output "Keys".
    selected = kind.any_case ? kind.find(*m_manager, held) == static_cast<int>(row) : *label == held;
    colour = selected ? GetColourBrush() : GetColourPen();
}

// A row without an entry assigns an empty name. Nothing is repainted here; the device's
// notification does that in UpdateObserverDevice.
void CViewOptionsMidiDevice::OnSelect(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    TList list = liInput;
    if (m_manager == nullptr || m_device == nullptr || !FindList(grid, list)) {
        return;
    }
    const SListRow& kind = RowOf(list);
    const std::string* label = kind.label(*m_manager, row);
    (m_device->*kind.assign)(label == nullptr ? std::string() : *label);
}

// Up and Down are marked as handled although nothing is done for them; for other keys the flag
// stays as it came.
void CViewOptionsMidiDevice::OnKeyDown(int key, bool& handled) {
    if (key == SDLK_DOWN || key == SDLK_UP) {
        handled = true;
    }
}

void CViewOptionsMidiDevice::OnKeyUp(int key, bool& handled) {
    (void)key;
    (void)handled;
}

// The caption keeps one of two fixed widths, chosen by the view's width, and the lists share the
// rest. In a view narrower than the caption, the caption is cut to the view and the lists get
// width 0; the subtraction is done in int so that it can go negative instead of wrapping.
void CViewOptionsMidiDevice::OnResize() {
    const unsigned caption = m_width < c_wide_from ? c_caption_narrow : c_caption_wide;
    CRect rect;
    rect.Init(0, 0, static_cast<int>(std::min(caption, m_width)), static_cast<int>(m_height));
    m_caption->SetRect(rect);
    const int left = static_cast<int>(caption + c_gap);
    CRect lists;
    lists.Init(left, 0, std::max(0, static_cast<int>(m_width) - left), static_cast<int>(m_height));
    ArrangeControls({m_lists[liInput], m_lists[liOutput], m_lists[liMap]}, lists, c_gap, 1);
}

// Scrolls on showing only, so a change of device while the view is visible leaves the lists where
// the user has them.
void CViewOptionsMidiDevice::OnVisible() {
    if (GetVisible()) {
        AutoScroll();
    }
}
