/*
 * Keeps the content of one wheel slot: owned lists of colours and DMX ranges, plus a gobo or a
 * prism facet, with m_part choosing which content is saved. Commands enter at Receive, which
 * processes the slot's own and passes the others to a colour or range by its position in the path.
 * Edits drop the cached digest, and those not made silently also mark the slot and its wheel as
 * modified and send a report. Range edits make the channel count stale here and in the wheel, and
 * GetCountChannel recomputes it on demand. Load builds the same state silently from XML, and Save
 * writes it back.
 */
#include "engine/personality/PersSlot.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Colour16.h"
#include "base/Hash.h"
#include "base/Tvar.h"
#include "engine/personality/ColourManager.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/GoboManager.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersPath.h"
#include "engine/personality/PersRange.h"
#include "engine/personality/PersSlotColour.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/PersXml.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// An empty tag stands for no gobo, both in replies and in the digest.
std::string GoboTag(const CGobo* gobo) {
    return gobo != nullptr ? gobo->GetTag() : std::string();
}

CGobo* GoboByTag(const CGoboManager* manager, const std::string& tag) {
    return manager != nullptr ? manager->GetItemGobo(tag) : nullptr;
}

} // namespace

CPersSlot::CPersSlot(CPersWheel* wheel, CGoboManager* gobo_manager, CColourManager* colour_manager, TCmdRecepient kind,
                     TPart part)
    : CEnginePart(wheel, kind), m_colour_manager(colour_manager), m_gobo_manager(gobo_manager), m_part(part),
      m_wheel(wheel) {}

// The children are deleted in the destructor body, while the slot's members still exist, because
// they hold a pointer back to the slot.
CPersSlot::~CPersSlot() {
    DeleteColours();
    DeleteRanges();
}

void CPersSlot::DeleteColours() {
    m_colours.ClearReverse();
}

void CPersSlot::DeleteRanges() {
    m_ranges.ClearReverse();
}

CPersSlot& CPersSlot::operator=(const CPersSlot& other) {
    Copy(other);
    return *this;
}

// The wheel, the recipient kind and the modified flag stay this slot's own. Colours and ranges are
// rebuilt as new objects owned by this slot, while the gobo and the managers are shared pointers.
// Copying a slot onto itself must stop here, or its lists would be emptied before they are read.
void CPersSlot::Copy(const CPersSlot& other) {
    if (&other == this) {
        return;
    }
    m_gobo_manager = other.m_gobo_manager;
    m_gobo = other.m_gobo;
    m_facet = other.m_facet;
    m_rotating = other.m_rotating;
    m_part = other.m_part;
    m_colour_manager = other.m_colour_manager;
    InvalidateDigest();
    // Slots are copied into new, empty ones; anything held is replaced.
    DeleteColours();
    // Needed for a source without ranges: the loop below then adds nothing, and no AddRange call
    // would mark the count stale.
    if (ClearRanges()) {
        InvalidateCountChannel();
    }
    for (const CPersSlotColour* colour : other.m_colours) {
        AddColour(colour->GetColour(), colour->GetLabel(), -1, true);
    }
    for (const CPersRange* range : other.m_ranges) {
        AddRange(range->GetDmxRange(), -1, true);
    }
}

// ---------------------------------------------------------------- ranges

CPersRange* CPersSlot::GetItem(unsigned index) const {
    return m_ranges.GetItem(index);
}

CDmxRange CPersSlot::GetItemRange(unsigned index) const {
    return index < m_ranges.size() ? m_ranges[index]->GetDmxRange() : CDmxRange();
}

int CPersSlot::IndexOf(const CPersRange* range) const {
    return m_ranges.IndexOf(range);
}

unsigned CPersSlot::GetCount(TRangeType type) const {
    return static_cast<unsigned>(
        std::count_if(m_ranges.begin(), m_ranges.end(), [type](const CPersRange* r) { return r->GetType() == type; }));
}

CDmxRange CPersSlot::GetItem(TRangeType type, unsigned n) const {
    for (const CPersRange* range : m_ranges) {
        // The counter drops only on a range of the wanted type, because the type test comes first.
        // In a list of types A, B, A, asking for A with n = 1 skips the first A and returns the
        // third range.
        if (range->GetType() == type && n-- == 0) {
            return range->GetDmxRange();
        }
    }
    return CDmxRange();
}

