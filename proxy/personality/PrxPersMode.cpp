/*
 * Routes the items that arrive for one mode of a model to the mode itself, to one of its own
 * wheels or to one of its sub-fixtures, and turns the engine's replies into stored values, child
 * lists and further requests. A differing digest asks for label, counts and matrix again, and the
 * sub-fixture count reply in turn asks each sub-fixture for its digest, so a refresh works its way
 * down the tree. Channel offsets are gathered from wheels and sub-fixtures and kept until marked
 * stale. The model mirror derives from this class and shares much of the code, with m_recipient
 * telling the two cases apart.
 */
#include "proxy/personality/PrxPersMode.h"

#include "base/Hash.h"
#include "engine/personality/PersArgument.h"
#include "proxy/ProxyPersonality.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/personality/PrxPersonality.h"

#include <algorithm>
#include <array>

namespace {

// Where an item reaching a mode goes, one row per recipient kind.
enum EPrxModeRoute : unsigned char { pmrDrop, pmrSelf, pmrWheel, pmrSub };

// SetIndex writes the manufacturer at level 0, the model at 1 and the mode at 2, so a child of the
// mode is found at 3.
constexpr unsigned c_prx_mode_child_level = 3;

// Entries start as pmrDrop, the enumerator with value 0, so a kind not listed here is dropped;
// pmrDrop has to stay first. As the table is a compile-time constant, a listed kind of 41 or more
// does not compile.
constexpr std::array<EPrxModeRoute, 41> PrxModeRoutes() {
    std::array<EPrxModeRoute, 41> routes{};
    routes[static_cast<size_t>(TCmdRecepient::PersMode)] = pmrSelf;
    for (TCmdRecepient kind : {TCmdRecepient::PersModeWheel, TCmdRecepient::PersModeSlot, TCmdRecepient::PersModeRange,
                               TCmdRecepient::PersModeSlotRange, TCmdRecepient::PersModeSlotColour}) {
        routes[static_cast<size_t>(kind)] = pmrWheel;
    }
    for (TCmdRecepient kind :
         {TCmdRecepient::PersModeSub, TCmdRecepient::PersModeSubWheel, TCmdRecepient::PersModeSubSlot,
          TCmdRecepient::PersModeSubRange, TCmdRecepient::PersModeSubSlotRange, TCmdRecepient::PersModeSubSlotColour}) {
        routes[static_cast<size_t>(kind)] = pmrSub;
    }
    return routes;
}

constexpr std::array<EPrxModeRoute, 41> c_prx_mode_routes = PrxModeRoutes();

// The kind comes from a message, so a value past the table is dropped instead of being read out of
// bounds.
EPrxModeRoute PrxModeRoute(TCmdRecepient kind) {
    const auto at = static_cast<size_t>(kind);
    return at < c_prx_mode_routes.size() ? c_prx_mode_routes[at] : pmrDrop;
}

} // namespace

// Shared code reads m_recipient to learn whether it works for a mode or for a model's common part.
CPrxPersMode::CPrxPersMode(CProxyPersonality* root, CPrxPersModel* model) : CPrxPersSub(root, model) {
    m_recipient = TCmdRecepient::PersMode;
}

CPrxPersMode::~CPrxPersMode() {
    m_subs.ClearReverse();
}

// ---------------------------------------------------------------- the tree

int CPrxPersMode::GetIndex() const {
    return m_model != nullptr ? m_model->IndexOf(this) : -1;
}

