#include "proxy/personality/PrxPersRange.h"

#include "base/Hash.h"
#include "proxy/personality/PrxPersRows.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"

CPrxPersRange::CPrxPersRange(CPrxPersWheel* wheel, TCmdRecepient recipient)
    : CBasePersRange(rtControl), m_wheel(wheel), m_recipient(recipient) {}

CPrxPersRange::CPrxPersRange(CPrxPersSlot* slot, TCmdRecepient recipient)
    : CBasePersRange(rtOn), m_slot(slot), m_recipient(recipient) {}

void CPrxPersRange::Initialise() {
    m_offset = 0;
    m_min = 0;
    m_max = 255;
}

int CPrxPersRange::GetIndex() const {
    if (m_wheel != nullptr) {
        return m_wheel->IndexOf(this);
    }
    return m_slot != nullptr ? m_slot->IndexOf(this) : -1;
}

unsigned CPrxPersRange::SetIndex(CCmdItem& item) const {
    unsigned level = 0;
    if (m_wheel != nullptr) {
        level = m_wheel->SetIndex(item);
    } else if (m_slot != nullptr) {
        level = m_slot->SetIndex(item);
    }
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersRange::Send(const CCmdMacro& macro) {
    if (m_wheel != nullptr) {
        m_wheel->Send(macro);
    } else if (m_slot != nullptr) {
        m_slot->Send(macro);
    }
}

void CPrxPersRange::InvalidateOffset() {
    if (m_wheel != nullptr) {
        m_wheel->InvalidateCountChannel();
    } else if (m_slot != nullptr) {
        m_slot->InvalidateOffsets();
    }
}

void CPrxPersRange::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_wheel != nullptr) {
        m_wheel->InvalidateDigest();
    } else if (m_slot != nullptr) {
        m_slot->InvalidateDigest();
    }
}

CDigest CPrxPersRange::CalculateDigest() const {
    CHash hash;
    hash.Input(m_offset);
    hash.Input(static_cast<int>(m_min));
    hash.Input(static_cast<int>(m_max));
    hash.Input(static_cast<int>(m_type));
    return hash.Get();
}

CCmdItem CPrxPersRange::MakeItem(TCmdCommand command) const {
    CCmdItem item(m_recipient, command);
    SetIndex(item);
    return item;
}

void CPrxPersRange::SendSet(TCmdCommand command, const CArg& value, const CArg& held) {
    CCmdItem item = MakeItem(command);
    CCmdMacro macro;
    item.SetArgument1(value);
    macro.Add(item);
    item.SetArgument1(held);
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersRange::SetMin(unsigned char min) {
    if (min != m_min) {
        SendSet(TCmdCommand::ccSetMin, CArg(static_cast<unsigned>(min)), CArg(static_cast<unsigned>(m_min)));
    }
}

void CPrxPersRange::SetMax(unsigned char max) {
    if (max != m_max) {
        SendSet(TCmdCommand::ccSetMax, CArg(static_cast<unsigned>(max)), CArg(static_cast<unsigned>(m_max)));
    }
}

void CPrxPersRange::SetMinMax(unsigned char min, unsigned char max) {
    if (min == m_min && max == m_max) {
        return;
    }
    CCmdItem item = MakeItem(TCmdCommand::ccSetMinMax);
    CCmdMacro macro;
    item.SetArgument1(CArg(static_cast<unsigned>(min)));
    item.SetArgument2(CArg(static_cast<unsigned>(max)));
    macro.Add(item);
    item.SetArgument1(CArg(static_cast<unsigned>(m_min)));
    item.SetArgument2(CArg(static_cast<unsigned>(m_max)));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersRange::SetOffset(unsigned offset) {
    if (offset != m_offset) {
        SendSet(TCmdCommand::ccSetOffset, CArg(offset), CArg(m_offset));
    }
}

void CPrxPersRange::Flip() {
    const CCmdItem item = MakeItem(TCmdCommand::ccFlip);
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersRange::AddUndos(CCmdMacro& macro) const {
    CCmdItem item = MakeItem(TCmdCommand::ccSetOffset);
    item.SetArgument1(CArg(m_offset));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccSetMin);
    item.SetArgument1(CArg(static_cast<unsigned>(m_min)));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::ccSetMax);
    item.SetArgument1(CArg(static_cast<unsigned>(m_max)));
    macro.AddUndo(item);
}

bool CPrxPersRange::TakeOwn(const CCmdItem& item) {
    CCmdMacro requests;
    if (!CPrxPersRows::Take(*this, MirrorTable(), MirrorAsks(), item, m_counters, requests)) {
        return false;
    }
    if (requests.GetCount() != 0) {
        Send(requests);
    }
    return true;
}

void CPrxPersRange::RowChanged(unsigned code) {
    InvalidateDigest();
    Notify(code);
    if (code == ncOffset) {
        InvalidateOffset();
    }
}

bool CPrxPersRange::SortRangesOnIndexAscending(CPrxPersRange* a, CPrxPersRange* b) {
    return a->GetIndex() < b->GetIndex();
}

bool CPrxPersRange::SortRangesOnIndexDescending(CPrxPersRange* a, CPrxPersRange* b) {
    return a->GetIndex() > b->GetIndex();
}
