/*
 * Mirrors the wheel list of a sub-fixture, mode or model, and derives the channel count and the
 * supported attributes from it. Incoming items go either to Process, for the own kind, or down to
 * the wheel whose position they carry. Differences are traced downwards: a digest that does not
 * match asks for the wheel count, and the count reply asks every wheel for its digest. Staleness
 * travels the other way, from here to model and mode. Channel offsets are collected lazily, on the
 * first read after an invalidation.
 */
#include "proxy/personality/PrxPersSub.h"

#include "base/Hash.h"
#include "engine/personality/PersArgument.h"
#include "proxy/ProxyPersonality.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersWheel.h"

#include <algorithm>

namespace {

// One row per place: the kinds it routes to its wheels and the level that
// holds the wheel's position in them.
struct SPrxSubPlace {
    TCmdRecepient own;
    TCmdRecepient wheel;
    TCmdRecepient children[4];
    // Must equal the level that SetIndex returns for the same place, because requests write the
    // wheel's position there and Receive reads it back from there. Example: a PersModeSub writes
    // its own position at level 3, so its wheels are at 4.
    unsigned level;
};

constexpr SPrxSubPlace c_prx_sub_places[] = {
    {TCmdRecepient::PersModel,
     TCmdRecepient::PersModelWheel,
     {TCmdRecepient::PersModelSlot, TCmdRecepient::PersModelRange, TCmdRecepient::PersModelSlotRange,
      TCmdRecepient::PersModelSlotColour},
     2},
    {TCmdRecepient::PersMode,
     TCmdRecepient::PersModeWheel,
     {TCmdRecepient::PersModeSlot, TCmdRecepient::PersModeRange, TCmdRecepient::PersModeSlotRange,
      TCmdRecepient::PersModeSlotColour},
     3},
    {TCmdRecepient::PersModelSub,
     TCmdRecepient::PersModelSubWheel,
     {TCmdRecepient::PersModelSubSlot, TCmdRecepient::PersModelSubRange, TCmdRecepient::PersModelSubSlotRange,
      TCmdRecepient::PersModelSubSlotColour},
     3},
    {TCmdRecepient::PersModeSub,
     TCmdRecepient::PersModeSubWheel,
     {TCmdRecepient::PersModeSubSlot, TCmdRecepient::PersModeSubRange, TCmdRecepient::PersModeSubSlotRange,
      TCmdRecepient::PersModeSubSlotColour},
     4},
};

// Null for a recipient without a row; Receive then drops the item, and GetRecepientWheel uses a
// fallback.
const SPrxSubPlace* PrxSubPlace(TCmdRecepient own) {
    for (const SPrxSubPlace& place : c_prx_sub_places) {
        if (place.own == own) {
            return &place;
        }
    }
    return nullptr;
}

bool PrxSubRoutes(const SPrxSubPlace& place, TCmdRecepient kind) {
    return kind == place.wheel ||
           std::find(std::begin(place.children), std::end(place.children), kind) != std::end(place.children);
}

} // namespace

CPrxPersSub::CPrxPersSub(CProxyPersonality* root, CPrxPersModel* model)
    : m_root(root), m_model(model), m_recipient(TCmdRecepient::PersModelSub) {}

// Both owners are set here, while the other constructor leaves m_mode null. Many methods below
// tell the two places apart by that pointer.
CPrxPersSub::CPrxPersSub(CProxyPersonality* root, CPrxPersModel* model, CPrxPersMode* mode)
    : m_root(root), m_model(model), m_mode(mode), m_recipient(TCmdRecepient::PersModeSub) {}

CPrxPersSub::~CPrxPersSub() {
    // When a mode or model mirror is destroyed, its derived part is already gone here, so virtual
    // calls on this object reach the versions of this class.
    m_wheels.ClearReverse();
    m_offsets.clear();
    // References may still point here.
    CPrxPersManager::NextGeneration();
}

// ---------------------------------------------------------------- lookups

