#include "engine/action/Action.h"

#include <tinyxml.h>

CAction::CAction(CActionlist* actionlist) : m_actionlist(actionlist) {}

CAction::CAction(CCue* cue, CEngine* engine) : m_cue(cue), m_engine(engine) {}

CAction::~CAction() = default;

void CAction::Execute(const CArg& /*value*/, unsigned depth) {
    // Actions that trigger each other stop at this depth.
    if (depth >= 5) {
        return;
    }
    ++m_executed;
}

unsigned CAction::GetCount() const {
    if (m_element == nullptr) {
        return 0;
    }
    unsigned count = 0;
    for (const TiXmlElement* tasks = m_element->FirstChildElement("tasks"); tasks != nullptr;
         tasks = tasks->NextSiblingElement("tasks")) {
        for (const TiXmlElement* task = tasks->FirstChildElement("task"); task != nullptr;
             task = task->NextSiblingElement("task")) {
            ++count;
        }
    }
    return count;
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
}
