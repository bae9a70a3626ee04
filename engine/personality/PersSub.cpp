/*
 * Keeps an ordered list of wheels and holds the owning mode, the mirrors and the digest in step
 * with it. Messages enter through Receive, which hands them to Process or down to the wheel at the
 * index they carry. Edits go through AddWheel, RemoveWheel and MoveWheel, which drop the caches
 * they affect before they report. The channel count is cached: a list change marks it stale here
 * and in the mode, and the next GetCountChannel works it out again. Loading runs from LoadXml
 * through LoadPart and AcquireWheel to Finalize, which needs the complete list.
 */
#include "engine/personality/PersSub.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "base/Tvar.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersPath.h"
#include "engine/personality/PersWheel.h"

#include <tinyxml.h>

#include <algorithm>

CPersSub::CPersSub(CPersMode* mode, CColourManager* colour_manager, CGoboManager* gobo_manager,
                   CPersManufacturer* manufacturer, TCmdRecepient kind)
    : CEnginePart(mode, kind), m_colour_manager(colour_manager), m_gobo_manager(gobo_manager),
      m_manufacturer(manufacturer), m_mode(mode) {}

// Members are destroyed in reverse order of declaration, so m_channel_counts would go before
// m_wheels. Clearing the wheels in the body lets them go while the rest of this object still
// exists.
CPersSub::~CPersSub() {
    m_wheels.ClearReverse();
}

CPersSub& CPersSub::operator=(const CPersSub& other) {
    if (this == &other) {
        return *this;
    }
    m_count_channel = other.m_count_channel;
    // Every old wheel is announced while it still exists; the list is emptied only afterwards.
    for (const CPersWheel* wheel : m_wheels) {
        WillDelete(wheel);
    }
    m_wheels.ClearReverse();
    for (const CPersWheel* source : other.m_wheels) {
        // The limit is checked against the wheels copied so far, as the list was emptied before. A
        // source with four gobo wheels therefore yields its first three.
        if (!AdmitsWheel(source->GetPart())) {
            continue;
        }
        // The new wheel takes its kind from this object and not from the source, so wheels copied
        // from a model's sub-fixture into a mode's one are addressed as PersModeSubWheel.
        CPersWheel* wheel = m_wheels.Add(std::make_unique<CPersWheel>(this, source->GetPart(), GetRecepientWheel(),
                                                                      m_colour_manager, m_gobo_manager));
        InvalidateCountChannel();
        SetModified(true);
        // The new count is reported before the content is copied into the wheel.
        UpdateProxy(TCmdCommand::GetCountWheel, CArg(GetCountWheel()));
        *wheel = *source;
    }
    InvalidateDigest();
    Notify(ncAll);
    return *this;
}

unsigned CPersSub::GetCountWheel(TPart part) const {
    return static_cast<unsigned>(
        std::count_if(m_wheels.begin(), m_wheels.end(), [part](const CPersWheel* w) { return w->GetPart() == part; }));
}

CPersWheel* CPersSub::GetItemWheel(unsigned index) const {
    return m_wheels.GetItem(index);
}

CPersWheel* CPersSub::GetItemWheelPart(TPart part, int n) const {
    if (n < 0) {
        return nullptr;
    }
    for (CPersWheel* wheel : m_wheels) {
        // The short-circuit lets n count down only on wheels of the wanted part. With gobo wheels
        // at positions 2 and 5 and n = 1, position 2 lowers n to 0 and position 5 is returned.
        if (wheel->GetPart() == part && n-- == 0) {
            return wheel;
        }
    }
    return nullptr;
}

int CPersSub::IndexOf(const CPersWheel* wheel) const {
    if (wheel == nullptr) {
        return -1;
    }
    return m_wheels.IndexOf(wheel);
}

void CPersSub::WillDelete(const CEnginePart* object) const {
    if (m_manufacturer != nullptr) {
        m_manufacturer->WillDelete(object);
    }
}

int CPersSub::GetIndex() const {
    return m_mode != nullptr ? m_mode->IndexOf(this) : -1;
}

const CPersSub* CPersSub::GetModelHandle() const {
    return m_mode != nullptr ? m_mode->GetModelHandle() : this;
}

// The kind of a wheel follows from the kind of its owner, and Receive sorts messages by the same
// kinds. A new owner kind needs its own case here, or its wheels are addressed as PersModelWheel.
TCmdRecepient CPersSub::GetRecepientWheel() const {
    switch (GetRecipient()) {
    case TCmdRecepient::PersMode:
        return TCmdRecepient::PersModeWheel;
    case TCmdRecepient::PersModelSub:
        return TCmdRecepient::PersModelSubWheel;
    case TCmdRecepient::PersModeSub:
        return TCmdRecepient::PersModeSubWheel;
    default:
        return TCmdRecepient::PersModelWheel;
    }
}

