#include "proxy/PrxPersModel.h"

#include "engine/personality/PersArgument.h"
#include "proxy/PrxPersManufacturer.h"

namespace {

constexpr unsigned c_prx_model_child_level = 2;

bool PrxModelRoutesToMode(TCmdRecepient kind) {
    switch (kind) {
    case TCmdRecepient::PersMode:
    case TCmdRecepient::PersModeWheel:
    case TCmdRecepient::PersModeSlot:
    case TCmdRecepient::PersModeSub:
    case TCmdRecepient::PersModeSubWheel:
    case TCmdRecepient::PersModeSubSlot:
    case TCmdRecepient::PersModeRange:
    case TCmdRecepient::PersModeSubRange:
    case TCmdRecepient::PersModeSlotRange:
    case TCmdRecepient::PersModeSubSlotRange:
    case TCmdRecepient::PersModeSlotColour:
    case TCmdRecepient::PersModeSubSlotColour:
        return true;
    default:
        return false;
    }
}

// The engine's counts travel unsigned; -1 and the like mean none.
unsigned PrxModelCount(unsigned count) {
    return static_cast<int>(count) < 0 ? 0u : count;
}

} // namespace

CPrxPersModel::CPrxPersModel(CProxyPersonality* root, CPrxPersManufacturer* manufacturer)
    : CPrxPersMode(root, this), m_manufacturer(manufacturer) {
    m_recipient = TCmdRecepient::PersModel;
}

CPrxPersModel::~CPrxPersModel() {
    m_modes.ClearReverse();
    m_changes.ClearReverse();
}

int CPrxPersModel::GetIndex() const {
    return m_manufacturer != nullptr ? m_manufacturer->IndexOf(this) : -1;
}

unsigned CPrxPersModel::SetIndex(CCmdItem& item) const {
    const unsigned level = m_manufacturer != nullptr ? m_manufacturer->SetIndex(item) : 1;
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersModel::Receive(const CCmdItem& item) {
    const TCmdRecepient kind = item.GetRecepient();
    const int position = ReadIndex(item, c_prx_model_child_level);
    if (PrxModelRoutesToMode(kind)) {
        if (CPrxPersMode* mode = position >= 0 ? m_modes.GetItem(static_cast<unsigned>(position)) : nullptr) {
            mode->Receive(item);
        }
    } else if (kind == TCmdRecepient::PersChange) {
        if (CPrxPersChange* change = position >= 0 ? m_changes.GetItem(static_cast<unsigned>(position)) : nullptr) {
            change->Receive(item);
        }
    } else {
        CPrxPersSub::Receive(item);
    }
}

void CPrxPersModel::Send(const CCmdMacro& macro) {
    if (m_manufacturer != nullptr) {
        m_manufacturer->Send(macro);
    }
}

void CPrxPersModel::InvalidateDigest() {
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_manufacturer != nullptr) {
        m_manufacturer->InvalidateDigest();
    }
}

// ---------------------------------------------------------------- child lists

void CPrxPersModel::SetCountMode(unsigned count, CCmdMacro& macro) {
    count = PrxModelCount(count);
    const bool changed = count != m_modes.GetCount();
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
    CCmdItem request(TCmdRecepient::PersChange, TCmdCommand::ccDigest);
    const unsigned level = SetIndex(request);
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndex(level, static_cast<int>(i));
        macro.Add(request);
    }
    if (changed) {
        InvalidateDigest();
        Notify(ncListChange);
    }
}