// Idle and reserved ranges occupy no offset here, so an offset holding just those counts as
// unused.
bool CPersSlot::IsOffsetUsed(unsigned offset) const {
    return std::any_of(m_ranges.begin(), m_ranges.end(), [offset](const CPersRange* r) {
        return r->GetType() != rtIdle && r->GetType() != rtReserved && r->GetOffset() == offset;
    });
}

// Ranges whose offset really changes send their own report, so one call can produce several.
void CPersSlot::SetOffsetAllRanges(unsigned offset) {
    for (CPersRange* range : m_ranges) {
        range->SetOffset(offset, false);
    }
}

// The slot's list owns the new range. The returned pointer stays usable until that range is
// removed or the list is cleared.
CPersRange* CPersSlot::AddRange(const CDmxRange& range, int index, bool silent) {
    // Before the element at index; a negative index or one past the end appends.
    CPersRange* added = m_ranges.Insert(index >= 0 ? static_cast<size_t>(index) : m_ranges.size(),
                                        std::make_unique<CPersRange>(this, GetRecepientRange(), range));
    InvalidateCountChannel();
    InvalidateDigest();
    if (!silent) {
        SetModified(true);
        Notify(ncListRange);
    }
    return added;
}

CPersRange* CPersSlot::AddRange(TRangeType type, int index, bool silent) {
    // A range given by type alone starts on offset 0 and spans the full 0 to 255.
    return AddRange(CDmxRange(type, 0, 0, 255), index, silent);
}

// Appends silently and reports once, so listeners do not reread the list for every range in the
// batch.
void CPersSlot::AddRange(const std::vector<CDmxRange>& ranges, bool silent) {
    for (const CDmxRange& range : ranges) {
        AddRange(range, -1, true);
    }
    if (!silent) {
        SetModified(true);
        Notify(ncListRange);
    }
}

void CPersSlot::RemoveRange(const CPersRange* range, bool silent) {
    const int index = IndexOf(range);
    if (index < 0) {
        return;
    }
    // Out of the list before it goes, so that its release names no index.
    m_ranges.Take(static_cast<size_t>(index)).reset();
    InvalidateCountChannel();
    InvalidateDigest();
    if (!silent) {
        Notify(ncListRange);
        SetModified(true);
    }
}

// Leaves the channel count alone. A caller that gets true must call InvalidateCountChannel, as
// Copy and the clear command do.
bool CPersSlot::ClearRanges() {
    if (m_ranges.empty()) {
        return false;
    }
    DeleteRanges();
    InvalidateDigest();
    return true;
}

// ---------------------------------------------------------------- colours

CPersSlotColour* CPersSlot::GetItemColour(unsigned index) const {
    return m_colours.GetItem(index);
}

int CPersSlot::IndexOf(const CPersSlotColour* colour) const {
    return m_colours.IndexOf(colour);
}

CPersSlotColour* CPersSlot::AddColour(const CColour8& colour, const std::string& label, int index, bool silent) {
    // A full list refuses the colour and returns null, with no digest change and no report.
    if (m_colours.size() >= c_max_colours) {
        return nullptr;
    }
    // Before the element at index; a negative index or one past the end appends.
    CPersSlotColour* added =
        m_colours.Insert(index >= 0 ? static_cast<size_t>(index) : m_colours.size(),
                         std::make_unique<CPersSlotColour>(this, GetRecepientColour(), colour, label));
    InvalidateDigest();
    if (!silent) {
        Notify(ncList);
        SetModified(true);
    }
    return added;
}

void CPersSlot::RemoveColour(const CPersSlotColour* colour, bool silent) {
    const int index = IndexOf(colour);
    if (index < 0) {
        return;
    }
    // Out of the list before it goes, so that its release names no index.
    m_colours.Take(static_cast<size_t>(index)).reset();
    InvalidateDigest();
    if (!silent) {
        Notify(ncList);
        SetModified(true);
    }
}

