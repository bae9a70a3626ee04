/*
 * Mirrors one model: items are routed to the model itself or to the mode, common wheel, common
 * sub-fixture or change they address, and the engine's replies are stored through a table of
 * handlers first and the rows of the base second. A changed count, label or angle marks the model
 * dirty; OnClock then polls the engine until Confirm finds both digests equal. Count replies
 * resize the child lists and ask for the children's digests. Channel counts and the fixture class
 * are worked out from the mirrored tree on demand and cached. Requests leave through the
 * manufacturer.
 */
#include "proxy/personality/PrxPersModel.h"

#include "base/Hash.h"
#include "base/Tvar.h"
#include "engine/personality/PersArgument.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersRows.h"
#include "proxy/personality/PrxPersWheel.h"

#include <algorithm>
#include <array>

namespace {

// Levels 0 and 1 address the manufacturer and the model, so a direct child of any kind has its
// position at level 2.
constexpr unsigned c_prx_model_child_level = 2;

// Where an item reaching the model goes, one row per recipient kind.
enum EPrxModelRoute : unsigned char { pmlDrop, pmlSelf, pmlMode, pmlWheel, pmlSub, pmlChange };

// Unlisted kinds stay pmlDrop, the enumerator with value 0, which therefore has to remain first.
// Kinds deep below a mode, such as PersModeSubSlot, all map to the mode, which picks the next
// child with its own table.
constexpr std::array<EPrxModelRoute, 41> PrxModelRoutes() {
    std::array<EPrxModelRoute, 41> routes{};
    routes[static_cast<size_t>(TCmdRecepient::PersModel)] = pmlSelf;
    for (TCmdRecepient kind :
         {TCmdRecepient::PersMode, TCmdRecepient::PersModeWheel, TCmdRecepient::PersModeSlot,
          TCmdRecepient::PersModeSub, TCmdRecepient::PersModeSubWheel, TCmdRecepient::PersModeSubSlot,
          TCmdRecepient::PersModeRange, TCmdRecepient::PersModeSubRange, TCmdRecepient::PersModeSlotRange,
          TCmdRecepient::PersModeSubSlotRange, TCmdRecepient::PersModeSlotColour,
          TCmdRecepient::PersModeSubSlotColour}) {
        routes[static_cast<size_t>(kind)] = pmlMode;
    }
    for (TCmdRecepient kind :
         {TCmdRecepient::PersModelWheel, TCmdRecepient::PersModelSlot, TCmdRecepient::PersModelRange,
          TCmdRecepient::PersModelSlotRange, TCmdRecepient::PersModelSlotColour}) {
        routes[static_cast<size_t>(kind)] = pmlWheel;
    }
    for (TCmdRecepient kind : {TCmdRecepient::PersModelSub, TCmdRecepient::PersModelSubWheel,
                               TCmdRecepient::PersModelSubSlot, TCmdRecepient::PersModelSubRange,
                               TCmdRecepient::PersModelSubSlotRange, TCmdRecepient::PersModelSubSlotColour}) {
        routes[static_cast<size_t>(kind)] = pmlSub;
    }
    routes[static_cast<size_t>(TCmdRecepient::PersChange)] = pmlChange;
    return routes;
}

constexpr std::array<EPrxModelRoute, 41> c_prx_model_routes = PrxModelRoutes();

EPrxModelRoute PrxModelRoute(TCmdRecepient kind) {
    const auto at = static_cast<size_t>(kind);
    return at < c_prx_model_routes.size() ? c_prx_model_routes[at] : pmlDrop;
}

// The engine's counts travel unsigned; -1 and the like mean none.
unsigned PrxModelCount(unsigned count) {
    // A count of 4294967295 reads as -1 and gives 0; without this SetCountMode would try to add
    // some four billion modes.
    return static_cast<int>(count) < 0 ? 0u : count;
}

// One more than the highest offset of the union, 1 when it is empty.
unsigned PrxModelChannels(const std::set<unsigned>& offsets) {
    // Offsets start at 0, so 0, 1 and 4 make 5 channels: the highest offset decides and gaps
    // count.
    return offsets.empty() ? 1u : *offsets.rbegin() + 1u;
}

} // namespace

float CPrxPersModel::i_poll_time = 0.0f;

