/*
 * Holds one page's patterns in order, owns them, and passes pattern and parameter items on to the
 * pattern at the sub-index. Changes are reported upwards with the page's current position, which
 * is looked up in the manager for each report. A label change goes to the manager first, so that
 * its count of numbered labels stays right. Save and Load turn the page into a "page" element and
 * back, with one child per pattern.
 */
#include "engine/matrix/PatternPage.h"

#include "engine/matrix/PatternCommands.h"
#include "engine/matrix/PatternLists.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/patterns/PatternFactory.h"

#include <tinyxml.h>

CPatternPage::CPatternPage(CPatternManager* manager, CAudioSpectrum* audio, const std::string& label)
    : CEnginePart(manager, TCmdRecepient::PatternPage), CBasePatternPage(label), m_manager(manager), m_audio(audio) {}

CPatternPage::~CPatternPage() {
    // The manager has taken the page out of its list already: every report
    // from here on carries no position, found without a search.
    m_manager = nullptr;
    // Cleared in the body, while the page can still send the list report; the index in it is -1.
    Clear();
}

int CPatternPage::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

CPattern* CPatternPage::GetItem(const std::string& label) const {
    return PatternListFind(m_patterns, label);
}

bool CPatternPage::GetModified() const {
    return m_modified || PatternListModified(m_patterns);
}

void CPatternPage::SetModified(bool modified) {
    m_modified = modified;
    if (!modified) {
        PatternListClearModified(m_patterns);
    }
}

void CPatternPage::SetLabel(const std::string& label) {
    // The comparison is exact, so a change of case alone counts as a new label.
    if (label == m_label) {
        return;
    }
    // The old text is kept because the manager needs both labels to move its count from one number
    // to the other.
    const std::string previous = m_label;
    m_label = label;
    if (m_manager != nullptr) {
        // Runs before the announcement, so a listener that adds a page in response gets a label
        // that is really free.
        m_manager->OnPageLabel(previous, m_label);
    }
    Notify(ncLabel);
    m_modified = true;
}

void CPatternPage::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PatternPage, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

CPattern* CPatternPage::Add(TPatternType type, bool quiet, int position) {
    // Null tells the caller that the page is full; Load stops on it.
    if (m_patterns.GetCount() >= c_max_items) {
        return nullptr;
    }
    const unsigned count = m_patterns.GetCount();
    // With five patterns, position 2 inserts before the third, while -1, 5 or 9 all give 5, the
    // end.
    const unsigned at =
        position >= 0 && static_cast<unsigned>(position) < count ? static_cast<unsigned>(position) : count;
    CPattern* pattern = m_patterns.Insert(at, CPatternFactory::Create(this, type));
    m_modified = true;
    if (!quiet) {
        Notify(ncList);
    }
    return pattern;
}

void CPatternPage::Remove(const CPattern* pattern) {
    // Owned once at most, so one removal takes every occurrence.
    if (!m_patterns.Remove(pattern)) {
        return;
    }
    Notify(ncList);
    m_modified = true;
}

void CPatternPage::Move(const CPattern* pattern, int offset) {
    // A request that moves nothing neither reports nor marks the page.
    if (PatternListMove(m_patterns, pattern, offset)) {
        m_modified = true;
        Notify(ncList);
    }
}

void CPatternPage::Clear() {
    if (m_patterns.empty()) {
        return;
    }
    m_patterns.ClearReverse();
    Notify(ncList);
}

void CPatternPage::Save(TiXmlElement* section) {
    if (section == nullptr) {
        return;
    }
    auto* element = new TiXmlElement("page");
    element->SetAttribute("label", m_label);
    for (CPattern* pattern : m_patterns) {
        pattern->Save(element);
    }
    // The section takes ownership of the element, so it is not deleted here.
    section->LinkEndChild(element);
    // Runs after the patterns are written and clears their flags along with the page's own.
    SetModified(false);
}

void CPatternPage::Load(TiXmlNode* node) {
    // The manager passes every child node of its section, and ToElement gives null for comments
    // and text. Such a page keeps its generated label and stays empty.
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // Without the attribute the label given by the manager stays.
    if (const char* label = element->Attribute("label")) {
        SetLabel(label);
    }
    bool created = false;
    // Patterns already in the page are kept and the loaded ones follow them, so a page meant to
    // match the file must start empty.
    for (TiXmlElement* child = node->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const char* type = child->Attribute("type");
        // A child without a type is passed over and takes up no place.
        if (type == nullptr) {
            continue;
        }
        // Added quietly; the single report after the loop covers them all. The page is left marked
        // as modified, and the manager clears that when its own load ends.
        CPattern* pattern = Add(CBasePattern::StringToType(type), true);
        if (pattern == nullptr) {
            // The page is full; the rest of the children cannot fit either.
            break;
        }
        pattern->Load(child);
        created = true;
    }
    if (created) {
        Notify(ncList);
    }
}

void CPatternPage::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::PatternPage) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::Pattern ||
               item.GetRecepient() == TCmdRecepient::PatternParameter) {
        // The manager has used the index to get here, so the sub-index is what counts now. The
        // item goes on unchanged, and one for a position without a pattern is dropped.
        if (CPattern* pattern = PatternListAt(m_patterns, item.GetIndexSub())) {
            pattern->Receive(item);
        }
    }
}

void CPatternPage::Process(const CCmdItem& item) {
    CCmdItem reply;
    // An item the mirror table can answer ends here with its one reply; the switch sees the rest.
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    CCmdMacro replies;
    const CArg& argument = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        AddPatternReply(replies, item, CArg(GetCount()));
        break;
    case TCmdCommand::Clear:
        Clear();
        break;
    case TCmdCommand::SetLabel:
        SetLabel(argument.GetString());
        break;
    case TCmdCommand::Add:
        // The argument is the kind and the sub-index the wanted position, -1 or past the end
        // meaning the end.
        Add(static_cast<TPatternType>(argument.GetUnsigned()), false, item.GetIndexSub());
        break;
    case TCmdCommand::Remove:
        Remove(PatternListNamed(m_patterns, argument));
        break;
    case TCmdCommand::Move:
        Move(PatternListAt(m_patterns, item.GetIndexSub()), PatternMoveOffset(argument));
        break;
    default:
        break;
    }
    SendReplies(replies);
}