// Rebuilds the slot's colours from the first colour of the slot before it and of the slot after
// it, treating the wheel as a ring. On a wheel of five slots, slot 0 takes from slots 4 and 1.
// With two slots both neighbours are the same slot, so its colour is added twice. A single slot is
// its own neighbour, already emptied, and ends without colours.
void CPersSlot::SplitColour() {
    DeleteColours();
    InvalidateDigest();
    const int index = GetIndex();
    // A position of 0 or more also proves that the wheel exists and has at least one slot, so the
    // modulo below cannot divide by zero.
    if (index >= 0) {
        const unsigned count = m_wheel->GetCountSlot();
        const unsigned position = static_cast<unsigned>(index);
        const CPersSlot* previous = m_wheel->GetItemSlot(position == 0 ? count - 1 : position - 1);
        const CPersSlot* next = m_wheel->GetItemSlot((position + 1) % count);
        for (const CPersSlot* neighbour : {previous, next}) {
            const CPersSlotColour* first = neighbour != nullptr ? neighbour->GetItemColour(0) : nullptr;
            if (first != nullptr) {
                // Copied first: the neighbour may be this slot.
                const CColour8 colour = first->GetColour();
                const std::string label = first->GetLabel();
                AddColour(colour, label, -1, false);
            }
        }
    }
    Notify(ncList);
}

// ---------------------------------------------------------------- content

void CPersSlot::SetGobo(CGobo* gobo, bool silent) {
    if (gobo == m_gobo) {
        return;
    }
    m_gobo = gobo;
    InvalidateDigest();
    if (!silent) {
        SetModified(true);
        Notify(ncArgument);
    }
}

void CPersSlot::SetFacet(unsigned facet, bool silent) {
    if (facet == m_facet) {
        return;
    }
    m_facet = facet;
    InvalidateDigest();
    if (!silent) {
        SetModified(true);
        Notify(ncArgument);
    }
}

CArg CPersSlot::GetArgument() const {
    if (m_part == ptPrism) {
        return CArg(m_facet);
    }
    // Parts other than the prism answer with a colour argument, and only ptColourFix adds its
    // colours to it. A gobo slot therefore returns one with none added.
    CArg arg(arColour);
    if (m_part == ptColourFix) {
        for (const CPersSlotColour* colour : m_colours) {
            arg.AddColour(CColour16(colour->GetColour()));
        }
    }
    return arg;
}

void CPersSlot::SetArgument(const CArg& arg, bool silent) {
    if (arg.GetType() == arUnsigned) {
        // Set silently because the block at the end reports ncArgument once for the whole call.
        SetFacet(arg.GetUnsigned(), true);
    } else if (arg.GetType() == arColour && !m_colours.empty()) {
        m_colours.front()->SetColour(arg.GetColour().ToColour8(), silent);
        // The old label must go with the old colour: Save prefers a label to the colour value and
        // would otherwise write the former name.
        m_colours.front()->SetLabel(std::string(), silent);
    }
    if (!silent) {
        SetModified(true);
        Notify(ncArgument);
    }
}

// ---------------------------------------------------------------- channel count

void CPersSlot::InvalidateCountChannel() {
    m_count_stale = true;
    // The wheel's offsets and idle ranges follow every range change, whether
    // or not this count was ever computed.
    if (m_wheel != nullptr) {
        m_wheel->InvalidateCountChannel();
    }
}

void CPersSlot::CalculateCountChannel() {
    m_offsets.clear();
    for (const CPersRange* range : m_ranges) {
        m_offsets.insert(range->GetOffset());
    }
    // The offsets are kept sorted, so the last one is the highest. Ranges on 0, 3 and 3 give 3.
    const unsigned highest = m_offsets.empty() ? 0 : *m_offsets.rbegin();
    m_count_stale = false;
    if (highest != m_highest_offset) {
        m_highest_offset = highest;
        if (m_wheel != nullptr) {
            m_wheel->InvalidateCountChannel();
        }
    }
}

unsigned CPersSlot::GetCountChannel() {
    if (m_count_stale) {
        CalculateCountChannel();
    }
    // Offsets start at 0, so a highest offset of 3 means four channels. A slot without ranges
    // still counts as one channel.
    return m_ranges.empty() ? 1 : m_highest_offset + 1;
}

// ---------------------------------------------------------------- bookkeeping

