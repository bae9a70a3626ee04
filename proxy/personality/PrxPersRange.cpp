#include "proxy/personality/PrxPersRange.h"

#include "base/Hash.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"

CPrxPersRange::CPrxPersRange(CPrxPersWheel* wheel, TCmdRecepient recipient)
    : m_wheel(wheel), m_type(rtControl), m_recipient(recipient) {}

CPrxPersRange::CPrxPersRange(CPrxPersSlot* slot, TCmdRecepient recipient)
    : m_slot(slot), m_type(rtOn), m_recipient(recipient) {}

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

// The requests that carry values carry the held ones: the engine answers
// only where its own differ, so a range that is up to date costs nothing.
void CPrxPersRange::AskFor(unsigned code, const CCmdItem& copy, CCmdMacro& requests) {
    CCmdItem request(copy);
    const auto add = [&](TCmdCommand command, const CArg& first = CArg(), const CArg& second = CArg()) {
        request.SetCommand(command);
        request.SetArgument1(first);
        request.SetArgument2(second);
        requests.Add(request);
    };
    const CArg type(static_cast<unsigned>(m_type));
    switch (code) {
    case ncAll:
        add(TCmdCommand::ccGetOffsetType, CArg(m_offset), type);
        add(TCmdCommand::ccGetMinMax, CArg(static_cast<unsigned>(m_min)), CArg(static_cast<unsigned>(m_max)));
        break;
    case ncRelease:
        Notify(ncRelease);
        break;
    case ncType:
        add(TCmdCommand::ccGetType, type);
        break;
    case ncOffset:
        add(TCmdCommand::ccGetOffset, CArg(m_offset));
        break;
    case ncMax:
        add(TCmdCommand::ccGetMax);
        break;
    case ncMin:
        add(TCmdCommand::ccGetMin);
        break;
    default:
        break;
    }
}

void CPrxPersRange::StoreOffset(unsigned offset) {
    if (offset != m_offset) {
        m_offset = offset;
        InvalidateDigest();
        Notify(ncOffset);
        InvalidateOffset();
    }
}

// Compared as sent, stored in the byte the range holds.
void CPrxPersRange::StoreByte(unsigned char& field, unsigned value, unsigned code) {
    if (value != field) {
        field = static_cast<unsigned char>(value);
        InvalidateDigest();
        Notify(code);
    }
}

void CPrxPersRange::Receive(const CCmdItem& item) {
    CCmdItem copy(item);
    copy.ClearArguments();
    CCmdMacro requests;
    const unsigned first = item.GetArgument1().GetUnsigned();
    const unsigned second = item.GetArgument2().GetUnsigned();
    const auto store_type = [this](unsigned type) {
        if (type != static_cast<unsigned>(m_type)) {
            m_type = static_cast<TRangeType>(type);
            InvalidateDigest();
            Notify(ncType);
        }
    };
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        AskFor(first, copy, requests);
        break;
    case TCmdCommand::ccGetType:
        store_type(first);
        break;
    case TCmdCommand::ccGetOffsetType:
        StoreOffset(first);
        store_type(second);
        break;
    case TCmdCommand::ccGetMin:
        StoreByte(m_min, first, ncMin);
        break;
    case TCmdCommand::ccGetMax:
        StoreByte(m_max, first, ncMax);
        break;
    case TCmdCommand::ccGetOffset:
        StoreOffset(first);
        break;
    case TCmdCommand::ccGetMinMax:
        StoreByte(m_min, first, ncMin);
        StoreByte(m_max, second, ncMax);
        break;
    case TCmdCommand::ccDigest:
        if (static_cast<CDigest>(item.GetArgument1()) != GetDigest()) {
            AskFor(ncAll, copy, requests);
        }
        break;
    default:
        break;
    }
    if (requests.GetCount() != 0) {
        Send(requests);
    }
}

bool CPrxPersRange::SortRangesOnIndexAscending(CPrxPersRange* a, CPrxPersRange* b) {
    return a->GetIndex() < b->GetIndex();
}

bool CPrxPersRange::SortRangesOnIndexDescending(CPrxPersRange* a, CPrxPersRange* b) {
    return a->GetIndex() > b->GetIndex();
}
