/*
 * Holds what one task of an action does: a feature allowed by its type, a function allowed by that
 * feature, two parameters and an identifier. The setters ignore an equal value; otherwise they
 * mark the task modified and notify upwards. A change runs down the chain, from feature to
 * function to parameters, so callers set them in that order. While a parameter names an action or
 * actionlist, the task is registered with the list's manager, and the destructor takes it out
 * again. Commands reach the same setters through Receive, and files through Load.
 */
#include "engine/action/ActionTask.h"

#include "engine/action/Action.h"
#include "engine/action/ActionContext.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/action/ArgReferences.h"
#include "engine/action/SelectionActionTask.h"

#include "app/CmdMacro.h"
#include "app/PartCommands.h"
#include "base/NotifyCode.h"
#include "base/Prefetch.h"

#include <algorithm>
#include <cstdio>

#include <tinyxml.h>

namespace {

template <class T> bool Offers(const std::vector<T>& offered, T value) {
    return std::find(offered.begin(), offered.end(), value) != offered.end();
}

} // namespace

// Starts with the first feature the type offers and the first function that feature offers, or the
// members' defaults when there is none. The fields are set directly, so nothing is notified while
// the task is being built.
CActionTask::CActionTask(CAction* action, const SActionContext* context, TCmdRecepient recipient, TActionTaskType type)
    : CEnginePart(action, recipient), CBaseActionTask(type), m_action(action), m_context(context) {
    GetAllowedFeatures(type, m_features);
    if (!m_features.empty()) {
        m_feature = m_features.front();
    }
    GetAllowedFunctions(type, m_feature, m_functions);
    if (!m_functions.empty()) {
        m_function = m_functions.front();
    }
}

CActionTask::~CActionTask() {
    // Looked up again: while the engine stops, the selection may be gone.
    if (CSelectionActionTask* selection = m_context != nullptr ? m_context->selection_action_task : nullptr) {
        selection->Remove(this);
    }
    const CArg none(0u);
    // Going through the setter lets the action drop its record of the old identifier. This must
    // come before ncRelease, the last notice the task sends.
    if (m_identifier != none) {
        CActionTask::SetIdentifier(none);
    }
    // The manager was given this task's pointer by KeepReferences and must not keep it past this
    // point.
    if (HoldsReferences()) {
        if (CActionManager* manager = ListManager()) {
            manager->ForgetReferences(this);
        }
    }
    Notify(ncRelease);
}

// Takes over feature, function and parameters; type, identifier and owning action stay this task's
// own. The function list is rebuilt for its own type. It marks the task modified even when the
// values were equal, and sends no notice itself.
CActionTask& CActionTask::operator=(const CActionTask& other) {
    if (this != &other) {
        const bool held = HoldsReferences();
        m_feature = other.m_feature;
        m_function = other.m_function;
        m_parameter1 = other.m_parameter1;
        m_parameter2 = other.m_parameter2;
        RecountReferences(held);
        GetAllowedFunctions(m_type, m_feature, m_functions);
        SetModified(true);
    }
    return *this;
}

int CActionTask::GetIndex() const {
    return m_action != nullptr ? m_action->IndexOf(this) : -1;
}

void CActionTask::Notify(unsigned code) {
    // A list without a manager has no parent: the report would end there,
    // having marked the digests on its way.
    if (CActionlist* list = m_action != nullptr ? m_action->GetActionlist() : nullptr;
        list != nullptr && list->GetManager() == nullptr) {
        InvalidateDigest();
        m_action->InvalidateDigest();
        list->InvalidateDigest();
        return;
    }
    int index = -1;
    int sub = -1;
    // The action supplies the first two levels of the path and the task's place in it the third.
    // Without a path no notice is sent.
    if (m_action == nullptr || !m_action->Path(index, sub)) {
        return;
    }
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    item.SetIndex(index);
    item.SetIndexSub(sub);
    item.SetIndexSubSub(GetIndex());
    NotifyUpwards(item);
}