int CPersSlot::GetIndex() const {
    return m_wheel != nullptr ? m_wheel->IndexOf(this) : -1;
}

// Without a wheel the item is left untouched and 0 is returned. Otherwise the wheel's path comes
// first, then this slot's position.
unsigned CPersSlot::SetIndex(CCmdItem& item) const {
    return SetPathBelow(m_wheel, GetIndex(), item, 0);
}

bool CPersSlot::GetModified() const {
    return m_modified || std::any_of(m_colours.begin(), m_colours.end(), [](auto* c) { return c->GetModified(); }) ||
           std::any_of(m_ranges.begin(), m_ranges.end(), [](auto* r) { return r->GetModified(); });
}

// Raising the flag reaches the wheel only when it was clear before. Clearing also resets the
// colours and ranges but leaves the wheel's flag alone.
void CPersSlot::SetModified(bool modified) {
    SetModifiedTree(m_modified, m_wheel, modified, m_colours, m_ranges);
}

void CPersSlot::Notify(unsigned code) {
    // Without a wheel the slot has no path to report under.
    if (m_wheel != nullptr) {
        ReportOnPath(*this, TCmdCommand::Notify, CArg(code));
    }
}

CDigest CPersSlot::CalculateDigest() const {
    CHash hash;
    hash.Input(m_facet);
    hash.Input(static_cast<int>(m_part));
    // The tag is hashed rather than the pointer, so the digest does not depend on memory
    // addresses.
    hash.Input(GoboTag(m_gobo));
    for (CPersSlotColour* colour : m_colours) {
        hash.Input(colour->GetDigest());
    }
    for (CPersRange* range : m_ranges) {
        hash.Input(range->GetDigest());
    }
    return hash.Get();
}

// Compares the slot's own settings, with the gobo by pointer. Colours and ranges take no part, so
// equal slots may still differ in those lists.
bool CPersSlot::operator==(const CPersSlot& other) const {
    return m_gobo == other.m_gobo && m_facet == other.m_facet && m_part == other.m_part &&
           m_rotating == other.m_rotating;
}

// A child's recipient kind follows from the slot's own, so ranges created here report under the
// same branch of the tree. A kind not listed is treated as a model slot.
TCmdRecepient CPersSlot::GetRecepientRange() const {
    switch (GetRecipient()) {
    case TCmdRecepient::PersModeSlot:
        return TCmdRecepient::PersModeSlotRange;
    case TCmdRecepient::PersModelSubSlot:
        return TCmdRecepient::PersModelSubSlotRange;
    case TCmdRecepient::PersModeSubSlot:
        return TCmdRecepient::PersModeSubSlotRange;
    default:
        return TCmdRecepient::PersModelSlotRange;
    }
}

TCmdRecepient CPersSlot::GetRecepientColour() const {
    switch (GetRecipient()) {
    case TCmdRecepient::PersModeSlot:
        return TCmdRecepient::PersModeSlotColour;
    case TCmdRecepient::PersModelSubSlot:
        return TCmdRecepient::PersModelSubSlotColour;
    case TCmdRecepient::PersModeSubSlot:
        return TCmdRecepient::PersModeSubSlotColour;
    default:
        return TCmdRecepient::PersModelSlotColour;
    }
}

// Path level that holds the position of a colour or range in an incoming item. It has to match the
// level SetIndex returns, where a range writes its position, or a reported path would not lead
// back to the same range.
unsigned CPersSlot::GetChildLevel() const {
    switch (GetRecipient()) {
    case TCmdRecepient::PersModeSlot:
    case TCmdRecepient::PersModelSubSlot:
        return 5;
    case TCmdRecepient::PersModeSubSlot:
        return 6;
    default:
        return 4;
    }
}

// ---------------------------------------------------------------- commands