CPersWheel* CPersSub::AcquireWheel(TPart part) {
    switch (part) {
    // These parts may repeat, so each call makes another wheel. For any other part a second
    // element of the same type is loaded into the wheel that the first one made.
    case ptColourFix:
    case ptGobo:
    case ptCustom:
    case ptParked:
        break;
    default:
        if (CPersWheel* existing = GetItemWheelPart(part, 0)) {
            return existing;
        }
        break;
    }
    CPersWheel* wheel =
        m_wheels.Add(std::make_unique<CPersWheel>(this, part, GetRecepientWheel(), m_colour_manager, m_gobo_manager));
    InvalidateCountChannel();
    InvalidateDigest();
    return wheel;
}

// ---------------------------------------------------------------- channel count

unsigned CPersSub::GetCountChannel() {
    if (m_count_channel_stale) {
        CalculateCountChannel();
    }
    return m_count_channel;
}

// Only the first call after a calculation goes on to the mode. While the count is still stale the
// mode has already been told, so repeated edits stop here.
void CPersSub::InvalidateCountChannel() {
    if (MarkCountChannelStale() && m_mode != nullptr) {
        m_mode->InvalidateCountChannel();
    }
}

// The mode hears of a recalculation only when the result differs from the stored count, which
// keeps an unchanged sub-fixture from making its owner count again.
void CPersSub::CalculateCountChannel() {
    if (StoreCountChannel(CountChannelWheels()) && m_mode != nullptr) {
        m_mode->InvalidateCountChannel();
    }
}

bool CPersSub::MarkCountChannelStale() {
    if (m_count_channel_stale) {
        return false;
    }
    m_count_channel_stale = true;
    return true;
}

unsigned CPersSub::CountChannelWheels() {
    m_count_channel_stale = false;
    m_channel_counts.clear();
    for (CPersWheel* wheel : m_wheels) {
        m_channel_counts.insert(wheel->GetCountChannel());
    }
    // The set is sorted, so its last element is the maximum: wheel counts of 1, 3 and 3 are kept
    // as 1 and 3 and give 3. No wheels give 0.
    return m_channel_counts.empty() ? 0 : *m_channel_counts.rbegin();
}

bool CPersSub::StoreCountChannel(unsigned count) {
    if (count == m_count_channel) {
        return false;
    }
    m_count_channel = count;
    return true;
}

// ---------------------------------------------------------------- modified state

bool CPersSub::GetModified() const {
    return m_modified || std::any_of(m_wheels.begin(), m_wheels.end(), [](auto* w) { return w->GetModified(); });
}

void CPersSub::SetModified(bool modified) {
    SetModifiedTree(m_modified, m_mode, modified, m_wheels);
}

// ---------------------------------------------------------------- engine and mirror

unsigned CPersSub::SetIndex(CCmdItem& item) const {
    return SetPathBelow(m_mode, GetIndex(), item, 1);
}

void CPersSub::UpdateProxy(TCmdCommand command, const CArg& arg) {
    ReportOnPath(*this, command, arg);
}

void CPersSub::Notify(unsigned code) {
    if (m_mode != nullptr) {
        ReportOnPath(*this, TCmdCommand::Notify, CArg(code));
    }
}

CDigest CPersSub::CalculateDigest() const {
    CHash hash;
    // The wheel digests are fed in list order, so the order is part of the result. This is why
    // MoveWheel has to drop the digest although no wheel changes.
    for (CPersWheel* wheel : m_wheels) {
        hash.Input(wheel->GetDigest());
    }
    return hash.Get();
}

// The index of the wheel sits one level deeper for a mode's sub-fixture than for a model's, hence
// the two groups. Messages for slots, ranges and colours go through the wheel that holds them.
// Other kinds are ignored.
void CPersSub::Receive(const CCmdItem& item) {
    int position = -1;
    switch (item.GetRecepient()) {
    case TCmdRecepient::PersModelSubWheel:
    case TCmdRecepient::PersModelSubSlot:
    case TCmdRecepient::PersModelSubRange:
    case TCmdRecepient::PersModelSubSlotRange:
    case TCmdRecepient::PersModelSubSlotColour:
        position = item.GetIndexSubSubSub();
        break;
    case TCmdRecepient::PersModeSubWheel:
    case TCmdRecepient::PersModeSubSlot:
    case TCmdRecepient::PersModeSubRange:
    case TCmdRecepient::PersModeSubSlotRange:
    case TCmdRecepient::PersModeSubSlotColour:
        position = item.GetIndexSubSubSubSub();
        break;
    case TCmdRecepient::PersModelSub:
    case TCmdRecepient::PersModeSub:
        Process(item);
        return;
    default:
        return;
    }
    // The sign is tested before the cast; a negative position would otherwise turn into a huge
    // index.
    if (position >= 0 && static_cast<size_t>(position) < m_wheels.size()) {
        m_wheels[static_cast<size_t>(position)]->Receive(item);
    }
}

