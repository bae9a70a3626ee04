/*
 * Mirrors one fixture from the engine's replies and turns GUI edits into undoable commands.
 * Receive sends an item to Process or to a cell; a Notify is answered with requests, and the
 * replies to them update the stored values and tell observers of a change. Setters leave the
 * stored value alone and send a macro through the manager, so an edit shows only once the reply
 * arrives. A personality reply resizes the cells. Label and cell changes must also reach the
 * manager's maps and views, which hold plain pointers to the fixture and its cells.
 */
#include "proxy/PrxFixture.h"

#include "app/App.h"
#include "app/AttributeBlock.h"
#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "proxy/PrxFixtureManager.h"
#include "proxy/PrxPersManufacturer.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

// The engine's change codes and what a fixture asks for on each; code 0
// asks for all of it, 500 to 599 for one attribute (handled apart).
struct SPrxFixtureAsk {
    unsigned code;
    std::initializer_list<TCmdCommand> requests;
};

// ProcessNotify scans this for the code it got; a code without a row asks for nothing here. A
// newly mirrored value needs its command in the ncAll row as well as in its own, or a full refresh
// would miss it.
const SPrxFixtureAsk c_prx_fixture_asks[] = {
    {ncAll,
     {TCmdCommand::ccGetPersonality, TCmdCommand::GetLabel, TCmdCommand::GetAddress, TCmdCommand::ccGetInvertPan,
      TCmdCommand::ccGetInvertTilt, TCmdCommand::ccGetSwapPanTilt, TCmdCommand::ccGetVirtualDimmer,
      TCmdCommand::ccGetAttributes}},
    {ncAddress, {TCmdCommand::GetAddress}},
    {21, {TCmdCommand::ccGetPersonality}},
    {ncPersonality, {TCmdCommand::ccGetPersonality}},
    {ncPositionFlag, {TCmdCommand::ccGetInvertPan, TCmdCommand::ccGetInvertTilt, TCmdCommand::ccGetSwapPanTilt}},
    {ncVirtualDimmer, {TCmdCommand::ccGetVirtualDimmer}},
    {ncLabel, {TCmdCommand::GetLabel}},
};

bool PrxFixtureIsUser(const CPrxPersonality& personality) {
    const CPrxPersManufacturer* manufacturer = personality.GetManufacturer();
    return manufacturer != nullptr && manufacturer->GetUser();
}

} // namespace

// The cells are built with their fixture as first argument; the fixture's own base part gets null
// there, as no fixture stands above it.
CPrxFixture::CPrxFixture(CPrxFixtureManager* manager, CPrxPersManager* library)
    : CPrxFixtureSub(nullptr, library), m_manager(manager) {}

CPrxFixture::~CPrxFixture() {
    // Observers hear of it while the whole fixture still answers.
    ReleaseObservers();
    if (m_manager != nullptr) {
        // The maps hold plain pointers, so the entries of the fixture and its cells must go while
        // the objects still exist and m_label still names them.
        m_manager->RemoveFromMap(m_label, this);
        if (!m_label.empty()) {
            for (unsigned i = 0; i < m_subs.GetCount(); ++i) {
                m_manager->RemoveFromMap(CellLabel(m_label, static_cast<int>(i)), m_subs[i]);
            }
        }
        if (m_subs.GetCount() != 0) {
            m_manager->InvalidateViews();
        }
    }
    m_subs.ClearReverse();
}

void CPrxFixture::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::Fixture) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::FixtureSub && item.GetIndexSub() >= 0) {
        // The index was tested for a negative value first, as the cast would turn -1 into a huge
        // number.
        if (CPrxFixtureSub* sub = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
            sub->Receive(item);
        }
    }
}

void CPrxFixture::Process(const CCmdItem& item) {
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        ProcessNotify(item);
        break;
    case TCmdCommand::GetLabel:
        StoreLabel(argument.GetString());
        break;
    case TCmdCommand::GetAddress: {
        const CDmxAddress address = static_cast<CDmxAddress>(argument);
        // A refresh repeats known values; comparing first keeps observers quiet unless the address
        // moved. The filter selects by universe, so a new address also rebuilds the filtered list.
        if (address.universe != m_address.universe || address.address != m_address.address) {
            m_address = address;
            Notify(ncAddress);
            if (m_manager != nullptr) {
                m_manager->UpdateListFiltered();
            }
        }
        break;
    }
    case TCmdCommand::GetAttribute:
        if (item.GetIndexSubSub() >= atPosition && item.GetIndexSubSub() <= atCustom8) {
            SetAttribute(static_cast<TAttribute>(item.GetIndexSubSub()), argument);
        } else if (CAttributeBlock::IsReport(item)) {
            ReceiveAttributes(item);
        }
        break;
    case TCmdCommand::ccGetVirtualDimmer:
        if (static_cast<bool>(argument) != m_virtual_dimmer) {
            // Stored and told before the new requests go out, so observers and replies meet the
            // new flag.
            m_virtual_dimmer = static_cast<bool>(argument);
            Notify(ncVirtualDimmer);
            for (CPrxFixtureSub* sub : m_subs) {
                sub->Notify(ncVirtualDimmer);
            }
            AskForAllValues();
        }
        break;
    case TCmdCommand::ccGetPersonality:
        StorePersonality(argument.GetString(), static_cast<bool>(item.GetArgument2()));
        break;
    default:
        StoreFlag(item);
        break;
    }
}