void CActionTask::SetFeature(TActionTaskFeature feature) {
    // A feature the type does not offer becomes the first one offered, or atfeNone when there is
    // none.
    if (!Offers(m_features, feature)) {
        feature = m_features.empty() ? atfeNone : m_features.front();
    }
    if (feature == m_feature) {
        return;
    }
    m_feature = feature;
    SetModified(true);
    // The functions must be renewed before the check below, which would otherwise judge the
    // current function by the old feature.
    GetAllowedFunctions(m_type, m_feature, m_functions);
    Notify(ncFeature);
    if (!Offers(m_functions, m_function)) {
        SetFunction(m_functions.empty() ? atfuNone : m_functions.front());
    }
    // SetFunction sets the parameters up only when the function changes; this call covers a
    // function that both features offer.
    SetupParameters();
}

void CActionTask::SetFunction(TActionTaskFunction function) {
    if (!Offers(m_functions, function)) {
        function = m_functions.empty() ? atfuNone : m_functions.front();
    }
    if (function == m_function) {
        return;
    }
    m_function = function;
    SetModified(true);
    SetupParameters();
    Notify(ncFunction);
}

void CActionTask::SetupParameters() {
    // Works on copies and stores them through the setters, so that only a parameter that really
    // changed is notified and recounted.
    CArg parameter1(m_parameter1);
    CArg parameter2(m_parameter2);
    InitializeParameters(parameter1, parameter2);
    SetParameter1(parameter1);
    SetParameter2(parameter2);
}

void CActionTask::SetParameter1(const CArg& parameter) {
    if (parameter != m_parameter1) {
        // Taken before the value is replaced, since RecountReferences acts only on a difference. A
        // number replaced by an action registers the task; one action replaced by another changes
        // nothing.
        const bool held = HoldsReferences();
        m_parameter1 = parameter;
        RecountReferences(held);
        SetModified(true);
        Notify(ncParameter1);
    }
}

void CActionTask::SetParameter2(const CArg& parameter) {
    if (parameter != m_parameter2) {
        const bool held = HoldsReferences();
        m_parameter2 = parameter;
        RecountReferences(held);
        SetModified(true);
        Notify(ncParameter2);
    }
}

void CActionTask::SetIdentifier(const CArg& identifier) {
    if (identifier == m_identifier) {
        return;
    }
    if (m_action != nullptr) {
        // The old identifier is given up before the new one is claimed, so the action is told of
        // both.
        m_action->SetUsedAsIdentifer(m_identifier, false);
    }
    m_identifier = identifier;
    if (m_action != nullptr) {
        m_action->SetUsedAsIdentifer(m_identifier, true);
    }
    SetModified(true);
    Notify(ncIdentifier);
}

void CActionTask::OnClock(float /*seconds*/) {}

// Works on the fields directly rather than through the setters, so this call itself neither
// notifies nor marks the task modified.
void CActionTask::Dereference(const CActionlist* actionlist) {
    argreferences::Dereference(m_parameter1, actionlist);
    argreferences::Dereference(m_parameter2, actionlist);
}

void CActionTask::Dereference(const CAction* action) {
    argreferences::Dereference(m_parameter1, action);
    argreferences::Dereference(m_parameter2, action);
}

void CActionTask::RefreshReferences() {
    const CActionManager* manager = m_action != nullptr ? m_action->GetManager() : nullptr;
    argreferences::RefreshReferences(m_parameter1, manager);
    argreferences::RefreshReferences(m_parameter2, manager);
}

bool CActionTask::HoldsReferences() const {
    const auto names = [](const CArg& arg) { return arg.GetType() == arAction || arg.GetType() == arActionlist; };
    // One reference is enough: clearing parameter 1 keeps the task registered while parameter 2
    // still names an action or list.
    return names(m_parameter1) || names(m_parameter2);
}

void CActionTask::RecountReferences(bool held_before) {
    const bool held = HoldsReferences();
    CActionManager* manager = held != held_before ? ListManager() : nullptr;
    if (manager == nullptr) {
        return;
    }
    if (held) {
        manager->KeepReferences(this);
    } else {
        manager->ForgetReferences(this);
    }
}

CActionManager* CActionTask::ListManager() const {
    const CActionlist* list = m_action != nullptr ? m_action->GetActionlist() : nullptr;
    return list != nullptr ? list->GetManager() : nullptr;
}

