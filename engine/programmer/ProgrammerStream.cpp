#include "engine/programmer/ProgrammerStream.h"

#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"

CProgrammerStream::CProgrammerStream(CProgrammer* programmer, CFixtureManager* fixtures, CFixtureSub* sub, bool blind)
    : CEnginePart(programmer, TCmdRecepient::ProgrammerStream), m_programmer(programmer), m_fixtures(fixtures),
      m_fixture_sub(sub), m_blind(blind) {}

CProgrammerStream::~CProgrammerStream() {
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it) {
        delete *it;
    }
}

void CProgrammerStream::Receive(const CCmdItem& /*item*/) {}

CProgrammerChange* CProgrammerStream::GetOrMake(TAttribute attribute) {
    CProgrammerChange* change = GetItem(attribute);
    if (change == nullptr) {
        change = new CProgrammerChange(this, attribute, m_blind);
        m_changes.push_back(change);
    }
    return change;
}

CProgrammerChange* CProgrammerStream::Add(TAttribute attribute, const CArg& value) {
    CProgrammerChange* change = GetOrMake(attribute);
    change->SetArgument(value);
    return change;
}

CProgrammerChange* CProgrammerStream::Add(const CPaletteChange* palette) {
    if (palette == nullptr) {
        return nullptr;
    }
    CProgrammerChange* change = GetOrMake(palette->GetAttribute());
    change->SetPalette(palette);
    return change;
}

CProgrammerChange* CProgrammerStream::GetItem(unsigned index) const {
    return index < m_changes.size() ? m_changes[index] : nullptr;
}

CProgrammerChange* CProgrammerStream::GetItem(TAttribute attribute) const {
    for (CProgrammerChange* change : m_changes) {
        if (change->GetAttribute() == attribute) {
            return change;
        }
    }
    return nullptr;
}

std::string CProgrammerStream::GetLabel() const {
    return m_fixture_sub != nullptr ? m_fixture_sub->GetLabel() : std::string();
}
