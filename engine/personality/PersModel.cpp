/*
 * Holds a whole fixture model in memory: its modes, its change log and, through the mode base
 * class, the wheels and sub-fixtures common to its modes. Commands enter at Receive, which hands
 * them to the wheel, sub-fixture, change or mode they address, or to Process for the model itself.
 * The setters and list methods called from there store the value, drop the cached digest, and
 * report by Notify and SetModified unless called silently. Loading and copying use the silent
 * forms, so they raise no message for each added part. The layout queries put the common
 * sub-fixtures before those of a mode, and the digest, Save and Export all read the same lists.
 */
#include "engine/personality/PersModel.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/DateAndTime.h"
#include "base/Hash.h"
#include "base/Tvar.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersChange.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersPath.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/PersXml.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>

namespace {

// Limit handed to ReadArgInteger for both numbers of a move command. MoveInList then narrows the
// step count further, to 511 either way.
constexpr int c_max_argument = 1 << 20;

// Moves `item` one place per step within `list`, stopping at the ends.
template <class T, TOwningListGoing c_going> bool MoveInList(COwningList<T, c_going>& list, const T* item, int steps) {
    // A step count beyond 511 is refused outright and not cut down to 511, so such a call moves
    // nothing.
    if (item == nullptr || steps == 0 || steps < -511 || steps > 511) {
        return false;
    }
    const int found = list.IndexOf(item);
    if (found < 0) {
        return false;
    }
    size_t at = static_cast<size_t>(found);
    bool moved = false;
    // Moving by neighbour swaps keeps the order of all other items. With five items, the one at 3
    // and 4 steps, the first pass swaps it to 4 and the second finds the end and breaks; the
    // result is still true. An item already at the end it is sent to gives false, so the caller
    // reports no change.
    for (int step = 0; step < std::abs(steps); ++step) {
        if (steps > 0 && at + 1 < list.size()) {
            list.Swap(at, at + 1);
            ++at;
        } else if (steps < 0 && at > 0) {
            list.Swap(at, at - 1);
            --at;
        } else {
            break;
        }
        moved = true;
    }
    return moved;
}

// Positions outside the list append.
template <class T, TOwningListGoing c_going>
T* InsertAt(COwningList<T, c_going>& list, std::unique_ptr<T> item, int position) {
    // A negative position must be replaced before the cast, or it would turn into a huge index;
    // the list size stands for "after the last".
    return list.Insert(position >= 0 ? static_cast<size_t>(position) : list.size(), std::move(item));
}

} // namespace

// The base gets a null model because this object is the model itself and belongs to no other.
// Without a manufacturer it stays outside the engine tree: GetIndex gives -1 and Notify sends
// nothing.
CPersModel::CPersModel(CColourManager* colour_manager, CGoboManager* gobo_manager, CPersManufacturer* manufacturer)
    : CPersMode(nullptr, colour_manager, gobo_manager, manufacturer, "", TCmdRecepient::PersModel) {
    if (manufacturer != nullptr) {
        SetEnginePartParent(manufacturer);
    }
}

// Both lists are emptied here in the body, while the members of the model are still alive, because
// changes and modes were built with a pointer back to this object.
CPersModel::~CPersModel() {
    DeleteChanges();
    DeleteModes();
}

void CPersModel::DeleteModes() {
    m_modes.ClearReverse();
}

void CPersModel::DeleteChanges() {
    m_changes.ClearReverse();
}

// Replaces modes and change log by copies built for this object, so no element is shared with the
// source. Pointers to the old modes and changes are invalid afterwards.
CPersModel& CPersModel::operator=(const CPersModel& other) {
    // Needed for more than speed: assigning a model to itself would otherwise empty the very lists
    // the loops below read from.
    if (this == &other) {
        return *this;
    }
    CBasePersModel::operator=(other);
    m_lenses = other.m_lenses;
    // The announcement goes out for the whole list before the first mode is destroyed, while the
    // pointers are still valid.
    for (const CPersMode* mode : m_modes) {
        WillDelete(mode);
    }
    DeleteModes();
    // Appending keeps the order of the source. The label goes in through AddMode because assigning
    // one mode to another leaves the label as it is.
    for (const CPersMode* source : other.m_modes) {
        *AddMode(source->GetLabel(), -1, true) = *source;
    }
    DeleteChanges();
    for (const CPersChange* source : other.m_changes) {
        // AddChange stamps the entry with the current clock, so the date and time of the source
        // have to be written over it afterwards.
        CPersChange* change = AddChange(source->GetUserName(), source->GetNotes(), -1, true);
        change->SetDate(source->GetDate(), false);
        change->SetTime(source->GetTime(), false);
    }
    InvalidateDigest();
    CPersMode::operator=(other);
    return *this;
}

