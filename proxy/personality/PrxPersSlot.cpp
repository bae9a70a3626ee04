#include "proxy/personality/PrxPersSlot.h"

#include "base/Colour16.h"
#include "base/Hash.h"
#include "engine/personality/PersArgument.h"
#include "proxy/clipboard/PrxClipRange.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersWheel.h"

#include <algorithm>

namespace {

// A colour value holds no more than this many colours.
constexpr unsigned c_prx_slot_argument_colours = 4;

// One row per slot kind: its children's kinds and the level of their position.
struct SPrxSlotKind {
    TCmdRecepient slot;
    TCmdRecepient range;
    TCmdRecepient colour;
    unsigned child_level;
};

constexpr SPrxSlotKind c_prx_slot_kinds[] = {
    {TCmdRecepient::PersModelSlot, TCmdRecepient::PersModelSlotRange, TCmdRecepient::PersModelSlotColour, 4},
    {TCmdRecepient::PersModeSlot, TCmdRecepient::PersModeSlotRange, TCmdRecepient::PersModeSlotColour, 5},
    {TCmdRecepient::PersModelSubSlot, TCmdRecepient::PersModelSubSlotRange, TCmdRecepient::PersModelSubSlotColour, 5},
    {TCmdRecepient::PersModeSubSlot, TCmdRecepient::PersModeSubSlotRange, TCmdRecepient::PersModeSubSlotColour, 6},
};

// Any other slot kind gives its children the kinds of the deepest place.
const SPrxSlotKind& PrxSlotKind(TCmdRecepient slot) {
    for (const SPrxSlotKind& kind : c_prx_slot_kinds) {
        if (kind.slot == slot) {
            return kind;
        }
    }
    return c_prx_slot_kinds[3];
}

std::string PrxSlotGoboTag(const CPrxGobo* gobo) {
    return gobo != nullptr ? gobo->GetTag() : std::string();
}

// A count that is negative as a signed number counts as none.
unsigned PrxSlotCount(unsigned count) {
    return static_cast<int>(count) < 0 ? 0u : count;
}

} // namespace

CPrxPersSlot::CPrxPersSlot(CPrxGoboManager* gobo_manager, CPrxPersWheel* wheel, TPart part, TCmdRecepient recipient)
    : m_gobo_manager(gobo_manager), m_wheel(wheel), m_part(part), m_recipient(recipient) {}

CPrxPersSlot::~CPrxPersSlot() {
    m_ranges.ClearReverse();
    m_colours.ClearReverse();
}

CColour8 CPrxPersSlot::GetColour(unsigned index) const {
    const CPrxPersSlotColour* colour = m_colours.GetItem(index);
    return colour != nullptr ? colour->GetColour() : CColour8();
}

unsigned CPrxPersSlot::GetCount(TRangeType type) const {
    return static_cast<unsigned>(std::count_if(m_ranges.begin(), m_ranges.end(),
                                               [type](const CPrxPersRange* r) { return r->GetType() == type; }));
}

CPrxPersRange* CPrxPersSlot::GetItemRange(TRangeType type, unsigned n) const {
    for (CPrxPersRange* range : m_ranges) {
        if (range->GetType() == type && n-- == 0) {
            return range;
        }
    }
    return nullptr;
}

int CPrxPersSlot::GetIndex() const {
    return m_wheel != nullptr ? m_wheel->IndexOf(this) : -1;
}

