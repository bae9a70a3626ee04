#include "engine/personality/PersSub.h"

#include "app/CmdItem.h"
#include "base/Hash.h"
#include "engine/personality/PersWheel.h"

#include <algorithm>

// A sub-fixture's owning mode is also its parent engine part. No mode class
// is part of the engine yet, so a sub-fixture stands alone: it writes no path
// of owners and its parent is set by whoever holds it.
CPersSub::CPersSub(CPersMode* mode, CColourManager* colour_manager, CGoboManager* gobo_manager,
                   CPersManufacturer* manufacturer, TCmdRecepient kind)
    : CEnginePart(nullptr, kind), m_colour_manager(colour_manager), m_gobo_manager(gobo_manager),
      m_manufacturer(manufacturer), m_mode(mode) {}

CPersSub::~CPersSub() {
    while (!m_wheels.empty()) {
        delete m_wheels.back();
        m_wheels.pop_back();
    }
}

unsigned CPersSub::GetCountWheel(TPart part) const {
    return static_cast<unsigned>(
        std::count_if(m_wheels.begin(), m_wheels.end(), [part](const CPersWheel* w) { return w->GetPart() == part; }));
}

CPersWheel* CPersSub::GetItemWheel(unsigned index) const {
    return index < m_wheels.size() ? m_wheels[index] : nullptr;
}

CPersWheel* CPersSub::GetItemWheelPart(TPart part, int n) const {
    if (n < 0) {
        return nullptr;
    }
    for (CPersWheel* wheel : m_wheels) {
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
    const auto it = std::find(m_wheels.begin(), m_wheels.end(), wheel);
    return it == m_wheels.end() ? -1 : static_cast<int>(it - m_wheels.begin());
}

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
    CPersWheel* wheel = new CPersWheel(this, part, GetRecepientWheel(), m_colour_manager, m_gobo_manager);
    m_wheels.push_back(wheel);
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

void CPersSub::InvalidateCountChannel() {
    m_count_channel_stale = true;
}

void CPersSub::CalculateCountChannel() {
    m_count_channel_stale = false;
    m_channel_counts.clear();
    for (CPersWheel* wheel : m_wheels) {
        m_channel_counts.insert(wheel->GetCountChannel());
    }
    m_count_channel = m_channel_counts.empty() ? 0 : *m_channel_counts.rbegin();
}

// ---------------------------------------------------------------- modified state

bool CPersSub::GetModified() const {
    return m_modified || std::any_of(m_wheels.begin(), m_wheels.end(), [](auto* w) { return w->GetModified(); });
}

void CPersSub::SetModified(bool modified) {
    if (modified) {
        m_modified = true;
        return;
    }
    m_modified = false;
    for (CPersWheel* wheel : m_wheels) {
        wheel->SetModified(false);
    }
}

// ---------------------------------------------------------------- engine and mirror

unsigned CPersSub::SetIndex(CCmdItem& /*item*/) const {
    return 1;
}

void CPersSub::UpdateProxy(TCmdCommand command, const CArg& arg) {
    CCmdItem item(GetRecipient(), command);
    SetIndex(item);
    item.SetArgument1(arg);
    NotifyUpwards(item);
}

void CPersSub::Notify(unsigned /*code*/) {
    // Only a sub-fixture of a mode reports, and there is none yet.
}

CDigest CPersSub::CalculateDigest() const {
    CHash hash;
    for (CPersWheel* wheel : m_wheels) {
        hash.Input(wheel->GetDigest());
    }
    return hash.Get();
}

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
    default:
        // The sub-fixture's own commands come with the editing of wheels.
        return;
    }
    if (position >= 0 && static_cast<size_t>(position) < m_wheels.size()) {
        m_wheels[static_cast<size_t>(position)]->Receive(item);
    }
}