// ---------------------------------------------------------------- setters

int CPersModel::GetIndex() const {
    // Asks the manufacturer's list on each call, so the result follows when models are added,
    // removed or sorted there.
    const CPersManufacturer* manufacturer = GetManufacturer();
    return manufacturer != nullptr ? manufacturer->IndexOf(this) : -1;
}

float CPersModel::GetItemLens(unsigned index) const {
    // An index past the stored lenses is allowed and gives 10, so callers need no range check.
    return index < m_lenses.size() ? m_lenses[index] : 10.0f;
}

// An unchanged alias returns early, which keeps a repeated command from marking the model
// modified. The digest is dropped even when silent, since the alias is part of it.
void CPersModel::SetAlias(const std::string& alias, bool silent) {
    if (alias == m_alias) {
        return;
    }
    m_alias = alias;
    InvalidateDigest();
    if (!silent) {
        Notify(ncAlias);
        SetModified(true);
    }
}

// Setting fcUnknown takes the forced class away, and GetClass goes back to working it out from the
// parts. There is no silent form; LoadXml writes the member directly instead.
void CPersModel::SetForcedClass(TFixtureClass fixture_class) {
    if (fixture_class == m_class_force) {
        return;
    }
    m_class_force = fixture_class;
    // Notify also drops the cached digest, which is why this setter and the two angle setters do
    // not do it themselves. Taking the call out would leave an outdated digest behind.
    Notify(ncClass);
    SetModified(true);
}

// Pan and tilt report under the same code, so a listener has to ask for both angles. The angles
// also feed DetermineClass, so a change here can alter the class of a model without a forced one.
void CPersModel::SetAnglePan(float angle) {
    if (angle == m_angle_pan) {
        return;
    }
    m_angle_pan = angle;
    Notify(ncAngle);
    SetModified(true);
}

void CPersModel::SetAngleTilt(float angle) {
    if (angle == m_angle_tilt) {
        return;
    }
    m_angle_tilt = angle;
    Notify(ncAngle);
    SetModified(true);
}

// ---------------------------------------------------------------- modes

CPersMode* CPersModel::GetItem(unsigned index) const {
    return m_modes.GetItem(index);
}

// Finds a mode by label regardless of case; null when there is none.
CPersMode* CPersModel::GetItem(const std::string& label) const {
    const int position = IndexOf(label);
    return position < 0 ? nullptr : m_modes[static_cast<size_t>(position)];
}