unsigned CPrxPersSlot::SetIndex(CCmdItem& item) const {
    if (m_wheel == nullptr) {
        item.SetIndex(0, -1);
        return 1;
    }
    const unsigned level = m_wheel->SetIndex(item);
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersSlot::Send(const CCmdMacro& macro) {
    if (m_wheel != nullptr) {
        m_wheel->Send(macro);
    }
}

TCmdRecepient CPrxPersSlot::GetRecepientRange() const {
    return PrxSlotKind(m_recipient).range;
}

TCmdRecepient CPrxPersSlot::GetRecepientColour() const {
    return PrxSlotKind(m_recipient).colour;
}

unsigned CPrxPersSlot::GetChildLevel() const {
    return PrxSlotKind(m_recipient).child_level;
}

CArg CPrxPersSlot::GetArgument() const {
    CArg argument(arColour);
    switch (m_part) {
    case ptGobo:
        if (m_gobo != nullptr) {
            argument = CArg(m_gobo->GetTag());
        }
        break;
    case ptPrism:
        argument = CArg(m_facet);
        break;
    case ptColourFix: {
        const unsigned count = std::min(m_colours.GetCount(), c_prx_slot_argument_colours);
        for (unsigned i = 0; i < count; ++i) {
            argument.AddColour(CColour16(m_colours[i]->GetColour()));
        }
        break;
    }
    default:
        break;
    }
    return argument;
}

// ---------------------------------------------------------------- offsets

void CPrxPersSlot::InvalidateOffsets() {
    if (m_offsets_dirty) {
        return;
    }
    m_offsets_dirty = true;
    if (m_wheel != nullptr) {
        m_wheel->InvalidateCountChannel();
    }
}

void CPrxPersSlot::CalculateOffsets() {
    m_offsets_dirty = false;
    std::set<unsigned> offsets;
    for (const CPrxPersRange* range : m_ranges) {
        offsets.insert(range->GetOffset());
    }
    if (offsets != m_offsets) {
        m_offsets.swap(offsets);
        if (m_wheel != nullptr) {
            m_wheel->InvalidateCountChannel();
        }
    }
}

const std::set<unsigned>& CPrxPersSlot::RefreshOffsets() {
    if (m_offsets_dirty) {
        CalculateOffsets();
    }
    return m_offsets;
}

std::set<unsigned> CPrxPersSlot::GetOffsets() {
    return RefreshOffsets();
}

// ---------------------------------------------------------------- digest

void CPrxPersSlot::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_wheel != nullptr) {
        m_wheel->InvalidateDigest();
    }
}

CDigest CPrxPersSlot::CalculateDigest() const {
    CHash hash;
    hash.Input(m_facet);
    hash.Input(static_cast<int>(m_part));
    hash.Input(PrxSlotGoboTag(m_gobo));
    for (CPrxPersSlotColour* colour : m_colours) {
        hash.Input(colour->GetDigest());
    }
    for (CPrxPersRange* range : m_ranges) {
        hash.Input(range->GetDigest());
    }
    return hash.Get();
}

// ---------------------------------------------------------------- editing

CCmdItem CPrxPersSlot::MakeItem(TCmdCommand command) const {
    CCmdItem item(m_recipient, command);
    SetIndex(item);
    return item;
}