void CPersSub::Process(const CCmdItem& item) {
    CCmdMacro replies;
    // Starting from a copy of the request keeps its address, so the answer only needs its argument
    // filled in.
    CCmdItem reply = item;
    switch (item.GetCommand()) {
    case TCmdCommand::GetCountWheel:
        reply.SetArgument1(CArg(GetCountWheel()));
        replies.Add(reply);
        break;
    case TCmdCommand::ccAddWheel: {
        unsigned part = 0;
        // The level tells which index of the message holds the wished position. It grows with the
        // depth of the owner: 2 in a model, 3 in a model's sub-fixture, 4 in a mode's.
        int level = -1;
        switch (GetRecipient()) {
        case TCmdRecepient::PersModel:
            level = 2;
            break;
        case TCmdRecepient::PersModelSub:
            level = 3;
            break;
        case TCmdRecepient::PersModeSub:
            level = 4;
            break;
        default:
            break;
        }
        // The number comes from a message, so it is checked against ptParked before it is cast to
        // a part.
        if (level >= 0 && ReadArgUnsigned(item.GetArgument1(), part) && part <= ptParked) {
            AddWheel(static_cast<TPart>(part), ReadIndex(item, static_cast<unsigned>(level)), false);
        }
        break;
    }
    case TCmdCommand::ccRemoveWheel: {
        unsigned index = 0;
        if (ReadArgUnsigned(item.GetArgument1(), index)) {
            if (CPersWheel* wheel = GetItemWheel(index)) {
                RemoveWheel(wheel, false);
            }
        }
        break;
    }
    case TCmdCommand::ccMoveWheel: {
        // Steps beyond the allowed range are read as such and then refused.
        int steps = 0;
        int index = -1;
        if (ReadArgInteger(item.GetArgument1(), 1 << 20, steps) &&
            ReadArgInteger(item.GetArgument2(), 1 << 20, index) && index >= 0) {
            if (CPersWheel* wheel = GetItemWheel(static_cast<unsigned>(index))) {
                MoveWheel(wheel, steps);
            }
        }
        break;
    }
    case TCmdCommand::ccGetInitialInfo:
        AnswerInitialWheels(reply, replies);
        break;
    default:
        break;
    }
    SendRepliesAndDigest(item, replies);
}

// The reply is taken by value, so changing its command here leaves the caller's copy alone. An
// empty list adds no reply at all.
void CPersSub::AnswerInitialWheels(CCmdItem reply, CCmdMacro& replies) const {
    if (!m_wheels.empty()) {
        reply.SetCommand(TCmdCommand::GetCountWheel);
        reply.SetArgument1(CArg(GetCountWheel()));
        replies.Add(reply);
    }
}

// ---------------------------------------------------------------- capabilities

CPersWheel* CPersSub::GetItemWheelAttribute(TAttribute attribute) const {
    TPart part = ptPosition;
    unsigned index = 0;
    AttributeToPart(attribute, part, index);
    return GetItemWheelPart(part, static_cast<int>(index));
}

bool CPersSub::SupportsAttribute(TAttribute attribute) const {
    const CPersWheel* wheel = GetItemWheelAttribute(attribute);
    return wheel != nullptr && wheel->SupportsAttribute(attribute);
}

bool CPersSub::SupportsAttributeAndRange(TAttribute attribute, TRangeType type) const {
    const CPersWheel* wheel = GetItemWheelAttribute(attribute);
    return wheel != nullptr && wheel->GetCountRange(type) != 0;
}

unsigned CPersSub::GetPositionResolution() const {
    const CPersWheel* wheel = GetItemWheelAttribute(atPosition);
    if (wheel == nullptr) {
        return 0;
    }
    // A valid pan LSB range is what marks 16-bit movement; tilt is not looked at.
    return wheel->GetItemDmxRange(rtPanLsb, 0).GetValid() ? 2 : 1;
}

