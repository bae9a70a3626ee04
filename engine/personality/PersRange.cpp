/*
 * Holds a span of DMX values on a channel offset and keeps its owner informed of edits. The owner
 * is a slot or a wheel, set by the constructor used. Edits arrive as direct calls or through
 * Receive, which hands commands the mirror table does not answer to Apply. A setter returns early
 * on an unchanged value; otherwise it stores the value, drops the cached digest, raises the
 * modified flag up the owners and then reports. Offset changes also make the owner's channel count
 * stale.
 */
#include "engine/personality/PersRange.h"

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersPath.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"

namespace {

// Saturates instead of wrapping: 300 becomes 255, where a plain cast would give 44.
unsigned char ToByte(unsigned value) {
    return static_cast<unsigned char>(value > 255 ? 255 : value);
}

} // namespace

CPersRange::CPersRange(CPersWheel* wheel, TCmdRecepient kind, const CDmxRange& range)
    : CEnginePart(wheel, kind), CBasePersRange(rtUnknown) {
    Initialise(range);
    // Set after Initialise, which nulls both owner pointers, and before the invalidation, which
    // needs the owner.
    m_wheel = wheel;
    InvalidateOwnerCountChannel();
}

CPersRange::CPersRange(CPersSlot* slot, TCmdRecepient kind, const CDmxRange& range)
    : CEnginePart(slot, kind), CBasePersRange(rtUnknown) {
    Initialise(range);
    m_slot = slot;
    // The range is not in the slot's list at this point, so CPersSlot::AddRange invalidates again
    // after inserting it.
    InvalidateOwnerCountChannel();
}

void CPersRange::Initialise(const CDmxRange& range) {
    InvalidateDigest();
    m_wheel = nullptr;
    m_slot = nullptr;
    // An offset beyond the footprint would make every channel count huge.
    m_offset = range.GetOffset() > c_max_offset ? c_max_offset : range.GetOffset();
    m_min = range.GetMin();
    m_max = range.GetMax();
    m_type = range.GetType();
    m_modified = false;
}

void CPersRange::InvalidateOwnerCountChannel() {
    if (m_slot != nullptr) {
        m_slot->InvalidateCountChannel();
    } else if (m_wheel != nullptr) {
        m_wheel->InvalidateCountChannel();
    }
}

CDmxRange CPersRange::GetDmxRange() const {
    return CDmxRange(m_type, m_offset, m_min, m_max);
}

int CPersRange::GetIndex() const {
    if (m_slot != nullptr) {
        return m_slot->IndexOf(this);
    }
    if (m_wheel != nullptr) {
        return m_wheel->IndexOf(this);
    }
    return -1;
}

// A silent change still drops the digest and the channel count, since both depend on the offset;
// it skips the modified flag and the report. The clamp comes before the comparison, so 600 on a
// range already at 511 changes nothing.
void CPersRange::SetOffset(unsigned offset, bool silent) {
    if (offset > c_max_offset) {
        offset = c_max_offset;
    }
    if (offset == m_offset) {
        return;
    }
    m_offset = offset;
    InvalidateDigest();
    InvalidateOwnerCountChannel();
    if (!silent) {
        SetModified(true);
        Notify(ncOffset);
    }
}

void CPersRange::SetMin(unsigned char min) {
    if (min == m_min) {
        return;
    }
    m_min = min;
    InvalidateDigest();
    SetModified(true);
    Notify(ncMin);
}

void CPersRange::SetMax(unsigned char max) {
    if (max == m_max) {
        return;
    }
    m_max = max;
    InvalidateDigest();
    SetModified(true);
    Notify(ncMax);
}

void CPersRange::SetType(TRangeType type) {
    if (type == m_type) {
        return;
    }
    m_type = type;
    InvalidateDigest();
    SetModified(true);
    Notify(ncType);
}

void CPersRange::Flip() {
    if (m_min == m_max) {
        return;
    }
    const unsigned char min = m_min;
    m_min = m_max;
    m_max = min;
    InvalidateDigest();
    SetModified(true);
    // Both ends are swapped before the first report, so a listener that reads the range on ncMin
    // already sees the final pair.
    Notify(ncMin);
    Notify(ncMax);
}

void CPersRange::SetModified(bool modified) {
    // Clearing stays local. A repeated set does not climb to the owner again.
    const bool rose = modified && !m_modified;
    m_modified = modified;
    if (!rose) {
        return;
    }
    if (m_wheel != nullptr) {
        m_wheel->SetModified(true);
    } else if (m_slot != nullptr) {
        m_slot->SetModified(true);
    }
}

unsigned CPersRange::SetIndex(CCmdItem& item) const {
    unsigned level = 0;
    if (m_slot != nullptr) {
        level = m_slot->SetIndex(item);
    } else if (m_wheel != nullptr) {
        level = m_wheel->SetIndex(item);
    }
    // If the owner's path returns 4, the range's position goes to level 4 and 5 is returned.
    // Without an owner, level 0 receives -1.
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPersRange::Notify(unsigned code) {
    // A range of a slot that belongs to no wheel has no path.
    if (m_slot == nullptr || m_slot->GetWheel() != nullptr) {
        ReportOnPath(*this, TCmdCommand::Notify, CArg(code));
    }
}

// Covers the four stored values but not the owner, so equal ranges in different slots have equal
// digests. Code that changes one of these values must also call InvalidateDigest.
CDigest CPersRange::CalculateDigest() const {
    CHash hash;
    hash.Input(m_offset);
    hash.Input(static_cast<unsigned>(m_min));
    hash.Input(static_cast<unsigned>(m_max));
    hash.Input(static_cast<unsigned>(m_type));
    return hash.Get();
}

void CPersRange::Receive(const CCmdItem& item) {
    CCmdMacro replies;
    if (!MirrorAsks().AnswerOrRow(MirrorTable(), *this, item, replies)) {
        Apply(item);
    }
    SendRepliesAndDigest(item, replies);
}

void CPersRange::Apply(const CCmdItem& item) {
    const CArg arg1 = item.GetArgument1();
    const CArg arg2 = item.GetArgument2();
    unsigned first = 0;
    unsigned second = 0;
    switch (item.GetCommand()) {
    case TCmdCommand::ccFlip:
        Flip();
        break;
    case TCmdCommand::ccSetMin:
        if (ReadArgUnsigned(arg1, first)) {
            SetMin(ToByte(first));
        }
        break;
    case TCmdCommand::ccSetMax:
        if (ReadArgUnsigned(arg1, first)) {
            SetMax(ToByte(first));
        }
        break;
    case TCmdCommand::ccSetMinMax:
        // Both arguments must be readable before either end changes, so a bad second argument
        // cannot leave half an edit.
        if (ReadArgUnsigned(arg1, first) && ReadArgUnsigned(arg2, second)) {
            SetMin(ToByte(first));
            SetMax(ToByte(second));
        }
        break;
    case TCmdCommand::ccSetOffset:
        if (ReadArgUnsigned(arg1, first)) {
            SetOffset(first, false);
        }
        break;
    default:
        break;
    }
}

void CPersRange::Save(TiXmlElement* parent) {
    GetDmxRange().Save(parent);
    m_modified = false;
}
