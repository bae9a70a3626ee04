#include "engine/cue/CueManager.h"
#include "base/Tvar.h"
#include "engine/core/Engine.h"
#include "engine/cue/Cuelist.h"

#include "engine/cue/SelectionCuelist.h"

#include <algorithm>
#include <string>

CCueManager::CCueManager(CEngine* engine, CFixtureManager* /*fixtures*/, CGroupManager* /*groups*/,
                         CSelectionFixture* /*selection*/, COptions* options)
    : CEnginePart(engine, TCmdRecepient::CueManager), m_engine(engine), m_options(options) {}

CCueManager::~CCueManager() {
    Notify(6);
    Notify(117);
    if (!m_cuelists.empty()) {
        DeleteAll();
    }
    delete m_global_fog;
    delete m_global_strobe;
    delete m_global_blinder;
}

void CCueManager::Receive(const CCmdItem& /*item*/) {}

void CCueManager::SetManagers() {
    m_fixtures = m_engine->GetFixtureManager();
    m_groups = m_engine->GetGroupManager();
    m_selection_fixture = m_engine->GetSelectionFixture();
    m_selection_cuelist = m_engine->GetSelectionCuelist();
}

void CCueManager::ClearManagers() {
    m_fixtures = nullptr;
    m_groups = nullptr;
    m_selection_fixture = nullptr;
    m_selection_cuelist = nullptr;
}

CCuelist* CCueManager::GetItem(unsigned index) const {
    return index < m_cuelists.size() ? m_cuelists[index] : nullptr;
}

CCuelist* CCueManager::GetItem(const std::string& label) const {
    for (CCuelist* cuelist : m_cuelists) {
        if (tvar::EqualsIC(cuelist->GetLabel(), label)) {
            return cuelist;
        }
    }
    for (CCuelist* global : {m_global_fog, m_global_strobe, m_global_blinder}) {
        if (global != nullptr && tvar::EqualsIC(global->GetLabel(), label)) {
            return global;
        }
    }
    return nullptr;
}

CCuelist* CCueManager::GetItemGlobal(unsigned type) const {
    switch (type) {
    case 0:
        return m_global_fog;
    case 1:
        return m_global_strobe;
    case 2:
        return m_global_blinder;
    default:
        return nullptr;
    }
}

int CCueManager::IndexOf(const CCuelist* cuelist) const {
    auto it = std::find(m_cuelists.begin(), m_cuelists.end(), cuelist);
    return it == m_cuelists.end() ? -1 : static_cast<int>(it - m_cuelists.begin());
}

int CCueManager::IndexOfGlobal(const CCuelist* cuelist) const {
    if (cuelist == nullptr) {
        return -1;
    }
    for (unsigned type = 0; type < 3; ++type) {
        if (GetItemGlobal(type) == cuelist) {
            return static_cast<int>(type);
        }
    }
    return -1;
}

std::string CCueManager::CreateUniqueLabel() const {
    return CreateUniqueLabel("CueList");
}

// Built without a fixed buffer: a long base cut short would never become
// free and the search would not end.
std::string CCueManager::CreateUniqueLabel(const std::string& base) const {
    for (unsigned n = 1;; ++n) {
        std::string number = std::to_string(n);
        std::string label = base + (n < 10 ? "0" : "") + number;
        if (GetItem(label) == nullptr) {
            return label;
        }
    }
}

bool CCueManager::GetModified() const {
    if (m_modified) {
        return true;
    }
    return std::any_of(m_cuelists.begin(), m_cuelists.end(), [](const CCuelist* c) { return c->GetModified(); });
}

void CCueManager::SetModified(bool modified) {
    if (modified == GetModified()) {
        return;
    }
    m_modified = modified;
    if (!modified) {
        for (CCuelist* cuelist : m_cuelists) {
            cuelist->SetModified(false);
        }
    }
    Notify(4);
}

void CCueManager::MarkModified() {
    if (!GetModified()) {
        m_modified = true;
        Notify(4);
    }
}

void CCueManager::Notify(unsigned code, int index) {
    CCmdItem item(TCmdRecepient::CueManager, TCmdCommand::Notify);
    item.SetIndex(index);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

CCuelist* CCueManager::Add(const std::string& label, int position, bool quiet) {
    std::string chosen = label;
    if (chosen.empty()) {
        chosen = CreateUniqueLabel();
    } else if (GetItem(chosen) != nullptr) {
        chosen = label + " - Copy";
        for (unsigned n = 2; GetItem(chosen) != nullptr; ++n) {
            chosen = label + " - Copy (" + std::to_string(n) + ")";
        }
    }
    auto* cuelist = new CCuelist(m_engine, this, m_fixtures, m_options, chosen, TCmdRecepient::CueList);
    if (position > 0 && static_cast<unsigned>(position) < m_cuelists.size()) {
        m_cuelists.insert(m_cuelists.begin() + position, cuelist);
    } else {
        m_cuelists.push_back(cuelist);
    }
    if (!quiet) {
        Notify(3);
        MarkModified();
    }
    if (m_selection_cuelist != nullptr) {
        m_selection_cuelist->Set(cuelist);
    }
    return cuelist;
}

void CCueManager::RebuildGlobals() {}

void CCueManager::Refresh(const CFixtureSub* /*sub*/) {}

void CCueManager::Release(const CFixtureSub* /*sub*/) {}

void CCueManager::SetHasRunThisCycle(bool /*has_run*/) {}

void CCueManager::Load(TiXmlNode* /*section*/) {}

void CCueManager::Save(TiXmlElement* /*section*/) {}

void CCueManager::Clear() {
    Notify(117);
    if (!m_cuelists.empty()) {
        DeleteAll();
    }
}

void CCueManager::DeleteAll() {
    while (!m_cuelists.empty()) {
        CCuelist* last = m_cuelists.back();
        m_cuelists.pop_back();
        delete last;
    }
    Notify(3);
    MarkModified();
}
