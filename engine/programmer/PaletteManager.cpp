#include "engine/programmer/PaletteManager.h"

#include "engine/core/Engine.h"
#include "engine/programmer/Palette.h"

#include <algorithm>

CPaletteManager::CPaletteManager(CEngine* engine)
    : CEnginePart(engine, TCmdRecepient::PaletteManager), m_engine(engine) {}

CPaletteManager::~CPaletteManager() {
    ClearManagers();
}

void CPaletteManager::Receive(const CCmdItem& /*item*/) {}

void CPaletteManager::SetManagers() {
    if (!m_palettes.empty()) {
        return;
    }
    m_palettes.reserve(c_max_items);
    for (int i = 0; i < c_max_items; ++i) {
        m_palettes.push_back(new CPalette(this, m_engine, "Palette"));
    }
}

void CPaletteManager::ClearManagers() {
    for (auto it = m_palettes.rbegin(); it != m_palettes.rend(); ++it) {
        delete *it;
    }
    m_palettes.clear();
}

void CPaletteManager::Refresh(const CFixtureSub* sub) {
    for (CPalette* palette : m_palettes) {
        palette->Refresh(sub);
    }
}

void CPaletteManager::ReleaseFixture(const CFixtureSub* sub) {
    for (CPalette* palette : m_palettes) {
        palette->ReleaseFixture(sub);
    }
}

void CPaletteManager::Load(TiXmlNode* /*section*/) {}

void CPaletteManager::Save(TiXmlElement* /*section*/) {}

void CPaletteManager::New() {}

bool CPaletteManager::GetModified() const {
    return false;
}

CPalette* CPaletteManager::GetItem(unsigned index) const {
    return index < m_palettes.size() ? m_palettes[index] : nullptr;
}

int CPaletteManager::IndexOf(const CPalette* palette) const {
    const auto found = std::find(m_palettes.begin(), m_palettes.end(), palette);
    return found == m_palettes.end() ? -1 : static_cast<int>(found - m_palettes.begin());
}
