/*
 * Keeps what the engine reports for one cell and answers from it. A change notice carries only a
 * code, so Receive turns it into a request that leaves through the parent, and the reply comes
 * back to Receive, which stores the value and tells the observers. The personality reference
 * decides which attributes the cell has and supplies the defaults for values not yet reported.
 */
#include "proxy/PrxFixtureSub.h"

#include "app/CmdMacro.h"
#include "app/Observer.h"
#include "proxy/PrxFixture.h"

#include <algorithm>
#include <cstdio>

CPrxFixtureSub::CPrxFixtureSub(CPrxFixture* parent, CPrxPersManager* library)
    : m_library(library), m_parent(parent) {}

CPrxFixtureSub::~CPrxFixtureSub() {
    ReleaseObservers();
}

void CPrxFixtureSub::ReleaseObservers() {
    if (m_observers.empty()) {
        return;
    }
    NotifyObservers(ncRelease);
    // The copy is taken after the notice, so the loop skips observers that left the list on
    // hearing it, and changes to m_observers during the calls cannot upset the iteration.
    for (CObserver* observer : std::vector<CObserver*>(m_observers)) {
        observer->RemoveSubjectWithoutDetach(this);
    }
    m_observers.clear();
}

std::string CPrxFixtureSub::CellLabel(const std::string& fixture, int position) {
    char number[16];
    // The width is a minimum: position 0 gives "01", position 9 gives "10" and position 99 gives
    // "100".
    std::snprintf(number, sizeof number, "%02i", position + 1);
    return fixture + " - [" + number + "]";
}

void CPrxFixtureSub::Receive(const CCmdItem& item) {
    CCmdMacro requests;
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        AskFor(item, item.GetArgument1().GetUnsigned(), requests);
        break;
    case TCmdCommand::GetAttribute:
        // The range is tested before the cast, so an index outside the attributes stores nothing
        // and tells nobody.
        if (item.GetIndexSubSub() >= atPosition && item.GetIndexSubSub() <= atCustom8) {
            SetAttribute(static_cast<TAttribute>(item.GetIndexSubSub()), item.GetArgument1());
        }
        break;
    case TCmdCommand::ccDigest:
    {
        // A cell has no digest inputs, so no engine digest can match: every
        // reply asks for all values, as a local change code 0 would.
        CCmdItem local(item);
        local.SetCommand(TCmdCommand::Notify);
        local.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
        AskFor(local, ncAll, requests);
        break;
    }
    default:
        break;
    }
    // A stored value, or a notice code that AskFor does not handle, leaves the macro empty, and
    // then nothing is sent.
    if (requests.GetCount() != 0) {
        SendUp(requests);
    }
}

void CPrxFixtureSub::AskFor(const CCmdItem& item, unsigned code, CCmdMacro& requests) const {
    CCmdItem request(item);
    if (code == ncAll) {
        request.SetCommand(TCmdCommand::ccGetAttributes);
        requests.Add(request);
    } else if (code >= ncAttributeBase) {
        // The code minus the base is the attribute: with a base of 500, code 503 asks for
        // attribute 3. Codes between ncAll and the base add no request.
        request.SetCommand(TCmdCommand::GetAttribute);
        request.SetIndexSubSub(static_cast<int>(code - ncAttributeBase));
        requests.Add(request);
    }
}

int CPrxFixtureSub::GetIndex() const {
    return m_parent != nullptr ? m_parent->IndexOf(this) : -1;
}

// Built anew on each call, so it follows a renamed fixture or a shifted position. Without a
// fixture the index is -1 and the label " - [00]".
std::string CPrxFixtureSub::GetLabel() const {
    return CellLabel(m_parent != nullptr ? m_parent->GetLabel() : std::string(), GetIndex());
}

bool CPrxFixtureSub::SupportsVirtualDimmer() const {
    return m_personality.SupportsAttribute(atColourRgb) && !m_personality.SupportsAttribute(atDimmer);
}

