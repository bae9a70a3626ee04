/*
 * Stores one setting of a pattern, answers queries about it and takes new values. Commands change
 * it through SetValue, which tells the GUI when the value really differs, while Load writes the
 * value directly and sends nothing. The address in an update is worked out from the page, the
 * pattern and the parameter at that moment.
 */
#include "engine/matrix/PatternParameter.h"

#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternCommands.h"
#include "engine/matrix/PatternPage.h"

#include <tinyxml.h>

CPatternParameter::CPatternParameter(CPattern* pattern)
    : CEnginePart(pattern, TCmdRecepient::PatternParameter), m_pattern(pattern) {}

CPatternParameter::CPatternParameter(CPattern* pattern, const std::string& label, const CArg& value)
    : CEnginePart(pattern, TCmdRecepient::PatternParameter), CBasePatternParameter(label, value), m_pattern(pattern) {}

int CPatternParameter::GetIndex() const {
    return m_pattern != nullptr ? m_pattern->IndexOf(this) : -1;
}

void CPatternParameter::SetValue(const CArg& value) {
    bool changed = false;
    // The stored type is fixed by the first value: a whole number sent to a float setting, for
    // example, falls through both branches and is ignored.
    if (value.GetType() == m_value.GetType()) {
        if (value != m_value) {
            m_value = value;
            changed = true;
        }
    } else if (m_value.GetType() == arPath && value.GetType() == arString &&
               value.SaveToString() != m_value.SaveToString()) {
        // The GUI's text field sends a file name as plain text.
        m_value = CArg(std::filesystem::path(value.GetString()));
        changed = true;
    }
    if (!changed) {
        return;
    }
    const CPatternPage* page = m_pattern != nullptr ? m_pattern->GetPage() : nullptr;
    // Sent after the assignment so that it carries the new value, in the form of an answer to
    // GetValue. Each of the three positions is -1 where the parent is missing.
    UpdateProxy(page != nullptr ? page->GetIndex() : -1, m_pattern != nullptr ? m_pattern->GetIndex() : -1, GetIndex(),
                TCmdCommand::GetValue, m_value);
    m_modified = true;
}

void CPatternParameter::Receive(const CCmdItem& item) {
    CCmdMacro replies;
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        // Queries get a reply. A SetValue gets none, since its update goes out from SetValue
        // itself.
        replies.Add(reply);
    } else if (item.GetCommand() == TCmdCommand::SetValue) {
        SetValue(item.GetArgument1());
    }
    SendReplies(replies);
}

void CPatternParameter::Save(TiXmlElement* pattern) {
    if (pattern == nullptr) {
        return;
    }
    auto* element = new TiXmlElement("parameter");
    element->SetAttribute("label", m_label);
    m_value.Save(element);
    // The pattern's element owns the new one from here on.
    pattern->LinkEndChild(element);
    m_modified = false;
}

void CPatternParameter::Load(TiXmlNode* node) {
    if (node != nullptr) {
        // Bypasses SetValue, so a loaded value may differ in type from the one before.
        m_value.Load(node->FirstChild());
    }
    m_modified = false;
}