unsigned CPrxPersSub::GetCountWheel(TPart part) const {
    return static_cast<unsigned>(std::count_if(m_wheels.begin(), m_wheels.end(),
                                               [part](const CPrxPersWheel* w) { return w->GetPart() == part; }));
}

CPrxPersWheel* CPrxPersSub::GetItemWheelPart(TPart part, unsigned n) const {
    for (CPrxPersWheel* wheel : m_wheels) {
        // The countdown runs only for wheels of the part, as && stops earlier for the others. With
        // n = 1 the first match lowers n to 0 and the second is returned.
        if (wheel->GetPart() == part && n-- == 0) {
            return wheel;
        }
    }
    return nullptr;
}

CPrxPersWheel* CPrxPersSub::GetItemWheelAttribute(TAttribute attribute) const {
    TPart part = ptParked;
    unsigned n = 0;
    // The attribute becomes a part and a zero-based number among the wheels of that part.
    AttributeToPart(attribute, part, n);
    return GetItemWheelPart(part, n);
}

// ---------------------------------------------------------------- the tree

int CPrxPersSub::GetIndex() const {
    // A mode keeps its sub-fixtures; a model keeps its common ones in the
    // same inherited list.
    const CPrxPersMode* owner = m_mode;
    if (owner == nullptr) {
        owner = m_model;
    }
    return owner != nullptr ? owner->IndexOfSub(this) : -1;
}

unsigned CPrxPersSub::SetIndex(CCmdItem& item) const {
    unsigned level = 0;
    // A sub-fixture of a mode holds both pointers, so the mode has to come first; going by the
    // model would leave out the mode's level.
    if (m_mode != nullptr) {
        level = m_mode->SetIndex(item);
    } else if (m_model != nullptr) {
        level = m_model->SetIndex(item);
    }
    item.SetIndex(level, GetIndex());
    return level + 1;
}

// Hands the macro to the nearest owner; without one it goes nowhere.
void CPrxPersSub::Send(const CCmdMacro& macro) {
    if (m_mode != nullptr) {
        m_mode->Send(macro);
    } else if (m_model != nullptr) {
        m_model->Send(macro);
    }
}

void CPrxPersSub::InvalidateDigest() {
    // Already stale means the owners have been told, so the climb stops here.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    // The model mirror shares this base, so m_model can be this very object; then there is no
    // model above to tell.
    if (m_model != nullptr && m_model != this) {
        m_model->InvalidateDigest();
    }
    if (m_mode != nullptr) {
        m_mode->InvalidateDigest();
    }
}

CDigest CPrxPersSub::CalculateDigest() const {
    CHash hash;
    for (CPrxPersWheel* wheel : m_wheels) {
        hash.Input(wheel->GetDigest());
    }
    return hash.Get();
}

void CPrxPersSub::AddUndos(CCmdMacro& macro) const {
    CCmdItem item(m_recipient, TCmdCommand::ccAddWheel);
    SetIndex(item);
    item.SetArgument2(CArg(false));
    for (const CPrxPersWheel* wheel : m_wheels) {
        // The add item precedes the items that fill the wheel, since those address a wheel that
        // must exist by then.
        item.SetArgument1(CArg(static_cast<unsigned>(wheel->GetPart())));
        macro.AddUndo(item);
        wheel->AddUndos(macro);
    }
}

// ---------------------------------------------------------------- messages

TCmdRecepient CPrxPersSub::GetRecepientWheel() const {
    const SPrxSubPlace* place = PrxSubPlace(m_recipient);
    return place != nullptr ? place->wheel : TCmdRecepient::PersModeSubWheel;
}