// Mode 2 of model 5 of manufacturer 1 gives levels 0 to 2 the values 1, 5 and 2, and returns 3,
// the level for its children.
unsigned CPrxPersMode::SetIndex(CCmdItem& item) const {
    if (m_model == nullptr) {
        return 1;
    }
    const unsigned level = m_model->SetIndex(item);
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersMode::Receive(const CCmdItem& item) {
    switch (PrxModeRoute(item.GetRecepient())) {
    case pmrSelf:
        CPrxMirrored::Receive(item);
        break;
    case pmrWheel: {
        // A negative position must not reach the cast, where it would become a huge index. An item
        // for a wheel that is not mirrored yet is dropped without a trace.
        const int position = ReadIndex(item, c_prx_mode_child_level);
        if (CPrxPersWheel* wheel = position >= 0 ? GetItemWheel(static_cast<unsigned>(position)) : nullptr) {
            wheel->Receive(item);
        }
        break;
    }
    case pmrSub: {
        const int position = ReadIndex(item, c_prx_mode_child_level);
        if (CPrxPersSub* sub = position >= 0 ? m_subs.GetItem(static_cast<unsigned>(position)) : nullptr) {
            sub->Receive(item);
        }
        break;
    }
    case pmrDrop:
        break;
    }
}

CDigest CPrxPersMode::CalculateDigest() const {
    // The order of inputs has to stay as it is: TakeOwn compares the result with the engine's
    // digest, and any other order would make every check fail and ask for a full refresh.
    CHash hash;
    hash.Input(static_cast<int>(m_matrix_mapping));
    hash.Input(static_cast<unsigned>(m_matrix_width));
    hash.Input(m_label);
    for (CPrxPersSub* sub : m_subs) {
        hash.Input(sub->GetDigest());
    }
    for (CPrxPersWheel* wheel : m_wheels) {
        hash.Input(wheel->GetDigest());
    }
    return hash.Get();
}

void CPrxPersMode::AddUndos(CCmdMacro& macro) const {
    CCmdItem item(m_recipient, TCmdCommand::SetLabel);
    const unsigned level = SetIndex(item);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccSetMatrixMapping);
    item.SetArgument1(CArg(static_cast<unsigned>(m_matrix_mapping)));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccSetMatrixWidth);
    item.SetArgument1(CArg(static_cast<unsigned>(m_matrix_width)));
    macro.AddUndo(item);
    // Re-created from the lowest position up: each one appends.
    item.SetIndex(level, -1);
    item.SetCommand(TCmdCommand::AddSub);
    item.SetArgument1(CArg(1u));
    // Each re-adding item is followed at once by its refill, because the refill addresses the
    // position that item has just created. Two sub-fixtures give add, refill 0, add, refill 1.
    for (const CPrxPersSub* sub : m_subs) {
        macro.AddUndo(item);
        sub->AddUndos(macro);
    }
    // The item still carries position -1 from the sub-fixtures, so wheels are appended too; only
    // the part differs from one wheel to the next.
    item.SetCommand(TCmdCommand::ccAddWheel);
    item.SetArgument2(CArg(false));
    for (const CPrxPersWheel* wheel : m_wheels) {
        item.SetArgument1(CArg(static_cast<unsigned>(wheel->GetPart())));
        macro.AddUndo(item);
        wheel->AddUndos(macro);
    }
}

// ---------------------------------------------------------------- messages

// The layout as one reply of both values.
void CPrxPersMode::AskForAll(const CCmdItem& report, CCmdMacro& requests) const {
    MirrorTable().AddRequests(ncLabel, report, requests);
    MirrorTable().AddRequests(ncListWheel, report, requests);
    MirrorTable().AddRequests(ncListSub, report, requests);
    // The copy keeps the recipient and index levels of the item received, so the question goes to
    // the same mode.
    CCmdItem request(report);
    request.ClearArguments();
    request.SetCommand(TCmdCommand::ccGetMatrix);
    requests.Add(request);
}