int CPersModel::IndexOf(const std::string& label) const {
    for (size_t i = 0; i < m_modes.size(); ++i) {
        if (tvar::EqualsIC(m_modes[i]->GetLabel(), label)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CPersModel::IndexOf(const CPersMode* mode) const {
    return m_modes.IndexOf(mode);
}

// The mode given as `except` does not count as a holder of the label, so a mode being relabelled
// can keep its own. AddMode passes null, as its new mode is not in the list yet.
std::string CPersModel::MakeModeLabel(const std::string& label, const CPersMode* except) const {
    const auto taken = [this, except](const std::string& candidate) {
        return std::any_of(m_modes.begin(), m_modes.end(), [&](const CPersMode* mode) {
            return mode != except && tvar::EqualsIC(mode->GetLabel(), candidate);
        });
    };
    // MakeFreeLabel wants to hear whether a candidate is free, the opposite of what `taken` tells,
    // hence the negation.
    return tvar::MakeFreeLabel(label, "", [&](const std::string& candidate) { return !taken(candidate); });
}

// The label of the new mode can differ from the one asked for if another mode has it already, so
// callers should go on with the returned pointer and not look the mode up by label. The model's
// list owns the mode.
CPersMode* CPersModel::AddMode(const std::string& label, int position, bool silent) {
    CPersMode* mode =
        InsertAt(m_modes,
                 std::make_unique<CPersMode>(this, GetColourManager(), GetGoboManager(), GetManufacturer(),
                                             MakeModeLabel(label, nullptr), TCmdRecepient::PersMode),
                 position);
    InvalidateCountChannel();
    InvalidateDigest();
    if (!silent) {
        Notify(ncListMode);
        SetModified(true);
    }
    return mode;
}

// A pointer that is not in the list is ignored. The caller's pointer must not be used after the
// call.
void CPersModel::RemoveMode(const CPersMode* mode, bool silent) {
    const int position = IndexOf(mode);
    if (position < 0) {
        return;
    }
    // Has to come before RemoveAt, as whoever is told about the deletion may still need the mode.
    WillDelete(mode);
    m_modes.RemoveAt(static_cast<size_t>(position));
    InvalidateCountChannel();
    InvalidateDigest();
    if (!silent) {
        Notify(ncListMode);
        SetModified(true);
    }
}

// The digest takes the modes in list order, so a move changes it. The channel count does not
// depend on the order and stays valid.
void CPersModel::MoveMode(const CPersMode* mode, int steps) {
    if (MoveInList(m_modes, mode, steps)) {
        InvalidateDigest();
        SetModified(true);
        Notify(ncListMode);
    }
}

// ---------------------------------------------------------------- change log

CPersChange* CPersModel::GetItemChange(unsigned index) const {
    return m_changes.GetItem(index);
}

int CPersModel::IndexOf(const CPersChange* change) const {
    return m_changes.IndexOf(change);
}

// The entry gets the date and time of this call. Callers restoring an old entry must set both
// afterwards, as the assignment operator does; LoadXml builds its entries without this method.
CPersChange* CPersModel::AddChange(const std::string& user, const std::string& notes, int position, bool silent) {
    CDateAndTime now;
    CApp::ReadClock(now);
    const boost::gregorian::date date = now.GetDate();
    CPersChange* change =
        InsertAt(m_changes, std::make_unique<CPersChange>(this, user, notes, date, now.GetTime()), position);
    InvalidateDigest();
    if (!silent) {
        Notify(ncListChange);
        SetModified(true);
    }
    return change;
}

// Change entries have no channels, so unlike RemoveMode this leaves the channel count alone.
void CPersModel::RemoveChange(const CPersChange* change, bool silent) {
    const int position = IndexOf(change);
    if (position < 0) {
        return;
    }
    m_changes.RemoveAt(static_cast<size_t>(position));
    InvalidateDigest();
    if (!silent) {
        Notify(ncListChange);
        SetModified(true);
    }
}

// ---------------------------------------------------------------- layout in a mode

unsigned CPersModel::GetCountSub(const CPersMode* mode) const {
    // A null mode, or one belonging to another model, adds nothing and the count is that of the
    // common sub-fixtures. The membership test has to stand before the first use of `mode`.
    unsigned count = GetCountSub();
    if (IndexOf(mode) >= 0) {
        count += mode->GetCountSub();
    }
    return count;
}

CPersSub* CPersModel::GetItemSub(const CPersMode* mode, unsigned index) const {
    // Indexes run through the common sub-fixtures first. With 2 common ones and 3 in the mode,
    // index 1 is common, index 3 is the mode's number 1 (3 - 2), and the valid range ends at 4.
    // For a mode outside this model, indexes from 2 on give null.
    if (index < GetCountSub()) {
        return GetItemSub(index);
    }
    if (IndexOf(mode) >= 0) {
        return mode->GetItemSub(index - GetCountSub());
    }
    return nullptr;
}

unsigned CPersModel::GetMatrixWidth(const CPersMode* mode) const {
    // A width of 0 means "not set" and passes the question on: from the mode to the model, then to
    // the number of common sub-fixtures, and at last to 1. The result is therefore never 0 and can
    // be divided by. A model with 12 common sub-fixtures and no width set is one row of 12.
    if (IndexOf(mode) >= 0 && mode->GetMatrixWidth() != 0) {
        return mode->GetMatrixWidth();
    }
    if (GetMatrixWidth() != 0) {
        return GetMatrixWidth();
    }
    return GetCountSub() != 0 ? GetCountSub() : 1;
}

TMatrixMapping CPersModel::GetMatrixMapping(const CPersMode* mode) const {
    // Unlike the width there is no "not set" value here: a mode of this model decides by itself,
    // whatever the model says.
    return IndexOf(mode) >= 0 ? mode->GetMatrixMappingMethod() : GetMatrixMappingMethod();
}

// Takes the highest count and not the sum, because the main cell, the sub-fixtures and the mode
// are laid over the same channels. Counts of 5 for the main cell, 8 for a sub-fixture and 12 for
// the mode give 12.
unsigned CPersModel::GetCountChannel(CPersMode* mode) {
    unsigned count = GetCountChannel();
    for (unsigned i = 0; i < GetCountSub(); ++i) {
        count = std::max(count, GetItemSub(i)->GetCountChannel());
    }
    if (mode != nullptr) {
        count = std::max(count, mode->GetCountChannel());
    }
    return count;
}

unsigned CPersModel::GetCountChannelsMin() {
    if (m_modes.empty()) {
        return GetCountChannel();
    }
    // Starts one above the 512 channels of a DMX universe, so the first mode within a universe
    // replaces it. The empty list was dealt with before, as 513 would otherwise be returned.
    unsigned count = 513;
    for (CPersMode* mode : m_modes) {
        count = std::min(count, mode->GetCountChannel());
    }
    return count;
}

unsigned CPersModel::GetCountChannelsMax() {
    if (m_modes.empty()) {
        return GetCountChannel();
    }
    unsigned count = 0;
    for (CPersMode* mode : m_modes) {
        count = std::max(count, mode->GetCountChannel());
    }
    return count;
}

// ---------------------------------------------------------------- class and labels

TFixtureClass CPersModel::GetClass() const {
    return m_class_force == fcUnknown ? DetermineClass() : m_class_force;
}

// The order of the tests is the rule here: the first match wins, so moving a test changes the
// class of existing models. A feature found late, such as a dimmer, counts only when nothing more
// telling came before it.
TFixtureClass CPersModel::DetermineClass() const {
    const auto has = [](const CPersSub* sub, TPart part) { return sub->GetItemWheelPart(part, 0) != nullptr; };
    const auto any_mode = [this](auto test) { return std::any_of(m_modes.begin(), m_modes.end(), test); };
    bool decided_by_sub = false;
    // With common sub-fixtures the first one speaks for all of them. If it has none of the three
    // parts, the barrel and position tests are skipped and the search goes on with fog.
    if (GetCountSub() != 0) {
        const CPersSub* first = GetItemSub(0u);
        if (has(first, ptColourMix)) {
            return fcPanel;
        }
        if (has(first, ptDimmer)) {
            return fcDimmer;
        }
        if (has(first, ptShutter)) {
            return fcSwitchpack;
        }
        decided_by_sub = true;
    }
    if (!decided_by_sub) {
        if (has(this, ptBarrel)) {
            return fcBarrel;
        }
        if (has(this, ptPosition) || any_mode([&](const CPersMode* m) { return has(m, ptPosition); })) {
            // Both limits must be exceeded for a yoke: pan 540 and tilt 270 give a spot with a
            // gobo wheel and a wash without one, while pan 180 and tilt 90 give a scanner. A pan
            // of exactly 300 is still a scanner.
            if (m_angle_pan > 300.0f && m_angle_tilt > 150.0f) {
                const bool gobo = GetCountWheel(ptGobo) != 0 ||
                                  any_mode([](const CPersMode* m) { return m->GetCountWheel(ptGobo) != 0; });
                return gobo ? fcYokeSpot : fcYokeWash;
            }
            return fcScanner;
        }
    }
    if (has(this, ptFog)) {
        return fcFog;
    }
    // Tested before the colour changer, since an RGB fixture may also have the colour parts looked
    // for below.
    if (any_mode([](const CPersMode* m) { return m->GetSupportsColourRgb(); }) || GetSupportsColourRgb()) {
        return fcLed;
    }
    if (GetSupportsColourCmy() || has(this, ptColourFix)) {
        return fcColourChanger;
    }
    if (any_mode([&](const CPersMode* m) { return has(m, ptColourMix) || m->GetCountColours() > 0; })) {
        return fcColourChanger;
    }
    // Comes before the dimmer test, so a fixture with both shutter and dimmer is a strobe.
    if (has(this, ptShutter)) {
        return fcStrobe;
    }
    if (has(this, ptDimmer)) {
        return fcDimmer;
    }
    return fcUnknown;
}

// The alias goes before any word derived from the class. Classes without a case of their own,
// fcLed and fcUnknown among them, end up as "fixture".
std::string CPersModel::GetLabelDefault() const {
    if (!m_alias.empty()) {
        return m_alias;
    }
    switch (GetClass()) {
    case fcScanner:
        return "scanner";
    case fcYokeSpot:
    case fcYokeWash:
        return "yoke";
    case fcColourChanger:
        return "colour";
    case fcStrobe:
        return "strobe";
    case fcFog:
        return "fog";
    case fcDimmer:
        return "dimmer";
    case fcConventional:
        return "spot";
    case fcPanel:
        return "panel";
    case fcFan:
        return "fan";
    case fcBarrel:
        return "barrel";
    case fcFlower:
        return "flower";
    case fcSwitchpack:
        return "switch";
    default:
        return "fixture";
    }
}

// Goes by GetClass, so a forced class also decides whether lenses apply.
bool CPersModel::GetSupportsLenses() const {
    switch (GetClass()) {
    case fcScanner:
    case fcYokeSpot:
    case fcColourChanger:
    case fcConventional:
    case fcYokeWash:
    case fcBarrel:
    case fcFlower:
        return true;
    default:
        return false;
    }
}

bool CPersModel::HasSubs() const {
    if (GetCountSub() != 0) {
        return true;
    }
    // Without common sub-fixtures the answer is yes only if each mode brings its own. The test for
    // an empty list is needed because all_of is true for an empty range.
    return !m_modes.empty() &&
           std::all_of(m_modes.begin(), m_modes.end(), [](const CPersMode* m) { return m->GetCountSub() != 0; });
}

// Compares by the sort key of each character and lets the shorter label go first when one is the
// beginning of the other: "Spot" before "Spot 2". Labels of the same length with the same keys are
// equivalent, neither being less, as the standard sort requires.
bool CPersModel::operator<(const CPersModel& other) const {
    const std::string& a = GetLabel();
    const std::string& b = other.GetLabel();
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int x = tvar::LabelSortKey(a[i]);
        const int y = tvar::LabelSortKey(b[i]);
        if (x != y) {
            return x < y;
        }
    }
    return a.size() < b.size();
}

// ---------------------------------------------------------------- state

bool CPersModel::GetModified() const {
    // A mode or change entry with its own flag set is enough, so the model can read as modified
    // while its own flag is clear.
    return CPersMode::GetModified() ||
           std::any_of(m_modes.begin(), m_modes.end(), [](const CPersMode* m) { return m->GetModified(); }) ||
           std::any_of(m_changes.begin(), m_changes.end(), [](const CPersChange* c) { return c->GetModified(); });
}

void CPersModel::SetModified(bool modified) {
    if (modified) {
        // Only the step from clear to set is passed up to the manufacturer. The model's own flag
        // is asked, and before it is set: GetModified would already be true through a modified
        // mode, and the manufacturer would not hear of it.
        const bool was = GetModifiedOwn();
        CPersSub::SetModified(true);
        if (!was && GetManufacturer() != nullptr) {
            GetManufacturer()->SetModified(true);
        }
        return;
    }
    // Clearing goes down to modes and changes, because one flag left there would keep GetModified
    // true. The manufacturer is not told.
    CPersMode::SetModified(false);
    for (CPersMode* mode : m_modes) {
        mode->SetModified(false);
    }
    for (CPersChange* change : m_changes) {
        change->SetModified(false);
    }
}

void CPersModel::InvalidateCountChannel() {
    MarkCountChannelStale();
}

// ---------------------------------------------------------------- engine and mirror

unsigned CPersModel::SetIndex(CCmdItem& item) const {
    const CPersManufacturer* manufacturer = GetManufacturer();
    if (manufacturer == nullptr) {
        return 1;
    }
    manufacturer->SetIndex(item);
    item.SetIndexSub(GetIndex());
    return 2;
}

void CPersModel::Notify(unsigned code) {
    // Stands before the early return, so the digest is dropped for a model without a manufacturer
    // too, though no message goes out then.
    InvalidateDigest();
    if (GetManufacturer() == nullptr) {
        return;
    }
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    SetIndex(item);
    item.SetArgument1(CArg(code));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

// Results depend on the order of the inputs, so reordering these lines changes the digest of every
// model. Whatever is added here needs its setters to call InvalidateDigest, directly or through
// Notify, or the cached value goes stale.
CDigest CPersModel::CalculateDigest() const {
    CHash hash;
    hash.Input(GetLabel());
    hash.Input(m_alias);
    hash.Input(m_class_force);
    hash.Input(m_angle_pan);
    hash.Input(m_angle_tilt);
    for (CPersMode* mode : m_modes) {
        hash.Input(mode->GetDigest());
    }
    for (unsigned i = 0; i < GetCountSub(); ++i) {
        hash.Input(GetItemSub(i)->GetDigest());
    }
    for (unsigned i = 0; i < GetCountWheel(); ++i) {
        hash.Input(GetItemWheel(i)->GetDigest());
    }
    for (CPersChange* change : m_changes) {
        hash.Input(change->GetDigest());
    }
    return hash.Get();
}

void CPersModel::Receive(const CCmdItem& item) {
    // A negative position reads as one past every list.
    const unsigned position = static_cast<unsigned>(item.GetIndexSubSub());
    switch (item.GetRecepient()) {
    case TCmdRecepient::PersModel:
        Process(item);
        return;
    case TCmdRecepient::PersModelWheel:
    case TCmdRecepient::PersModelSlot:
    case TCmdRecepient::PersModelRange:
    case TCmdRecepient::PersModelSlotRange:
    case TCmdRecepient::PersModelSlotColour:
        if (CPersWheel* wheel = GetItemWheel(position)) {
            wheel->Receive(item);
        }
        return;
    case TCmdRecepient::PersModelSub:
    case TCmdRecepient::PersModelSubWheel:
    case TCmdRecepient::PersModelSubSlot:
    case TCmdRecepient::PersModelSubRange:
    case TCmdRecepient::PersModelSubSlotRange:
    case TCmdRecepient::PersModelSubSlotColour:
        if (CPersSub* sub = GetItemSub(position)) {
            sub->Receive(item);
        }
        return;
    case TCmdRecepient::PersChange:
        if (CPersChange* change = GetItemChange(position)) {
            change->Receive(item);
        }
        return;
    case TCmdRecepient::FixtureManager:
    case TCmdRecepient::Fixture:
    case TCmdRecepient::FixtureSub:
        return;
    default:
        break;
    }
    const int kind = static_cast<int>(item.GetRecepient());
    // Relies on the order of the enumeration: the values from PersMode to PersModeSubSlotColour
    // must stay together, and a recipient inserted between them would be sent to a mode. Kinds
    // outside the range are dropped.
    if (kind >= static_cast<int>(TCmdRecepient::PersMode) &&
        kind <= static_cast<int>(TCmdRecepient::PersModeSubSlotColour)) {
        if (CPersMode* mode = GetItem(position)) {
            mode->Receive(item);
        }
    }
}

void CPersModel::Process(const CCmdItem& item) {
    CCmdMacro replies;
    // The commands shared with modes and those of the mirror table are tried first; what follows
    // sees just the ones neither has taken. A command added below has no effect if one of these
    // two already knows it.
    if (ProcessShared(item, 2, replies) ||
        CBasePersModel::MirrorAsks().AnswerOrRow(CBasePersModel::MirrorTable(), *this, item, replies)) {
        SendReplies(replies);
        return;
    }
    const CArg arg1 = item.GetArgument1();
    const CArg arg2 = item.GetArgument2();
    // Replies start as a copy of the request and so keep its recipient and indexes. The helper
    // changes command and first argument only, which means a second argument set on `reply` stays
    // for later answers.
    CCmdItem reply = item;
    const auto answer = [&](TCmdCommand command, const CArg& value) {
        reply.SetCommand(command);
        reply.SetArgument1(value);
        replies.Add(reply);
    };
    unsigned number = 0;
    std::string text;
    if (item.GetCommand() == TCmdCommand::ccMoveMode) {
        int steps = 0;
        int position = -1;
        // The first argument is the number of steps, the second the position of the mode. The sign
        // is checked before the cast to unsigned.
        if (ReadArgInteger(arg1, c_max_argument, steps) && ReadArgInteger(arg2, c_max_argument, position) &&
            position >= 0) {
            MoveMode(GetItem(static_cast<unsigned>(position)), steps);
        }
        return;
    }
    if (item.GetCommand() == TCmdCommand::ccRemoveChange) {
        if (ReadArgUnsigned(arg1, number)) {
            RemoveChange(GetItemChange(number), false);
        }
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::ccGetCountChange:
        answer(item.GetCommand(), CArg(GetCountChange()));
        break;
    case TCmdCommand::GetCountMode:
        answer(item.GetCommand(), CArg(GetCount()));
        break;
    case TCmdCommand::AddSub:
        // Level 2 places them, as the mode's level 3 does: the mirror's undo
        // of a removal puts a common sub-fixture back where it was.
        if (ReadArgUnsigned(arg1, number)) {
            AddSubs(number, item.GetIndexSubSub(), CBasePersModel::c_max_subs);
        }
        break;
    case TCmdCommand::ccAddMode:
        if (ReadArgString(arg1, text)) {
            AddMode(text, item.GetIndexSubSub(), false);
        }
        break;
    case TCmdCommand::ccRemoveMode:
        // A numeric argument is taken as a position; the label is tried only when no number can be
        // read.
        if (ReadArgUnsigned(arg1, number)) {
            RemoveMode(GetItem(number), false);
        } else if (ReadArgString(arg1, text)) {
            RemoveMode(GetItem(text), false);
        }
        break;
    case TCmdCommand::ccSetClass:
        // The bound keeps numbers above fcUnknown out of the cast. fcUnknown itself is let
        // through, as it removes the forced class.
        if (ReadArgUnsigned(arg1, number) && number <= fcUnknown) {
            SetForcedClass(static_cast<TFixtureClass>(number));
        }
        break;
    case TCmdCommand::ccGetAngle:
        // Tilt has to be in place before the call, because the helper adds a copy of `reply` as it
        // is at that moment.
        reply.SetArgument2(CArg(m_angle_tilt));
        answer(item.GetCommand(), CArg(m_angle_pan));
        break;
    case TCmdCommand::ccSetAngle: {
        float angle = 0.0f;
        // The arguments are read independently, so a command can set one angle and leave the
        // other. If both change, two notifications go out.
        if (ReadArgFloat(arg1, angle)) {
            SetAnglePan(angle);
        }
        if (ReadArgFloat(arg2, angle)) {
            SetAngleTilt(angle);
        }
        break;
    }
    case TCmdCommand::ccSetAlias:
        if (ReadArgString(arg1, text)) {
            SetAlias(text, false);
        }
        break;
    // Sends the label and otherwise only what is set or differs from the default; a missing answer
    // means an empty alias, a count of zero, no forced class or the default angles. The angles
    // come last because tilt would otherwise remain as second argument of the answers after them.
    case TCmdCommand::ccGetInitialInfo:
        answer(TCmdCommand::GetLabel, CArg(GetLabel()));
        if (!m_alias.empty()) {
            answer(TCmdCommand::ccGetAlias, CArg(m_alias));
        }
        if (!m_modes.empty()) {
            answer(TCmdCommand::GetCountMode, CArg(GetCount()));
        }
        if (GetCountSub() != 0) {
            answer(TCmdCommand::GetCountSub, CArg(GetCountSub()));
        }
        if (GetCountWheel() != 0) {
            answer(TCmdCommand::GetCountWheel, CArg(GetCountWheel()));
        }
        if (m_class_force != fcUnknown) {
            answer(TCmdCommand::GetClass, CArg(static_cast<unsigned>(m_class_force)));
        }
        if (m_angle_pan != c_default_angle_pan || m_angle_tilt != c_default_angle_tilt) {
            reply.SetArgument2(CArg(m_angle_tilt));
            answer(TCmdCommand::ccGetAngle, CArg(m_angle_pan));
        }
        break;
    case TCmdCommand::ccAddChange: {
        std::string notes;
        if (ReadArgString(arg1, text) && ReadArgString(arg2, notes)) {
            AddChange(text, notes, -1, false);
        }
        break;
    }
    default:
        AnswerStoredState(*this, item, replies);
        break;
    }
    SendReplies(replies);
}

// ---------------------------------------------------------------- file

void CPersModel::LoadXml(TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* label = element->Attribute("label")) {
        SetLabel(label, true);
    }
    if (const char* alias = element->Attribute("alias")) {
        SetAlias(alias, true);
    }
    ReadXmlFloat(element->Attribute("angle_pan"), m_angle_pan);
    ReadXmlFloat(element->Attribute("angle_tilt"), m_angle_tilt);
    if (const char* name = element->Attribute("class")) {
        const TFixtureClass fixture_class = StringToFixtureClass(name);
        // An unknown name is logged and the class held so far stays.
        if (fixture_class == fcUnknown) {
            CApp::Log("Model", std::string("ERROR: Invalide class \"") + name + "\".", 1);
        } else {
            m_class_force = fixture_class;
        }
    }
    LoadMatrix(element);

    // A mode without a label gets the first number no mode of the element
    // uses, so that a later labelled mode is not taken for a duplicate.
    const auto label_unused = [this, element](const std::string& candidate) {
        if (GetItem(candidate) != nullptr) {
            return false;
        }
        for (const TiXmlElement* mode = element->FirstChildElement("mode"); mode != nullptr;
             mode = mode->NextSiblingElement("mode")) {
            const char* label = mode->Attribute("label");
            if (label != nullptr && tvar::EqualsIC(label, candidate)) {
                return false;
            }
        }
        return true;
    };
    // Children are taken in file order and names not handled here are passed over.
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        if (name == "changelogs") {
            for (TiXmlElement* entry = child->FirstChildElement(); entry != nullptr;
                 entry = entry->NextSiblingElement()) {
                m_changes.Add(std::make_unique<CPersChange>(this))->Load(entry);
            }
        } else if (name == "mode") {
            std::string label;
            if (const char* text = child->Attribute("label")) {
                label = text;
                if (GetItem(label) != nullptr) {
                    CApp::Log("Model", "ERROR: Mode \"" + label + "\" already exists.", 1);
                    // The first mode with a label wins; the later one is skipped with all its
                    // content and not given a new label.
                    continue;
                }
            } else {
                // Counts up until a number is free. For an unlabelled mode, one labelled "01" and
                // another unlabelled one, the first becomes "02" because "01" is still to come,
                // and the third becomes "03" because by then "02" is in the list.
                for (unsigned n = 1; label.empty() || !label_unused(label); ++n) {
                    char text[16];
                    std::snprintf(text, sizeof text, "%02u", n);
                    label = text;
                }
                CApp::Log("Model",
                          "Mode of \"" + GetLabel() + "\" without a label in \"" + XmlFileName(child) +
                              "\" read as \"" + label + "\".",
                          1);
            }
            AddMode(label, -1, true)->LoadXml(child);
        } else if (name == "sub") {
            AddSub(TCmdRecepient::PersModelSub, -1, true)->LoadXml(child);
        } else if (name == "part") {
            LoadPart(child);
        }
    }
    // Placed after the loop, when the wheels, sub-fixtures and modes are all present. The digest
    // is dropped once more because angles, class and change entries were stored without passing
    // through a setter that does it.
    Finalize();
    InvalidateDigest();
}

void CPersModel::SaveChangeLog(TiXmlElement* element) const {
    if (element == nullptr) {
        return;
    }
    // TinyXML's LinkEndChild hands the node to its parent, which deletes it; the same goes for the
    // nodes made in Save and Export.
    auto* log = new TiXmlElement("changelogs");
    element->LinkEndChild(log);
    for (const CPersChange* change : m_changes) {
        change->Save(log);
    }
}

void CPersModel::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("label", GetLabel());
    // Writes the forced class only. A class worked out from the parts is left out, so that it can
    // still follow the parts after loading.
    if (m_class_force != fcUnknown) {
        element->SetAttribute("class", FixtureClassToString(m_class_force));
    }
    if (!m_alias.empty()) {
        element->SetAttribute("alias", m_alias);
    }
    char text[64];
    if (m_angle_pan != 180.0f) {
        // Angles are written as whole degrees: 270.4 becomes "270".
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(m_angle_pan));
        element->SetAttribute("angle_pan", text);
    }
    if (m_angle_tilt != 90.0f) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(m_angle_tilt));
        element->SetAttribute("angle_tilt", text);
    }
    SaveMatrix(element);
    SaveChangeLog(element);
    SaveUnits(element);
    for (unsigned i = 0; i < GetCountSub(); ++i) {
        auto* child = new TiXmlElement("sub");
        element->LinkEndChild(child);
        GetItemSub(i)->Save(child);
    }
    for (CPersMode* mode : m_modes) {
        auto* child = new TiXmlElement("mode");
        element->LinkEndChild(child);
        mode->Save(child);
    }
}