void CPrxPersSlot::SetFacet(unsigned facet) {
    if (facet == m_facet) {
        return;
    }
    CCmdItem item = MakeItem(TCmdCommand::ccSetFacet);
    CCmdMacro macro;
    item.SetArgument1(CArg(facet));
    macro.Add(item);
    item.SetArgument1(CArg(m_facet));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersSlot::SetGobo(const CPrxGobo* gobo) {
    if (gobo == nullptr) {
        return;
    }
    CCmdItem item = MakeItem(TCmdCommand::ccSetGobo);
    CCmdMacro macro;
    item.SetArgument1(CArg(gobo->GetTag()));
    macro.Add(item);
    item.SetArgument1(CArg(PrxSlotGoboTag(m_gobo)));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersSlot::AddColour(const CColour8& colour, const std::string& label) {
    CCmdItem item = MakeItem(TCmdCommand::ccAddColour);
    CCmdMacro macro;
    item.SetArgument1(CArg(colour));
    item.SetArgument2(CArg(label));
    macro.Add(item);
    CCmdItem undo = MakeItem(TCmdCommand::ccRemoveColour);
    undo.SetArgument1(CArg(GetCountColour()));
    macro.AddUndo(undo);
    Send(macro);
}

// The undo names the position, so the colour returns to its place: the first
// colour is the one the slot shows.
void CPrxPersSlot::RemoveColour(unsigned index) {
    const CPrxPersSlotColour* colour = m_colours.GetItem(index);
    if (colour == nullptr) {
        return;
    }
    CCmdItem item = MakeItem(TCmdCommand::ccRemoveColour);
    CCmdMacro macro;
    item.SetArgument1(CArg(index));
    macro.Add(item);
    CCmdItem undo = MakeItem(TCmdCommand::ccAddColour);
    undo.SetIndex(GetChildLevel(), static_cast<int>(index));
    undo.SetArgument1(CArg(colour->GetColour()));
    undo.SetArgument2(CArg(colour->GetLabel()));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxPersSlot::SplitColour() {
    CCmdMacro macro;
    macro.Add(MakeItem(TCmdCommand::ccSplitColour));
    Send(macro);
}

void CPrxPersSlot::AddRange(const CDmxRange& range) {
    CCmdItem item = MakeItem(TCmdCommand::ccAddRange);
    CCmdMacro macro;
    item.SetArgument1(CArg(range));
    macro.Add(item);
    CCmdItem undo = MakeItem(TCmdCommand::ccRemoveRange);
    undo.SetArgument1(CArg(GetCountRange()));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxPersSlot::RemoveRange(unsigned index) {
    const CPrxPersRange* range = m_ranges.GetItem(index);
    if (range == nullptr) {
        return;
    }
    CCmdItem item = MakeItem(TCmdCommand::ccRemoveRange);
    CCmdMacro macro;
    item.SetArgument1(CArg(index));
    macro.Add(item);
    CCmdItem undo = MakeItem(TCmdCommand::ccAddRange);
    undo.SetIndex(GetChildLevel(), static_cast<int>(index));
    undo.SetArgument1(CArg(static_cast<unsigned>(range->GetType())));
    macro.AddUndo(undo);
    range->AddUndos(macro);
    Send(macro);
}

// The undo takes the pasted ranges out and re-adds the former ones whole, so
// nothing of the slot is lost.
void CPrxPersSlot::SetRanges(const std::vector<CPrxClipRange>& clips) {
    CCmdMacro macro;
    macro.Add(MakeItem(TCmdCommand::ccClearRanges));
    const CPrxPersRange* first = m_ranges.GetItem(0);
    CCmdItem add = MakeItem(TCmdCommand::ccAddRange);
    CCmdItem remove = MakeItem(TCmdCommand::ccRemoveRange);
    remove.SetArgument1(CArg(0u));
    for (const CPrxClipRange& clip : clips) {
        const unsigned offset = first != nullptr ? first->GetOffset() : clip.GetOffset();
        add.SetArgument1(CArg(CDmxRange(clip.GetType(), offset, clip.GetMin(), clip.GetMax())));
        macro.Add(add);
        macro.AddUndo(remove);
    }
    for (const CPrxPersRange* range : m_ranges) {
        add.SetArgument1(CArg(CDmxRange(range->GetType(), range->GetOffset(), range->GetMin(), range->GetMax())));
        macro.AddUndo(add);
    }
    Send(macro);
}

void CPrxPersSlot::AddUndos(CCmdMacro& macro) const {
    CCmdItem item = MakeItem(TCmdCommand::ccSetGobo);
    if (m_gobo != nullptr) {
        item.SetArgument1(CArg(m_gobo->GetTag()));
        macro.AddUndo(item);
    }
    if (m_facet != 1) {
        item.SetCommand(TCmdCommand::ccSetFacet);
        item.SetArgument1(CArg(m_facet));
        macro.AddUndo(item);
    }
    item.SetCommand(TCmdCommand::ccAddColour);
    for (const CPrxPersSlotColour* colour : m_colours) {
        item.SetArgument1(CArg(colour->GetColour()));
        item.SetArgument2(CArg(colour->GetLabel()));
        macro.AddUndo(item);
    }
    item.SetCommand(TCmdCommand::ccAddRange);
    item.ClearArguments();
    for (const CPrxPersRange* range : m_ranges) {
        item.SetArgument1(CArg(static_cast<unsigned>(range->GetType())));
        macro.AddUndo(item);
        range->AddUndos(macro);
    }
}

// ---------------------------------------------------------------- counts

template <class TChild>
void CPrxPersSlot::AskChildren(const COwningList<TChild>& list, TCmdRecepient kind, CCmdMacro& macro) {
    CCmdItem request(kind, TCmdCommand::ccDigest);
    const unsigned level = SetIndex(request);
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        request.SetIndex(level, static_cast<int>(i));
        macro.Add(request);
    }
}

void CPrxPersSlot::SetCountItem(unsigned count, CCmdMacro& macro) {
    count = PrxSlotCount(count);
    const bool changed = count != m_colours.GetCount();
    while (m_colours.GetCount() > count) {
        m_colours.RemoveAt(m_colours.GetCount() - 1);
    }
    while (m_colours.GetCount() < count) {
        m_colours.Add(std::make_unique<CPrxPersSlotColour>(this, GetRecepientColour()));
    }
    AskChildren(m_colours, GetRecepientColour(), macro);
    if (changed) {
        InvalidateDigest();
        Notify(ncList);
    }
}

void CPrxPersSlot::SetCountRange(unsigned count, CCmdMacro& macro) {
    count = PrxSlotCount(count);
    const bool changed = count != m_ranges.GetCount();
    while (m_ranges.GetCount() > count) {
        m_ranges.RemoveAt(m_ranges.GetCount() - 1);
    }
    while (m_ranges.GetCount() < count) {
        m_ranges.Add(std::make_unique<CPrxPersRange>(this, GetRecepientRange()));
    }
    AskChildren(m_ranges, GetRecepientRange(), macro);
    if (changed) {
        InvalidateDigest();
        InvalidateOffsets();
        Notify(ncListRange);
    }
}

// ---------------------------------------------------------------- messages

const CMirrorTable<CPrxPersSlot>& CPrxPersSlot::MirrorTable() {
    using C = TCmdCommand;
    static constexpr SMirrorField<CPrxPersSlot> c_fields[] = {
        MirrorCountRow<CPrxPersSlot>(ncList, C::GetCount),
        {{ncPart, C::ccGetPart, SMirrorRow::c_no_set, arUnsigned}},
        {{ncArgument, C::ccGetGobo, C::ccSetGobo, arString}},
        {{ncArgument, C::ccGetFacet, C::ccSetFacet, arUnsigned}},
        MirrorCountRow<CPrxPersSlot>(ncListRange, C::ccGetCountRange),
    };
    static constexpr CMirrorTable<CPrxPersSlot> c_table(c_fields);
    return c_table;
}

void CPrxPersSlot::Receive(const CCmdItem& item) {
    using C = TCmdCommand;
    static constexpr SPrxOwnReply<CPrxPersSlot> c_replies[] = {
        {C::GetCount, arUnsigned,
         [](CPrxPersSlot& slot, const CCmdItem& reply, CCmdMacro& requests) {
             slot.SetCountItem(reply.GetArgument1().GetUnsigned(), requests);
         }},
        {C::ccGetCountRange, arUnsigned,
         [](CPrxPersSlot& slot, const CCmdItem& reply, CCmdMacro& requests) {
             slot.SetCountRange(reply.GetArgument1().GetUnsigned(), requests);
         }},
        {C::ccGetPart, arUnsigned,
         [](CPrxPersSlot& slot, const CCmdItem& reply, CCmdMacro& requests) {
             slot.StorePart(static_cast<TPart>(reply.GetArgument1().GetUnsigned()));
             slot.AskForContent(reply, requests);
         }},
        {C::ccGetGobo, arString,
         [](CPrxPersSlot& slot, const CCmdItem& reply, CCmdMacro& /*requests*/) {
             slot.StoreGobo(reply.GetArgument1().GetString());
         }},
        {C::ccGetFacet, arUnsigned,
         [](CPrxPersSlot& slot, const CCmdItem& reply, CCmdMacro& /*requests*/) {
             slot.StoreFacet(reply.GetArgument1().GetUnsigned());
         }},
        {C::ccDigest, arDigest,
         [](CPrxPersSlot& slot, const CCmdItem& reply, CCmdMacro& requests) {
             if (static_cast<CDigest>(reply.GetArgument1()) != slot.GetDigest()) {
                 slot.AskForAll(reply, requests);
             }
         }},
    };
    const TCmdRecepient kind = item.GetRecepient();
    if (kind == m_recipient || std::any_of(std::begin(c_prx_slot_kinds), std::end(c_prx_slot_kinds),
                                           [kind](const SPrxSlotKind& row) { return row.slot == kind; })) {
        if (item.GetCommand() == C::Notify) {
            TakeReport(item);
        } else if (!PrxTakeOwnReply(*this, c_replies, item, m_counters)) {
            ++m_counters.unknown;
        }
        return;
    }
    for (const SPrxSlotKind& row : c_prx_slot_kinds) {
        if (kind != row.range && kind != row.colour) {
            continue;
        }
        const int position = ReadIndex(item, row.child_level);
        if (position < 0) {
            return;
        }
        if (kind == row.range) {
            if (CPrxPersRange* range = m_ranges.GetItem(static_cast<unsigned>(position))) {
                range->Receive(item);
            }
        } else if (CPrxPersSlotColour* colour = m_colours.GetItem(static_cast<unsigned>(position))) {
            colour->Receive(item);
        }
        return;
    }
}

// What the part holds: colours, a gobo or a facet count. A mirror whose
// wheel list shifted may still hold another part's content: that is asked
// for too, so that the engine's answer clears it.
void CPrxPersSlot::AskForContent(const CCmdItem& reply, CCmdMacro& requests) const {
    CCmdItem request(reply);
    request.ClearArguments();
    if (m_part == ptColourFix || !m_colours.empty()) {
        request.SetCommand(TCmdCommand::GetCount);
        requests.Add(request);
    }
    if (m_part == ptGobo || m_gobo != nullptr) {
        request.SetCommand(TCmdCommand::ccGetGobo);
        requests.Add(request);
    }
    if ((m_part != ptColourFix && m_part != ptGobo) || m_facet != 1) {
        AskForFacet(request, requests);
    }
}

// The engine answers only a facet count that differs from the one sent.
void CPrxPersSlot::AskForFacet(const CCmdItem& report, CCmdMacro& requests) const {
    CCmdItem request(report);
    request.ClearArguments();
    request.SetCommand(TCmdCommand::ccGetFacet);
    request.SetArgument1(CArg(m_facet));
    requests.Add(request);
}

// The part first: its reply asks for what the part holds.
void CPrxPersSlot::AskForAll(const CCmdItem& report, CCmdMacro& requests) const {
    MirrorTable().AddRequests(ncPart, report, requests);
    MirrorTable().AddRequests(ncListRange, report, requests);
}

void CPrxPersSlot::TakeReport(const CCmdItem& report) {
    if (PrxIsReportOf(report, {ncModified, ncRelease})) {
        return;
    }
    CCmdMacro requests;
    const CArg& code = report.GetArgument1();
    if (code.GetType() != arUnsigned) {
        // Read as a full refresh, which costs two requests.
        ++m_counters.wrong_kind;
        AskForAll(report, requests);
    } else if (code.GetUnsigned() == ncArgument) {
        // The content the part holds: a gobo, else a facet count.
        if (m_part == ptGobo) {
            CCmdItem request(report);
            request.ClearArguments();
            request.SetCommand(TCmdCommand::ccGetGobo);
            requests.Add(request);
        } else {
            AskForFacet(report, requests);
        }
    } else if (code.GetUnsigned() == ncAll || !MirrorTable().AddRequests(code.GetUnsigned(), report, requests)) {
        AskForAll(report, requests);
    }
    if (requests.GetCount() != 0) {
        Send(requests);
    }
}

// A tag no library knows leaves the slot without a gobo.
void CPrxPersSlot::StoreGobo(const std::string& tag) {
    CPrxGobo* gobo = m_gobo_manager != nullptr ? m_gobo_manager->StringToGobo(tag) : nullptr;
    if (gobo != m_gobo) {
        m_gobo = gobo;
        InvalidateDigest();
        Notify(ncArgument);
    }
}

void CPrxPersSlot::StoreFacet(unsigned facet) {
    if (facet != m_facet) {
        m_facet = facet;
        InvalidateDigest();
        Notify(ncArgument);
    }
}

void CPrxPersSlot::StorePart(TPart part) {
    if (part != m_part) {
        m_part = part;
        InvalidateDigest();
        Notify(ncPart);
    }
}