void CPersSlot::Receive(const CCmdItem& item) {
    int position = -1;
    switch (item.GetRecepient()) {
    case TCmdRecepient::PersModelSlot:
    case TCmdRecepient::PersModeSlot:
    case TCmdRecepient::PersModelSubSlot:
    case TCmdRecepient::PersModeSubSlot:
        Process(item);
        return;
    case TCmdRecepient::PersModelSlotRange:
    case TCmdRecepient::PersModeSlotRange:
    case TCmdRecepient::PersModelSubSlotRange:
    case TCmdRecepient::PersModeSubSlotRange:
        position = ReadIndex(item, GetChildLevel());
        // A missing or outdated position is dropped here without a reply.
        if (position >= 0 && static_cast<size_t>(position) < m_ranges.size()) {
            m_ranges[static_cast<size_t>(position)]->Receive(item);
        }
        return;
    case TCmdRecepient::PersModelSlotColour:
    case TCmdRecepient::PersModeSlotColour:
    case TCmdRecepient::PersModelSubSlotColour:
    case TCmdRecepient::PersModeSubSlotColour:
        position = ReadIndex(item, GetChildLevel());
        if (position >= 0 && static_cast<size_t>(position) < m_colours.size()) {
            m_colours[static_cast<size_t>(position)]->Receive(item);
        }
        return;
    default:
        return;
    }
}

void CPersSlot::Process(const CCmdItem& item) {
    CCmdMacro replies;
    // Copying the item keeps its recipient, command and path, so the asker can match the answer to
    // its question. The arguments are cleared so that none of the request's values return as part
    // of the answer.
    CCmdItem reply(item);
    reply.ClearArguments();
    const CArg arg1 = item.GetArgument1();
    unsigned value = 0;
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        reply.SetArgument1(CArg(GetCountColour()));
        replies.Add(reply);
        break;
    case TCmdCommand::ccGetPart:
        reply.SetArgument1(CArg(static_cast<unsigned>(m_part)));
        replies.Add(reply);
        break;
    case TCmdCommand::ccClearRanges:
        // The mirror follows a clear with the new ranges, but a clear alone
        // must still leave the wheel's layout right and the edit saved.
        if (ClearRanges()) {
            InvalidateCountChannel();
            SetModified(true);
        }
        // Sent even when the list was already empty, unlike the modified flag.
        Notify(ncListRange);
        break;
    case TCmdCommand::ccAddRange: {
        const int position = ReadIndex(item, GetChildLevel());
        // The argument is either a complete range or just a type number. Types above rtUnknown are
        // refused before they are used as an enum value; rtUnknown itself is accepted. A negative
        // position appends.
        if (arg1.GetType() == arRange) {
            const CDmxRange range = static_cast<CDmxRange>(arg1);
            if (range.GetType() <= rtUnknown) {
                AddRange(range, position, false);
            }
        } else if (ReadArgUnsigned(arg1, value) && value <= rtUnknown) {
            AddRange(static_cast<TRangeType>(value), position, false);
        }
        break;
    }
    case TCmdCommand::ccRemoveRange:
        if (ReadArgUnsigned(arg1, value)) {
            RemoveRange(GetItem(value), false);
        }
        break;
    case TCmdCommand::ccAddColour:
        if (arg1.GetType() == arColour) {
            std::string label;
            // The label is optional, so the result of reading it is not checked.
            ReadArgString(item.GetArgument2(), label);
            AddColour(arg1.GetColour().ToColour8(), label, ReadIndex(item, GetChildLevel()), false);
        }
        break;
    case TCmdCommand::ccRemoveColour:
        if (ReadArgUnsigned(arg1, value)) {
            RemoveColour(GetItemColour(value), false);
        }
        break;
    case TCmdCommand::ccSplitColour:
        SplitColour();
        break;
    case TCmdCommand::ccGetCountRange:
        reply.SetArgument1(CArg(GetCountRange()));
        replies.Add(reply);
        break;
    case TCmdCommand::ccGetGobo:
        reply.SetArgument1(CArg(GoboTag(m_gobo)));
        replies.Add(reply);
        break;
    case TCmdCommand::ccSetGobo: {
        std::string tag;
        if (ReadArgString(arg1, tag)) {
            // Without a gobo manager the lookup gives null, which removes the current gobo.
            SetGobo(GoboByTag(m_gobo_manager, tag), false);
        }
        break;
    }
    case TCmdCommand::ccGetFacet:
        // An asker may send the facet it already holds. If it sends 3 and the facet is 3, no reply
        // is added; a different or unreadable value gets the current one.
        if (!ReadArgUnsigned(arg1, value) || value != m_facet) {
            reply.SetArgument1(CArg(m_facet));
            replies.Add(reply);
        }
        break;
    case TCmdCommand::ccSetFacet:
        if (ReadArgUnsigned(arg1, value)) {
            SetFacet(value, false);
        }
        break;
    case TCmdCommand::ccGetRotating:
        reply.SetArgument1(CArg(m_rotating));
        replies.Add(reply);
        break;
    default:
        break;
    }
    SendRepliesAndDigest(item, replies);
}