bool CPrxPersMode::TakeOwn(const CCmdItem& item) {
    static constexpr SPrxOwnReply<CPrxPersMode> c_replies[] = {
        {TCmdCommand::GetCountWheel, arUnsigned,
         [](CPrxPersMode& mode, const CCmdItem& reply, CCmdMacro& requests) {
             mode.SetCountWheel(reply.GetArgument1().GetUnsigned(), requests);
         }},
        {TCmdCommand::GetCountSub, arUnsigned,
         [](CPrxPersMode& mode, const CCmdItem& reply, CCmdMacro& requests) {
             mode.SetCountSub(reply.GetArgument1().GetUnsigned(), requests);
         }},
        {TCmdCommand::ccDigest, arDigest,
         [](CPrxPersMode& mode, const CCmdItem& reply, CCmdMacro& requests) {
             // Equal digests end the refresh here; only a mode that differs asks for its content.
             if (static_cast<CDigest>(reply.GetArgument1()) != mode.GetDigest()) {
                 mode.AskForAll(reply, requests);
             }
         }},
    };
    if (item.GetCommand() == TCmdCommand::Notify) {
        TakeReport(item);
        return true;
    }
    // Taken before the row lookup because this one reply carries two values, while a row takes
    // only argument 1.
    if (item.GetCommand() == TCmdCommand::ccGetMatrix) {
        ReceiveMatrix(item);
        return true;
    }
    const SMirrorField<CBasePersonalityMode>* field = MirrorTable().FindGet(item.GetCommand());
    if (field != nullptr && field->store != nullptr) {
        TakeRow(item.GetCommand(), item.GetArgument1());
        return true;
    }
    return PrxTakeOwnReply(*this, c_replies, item, m_counters);
}

void CPrxPersMode::TakeReport(const CCmdItem& report) {
    if (PrxIsReportOf(report, {ncModified, ncRelease})) {
        return;
    }
    CCmdMacro requests;
    const unsigned code = report.GetArgument1().GetUnsigned();
    // ncAll never reaches the table; a code for which the table has no request ends in the full
    // refresh as well.
    if (code == ncAll || !MirrorTable().AddRequests(code, report, requests)) {
        AskForAll(report, requests);
    }
    Send(requests);
}

bool CPrxPersMode::TakeRow(TCmdCommand get, const CArg& value) {
    const SMirrorField<CBasePersonalityMode>* field = MirrorTable().FindGet(get);
    if (field == nullptr) {
        return false;
    }
    // A value of another type reads as the type's default, as the model's
    // other values do; it is counted all the same.
    CArg taken = value;
    if (value.GetType() != field->row.kind) {
        ++m_counters.wrong_kind;
        taken = CArg(field->row.kind);
    }
    unsigned code = ncAll;
    if (MirrorTable().TakeValue(*this, get, taken, m_counters, code) !=
        CMirrorTable<CBasePersonalityMode>::TTaken::Changed) {
        return false;
    }
    // The digest and the cells generation are moved on before Notify, so an observer that reads
    // them in its update does not meet the old state.
    InvalidateDigest();
    CPrxPersonality::NextCellsGeneration();
    Notify(code);
    return true;
}

void CPrxPersMode::ReceiveMatrix(const CCmdItem& item) {
    // The combined reply is split into two rows, each compared on its own, so an unchanged width
    // is not reported when only the mapping moved. The other branch serves the model mirror, which
    // also passes the single-value replies here.
    if (item.GetCommand() == TCmdCommand::ccGetMatrix) {
        TakeRow(TCmdCommand::ccGetMatrixMapping, item.GetArgument1());
        TakeRow(TCmdCommand::ccGetMatrixWidth, item.GetArgument2());
    } else {
        TakeRow(item.GetCommand(), item.GetArgument1());
    }
}

std::unique_ptr<CPrxPersWheel> CPrxPersMode::CreateWheel() {
    CPrxGoboManager* gobos = m_root != nullptr ? m_root->GetGoboManager() : nullptr;
    // In a model mirror m_model is the object itself, so a common wheel gets the model as its
    // owner and any other wheel gets the mode.
    if (m_recipient == TCmdRecepient::PersModel) {
        return std::make_unique<CPrxPersWheel>(gobos, m_model);
    }
    return std::make_unique<CPrxPersWheel>(gobos, this);
}

