#include "engine/programmer/PaletteStream.h"

#include "engine/core/Engine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"

#include <algorithm>

CPaletteStream::CPaletteStream(CPalette* palette, CEngine* engine, const std::string& label)
    : CEnginePart(palette, TCmdRecepient::PaletteStream), m_engine(engine), m_palette(palette), m_label(label) {
    if (m_engine != nullptr) {
        m_fixtures = m_engine->GetFixtureManager();
    }
    RefreshFixture();
}

CPaletteStream::~CPaletteStream() {
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it) {
        delete *it;
    }
}

void CPaletteStream::Receive(const CCmdItem& /*item*/) {}

int CPaletteStream::GetPaletteIndex() const {
    return m_palette != nullptr ? m_palette->GetIndex() : -1;
}

int CPaletteStream::GetIndex() const {
    return m_palette != nullptr ? m_palette->IndexOf(this) : -1;
}

int CPaletteStream::IndexOf(const CPaletteChange* change) const {
    const auto found = std::find(m_changes.begin(), m_changes.end(), change);
    return found == m_changes.end() ? -1 : static_cast<int>(found - m_changes.begin());
}

CPaletteChange* CPaletteStream::GetItem(unsigned index) const {
    return index < m_changes.size() ? m_changes[index] : nullptr;
}

CPaletteChange* CPaletteStream::GetItemByAttribute(TAttribute attribute) const {
    for (CPaletteChange* change : m_changes) {
        if (change->GetAttribute() == attribute) {
            return change;
        }
    }
    return nullptr;
}

std::string CPaletteStream::GetLabel() const {
    return m_fixture_sub != nullptr ? m_fixture_sub->GetLabel() : m_label;
}

CPaletteChange* CPaletteStream::Add(TAttribute attribute, bool quiet) {
    CPaletteChange* change = GetItemByAttribute(attribute);
    if (change != nullptr) {
        return change;
    }
    change = new CPaletteChange(this, m_engine, attribute);
    m_changes.push_back(change);
    if (!quiet) {
        Notify(3);
        m_modified = true;
    }
    return change;
}

bool CPaletteStream::GetModified() const {
    return m_modified || std::any_of(m_changes.begin(), m_changes.end(),
                                     [](const CPaletteChange* change) { return change->GetModified(); });
}

void CPaletteStream::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PaletteStream, TCmdCommand::Notify);
    item.SetIndex(GetPaletteIndex());
    item.SetIndexSub(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CPaletteStream::RefreshFixture() {
    if (m_fixtures != nullptr && !m_label.empty()) {
        m_fixture_sub = m_fixtures->GetItemAll(m_label);
    }
}