// One macro carries the whole sweep: with 3 cells it holds 4 requests, the fixture's first and
// then IndexSub 0, 1 and 2. Changing the recipient on the shared item directs the later ones to
// the cells.
void CPrxFixture::AskForAllValues() {
    CCmdMacro requests;
    CCmdItem request(TCmdRecepient::Fixture, TCmdCommand::ccGetAttributes);
    request.SetIndex(GetIndex());
    requests.Add(request);
    request.SetRecepient(TCmdRecepient::FixtureSub);
    for (unsigned i = 0; i < m_subs.GetCount(); ++i) {
        request.SetIndexSub(static_cast<int>(i));
        requests.Add(request);
    }
    Send(requests);
}

void CPrxFixture::ReceiveAttributes(const CCmdItem& report) {
    CArg value;
    // Each record stores its value as the single report it stands for would:
    // the fixture's own for cell -1, else its cell's, an attribute past
    // Custom 8 nowhere. A block of a pixel bar holds hundreds of them.
    const bool intact = CAttributeBlock::ForEach(report, value, [this](int cell, TAttribute attribute, const CArg& got) {
        if (attribute < atPosition || attribute > atCustom8) {
            return;
        }
        CPrxFixtureSub* target = cell < 0 ? this : GetItem(static_cast<unsigned>(cell));
        if (target != nullptr) {
            target->SetAttribute(attribute, got);
        }
    });
    if (!intact) {
        CApp::Log("PrxFixture", "Damaged attribute report for " + m_label, 1);
    }
}

void CPrxFixture::ProcessNotify(const CCmdItem& item) {
    const unsigned code = item.GetArgument1().GetUnsigned();
    // Copying the notification keeps its index for the requests; its arguments go, as they hold
    // the change code.
    CCmdItem request(item);
    request.ClearArguments();
    CCmdMacro requests;
    // With ncAttributeBase at 500, code 503 asks for attribute 3, and 600 is already outside.
    if (code >= ncAttributeBase && code < ncAttributeBase + 100) {
        request.SetCommand(TCmdCommand::GetAttribute);
        request.SetIndexSubSub(static_cast<int>(code - ncAttributeBase));
        requests.Add(request);
    }
    for (const SPrxFixtureAsk& ask : c_prx_fixture_asks) {
        if (ask.code == code) {
            for (TCmdCommand command : ask.requests) {
                request.SetCommand(command);
                requests.Add(request);
            }
        }
    }
    Send(requests);
}

bool CPrxFixture::StoreFlag(const CCmdItem& item) {
    // The three pan and tilt flags share code 24.
    struct SFlag {
        TCmdCommand get;
        bool CPrxFixture::*flag;
    };
    static constexpr SFlag rows[] = {
        {TCmdCommand::ccGetInvertPan, &CPrxFixture::m_invert_pan},
        {TCmdCommand::ccGetInvertTilt, &CPrxFixture::m_invert_tilt},
        {TCmdCommand::ccGetSwapPanTilt, &CPrxFixture::m_swap_pan_tilt},
    };
    for (const SFlag& row : rows) {
        if (item.GetCommand() == row.get) {
            const bool on = static_cast<bool>(item.GetArgument1());
            if (this->*row.flag != on) {
                this->*row.flag = on;
                Notify(ncPositionFlag);
            }
            // True means the command was one of the flags, even when its value was already stored
            // and nobody was told.
            return true;
        }
    }
    return false;
}