// ---------------------------------------------------------------- controller export

void CPersModel::PrepareProfile(unsigned char* profile, CPersMode* mode) {
    std::fill(profile, profile + c_max_profile_length, static_cast<unsigned char>(128));
    const unsigned count = GetCountChannel(mode);
    if (count < c_max_profile_length) {
        profile[count] = 0;
    }
}

// Gives two hexadecimal digits per channel, so an entry still at 128 reads "80" and the text has
// at most 64 characters.
std::string CPersModel::ConvertProfile(const unsigned char* profile) {
    std::string text;
    for (unsigned i = 0; i < c_max_profile_length && profile[i] != 0; ++i) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(profile[i]));
        text += digits;
    }
    return text;
}

void CPersModel::Export(TiXmlElement* element) {
    element->SetAttribute("label", GetLabel());
    // Unlike Save, this writes the effective class, forced or worked out. The element must not be
    // null here.
    element->SetAttribute("class", FixtureClassToString(GetClass()));
    unsigned char profile[c_max_profile_length];
    if (m_modes.empty()) {
        PrepareProfile(profile, nullptr);
        AddProfile(profile);
        element->LinkEndChild(new TiXmlText(ConvertProfile(profile)));
        return;
    }
    for (CPersMode* mode : m_modes) {
        // Modes with sub-fixtures of their own are left out of the export.
        if (mode->GetCountSub() != 0) {
            continue;
        }
        auto* child = new TiXmlElement("mode");
        element->LinkEndChild(child);
        child->SetAttribute("label", mode->GetLabel());
        // The buffer is shared by all modes, so it has to be reset for each one; the end mark also
        // moves with the mode's channel count. The model's wheels go in before the mode's, and
        // since the first range to claim a channel keeps it, the model wins where both use the
        // same one.
        PrepareProfile(profile, mode);
        AddProfile(profile);
        mode->AddProfile(profile);
        child->LinkEndChild(new TiXmlText(ConvertProfile(profile)));
    }
}