unsigned CPersSub::GetCountColours() const {
    unsigned count = 0;
    for (const CPersWheel* wheel : m_wheels) {
        // Slots are added up over all wheels of the part: two colour wheels with 8 and 6 slots
        // give 14.
        if (wheel->GetPart() == ptColourFix) {
            count += wheel->GetCountSlot();
        }
    }
    return count;
}

unsigned CPersSub::GetCountGobos() const {
    unsigned count = 0;
    for (const CPersWheel* wheel : m_wheels) {
        if (wheel->GetPart() == ptGobo) {
            count += wheel->GetCountSlot();
        }
    }
    return count;
}

bool CPersSub::GetSupportsColourMix() const {
    return GetItemWheelPart(ptColourMix, 0) != nullptr;
}

bool CPersSub::GetSupportsColourRgb() const {
    const CPersWheel* wheel = GetItemWheelAttribute(atColourRgb);
    // One of the three primaries is enough. The same wheel is asked for cyan in
    // GetSupportsColourCmy, so both answers can be true at once.
    return wheel != nullptr && (wheel->GetCountRange(rtRed) != 0 || wheel->GetCountRange(rtGreen) != 0 ||
                                wheel->GetCountRange(rtBlue) != 0);
}

bool CPersSub::GetSupportsColourCmy() const {
    const CPersWheel* wheel = GetItemWheelAttribute(atColourRgb);
    return wheel != nullptr && wheel->GetCountRange(rtCyan) != 0;
}

// ---------------------------------------------------------------- editing

bool CPersSub::AdmitsWheelBeside(TPart part, unsigned held) {
    switch (part) {
    case ptCustom:
        return held < c_max_custom;
    case ptParked:
        return true;
    case ptColourFix:
    case ptGobo:
        return held < 3;
    default:
        return held == 0;
    }
}

bool CPersSub::AdmitsWheel(TPart part) const {
    return AdmitsWheelBeside(part, GetCountWheel(part));
}

// Returns null when the part is full. With three wheels, position 1 puts the new one before the
// second, while -1 or 3 appends it. The quiet flag suppresses only the modified mark and the
// report; the caches are dropped either way.
CPersWheel* CPersSub::AddWheel(TPart part, int position, bool quiet) {
    if (!AdmitsWheel(part)) {
        return nullptr;
    }
    auto made = std::make_unique<CPersWheel>(this, part, GetRecepientWheel(), m_colour_manager, m_gobo_manager);
    // The plain pointer is taken first because the list becomes the owner in the move below, after
    // which `made` is empty.
    CPersWheel* wheel = made.get();
    if (position >= 0 && static_cast<size_t>(position) < m_wheels.size()) {
        m_wheels.Insert(static_cast<size_t>(position), std::move(made));
    } else {
        m_wheels.Add(std::move(made));
    }
    InvalidateCountChannel();
    InvalidateDigest();
    if (!quiet) {
        SetModified(true);
        UpdateProxy(TCmdCommand::GetCountWheel, CArg(GetCountWheel()));
    }
    return wheel;
}

void CPersSub::RemoveWheel(const CPersWheel* wheel, bool quiet) {
    if (wheel == nullptr) {
        return;
    }
    const int position = m_wheels.IndexOf(wheel);
    if (position < 0) {
        return;
    }
    // The announcement comes first, while the wheel still has its place in the list. Taking it out
    // then moves ownership here, so it stays alive until the other wheels have let go of it.
    WillDelete(wheel);
    std::unique_ptr<CPersWheel> removed = m_wheels.Take(static_cast<size_t>(position));
    // Other wheels may still point at it as a co-operating wheel.
    for (CPersWheel* other : m_wheels) {
        other->RemoveCoop(removed.get());
    }
    removed.reset();
    InvalidateCountChannel();
    InvalidateDigest();
    if (!quiet) {
        SetModified(true);
        UpdateProxy(TCmdCommand::GetCountWheel, CArg(GetCountWheel()));
    }
}

// Moves the wheel by swapping neighbours, one place per step, and stops at either end. Five steps
// from position 2 in a list of four give one swap and end at position 3. Nothing is marked or
// reported unless at least one swap took place.
void CPersSub::MoveWheel(const CPersWheel* wheel, int steps) {
    if (wheel == nullptr || steps == 0 || steps < -511 || steps > 511) {
        return;
    }
    bool moved = false;
    for (int step = 0; step < std::abs(steps); ++step) {
        // The position is looked up again on each step because the previous swap changed it.
        const int position = IndexOf(wheel);
        if (position < 0) {
            return;
        }
        const size_t at = static_cast<size_t>(position);
        if (steps > 0 && at + 1 < m_wheels.size()) {
            m_wheels.Swap(at, at + 1);
            moved = true;
        } else if (steps < 0 && at > 0) {
            m_wheels.Swap(at, at - 1);
            moved = true;
        } else {
            break;
        }
    }
    if (moved) {
        InvalidateDigest();
        SetModified(true);
        UpdateProxy(TCmdCommand::GetCountWheel, CArg(GetCountWheel()));
    }
}