// The old entries must leave before m_label changes, because the cell labels are computed from it.
// Renaming "Bar" to "Beam" takes out "Bar" and "Bar - [01]", then enters "Beam" and "Beam - [01]".
// Nothing is entered under an empty label, so there is nothing to take out for one.
void CPrxFixture::StoreLabel(const std::string& label) {
    if (label == m_label) {
        return;
    }
    if (m_manager != nullptr && !m_label.empty()) {
        m_manager->RemoveFromMap(m_label, this);
        for (unsigned i = 0; i < m_subs.GetCount(); ++i) {
            m_manager->RemoveFromMap(CellLabel(m_label, static_cast<int>(i)), m_subs[i]);
        }
    }
    m_label = label;
    if (m_manager != nullptr) {
        m_manager->AddToMap(m_label, this);
    }
    Notify(ncLabel);
    for (unsigned i = 0; i < m_subs.GetCount(); ++i) {
        // Under "" a cell would be entered as " - [01]" and never leave.
        if (m_manager != nullptr && !m_label.empty()) {
            m_manager->AddToMap(CellLabel(m_label, static_cast<int>(i)), m_subs[i]);
        }
        m_subs[i]->Notify(ncLabel);
    }
}

void CPrxFixture::StorePersonality(const std::string& text, bool user) {
    CPrxPersonality personality;
    personality.Parse(text, GetLibrary(), user);
    if (personality == m_personality) {
        return;
    }
    // Read before the reference is replaced. A new channel count changes the range used from the
    // same address: 16 channels from channel 1 end at 16, 24 end at 24, so address observers are
    // told.
    const unsigned channels = m_personality.GetCountChannel();
    m_personality = personality;
    RefreshPersonality();
    if (m_personality.GetCountChannel() != channels) {
        Notify(ncAddress);
    }
    Notify(ncPersonality);
}

// SetCount must come first, so that each cell of the new personality exists when its sub index is
// handed out. One copy of the reference is reused, with only the sub changed from cell to cell.
void CPrxFixture::RefreshPersonality() {
    SetCount(m_personality.GetCountSub());
    CPrxPersonality cell(m_personality);
    for (unsigned i = 0; i < m_subs.GetCount(); ++i) {
        cell.SetSub(static_cast<int>(i));
        m_subs[i]->SetPersonality(cell);
    }
    Notify(ncPersonality);
}

// Shrinking from 4 cells to 2 removes index 3 and then 2, so the lower cells keep their index and
// label. Digest checks are sent for the present cells even when the count did not change. A count
// above c_max_subs is cut to it.
void CPrxFixture::SetCount(unsigned count) {
    count = std::min(count, c_max_subs);
    const bool changed = count != m_subs.GetCount();
    const bool mapped = m_manager != nullptr && !m_label.empty();
    while (m_subs.GetCount() > count) {
        const unsigned last = m_subs.GetCount() - 1;
        if (mapped) {
            m_manager->RemoveFromMap(CellLabel(m_label, static_cast<int>(last)), m_subs[last]);
        }
        m_subs.RemoveAt(last);
    }
    while (m_subs.GetCount() < count) {
        CPrxFixtureSub* sub = m_subs.Add(std::make_unique<CPrxFixtureSub>(this, GetLibrary()));
        if (mapped) {
            m_manager->AddToMap(CellLabel(m_label, static_cast<int>(m_subs.GetCount() - 1)), sub);
        }
    }
    CCmdMacro checks;
    CCmdItem check(TCmdRecepient::FixtureSub, TCmdCommand::ccDigest);
    check.SetIndex(GetIndex());
    for (unsigned i = 0; i < m_subs.GetCount(); ++i) {
        check.SetIndexSub(static_cast<int>(i));
        checks.Add(check);
    }
    if (changed) {
        // GetCount returns m_count, so it is set before the views are marked stale and observers
        // ask for cells.
        m_count = m_subs.GetCount();
        if (m_manager != nullptr) {
            m_manager->InvalidateViews();
        }
        Notify(ncList);
    }
    Send(checks);
}

void CPrxFixture::Send(const CCmdMacro& macro) {
    if (m_manager != nullptr && macro.GetCount() != 0) {
        m_manager->Send(macro);
    }
}

int CPrxFixture::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

int CPrxFixture::GetIndexFiltered() const {
    return m_manager != nullptr ? m_manager->IndexOfFiltered(this) : -1;
}

bool CPrxFixture::SupportsVirtualDimmer() const {
    return CPrxFixtureSub::SupportsVirtualDimmer() ||
           std::any_of(m_subs.begin(), m_subs.end(),
                       [](const CPrxFixtureSub* sub) { return sub->SupportsVirtualDimmer(); });
}

CPrxFixtureSub* CPrxFixture::GetItemAll(const std::string& label) {
    if (m_label == label) {
        return this;
    }
    for (CPrxFixtureSub* sub : m_subs) {
        if (sub->GetLabel() == label) {
            return sub;
        }
    }
    return nullptr;
}