void CActionTask::FetchValues() const {
    // A value's text is the first member of its block: its address names
    // the block's line without reading it. Of the values only an
    // identifier is mostly a text.
    PrefetchLine(&m_identifier.GetString());
}

void CActionTask::Answer(const CCmdItem& item, const CArg& value) {
    SendAnswer(item, value);
}

void CActionTask::Receive(const CCmdItem& item) {
    // Requests that the mirror rows can answer end here; the other commands go to the table below.
    if (TMirrorRows::AnswerWith(*this, item, [this, &item](const CArg& value) { Answer(item, value); })) {
        return;
    }
    using T = CActionTask;
    using I = const CCmdItem&;
    // Numbers are cast to the enums unchecked; SetFeature and SetFunction replace any that is not
    // offered by the first that is.
    static constexpr auto c_commands = PartCommands<T>({
        {TCmdCommand::SetFunction,
         [](T& t, I i) { t.SetFunction(static_cast<TActionTaskFunction>(i.GetArgument1().GetUnsigned())); }},
        {TCmdCommand::ccSetFeature,
         [](T& t, I i) { t.SetFeature(static_cast<TActionTaskFeature>(i.GetArgument1().GetUnsigned())); }},
        {TCmdCommand::ccSetParameter1, [](T& t, I i) { t.SetParameter1(i.GetArgument1()); }},
        {TCmdCommand::ccSetParameter2, [](T& t, I i) { t.SetParameter2(i.GetArgument1()); }},
        {TCmdCommand::ccSetIdentifier, [](T& t, I i) { t.SetIdentifier(i.GetArgument1()); }},
        {TCmdCommand::ccExecute, [](T& t, I i) { t.OnEvent(i.GetArgument1(), 0); }},
    });
    RunPartCommand<T>(c_commands, *this, item);
}

void CActionTask::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("type", TypeToString(m_type));
    // A number goes into an attribute as hex, 26 as 0x1A, and zero is left out. Any other kind of
    // value gets a child element of its own.
    if (m_identifier.GetType() == arUnsigned) {
        if (m_identifier.GetUnsigned() != 0) {
            char text[16];
            std::snprintf(text, sizeof(text), "0x%X", m_identifier.GetUnsigned());
            element->SetAttribute("identifier", text);
        }
    } else {
        auto* identifier = new TiXmlElement("identifier");
        // The parent element owns the new node from here on, so it is not deleted in this method.
        element->LinkEndChild(identifier);
        m_identifier.Save(identifier);
    }
    element->SetAttribute("feature", FeatureToString(m_feature));
    element->SetAttribute("function", FunctionToString(m_function));
    for (const CArg* parameter : {&m_parameter1, &m_parameter2}) {
        if (parameter->GetType() != arUnknown) {
            parameter->Save(element);
        }
    }
    SetModified(false);
}

void CActionTask::Load(TiXmlNode* node, unsigned identifier) {
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // The caller's number stands unless the element brings an identifier of its own.
    SetIdentifier(CArg(identifier));
    bool identified = false;
    if (const char* text = element->Attribute("identifier")) {
        unsigned number = 0;
        // Reads the digits with or without the prefix: "0x1A" and "1A" both give 26.
        if (std::sscanf(text, "0x%x", &number) == 1 || std::sscanf(text, "%x", &number) == 1) {
            SetIdentifier(CArg(number));
            identified = true;
        }
    }
    // Feature, function, then parameters: the first two may reset the parameters, which would undo
    // values read earlier.
    if (const char* feature = element->Attribute("feature")) {
        SetFeature(StringToFeature(feature));
    }
    if (const char* function = element->Attribute("function")) {
        SetFunction(StringToFunction(function));
    }
    unsigned arguments = 0;
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        // Arguments count by position: the first becomes parameter 1, the second parameter 2, and
        // further ones are ignored.
        if (name == "argument" && arguments < 2) {
            CArg parameter;
            parameter.Load(child);
            if (arguments++ == 0) {
                SetParameter1(parameter);
            } else {
                SetParameter2(parameter);
            }
        } else if (name == "identifier" && !identified) {
            identified = true;
            if (TiXmlElement* value = child->FirstChildElement()) {
                CArg read;
                read.Load(value);
                SetIdentifier(read);
            }
        }
    }
}
