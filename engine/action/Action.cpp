#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/core/Engine.h"
#include "engine/programmer/SelectionAction.h"

#include <algorithm>

#include <tinyxml.h>

CAction::CAction(CActionlist* actionlist)
    : m_actionlist(actionlist), m_engine(actionlist != nullptr ? actionlist->GetEngine() : nullptr) {}

CAction::CAction(CCue* cue, CEngine* engine) : m_cue(cue), m_engine(engine) {}

CAction::~CAction() {
    if (CSelectionAction* selection = m_engine != nullptr ? m_engine->GetSelectionAction() : nullptr) {
        selection->Remove(this);
    }
}

int CAction::GetIndex() const {
    if (m_actionlist != nullptr) {
        return m_actionlist->IndexOf(this);
    }
    return m_cue != nullptr ? 0 : -1;
}

CActionTask* CAction::GetItem(unsigned index) const {
    return index < m_tasks.size() ? m_tasks[index].get() : nullptr;
}

int CAction::IndexOf(const CActionTask* task) const {
    const auto found = std::find_if(m_tasks.begin(), m_tasks.end(),
                                    [task](const std::unique_ptr<CActionTask>& held) { return held.get() == task; });
    return found == m_tasks.end() ? -1 : static_cast<int>(found - m_tasks.begin());
}

CActionTask* CAction::AddTask() {
    m_tasks.push_back(std::make_unique<CActionTask>(this, m_engine));
    return m_tasks.back().get();
}

void CAction::Execute(const CArg& /*value*/, unsigned depth) {
    // Actions that trigger each other stop at this depth.
    if (depth >= 5) {
        return;
    }
    ++m_executed;
}

std::unique_lock<std::mutex> CAction::LockLists() const {
    return m_actionlist != nullptr ? m_actionlist->LockLists() : std::unique_lock<std::mutex>();
}

void CAction::SetLabel(const std::string& label) {
    const auto lock = LockLists();
    CBaseAction::SetLabel(label);
}

void CAction::SetType(TActionTouchScreenType type) {
    const auto lock = LockLists();
    CBaseAction::SetType(type);
}

void CAction::SetColour(const CColour8& colour) {
    const auto lock = LockLists();
    CBaseAction::SetColour(colour);
}

void CAction::SetConfirm(bool confirm) {
    const auto lock = LockLists();
    CBaseAction::SetConfirm(confirm);
}

void CAction::SetTrigger(const CActionTrigger& trigger) {
    const auto lock = LockLists();
    m_trigger = trigger;
}

void CAction::QueEvent(const CActionTrigger& event, const CArg& value) {
    // Only touch panels deliver from their own thread.
    if (m_actionlist == nullptr || m_actionlist->GetSource() != asPennant || !m_trigger.Match(event)) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_queue_lock);
    m_queued.push_back(value);
    m_has_queued = true;
}

unsigned CAction::GetCountQueued() const {
    std::lock_guard<std::mutex> lock(m_queue_lock);
    return static_cast<unsigned>(m_queued.size());
}

void CAction::OnClock(float /*delta*/) {
    if (!m_has_queued.load()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_queue_lock);
        m_running.swap(m_queued);
        m_has_queued = false;
    }
    while (!m_running.empty()) {
        Execute(m_running.front(), 0);
        m_running.pop_front();
    }
}

void CAction::Receive(const CCmdItem& /*item*/) {}

void CAction::Save(TiXmlElement* element) const {
    if (element == nullptr || m_element == nullptr) {
        return;
    }
    for (const TiXmlAttribute* attribute = m_element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        element->SetAttribute(attribute->Name(), attribute->Value());
    }
    for (const TiXmlNode* child = m_element->FirstChild(); child != nullptr; child = child->NextSibling()) {
        element->LinkEndChild(child->Clone());
    }
}

void CAction::Load(TiXmlNode* node, unsigned /*version*/) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    m_element.reset(static_cast<TiXmlElement*>(element->Clone()));
    m_tasks.clear();
    for (const TiXmlElement* tasks = m_element->FirstChildElement("tasks"); tasks != nullptr;
         tasks = tasks->NextSiblingElement("tasks")) {
        for (const TiXmlElement* task = tasks->FirstChildElement("task"); task != nullptr;
             task = task->NextSiblingElement("task")) {
            AddTask();
        }
    }
}
