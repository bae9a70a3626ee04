/*
 * Keeps a fixed bank of group slots and hands them the fixture changes, commands and show-file
 * elements that concern them. SetManagers fills the bank and must run before Load, which indexes
 * the slots directly. From then on slots are emptied but not removed until the destructor runs, so
 * an index keeps meaning the same slot. The grid pointer taken in SetManagers and dropped in
 * ClearManagers decides whether the manager's own reports go out. The show counts as changed when
 * the manager's flag or that of at least one slot is set.
 */
#include "engine/programmer/GroupManager.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "engine/common/EngineRoot.h"
#include "engine/programmer/GridPanel.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/ProgrammerContext.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

CGroupManager::CGroupManager(const SProgrammerContext& context)
    : CEnginePart(context.root, TCmdRecepient::GroupManager), m_context(&context) {}

CGroupManager::~CGroupManager() {
    if (m_dashboard != nullptr) {
        Notify(ncRelease);
    }
    // First to last; each group still names its slot while it reports its going.
    m_groups.Clear();
}

void CGroupManager::SetManagers() {
    m_dashboard = m_context->group_grid;
    // A later call only takes the grid from the context again, since the slots exist already.
    if (!m_groups.empty()) {
        return;
    }
    while (m_groups.size() < static_cast<size_t>(c_max_groups)) {
        m_groups.Add(std::make_unique<CGroup>(m_context, this, CGroup::c_default_name));
    }
    // Empty slots are no change of the show.
    SetModified(false);
}

void CGroupManager::ClearManagers() {
    for (CGroup* group : m_groups) {
        // Emptied first, while the group still has its grid pointer.
        group->New();
        // The dashboards may go before the slots do.
        group->m_dashboard = nullptr;
    }
    m_dashboard = nullptr;
}

void CGroupManager::Notify(unsigned code) {
    // Without a grid nothing goes upwards either, so a report made before SetManagers or after
    // ClearManagers is dropped.
    if (m_dashboard == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::GroupManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
    m_dashboard->UpdateBlocks();
}

CGroup* CGroupManager::GetItem(unsigned index) const {
    return m_groups.GetItem(index);
}

CGroup* CGroupManager::GetItem(const std::string& label) const {
    // Fresh slots share the default name, so looking that name up gives the lowest slot still
    // carrying it.
    for (CGroup* group : m_groups) {
        if (group != nullptr && tvar::EqualsIC(group->GetLabel(), label)) {
            return group;
        }
    }
    return nullptr;
}

int CGroupManager::IndexOf(const CGroup* group) const {
    return m_groups.IndexOf(group);
}

void CGroupManager::Clear() {
    for (CGroup* group : m_groups) {
        group->New();
    }
}

void CGroupManager::ClearSelection() {
    for (CGroup* group : m_groups) {
        group->SetSelected(false);
    }
}

void CGroupManager::Release(const CFixtureSub* sub) {
    for (CGroup* group : m_groups) {
        group->Release(sub);
    }
}

void CGroupManager::Release(const std::unordered_set<const CFixtureSub*>& subs) {
    for (CGroup* group : m_groups) {
        group->Release(subs);
    }
}

void CGroupManager::Refresh(const CFixtureSub* sub) {
    for (CGroup* group : m_groups) {
        group->Refresh(sub);
    }
}

void CGroupManager::Refresh(const std::vector<const CFixtureSub*>& subs) {
    for (CGroup* group : m_groups) {
        if (group->GetCount() == 0) {
            continue;
        }
        for (const CFixtureSub* sub : subs) {
            group->Refresh(sub);
        }
    }
}

void CGroupManager::Swap(unsigned first, unsigned second) {
    if (first < m_groups.size() && second < m_groups.size()) {
        Swap(m_groups[first], m_groups[second]);
    }
}

void CGroupManager::Swap(CGroup* first, CGroup* second) {
    if (first == nullptr || second == nullptr || first == second) {
        return;
    }
    // Members travel by label, so that unresolved ones come along as well.
    const std::string label = first->GetLabel();
    // Label and member labels of the first slot are copied out before it is overwritten, else the
    // second would get its own content back. With slot 2 as "A" {x} and slot 5 as "B" {y}, slot 2
    // becomes "B" {y} from the live slot 5, then slot 5 becomes "A" {x} from the copies.
    const std::vector<std::string> labels = first->GetLabels();
    first->SetLabel(second->GetLabel());
    first->SetLabels(second->GetLabels());
    second->SetLabel(label);
    second->SetLabels(labels);
}

bool CGroupManager::GetModified() const {
    return m_modified ||
           std::any_of(m_groups.begin(), m_groups.end(), [](const CGroup* group) { return group->GetModified(); });
}

void CGroupManager::SetModified(bool modified) {
    // True marks just the manager; the slots' flags are touched only when clearing, because
    // GetModified would otherwise still find one set.
    m_modified = modified;
    if (!modified) {
        for (CGroup* group : m_groups) {
            group->SetModified(false);
        }
    }
}

void CGroupManager::Load(TiXmlNode* section) {
    if (section == nullptr) {
        return;
    }
    for (TiXmlNode* node = section->FirstChild(); node != nullptr; node = node->NextSibling()) {
        // Comments and text between the elements give null here and are passed over. The element's
        // name is not looked at; the index attribute alone picks the slot.
        TiXmlElement* element = node->ToElement();
        const char* text = element != nullptr ? element->Attribute("index") : nullptr;
        if (text == nullptr) {
            continue;
        }
        int index = -1;
        if (!tvar::ParseIndex(text, index)) {
            CApp::Log("GroupManager", std::string("Skipped a group with the index \"") + text + "\"", 1);
            continue;
        }
        // A number outside the bank is skipped without a log line. Slots the section does not name
        // keep what they hold.
        if (index >= 0 && index < c_max_groups) {
            m_groups[static_cast<size_t>(index)]->Load(element);
        }
    }
    SetModified(false);
}

void CGroupManager::AnnounceUnnamed() {
    for (CGroup* group : m_groups) {
        if (!group->HasContent()) {
            group->Notify(ncLabel);
        }
    }
}

void CGroupManager::Save(TiXmlElement* section) {
    if (section == nullptr) {
        return;
    }
    for (CGroup* group : m_groups) {
        if (group->HasContent()) {
            // A local element is enough, as InsertEndChild stores a copy of it. It must therefore
            // be filled before it is inserted.
            TiXmlElement element("group");
            group->Save(&element);
            section->InsertEndChild(element);
        }
    }
    SetModified(false);
}

void CGroupManager::Receive(const CCmdItem& item) {
    const TCmdRecepient recipient = item.GetRecepient();
    // Items for members take the same path, since their index names the slot too. A negative index
    // has to be dropped before the cast, which would turn -1 into 4294967295.
    if ((recipient != TCmdRecepient::Group && recipient != TCmdRecepient::GroupMember) || item.GetIndex() < 0) {
        return;
    }
    if (CGroup* group = GetItem(static_cast<unsigned>(item.GetIndex()))) {
        group->Receive(item);
    }
}