// The inherited owner-model pointer is the model itself, so that the
// inherited wheel and sub-fixture code finds the common part's owner; every
// upward call of the bases skips it.
CPrxPersModel::CPrxPersModel(CProxyPersonality* root, CPrxPersManufacturer* manufacturer)
    : CPrxPersMode(root, this), m_manufacturer(manufacturer) {
    // Replaces the PersMode set by the base constructor. The inherited CreateWheel, CreateSub and
    // SetCountSub test this value to build and address common children.
    m_recipient = TCmdRecepient::PersModel;
}

CPrxPersModel::~CPrxPersModel() {
    // Modes and changes were created with a pointer to this model, so they are deleted while it is
    // still whole; the base destructors run afterwards.
    m_modes.ClearReverse();
    m_changes.ClearReverse();
}

CPrxPersMode* CPrxPersModel::GetItemMode(const std::string& label) const {
    for (CPrxPersMode* mode : m_modes) {
        // Of several modes with the same label the one at the lowest position is found.
        if (tvar::EqualsIC(mode->GetLabel(), label)) {
            return mode;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- the tree

int CPrxPersModel::GetIndex() const {
    return m_manufacturer != nullptr ? m_manufacturer->IndexOf(this) : -1;
}

unsigned CPrxPersModel::SetIndex(CCmdItem& item) const {
    if (m_manufacturer == nullptr) {
        return 1;
    }
    const unsigned level = m_manufacturer->SetIndex(item);
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersModel::Receive(const CCmdItem& item) {
    const EPrxModelRoute route = PrxModelRoute(item.GetRecepient());
    // An item for the model itself need not carry a level 2 index, so it is taken before the
    // position test, which could drop it.
    if (route == pmlSelf) {
        TakeOwn(item);
        return;
    }
    const int position = ReadIndex(item, c_prx_model_child_level);
    if (route == pmlDrop || position < 0) {
        return;
    }
    const auto at = static_cast<unsigned>(position);
    switch (route) {
    case pmlMode:
        if (CPrxPersMode* mode = m_modes.GetItem(at)) {
            mode->Receive(item);
        }
        break;
    case pmlWheel:
        if (CPrxPersWheel* wheel = m_wheels.GetItem(at)) {
            wheel->Receive(item);
        }
        break;
    case pmlSub:
        if (CPrxPersSub* sub = GetItemSub(at)) {
            sub->Receive(item);
        }
        break;
    case pmlChange:
        if (CPrxPersChange* change = m_changes.GetItem(at)) {
            change->Receive(item);
        }
        break;
    default:
        break;
    }
}

void CPrxPersModel::Send(const CCmdMacro& macro) {
    // Requests go up by way of the manufacturer, not straight to m_root; a model without one drops
    // the macro.
    if (m_manufacturer != nullptr) {
        m_manufacturer->Send(macro);
    }
}

void CPrxPersModel::InvalidateDigest() {
    // Set ahead of the early return, so a change that arrives while the digest is already stale
    // still makes GetClassAuto work the class out again.
    m_class_invalid = true;
    // Stops the walk up the tree at a model that is already stale, so a burst of changes does not
    // climb to the manufacturer each time.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_manufacturer != nullptr) {
        m_manufacturer->InvalidateDigest();
    }
}

CDigest CPrxPersModel::CalculateDigest() const {
    // Confirm compares the result with the engine's digest, so another order of inputs would leave
    // the model dirty and polling for good. The inherited matrix mapping and width are not part of
    // it, and TakeMatrix accordingly leaves m_dirty alone.
    CHash hash;
    hash.Input(m_label);
    hash.Input(m_alias);
    hash.Input(m_class_force);
    hash.Input(m_angle_pan);
    hash.Input(m_angle_tilt);
    for (CPrxPersMode* mode : m_modes) {
        hash.Input(mode->GetDigest());
    }
    for (unsigned i = 0; i < GetCountSub(); ++i) {
        hash.Input(GetItemSub(i)->GetDigest());
    }
    for (CPrxPersWheel* wheel : m_wheels) {
        hash.Input(wheel->GetDigest());
    }
    for (CPrxPersChange* change : m_changes) {
        hash.Input(change->GetDigest());
    }
    return hash.Get();
}

// ---------------------------------------------------------------- messages

bool CPrxPersModel::TakeOwn(const CCmdItem& item) {
    // The replies that are no row of the base.
    struct SOwn {
        TCmdCommand get;
        void (CPrxPersModel::*take)(const CCmdItem& reply, CCmdMacro& requests);
    };
    // The label and the matrix values belong to the inherited mode part, so their handlers store
    // them through the mode's rows; CPrxPersRows::Take below works with the table of
    // CBasePersModel.
    static constexpr SOwn c_owns[] = {
        {TCmdCommand::GetCountMode, &CPrxPersModel::TakeCountMode},
        {TCmdCommand::ccGetCountChange, &CPrxPersModel::TakeCountChange},
        {TCmdCommand::GetCountWheel, &CPrxPersModel::TakeCountWheel},
        {TCmdCommand::GetCountSub, &CPrxPersModel::TakeCountSub},
        {TCmdCommand::ccGetModified, &CPrxPersModel::TakeModified},
        {TCmdCommand::ccGetMatrix, &CPrxPersModel::TakeMatrix},
        {TCmdCommand::ccGetMatrixMapping, &CPrxPersModel::TakeMatrix},
        {TCmdCommand::ccGetMatrixWidth, &CPrxPersModel::TakeMatrix},
        {TCmdCommand::GetLabel, &CPrxPersModel::TakeLabel},
        {TCmdCommand::ccGetAngle, &CPrxPersModel::TakeAngle},
        {TCmdCommand::ccGetLoop, &CPrxPersModel::Confirm},
    };
    CCmdMacro requests;
    const auto own = std::find_if(std::begin(c_owns), std::end(c_owns),
                                  [&item](const SOwn& row) { return row.get == item.GetCommand(); });
    if (own != std::end(c_owns)) {
        (this->*own->take)(item, requests);
    } else if (!CPrxPersRows::Take(*this, CBasePersModel::MirrorTable(), CBasePersModel::MirrorAsks(), item, m_counters,
                                   requests)) {
        ++m_counters.unknown;
        return false;
    }
    // Handlers only collect their requests; these leave as one macro after the reply has been
    // stored, and an empty macro is not sent.
    if (requests.GetCount() != 0) {
        Send(requests);
    }
    return true;
}

void CPrxPersModel::RowChanged(unsigned code) {
    // The digest is stale before observers run. The dirty flag then starts the polling in OnClock,
    // which lasts until the engine's digest agrees.
    InvalidateDigest();
    Notify(code);
    m_dirty = true;
}

void CPrxPersModel::TakeCountMode(const CCmdItem& reply, CCmdMacro& requests) {
    SetCountMode(reply.GetArgument1().GetUnsigned(), requests);
}

void CPrxPersModel::TakeCountChange(const CCmdItem& reply, CCmdMacro& requests) {
    SetCountChange(reply.GetArgument1().GetUnsigned(), requests);
}

void CPrxPersModel::TakeCountWheel(const CCmdItem& reply, CCmdMacro& requests) {
    const unsigned count = PrxModelCount(reply.GetArgument1().GetUnsigned());
    if (count != m_wheels.GetCount()) {
        m_dirty = true;
    }
    SetCountWheel(count, requests);
}

void CPrxPersModel::TakeCountSub(const CCmdItem& reply, CCmdMacro& requests) {
    const unsigned count = PrxModelCount(reply.GetArgument1().GetUnsigned());
    // Has to be compared before SetCountSub resizes the list, after which both counts are equal.
    // The inherited method knows nothing of m_dirty, so it is set here.
    if (count != GetCountSub()) {
        m_dirty = true;
    }
    SetCountSub(count, requests);
}

void CPrxPersModel::TakeModified(const CCmdItem& reply, CCmdMacro& /*requests*/) {
    // The flag is no part of the digest, so a change is told to observers but neither invalidates
    // the digest nor marks the model dirty.
    if (static_cast<bool>(reply.GetArgument1()) != m_modified) {
        m_modified = static_cast<bool>(reply.GetArgument1());
        Notify(ncModified);
    }
}

void CPrxPersModel::TakeMatrix(const CCmdItem& reply, CCmdMacro& /*requests*/) {
    ReceiveMatrix(reply);
}

void CPrxPersModel::TakeLabel(const CCmdItem& reply, CCmdMacro& /*requests*/) {
    // TakeRow has already invalidated the digest and told observers when it returns true; only the
    // dirty flag is left to set.
    if (TakeRow(TCmdCommand::GetLabel, reply.GetArgument1())) {
        m_dirty = true;
    }
}

void CPrxPersModel::TakeAngle(const CCmdItem& reply, CCmdMacro& /*requests*/) {
    // A NaN differs from everything, itself included: always a change.
    const float pan = reply.GetArgument1();
    const float tilt = reply.GetArgument2();
    if (!(pan != m_angle_pan || tilt != m_angle_tilt)) {
        return;
    }
    // Both angles are stored before RowChanged, so observers never see a new pan beside an old
    // tilt.
    m_angle_pan = pan;
    m_angle_tilt = tilt;
    RowChanged(ncAngle);
}

// ---------------------------------------------------------------- confirmation

void CPrxPersModel::OnClock(float delta) {
    if (!m_dirty) {
        return;
    }
    // Every dirty model adds to the same sum, so the poll rate does not grow with their number.
    // Four of them at 0.03 s a frame stand at 0.96 after eight frames; the second model of the
    // ninth brings it to 1.02, polls alone and sets it back to 0.
    i_poll_time += delta;
    if (i_poll_time > 1.0f) {
        i_poll_time = 0.0f;
        CCmdItem poll(TCmdRecepient::PersModel, TCmdCommand::ccGetLoop);
        SetIndex(poll);
        CCmdMacro macro;
        macro.Add(poll);
        Send(macro);
    }
}

void CPrxPersModel::Confirm(const CCmdItem& reply, CCmdMacro& requests) {
    // A digest that differs leaves the model dirty, so OnClock asks again later. A reply that
    // arrives after the confirmation is ignored, so ncModelComplete is told once for each time the
    // model became dirty.
    if (!m_dirty || static_cast<CDigest>(reply.GetArgument1()) != GetDigest()) {
        return;
    }
    // Cleared before Notify, so that a change set off by an observer can mark the model dirty
    // again without being overwritten here.
    m_dirty = false;
    Notify(ncModelComplete);
    // The copy keeps the reply's address, so the confirmation names the same model; the digest in
    // its arguments is cleared.
    CCmdItem confirmation(reply);
    confirmation.ClearArguments();
    confirmation.SetCommand(TCmdCommand::ccSetLoaded);
    requests.Add(confirmation);
}

// ---------------------------------------------------------------- child lists

void CPrxPersModel::SetCountMode(unsigned count, CCmdMacro& macro) {
    count = PrxModelCount(count);
    const bool changed = count != m_modes.GetCount();
    // Modes are matched by position, not by identity. When the engine removes one from the middle,
    // the mirror drops its last object, and the digest requests below make the shifted modes fetch
    // their new content.
    while (m_modes.GetCount() > count) {
        m_modes.RemoveAt(m_modes.GetCount() - 1);
    }
    while (m_modes.GetCount() < count) {
        m_modes.Add(std::make_unique<CPrxPersMode>(m_root, this));
    }
    CCmdItem request(TCmdRecepient::PersMode, TCmdCommand::ccDigest);
    const unsigned level = SetIndex(request);
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndex(level, static_cast<int>(i));
        macro.Add(request);
    }
    if (changed) {
        InvalidateDigest();
        Notify(ncListMode);
        InvalidateCountChannel();
        m_dirty = true;
    }
}

void CPrxPersModel::SetCountChange(unsigned count, CCmdMacro& macro) {
    count = PrxModelCount(count);
    const bool changed = count != m_changes.GetCount();
    while (m_changes.GetCount() > count) {
        m_changes.RemoveAt(m_changes.GetCount() - 1);
    }
    while (m_changes.GetCount() < count) {
        m_changes.Add(std::make_unique<CPrxPersChange>(this));
    }
    // Asked for an unchanged count as well, since a change may have new content while their number
    // stays the same.
    CCmdItem request(TCmdRecepient::PersChange, TCmdCommand::ccDigest);
    const unsigned level = SetIndex(request);
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndex(level, static_cast<int>(i));
        macro.Add(request);
    }
    // The channel count is not invalidated as in SetCountMode, because changes contribute no
    // offsets to it.
    if (changed) {
        InvalidateDigest();
        Notify(ncListChange);
        m_dirty = true;
    }
}

// ---------------------------------------------------------------- channels

void CPrxPersModel::CalculateCountChannel() {
    m_offsets.clear();
    for (CPrxPersWheel* wheel : m_wheels) {
        const std::set<unsigned> offsets = wheel->GetOffsets();
        m_offsets.insert(offsets.begin(), offsets.end());
    }
    // Holds the common wheels alone, taken before sub-fixtures and modes join; GetOffsetsExcSubs
    // builds on it.
    m_offsets_common = m_offsets;
    for (unsigned i = 0; i < GetCountSub(); ++i) {
        const std::set<unsigned>& offsets = GetItemSub(i)->RefreshOffsets();
        m_offsets.insert(offsets.begin(), offsets.end());
    }
    for (CPrxPersMode* mode : m_modes) {
        const std::set<unsigned>& offsets = mode->RefreshOffsets();
        m_offsets.insert(offsets.begin(), offsets.end());
    }
    m_count_channel_max = PrxModelChannels(m_offsets);
    // Starting from the maximum makes both equal when there are no modes. With common offsets 0
    // and 1, one mode at 2 and 3 and another at 2 to 5, the maximum is 6 and the minimum 4.
    m_count_channel_min = m_count_channel_max;
    for (CPrxPersMode* mode : m_modes) {
        // This overload builds its own set and does not test m_count_dirty, so it can be called
        // while the flag is still set.
        m_count_channel_min = std::min(m_count_channel_min, GetCountChannel(mode));
    }
    m_count_channel = m_count_channel_max;
    // Cleared last, because a mode whose count moves while it is refreshed above calls
    // InvalidateCountChannel on this model.
    m_count_dirty = false;
}

unsigned CPrxPersModel::GetCountChannel(CPrxPersMode* mode) const {
    std::set<unsigned> offsets;
    for (CPrxPersWheel* wheel : m_wheels) {
        const std::set<unsigned> own = wheel->GetOffsets();
        offsets.insert(own.begin(), own.end());
    }
    for (unsigned i = 0; i < GetCountSub(); ++i) {
        const std::set<unsigned> own = GetItemSub(i)->GetOffsets();
        offsets.insert(own.begin(), own.end());
    }
    // A null mode counts the common part alone.
    if (mode != nullptr) {
        const std::set<unsigned> own = mode->GetOffsets();
        offsets.insert(own.begin(), own.end());
    }
    return PrxModelChannels(offsets);
}

unsigned CPrxPersModel::GetCountChannelMin() {
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    return m_count_channel_min;
}

unsigned CPrxPersModel::GetCountChannelMax() {
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    return m_count_channel_max;
}

std::set<unsigned> CPrxPersModel::GetOffsets(CPrxPersMode* mode) {
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    // Works on a copy, so the mode's offsets are not added to the cached set.
    std::set<unsigned> offsets = m_offsets;
    if (mode != nullptr) {
        const std::set<unsigned>& own = mode->RefreshOffsets();
        offsets.insert(own.begin(), own.end());
    }
    return offsets;
}

std::set<unsigned> CPrxPersModel::GetOffsetsExcSubs(CPrxPersMode* mode) {
    if (m_count_dirty) {
        CalculateCountChannel();
    }
    // No sub-fixture is included, neither a common one nor one of the mode: only the common wheels
    // and the mode's own.
    std::set<unsigned> offsets = m_offsets_common;
    if (mode != nullptr) {
        const std::set<unsigned> own = mode->GetOffsetsExcSubs();
        offsets.insert(own.begin(), own.end());
    }
    return offsets;
}

// ---------------------------------------------------------------- class

namespace {

bool PrxModelHas(const CPrxPersSub* sub, TPart part) {
    // The first wheel of a part is proof enough. Modes and the model itself can be passed too, as
    // both derive from CPrxPersSub.
    return sub->GetItemWheelPart(part, 0) != nullptr;
}

} // namespace

// The first test that matches decides, so the order of tests ranks the classes: without common
// sub-fixtures, a model whose only parts are a shutter and a dimmer is a strobe, because the
// shutter is asked first.
TFixtureClass CPrxPersModel::CalculateClass() const {
    const auto any_mode = [this](auto test) { return std::any_of(m_modes.begin(), m_modes.end(), test); };
    if (GetCountSub() != 0) {
        // The first common sub-fixture speaks for a fixture of cells.
        const CPrxPersSub* first = GetItemSub(0u);
        // When the first sub-fixture has none of these three parts, the tests from fog onwards
        // still apply; barrel, yoke and scanner are then out of reach.
        if (PrxModelHas(first, ptColourMix)) {
            return fcPanel;
        }
        if (PrxModelHas(first, ptDimmer)) {
            return fcDimmer;
        }
        if (PrxModelHas(first, ptShutter)) {
            return fcSwitchpack;
        }
    } else {
        if (PrxModelHas(this, ptBarrel)) {
            return fcBarrel;
        }
        if (PrxModelHas(this, ptPosition) ||
            any_mode([](const CPrxPersMode* m) { return PrxModelHas(m, ptPosition); })) {
            // Strict limits; a NaN angle fails them too.
            if (m_angle_pan > 300.0f && m_angle_tilt > 150.0f) {
                // Pan 540 and tilt 270 get here, and a gobo in the common part or in any mode
                // makes it a spot. A pan of exactly 300 does not, and gives a scanner.
                const bool gobo =
                    PrxModelHas(this, ptGobo) || any_mode([](const CPrxPersMode* m) { return PrxModelHas(m, ptGobo); });
                return gobo ? fcYokeSpot : fcYokeWash;
            }
            return fcScanner;
        }
    }
    if (PrxModelHas(this, ptFog)) {
        return fcFog;
    }
    // RGB is asked before the other colour tests, so a model that also has a Colour Fix wheel
    // still counts as LED.
    if (any_mode([](const CPrxPersMode* m) { return m->GetSupportsColourRgb(); }) || GetSupportsColourRgb()) {
        return fcLed;
    }
    if (GetSupportsColourCmy() || PrxModelHas(this, ptColourFix)) {
        return fcColourChanger;
    }
    // A mode needs at least one Colour Fix slot to count, while for the common part above the
    // wheel alone is enough.
    if (any_mode([](const CPrxPersMode* m) { return PrxModelHas(m, ptColourMix) || m->GetCountColours() > 0; })) {
        return fcColourChanger;
    }
    if (PrxModelHas(this, ptShutter)) {
        return fcStrobe;
    }
    if (PrxModelHas(this, ptDimmer)) {
        return fcDimmer;
    }
    return fcUnknown;
}

TFixtureClass CPrxPersModel::GetClassAuto() {
    // While the digest is stale a change below may have stopped at a stale
    // child without reaching here, so the cache holds only on a clean one.
    if (m_class_invalid || IsDigestStale()) {
        m_class_invalid = false;
        // The digest is not requested here, so while it stays stale each call works the class out
        // again.
        m_class_auto = CalculateClass();
    }
    return m_class_auto;
}

TFixtureClass CPrxPersModel::GetClass() {
    // A forced class wins over the calculated one; fcUnknown stands for no forcing.
    return m_class_force != fcUnknown ? m_class_force : GetClassAuto();
}

bool CPrxPersModel::GetSupportsColourCmy() const {
    const CPrxPersWheel* wheel = GetItemWheelAttribute(atColourRgb);
    // Cyan ranges are looked for on the wheel of the RGB attribute; without such a wheel, or
    // without cyan ranges on it, the answer is false.
    return wheel != nullptr && wheel->GetCountRange(rtCyan) != 0;
}

// ---------------------------------------------------------------- sub-fixtures and matrix

unsigned CPrxPersModel::GetCountSub(const CPrxPersMode* mode) const {
    unsigned count = GetCountSub();
    if (Exists(mode)) {
        count += mode->GetCountSub();
    }
    return count;
}

CPrxPersSub* CPrxPersModel::GetItemSub(const CPrxPersMode* mode, unsigned index) const {
    const unsigned common = GetCountSub();
    // Common sub-fixtures come first and the mode's follow: with 3 common ones, index 4 is
    // position 1 of the mode.
    if (index < common) {
        return GetItemSub(index);
    }
    return mode != nullptr ? mode->GetItemSub(index - common) : nullptr;
}

unsigned CPrxPersModel::GetMatrixWidth() const {
    if (m_matrix_width != 0) {
        return m_matrix_width;
    }
    // A width of 0 means none is set, and the common sub-fixtures then form one row; those of a
    // mode are not counted. The lower limit of 1 keeps GetMatrixHeight from dividing by zero.
    return std::max(GetCountSub(), 1u);
}

unsigned CPrxPersModel::GetMatrixHeight(const CPrxPersMode* mode) const {
    const unsigned cells = GetCountSub(mode);
    const unsigned width = GetMatrixWidth();
    // With 4 common cells, 8 more in the mode and no width set, 12 cells over a width of 4 give 3
    // rows. Fewer cells than the width still make one row.
    return cells < width ? 1 : cells / width;
}