// With pan inverted and the axes swapped, a fixture with Position gives "PS"; one without gives no
// letters for them, though the flags stay stored.
std::string CPrxFixture::GetProperties() const {
    const bool position = SupportsAttribute(atPosition);
    std::string letters;
    if (m_invert_pan && position) {
        letters += 'P';
    }
    if (m_invert_tilt && position) {
        letters += 'T';
    }
    if (m_swap_pan_tilt && position) {
        letters += 'S';
    }
    if (m_virtual_dimmer && SupportsVirtualDimmer()) {
        letters += 'D';
    }
    return letters;
}

void CPrxFixture::SubjectListBuild(CObserver* observer, CSubjectList<CPrxFixtureSub>* list,
                                   const CPrxFixture* fixture) {
    if (list == nullptr) {
        return;
    }
    // Restart comes before the fixture test, so a call with a null fixture still reaches the list
    // but visits nothing.
    list->Restart(observer);
    if (fixture == nullptr || observer == nullptr) {
        return;
    }
    for (unsigned i = 0; i < fixture->GetCount(); ++i) {
        list->Visit(observer, fixture->GetItem(i));
    }
}

// The manager's Remove calls this right after adding the undo that re-creates the fixture, while
// GetIndex still gives the old position. The values come from the mirror and go in even when they
// are defaults.
void CPrxFixture::AddUndos(CCmdMacro& macro) const {
    CCmdItem item(TCmdRecepient::Fixture, TCmdCommand::SetLabel);
    item.SetIndex(GetIndex());
    const auto add = [&](TCmdCommand command, const CArg& value) {
        item.SetCommand(command);
        item.SetArgument1(value);
        macro.AddUndo(item);
    };
    add(TCmdCommand::SetLabel, CArg(m_label));
    add(TCmdCommand::SetAddress, CArg(m_address));
    add(TCmdCommand::ccSetInvertPan, CArg(m_invert_pan));
    add(TCmdCommand::ccSetInvertTilt, CArg(m_invert_tilt));
    add(TCmdCommand::ccSetSwapPanTilt, CArg(m_swap_pan_tilt));
    add(TCmdCommand::ccSetVirtualDimmer, CArg(m_virtual_dimmer));
}

// Both directions use the same command and index; only the argument differs. The undo takes the
// mirrored value, which still holds the state before the edit.
void CPrxFixture::SendSet(TCmdCommand command, const CArg& value, const CArg& current) {
    CCmdItem item(TCmdRecepient::Fixture, command);
    item.SetIndex(GetIndex());
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(current);
    macro.AddUndo(item);
    Send(macro);
}

void CPrxFixture::SetLabel(const std::string& label) {
    if (label != m_label) {
        SendSet(TCmdCommand::SetLabel, CArg(label), CArg(m_label));
    }
}

void CPrxFixture::SetAddress(const CDmxAddress& address) {
    if (address.universe != m_address.universe || address.address != m_address.address) {
        SendSet(TCmdCommand::SetAddress, CArg(address), CArg(m_address));
    }
}

void CPrxFixture::SetInvertPan(bool on) {
    if (on != m_invert_pan) {
        SendSet(TCmdCommand::ccSetInvertPan, CArg(on), CArg(m_invert_pan));
    }
}

void CPrxFixture::SetInvertTilt(bool on) {
    if (on != m_invert_tilt) {
        SendSet(TCmdCommand::ccSetInvertTilt, CArg(on), CArg(m_invert_tilt));
    }
}

void CPrxFixture::SetSwapPanTilt(bool on) {
    if (on != m_swap_pan_tilt) {
        SendSet(TCmdCommand::ccSetSwapPanTilt, CArg(on), CArg(m_swap_pan_tilt));
    }
}

void CPrxFixture::SetVirtualDimmer(bool on) {
    if (on != m_virtual_dimmer) {
        SendSet(TCmdCommand::ccSetVirtualDimmer, CArg(on), CArg(m_virtual_dimmer));
    }
}

void CPrxFixture::SetProperties(const std::string& properties) {
    SendSet(TCmdCommand::ccSetProperties, CArg(properties), CArg(GetProperties()));
}

void CPrxFixture::Reload(const CPrxPersonality& personality) {
    if (personality == m_personality) {
        return;
    }
    CCmdItem item(TCmdRecepient::Fixture, TCmdCommand::ccSetReload);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(personality.ToString()));
    // The user flag travels beside the text, just as StorePersonality receives it with the reply.
    // The undo carries the flag of the current reference, since the two may differ.
    item.SetArgument2(CArg(PrxFixtureIsUser(personality)));
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(CArg(m_personality.ToString()));
    item.SetArgument2(CArg(PrxFixtureIsUser(m_personality)));
    macro.AddUndo(item);
    Send(macro);
}