void CPrxFixtureSub::RefreshPersonality() {
    Notify(ncPersonality);
}

bool CPrxFixtureSub::GetVirtualDimmer() const {
    return m_parent != nullptr && m_parent->GetVirtualDimmer();
}

// A cell made without a fixture is no fixture either: null, not a bad cast.
CPrxFixture* CPrxFixtureSub::GetFixtureHandle() {
    return m_parent != nullptr ? m_parent : dynamic_cast<CPrxFixture*>(this);
}

const CPrxFixture* CPrxFixtureSub::GetFixtureHandle() const {
    return m_parent != nullptr ? m_parent : dynamic_cast<const CPrxFixture*>(this);
}

bool CPrxFixtureSub::SupportsAttribute(TAttribute attribute) const {
    // Intensity FX rides on the dimmer, virtual or not, as in the engine.
    const bool intensity = attribute == atDimmer || attribute == atIntensityFx;
    // With the switch on, a cell that has Colour RGB but no Dimmer answers true for atDimmer; with
    // it off, the same cell answers false.
    if (intensity && GetVirtualDimmer() && !m_personality.SupportsAttribute(attribute)) {
        return m_personality.SupportsAttribute(atColourRgb);
    }
    return m_personality.SupportsAttribute(attribute);
}

void CPrxFixtureSub::SetPersonality(const CPrxPersonality& personality) {
    if (personality != m_personality) {
        // Stored before the refresh, so that an override rebuilding its cells already reads the
        // new reference. An equal reference gets this far neither to rebuild nor to notify.
        m_personality = personality;
        RefreshPersonality();
    }
}

void CPrxFixtureSub::Refresh(CPrxPersModel* model) {
    if (m_personality.Refresh(model)) {
        RefreshPersonality();
    }
}

void CPrxFixtureSub::Refresh(CPrxPersMode* mode) {
    if (m_personality.Refresh(mode)) {
        // Notify is called directly here, which passes by the virtual RefreshPersonality and so by
        // the rebuilding of a fixture's cells.
        Notify(ncPersonality);
    }
}

void CPrxFixtureSub::Refresh(CPrxPersSub* sub) {
    if (m_personality.Refresh(sub)) {
        Notify(ncPersonality);
    }
}

CArg CPrxFixtureSub::GetAttribute(TAttribute attribute) const {
    const int at = IndexOf(attribute);
    return at >= 0 ? m_values[static_cast<size_t>(at)].GetArgument() : m_personality.GetDefaultValue(attribute);
}

int CPrxFixtureSub::IndexOf(TAttribute attribute) const {
    // A playing show reports the same attribute of a cell cycle after cycle:
    // the place found last is checked first, the values searched only when
    // another attribute comes.
    if (m_found < m_values.size() && m_values[m_found].GetAttribute() == attribute) {
        return static_cast<int>(m_found);
    }
    const auto found = std::find_if(m_values.begin(), m_values.end(),
                                    [attribute](const CAttributeValue& value) { return value.GetAttribute() == attribute; });
    if (found == m_values.end()) {
        return -1;
    }
    m_found = static_cast<size_t>(found - m_values.begin());
    return static_cast<int>(m_found);
}

void CPrxFixtureSub::SetAttribute(TAttribute attribute, const CArg& value) {
    const int at = IndexOf(attribute);
    if (at >= 0) {
        m_values[static_cast<size_t>(at)].SetArgument(value);
    } else {
        // IndexOf found nothing, so appending keeps one entry per attribute: the first report adds
        // it, later ones overwrite it in place.
        CAttributeValue pair(attribute);
        pair.SetArgument(value);
        m_values.push_back(pair);
    }
    // Told after storing, so an observer that calls GetAttribute in response gets the new value.
    Notify(NotifyAttribute(attribute));
}

void CPrxFixtureSub::SendUp(const CCmdMacro& macro) {
    if (m_parent != nullptr) {
        m_parent->Send(macro);
    }
}
