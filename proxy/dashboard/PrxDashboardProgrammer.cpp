/*
 * Owns the wheels of the programmer dashboard and is their link to the engine in both directions.
 * Incoming wheel items are handed on by index, and the wheels' own requests leave through Send
 * here. Values for the selected fixtures go out as SetValue items, in which the item index, not
 * the argument, says which place in the selection is meant. Nothing sent changes the mirrored
 * state; that waits for the engine's items.
 */
#include "proxy/dashboard/PrxDashboardProgrammer.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyPersonality.h"
#include "proxy/SubjectList.h"
#include "proxy/clipboard/PrxClipCueStream.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardRequests.h"

CPrxDashboardProgrammer::CPrxDashboardProgrammer(CProxy* root) : m_root(root) {
    // The show root carries the library mirror; a bare root has none.
    const auto* personality_root = dynamic_cast<const CProxyPersonality*>(root);
    // A null root ends here as a null library too, because dynamic_cast of a null pointer gives
    // null.
    const CPrxPersManager* manager = personality_root != nullptr ? personality_root->GetPersonalityManager() : nullptr;
    m_wheels.reserve(c_number_of_wheels);
    for (unsigned i = 0; i < c_number_of_wheels; ++i) {
        // The wheel keeps a plain pointer back to this object, so the programmer must stay at its
        // address as long as its wheels live.
        m_wheels.push_back(std::make_unique<CPrxDashboardProgWheel>(this, manager));
    }
}

CPrxDashboardProgrammer::~CPrxDashboardProgrammer() {
    // The standard leaves open in which order a vector destroys its elements; popping fixes it to
    // last first.
    while (!m_wheels.empty()) {
        m_wheels.pop_back();
    }
}

CPrxDashboardProgWheel* CPrxDashboardProgrammer::GetItem(unsigned index) const {
    return index < m_wheels.size() ? m_wheels[index].get() : nullptr;
}

// Attributes move between wheels as the engine reports them, so the search runs afresh on each
// call and its result should not be kept as the wheel for that attribute.
CPrxDashboardProgWheel* CPrxDashboardProgrammer::GetItem(TAttribute attribute) const {
    for (const auto& wheel : m_wheels) {
        if (wheel->GetAttribute() == attribute) {
            return wheel.get();
        }
    }
    return nullptr;
}

std::string CPrxDashboardProgrammer::GetLabelWheel(TAttribute attribute) const {
    const CPrxDashboardProgWheel* wheel = GetItem(attribute);
    return wheel != nullptr ? wheel->GetLabel() : std::string();
}

bool CPrxDashboardProgrammer::GetActiveWheel(TAttribute attribute) const {
    const CPrxDashboardProgWheel* wheel = GetItem(attribute);
    return wheel != nullptr && wheel->GetActive();
}

bool CPrxDashboardProgrammer::GetEnableWheel(TAttribute attribute) const {
    const CPrxDashboardProgWheel* wheel = GetItem(attribute);
    return wheel != nullptr && wheel->GetEnabled();
}

int CPrxDashboardProgrammer::IndexOf(const CPrxDashboardProgWheel* wheel) const {
    for (size_t i = 0; i < m_wheels.size(); ++i) {
        if (m_wheels[i].get() == wheel) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CPrxDashboardProgrammer::SubjectListBuild(CObserver* observer, CSubjectList<CPrxDashboardProgWheel>* list) const {
    if (list == nullptr) {
        return;
    }
    // The list is restarted before the first visit, so that the visits build it from the beginning
    // for this observer.
    list->Restart(observer);
    for (const auto& wheel : m_wheels) {
        list->Visit(observer, wheel.get());
    }
}

void CPrxDashboardProgrammer::SetAttribute(TAttribute attribute, const CArg& value) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue,
                     CArg(static_cast<unsigned>(attribute)), value);
}

void CPrxDashboardProgrammer::SetAttribute(TAttribute attribute, const std::vector<CArg>& values, bool /*flag*/) {
    // An empty value stands for a selection entry without a sub-fixture:
    // it gets nothing, and the values after it keep their positions so that
    // each still reaches the fixture at its place in the selection.
    if (values.size() == 1) {
        if (values.front().GetType() != arUnknown) {
            SetAttribute(attribute, values.front());
        }
        return;
    }
    CCmdMacro macro;
    CCmdItem item(TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue);
    item.SetArgument1(CArg(static_cast<unsigned>(attribute)));
    // For the values a, empty, c the items carry the indexes 0 and 2. Counting the sent items
    // instead would put c on the second fixture. If all are empty, the macro stays empty and Send
    // drops it.
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].GetType() == arUnknown) {
            continue;
        }
        item.SetIndex(static_cast<int>(i));
        item.SetArgument2(values[i]);
        macro.Add(item);
    }
    Send(macro);
}

// Streams with 2, 0 and 1 changes give three items with the indexes 0, 0 and 2: an empty stream
// sends nothing but still uses up its place in the selection.
void CPrxDashboardProgrammer::SetAttribute(const std::vector<CPrxClipCueStream>& streams, bool /*flag*/) {
    CCmdMacro macro;
    CCmdItem item(TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue);
    for (size_t i = 0; i < streams.size(); ++i) {
        item.SetIndex(static_cast<int>(i));
        for (unsigned k = 0; k < streams[i].GetCount(); ++k) {
            const CPrxClipCueChange* change = streams[i].GetItem(k);
            item.SetArgument1(CArg(static_cast<unsigned>(change->GetAttribute())));
            item.SetArgument2(change->GetArgument());
            macro.Add(item);
        }
    }
    Send(macro);
}

// The wheel number travels as the item index and the value as the first argument, unlike
// SetAttribute, which puts the attribute first and the value second.
void CPrxDashboardProgrammer::SetValue(unsigned wheel, const CArg& value) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardProgrammer, TCmdCommand::ccSetWheel, value, CArg(),
                     static_cast<int>(wheel));
}

void CPrxDashboardProgrammer::SetDown(TDashProgButton button, bool down) {
    PrxDashboardSend(m_root, TCmdRecepient::DashboardProgrammer, TCmdCommand::ccSetDown,
                     CArg(static_cast<unsigned>(button)), CArg(down));
}

void CPrxDashboardProgrammer::SetPage(TProgrammerPage page) {
    // The comparison is with the page last reported, not the one last asked for.
    if (page != m_page) {
        PrxDashboardSend(m_root, TCmdRecepient::DashboardProgrammer, TCmdCommand::ccSetPage,
                         CArg(static_cast<unsigned>(page)));
    }
}

bool CPrxDashboardProgrammer::TakeOwn(const CCmdItem& item) {
    // Index 14 finds no wheel and ends here. A negative index must not reach the cast to unsigned;
    // it falls through to the last line, which drops it as another recipient.
    if (item.GetRecepient() == TCmdRecepient::DashboardProgWheel && item.GetIndex() >= 0) {
        if (CPrxDashboardProgWheel* wheel = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            wheel->Receive(item);
        }
        return true;
    }
    return item.GetRecepient() != TCmdRecepient::DashboardProgrammer;
}

void CPrxDashboardProgrammer::Send(const CCmdMacro& macro) {
    PrxDashboardSendMacro(m_root, macro);
}