// ---------------------------------------------------------------- co-operating wheels

void CPersSub::Finalize() {
    const auto first = [this](TPart part) { return GetItemWheelPart(part, 0); };
    const auto link = [&](CPersWheel* owner, std::initializer_list<TPart> parts) {
        if (owner == nullptr) {
            return;
        }
        for (TPart part : parts) {
            owner->AddCoop(first(part));
        }
        // The owner is finalized only after all its partners have been added.
        owner->Finalize();
    };
    link(first(ptShutter), {ptLamp, ptReset, ptDimmer, ptStandAlone, ptDisplay, ptLad, ptMacro, ptFan});
    // Three is also the limit for gobo wheels in AdmitsWheelBeside; raising one calls for raising
    // the other.
    for (int n = 0; n < 3; ++n) {
        link(GetItemWheelPart(ptGobo, n),
             {ptShutter, ptLamp, ptReset, ptDimmer, ptStandAlone, ptDisplay, ptLad, ptMacro});
    }
    link(first(ptPrism), {ptShutter, ptLamp, ptReset, ptDimmer, ptStandAlone, ptDisplay, ptLad, ptMacro});
    link(first(ptDimmer), {ptShutter, ptLamp, ptReset, ptStandAlone, ptDisplay, ptLad, ptMacro, ptFan});
    link(first(ptLamp), {ptDimmer, ptShutter, ptReset, ptStandAlone, ptDisplay, ptLad, ptMacro, ptFan});
    link(first(ptReset), {ptDimmer, ptShutter, ptLamp, ptStandAlone, ptDisplay, ptLad, ptMacro, ptFog, ptFan});
    link(first(ptStandAlone), {ptDimmer, ptShutter, ptLamp, ptReset, ptDisplay, ptLad, ptMacro, ptFan});
    link(first(ptDisplay), {ptDimmer, ptShutter, ptLamp, ptReset, ptStandAlone, ptLad, ptMacro, ptFan});
    link(first(ptLad), {ptDimmer, ptShutter, ptLamp, ptReset, ptStandAlone, ptDisplay, ptMacro, ptFan});
    link(first(ptFog), {ptDimmer, ptShutter, ptLamp, ptReset, ptStandAlone, ptDisplay, ptLad, ptMacro, ptFan});
    link(first(ptMacro), {ptDimmer, ptShutter, ptLamp, ptReset, ptStandAlone, ptDisplay, ptLad});
}

// ---------------------------------------------------------------- file

void CPersSub::Save(TiXmlElement* element) {
    SaveUnits(element);
}

void CPersSub::SaveUnits(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    for (CPersWheel* wheel : m_wheels) {
        wheel->Save(element);
    }
}

void CPersSub::LoadXml(TiXmlNode* node) {
    if (node == nullptr || node->ToElement() == nullptr) {
        return;
    }
    // Wheels already present are kept, so reading into a filled sub-fixture adds repeatable parts
    // again and loads the others into the existing wheels.
    for (TiXmlElement* child = node->FirstChildElement("part"); child != nullptr;
         child = child->NextSiblingElement("part")) {
        LoadPart(child);
    }
    // Linking waits until every part is read, because a shutter listed before the dimmer could not
    // find it earlier.
    Finalize();
}

void CPersSub::LoadPart(TiXmlNode* node) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    TPart part = ptParked;
    if (const char* type = element->Attribute("type")) {
        // Files may call the shutter part "Strobe", so that name is translated before the lookup.
        const std::string text = std::string(type) == "Strobe" ? "Shutter" : type;
        part = StringToPart(text);
        // StringToPart gives ptParked for a name it does not know as well. Comparing the text
        // tells a real parked part, in any letter case, from an unknown one, which is skipped.
        if (part == ptParked && !tvar::EqualsIC(text, "parked")) {
            return;
        }
    } else if (const char* name = element->Attribute("attribute")) {
        const TAttribute attribute = StringToFunction(name);
        if (attribute == atParked && !tvar::EqualsIC(name, "parked")) {
            return;
        }
        part = AttributeToPart(attribute);
    } else {
        return;
    }
    AcquireWheel(part)->Load(element);
}