void CPrxPersSub::Receive(const CCmdItem& item) {
    const TCmdRecepient kind = item.GetRecepient();
    if (kind == m_recipient) {
        Process(item);
        return;
    }
    const SPrxSubPlace* place = PrxSubPlace(m_recipient);
    // Kinds that belong to another place are dropped here without being counted.
    if (place == nullptr || !PrxSubRoutes(*place, kind)) {
        return;
    }
    const int position = ReadIndex(item, place->level);
    // A negative position is caught before the cast to unsigned, and one at or past the count
    // gives null; either way the item is dropped.
    if (CPrxPersWheel* wheel = position >= 0 ? m_wheels.GetItem(static_cast<unsigned>(position)) : nullptr) {
        wheel->Receive(item);
    }
}

const CMirrorTable<CPrxPersSub>& CPrxPersSub::SubTable() {
    static constexpr SMirrorField<CPrxPersSub> c_fields[] = {
        MirrorCountRow<CPrxPersSub>(ncListWheel, TCmdCommand::GetCountWheel),
    };
    // With AsksEverything a code that no row names requests all rows, which here is the wheel
    // count alone.
    static constexpr CMirrorTable<CPrxPersSub> c_table(c_fields,
                                                       CMirrorTable<CPrxPersSub>::TUnknownCode::AsksEverything);
    return c_table;
}

void CPrxPersSub::Process(const CCmdItem& item) {
    static constexpr SPrxOwnReply<CPrxPersSub> c_replies[] = {
        {TCmdCommand::GetCountWheel, arUnsigned,
         [](CPrxPersSub& sub, const CCmdItem& reply, CCmdMacro& requests) {
             sub.SetCountWheel(reply.GetArgument1().GetUnsigned(), requests);
         }},
        {TCmdCommand::ccDigest, arDigest,
         [](CPrxPersSub& sub, const CCmdItem& reply, CCmdMacro& requests) {
             // The digest covers only the wheels, so a mismatch means that some wheel or the list
             // differs. Asking for the count is enough, because SetCountWheel then asks each wheel
             // for its digest, even when the count is unchanged.
             if (static_cast<CDigest>(reply.GetArgument1()) != sub.GetDigest()) {
                 SubTable().AddRequests(ncAll, reply, requests);
             }
         }},
    };
    if (item.GetCommand() != TCmdCommand::Notify) {
        PrxTakeOwnReply(*this, c_replies, item, m_sub_counters);
        return;
    }
    CCmdMacro requests;
    // These two codes must be sorted out first, as the table would otherwise answer them with a
    // request for the count.
    if (!PrxIsReportOf(item, {ncModified, ncRelease}) && MirrorAskFor(SubTable(), item, m_sub_counters, requests)) {
        Send(requests);
    }
}

std::unique_ptr<CPrxPersWheel> CPrxPersSub::CreateWheel() {
    CPrxGoboManager* gobos = m_root != nullptr ? m_root->GetGoboManager() : nullptr;
    // A common sub-fixture has no mode, so its wheels get the model in that place.
    if (m_recipient == TCmdRecepient::PersModelSub) {
        return std::make_unique<CPrxPersWheel>(gobos, m_model, this);
    }
    return std::make_unique<CPrxPersWheel>(gobos, m_mode, this);
}

void CPrxPersSub::SetCountWheel(unsigned count, CCmdMacro& macro) {
    // A count that is negative as a signed number counts as none.
    if (static_cast<int>(count) < 0) {
        count = 0;
    }
    // Has to be noted before the loops, which make both counts equal.
    const bool changed = count != m_wheels.GetCount();
    // Shrinking from the end keeps the positions of the remaining wheels.
    while (m_wheels.GetCount() > count) {
        m_wheels.RemoveAt(m_wheels.GetCount() - 1);
    }
    while (m_wheels.GetCount() < count) {
        m_wheels.Add(CreateWheel());
    }
    CCmdItem request(m_recipient, TCmdCommand::ccDigest);
    const unsigned level = SetIndex(request);
    // The levels were written for the own place; only the recipient changes to the wheels' kind.
    // With a count of 3 the loop adds requests for positions 0, 1 and 2.
    request.SetRecepient(GetRecepientWheel());
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndex(level, static_cast<int>(i));
        macro.Add(request);
    }
    if (changed) {
        // Both caches are marked stale before the observers hear of the new list, so what they
        // read in the callback is worked out from it.
        InvalidateDigest();
        InvalidateCountChannel();
        Notify(ncListWheel);
    }
}