// ---------------------------------------------------------------- file

void CPersSlot::Load(TiXmlNode* node) {
    // Adds to what the slot already holds, so colours and ranges from an earlier load would stay.
    // The part kind follows the last colour, gobo or prism element in the node.
    if (node == nullptr || node->ToElement() == nullptr) {
        return;
    }
    CDmxRange range;
    for (TiXmlElement* child = node->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const char* name = child->Value();
        const char* content = child->GetText();
        // GetText returns null for an element without text, and a string must not be built from
        // null.
        const std::string text = content != nullptr ? content : "";
        if (tvar::EqualsIC(name, "colour")) {
            m_part = ptColourFix;
            const CColour8 colour = m_colour_manager != nullptr ? m_colour_manager->StringToColour(text) : [&text] {
                CColour8 parsed;
                parsed.Parse(text);
                return parsed;
            }();
            // The file's own text becomes the label, so Save writes the same wording back instead
            // of a converted colour value.
            AddColour(colour, text, -1, true);
        } else if (tvar::EqualsIC(name, "gobo")) {
            m_part = ptGobo;
            SetGobo(m_gobo_manager != nullptr ? m_gobo_manager->GetItemGobo(text) : nullptr, true);
        } else if (tvar::EqualsIC(name, "prism")) {
            m_part = ptPrism;
            // The first character must be a digit because strtoull also accepts a sign and would
            // turn "-1" into a huge number. "12abc" reads as 12. Other text leaves the facet
            // unchanged, though the part is already a prism.
            if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) {
                const unsigned long long facet = std::strtoull(text.c_str(), nullptr, 10);
                // Numbers too large for unsigned stop at UINT_MAX instead of wrapping to an
                // unrelated facet.
                SetFacet(facet > UINT_MAX ? UINT_MAX : static_cast<unsigned>(facet), true);
            }
        } else if (tvar::EqualsIC(name, "range")) {
            if (ReadXmlRange(child, range)) {
                AddRange(range, -1, true);
            } else {
                // One unreadable range is logged and skipped, and loading goes on with the next
                // element.
                LogXmlRangeSkipped(child, m_wheel != nullptr ? m_wheel->GetOwner() : nullptr);
            }
        }
    }
}

void CPersSlot::Save(TiXmlElement* parent) const {
    if (parent == nullptr) {
        return;
    }
    auto* element = new TiXmlElement("slot");
    // LinkEndChild hands ownership to the parent, so nothing allocated in this method is deleted
    // here.
    parent->LinkEndChild(element);
    const auto add_text = [element](const char* name, const std::string& text) {
        auto* child = new TiXmlElement(name);
        child->LinkEndChild(new TiXmlText(text));
        element->LinkEndChild(child);
    };
    switch (m_part) {
    case ptColourFix:
        for (const CPersSlotColour* colour : m_colours) {
            add_text("colour", colour->GetLabel().empty() ? colour->GetColour().GetString() : colour->GetLabel());
        }
        break;
    case ptGobo:
        // A missing gobo still writes a gobo element, so that loading restores the part kind.
        add_text("gobo", m_gobo != nullptr ? m_gobo->GetTag() : std::string("UNKNOWN_GOBO"));
        break;
    case ptPrism: {
        // Large enough for a 32-bit value: at most ten digits and the terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%u", m_facet);
        add_text("prism", text);
        break;
    }
    default:
        // The empty element is already linked, so the slot keeps its place in the wheel's order.
        // Its ranges are not written.
        return;
    }
    for (const CPersRange* range : m_ranges) {
        // Writes through the plain range value, which leaves the modified flag as it is;
        // CPersRange::Save would clear it.
        range->GetDmxRange().Save(element);
    }
}