std::unique_ptr<CPrxPersSub> CPrxPersMode::CreateSub() {
    if (m_recipient == TCmdRecepient::PersModel) {
        return std::make_unique<CPrxPersSub>(m_root, m_model);
    }
    return std::make_unique<CPrxPersSub>(m_root, m_model, this);
}

void CPrxPersMode::SetCountSub(unsigned count, CCmdMacro& macro) {
    // A count that is negative as a signed number counts as none.
    if (static_cast<int>(count) < 0) {
        count = 0;
    }
    const bool changed = count != m_subs.GetCount();
    // Surplus entries go from the end, so the rest keep their objects and positions: 5 held and a
    // count of 3 removes positions 4 and 3.
    while (m_subs.GetCount() > count) {
        m_subs.RemoveAt(m_subs.GetCount() - 1);
    }
    while (m_subs.GetCount() < count) {
        m_subs.Add(CreateSub());
    }
    CCmdItem request(m_recipient, TCmdCommand::ccDigest);
    // Returns the level below the owner, 3 for a mode and 2 for a model. The address is written
    // while the item still names the owner, then the recipient becomes the child kind.
    const unsigned level = SetIndex(request);
    request.SetRecepient(m_recipient == TCmdRecepient::PersModel ? TCmdRecepient::PersModelSub
                                                                 : TCmdRecepient::PersModeSub);
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndex(level, static_cast<int>(i));
        macro.Add(request);
    }
    if (changed) {
        // Everything derived from the list is marked stale before observers hear of the new list.
        InvalidateDigest();
        InvalidateCountChannel();
        CPrxPersonality::NextCellsGeneration();
        Notify(ncListSub);
    }
}

// ---------------------------------------------------------------- channels

void CPrxPersMode::CalculateCountChannel() {
    m_offsets.clear();
    // Offsets are joined as a set, so a channel used twice counts once: wheels at 0 and 1 and a
    // sub-fixture at 1 and 2 give 0, 1 and 2.
    for (CPrxPersWheel* wheel : m_wheels) {
        const std::set<unsigned> offsets = wheel->GetOffsets();
        m_offsets.insert(offsets.begin(), offsets.end());
    }
    // Taken before the sub-fixtures join; GetOffsetsExcSubs returns this part.
    m_offsets_own = m_offsets;
    for (CPrxPersSub* sub : m_subs) {
        const std::set<unsigned>& offsets = sub->RefreshOffsets();
        m_offsets.insert(offsets.begin(), offsets.end());
    }
    const unsigned count = m_offsets.empty() ? 0u : *m_offsets.rbegin();
    if (count != m_count_channel) {
        m_count_channel = count;
        if (m_model != nullptr && m_model != this) {
            m_model->InvalidateCountChannel();
        }
    }
    m_count_dirty = false;
}

std::set<unsigned> CPrxPersMode::GetOffsetsExcSubs() {
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    // Only this class's CalculateCountChannel fills this set; the model's override fills
    // m_offsets_common instead. The caller gets a copy, which a later recalculation does not
    // touch.
    return m_offsets_own;
}

unsigned CPrxPersMode::GetCountChannelOwn() const {
    unsigned count = 0;
    for (CPrxPersWheel* wheel : m_wheels) {
        // The largest count, not the sum, since wheels share one block: counts of 4 and 7 give 7.
        // Without wheels the result is 0.
        count = std::max(count, wheel->GetCountChannel());
    }
    return count;
}

unsigned CPrxPersMode::GetCountColours() const {
    unsigned colours = 0;
    // Two Colour Fix wheels of 6 and 8 slots give 14. The model's CalculateClass takes any count
    // above 0 as a sign of a colour changer.
    for (unsigned i = 0; i < GetCountWheel(ptColourFix); ++i) {
        if (const CPrxPersWheel* wheel = GetItemWheelPart(ptColourFix, i)) {
            colours += wheel->GetCountSlot();
        }
    }
    return colours;
}