// ---------------------------------------------------------------- channels

void CPrxPersSub::InvalidateCountChannel() {
    // The flag starts as true, so changes before the first read tell nobody. Setting it before the
    // owners are told also ends any call that comes back here.
    if (m_count_dirty) {
        return;
    }
    m_count_dirty = true;
    if (m_model != nullptr && m_model != this) {
        m_model->InvalidateCountChannel();
    }
    if (m_mode != nullptr) {
        m_mode->InvalidateCountChannel();
    }
    Notify(ncChannelsStale);
    Notify(ncLevel);
}

void CPrxPersSub::CalculateCountChannel() {
    m_offsets.clear();
    for (CPrxPersWheel* wheel : m_wheels) {
        // The local copy is needed: begin and end taken from two separate GetOffsets calls would
        // belong to different sets.
        const std::set<unsigned> offsets = wheel->GetOffsets();
        m_offsets.insert(offsets.begin(), offsets.end());
    }
    // The set is sorted, so its last element is the highest. Offsets 1, 2 and 5 give 5, not 3.
    const unsigned count = m_offsets.empty() ? 0u : *m_offsets.rbegin();
    if (count != m_count_channel) {
        m_count_channel = count;
        // A mode's sub-fixture counts in its mode as well as in the model.
        if (m_model != nullptr && m_model != this) {
            m_model->InvalidateCountChannel();
        }
        if (m_mode != nullptr) {
            m_mode->InvalidateCountChannel();
        }
    }
    // Cleared last, so an InvalidateCountChannel that arrives while the owners are told returns at
    // once.
    m_count_dirty = false;
}

unsigned CPrxPersSub::GetCountChannel() {
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    return m_count_channel;
}

// Returns a copy that the caller can keep, whereas RefreshOffsets exposes the set that the next
// calculation clears and refills.
std::set<unsigned> CPrxPersSub::GetOffsets() {
    return RefreshOffsets();
}

const std::set<unsigned>& CPrxPersSub::RefreshOffsets() {
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    return m_offsets;
}

// ---------------------------------------------------------------- support

bool CPrxPersSub::SupportsAttribute(TAttribute attribute) const {
    const CPrxPersWheel* wheel = GetItemWheelAttribute(attribute);
    // The cast starts the name lookup in the base class, so a member of the same name in the
    // mirror class cannot hide this one.
    return wheel != nullptr && static_cast<const CBasePersonalityWheel*>(wheel)->SupportsAttribute(attribute);
}

bool CPrxPersSub::GetSupportsColourMix() const {
    return GetCountWheel(ptColourMix) != 0;
}

bool CPrxPersSub::GetSupportsColourRgb() const {
    // Goes by the wheel that serves atColourRgb, whereas SupportsColourRgb looks at the first
    // Colour Mix wheel.
    const CPrxPersWheel* wheel = GetItemWheelAttribute(atColourRgb);
    return wheel != nullptr && (wheel->GetCountRange(rtRed) != 0 || wheel->GetCountRange(rtGreen) != 0 ||
                                wheel->GetCountRange(rtBlue) != 0);
}

bool CPrxPersSub::MixHas(std::initializer_list<TRangeType> types) const {
    // Later Colour Mix wheels are not looked at, and without a first one the answer is false for
    // all types.
    const CPrxPersWheel* wheel = GetItemWheelPart(ptColourMix, 0);
    return wheel != nullptr && std::any_of(types.begin(), types.end(),
                                           [wheel](TRangeType type) { return wheel->GetCountRange(type) != 0; });
}

bool CPrxPersSub::SupportsColourRgb() const {
    return MixHas({rtRed, rtGreen, rtBlue});
}

bool CPrxPersSub::SupportsColourWhite() const {
    return MixHas({rtColdWhite});
}
