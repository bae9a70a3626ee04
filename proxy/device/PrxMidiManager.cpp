#include "proxy/device/PrxMidiManager.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"
#include "proxy/SubjectList.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

bool SameLettersAside(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

template <class T> T* FirstNamed(const COwningList<T>& list, const std::string& name) {
    for (T* entry : list) {
        if (SameLettersAside(entry->GetLabel(), name)) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace

const CPrxMidiManager::SMonitor CPrxMidiManager::c_monitor_in = {&CPrxMidiManager::m_monitor_in,
                                                                 TCmdCommand::ccGetCountMonitorIn,
                                                                 TCmdCommand::ccGetMonitorIn,
                                                                 TCmdCommand::ccMonitorIn,
                                                                 ncMonitorIn,
                                                                 ncMonitorInRow};
const CPrxMidiManager::SMonitor CPrxMidiManager::c_monitor_out = {&CPrxMidiManager::m_monitor_out,
                                                                  TCmdCommand::ccGetCountMonitorOut,
                                                                  TCmdCommand::ccGetMonitorOut,
                                                                  TCmdCommand::ccMonitorOut,
                                                                  ncMonitorOut,
                                                                  ncMonitorOutRow};

CPrxMidiManager::CPrxMidiManager(CProxy* root) : m_root(root) {}

CPrxMidiManager::~CPrxMidiManager() {
    m_inputs.ClearReverse();
    m_outputs.ClearReverse();
    m_maps.ClearReverse();
    m_devices.ClearReverse();
}

void CPrxMidiManager::Receive(const CCmdItem& item) {
    using P = CPrxMidiManager;
    static constexpr struct {
        TCmdRecepient recipient;
        void (P::*deliver)(const CCmdItem& item);
    } c_routes[] = {
        {TCmdRecepient::MidiManager, &P::Process},
        {TCmdRecepient::MidiDevice, &P::Deliver<&P::m_devices>},
        {TCmdRecepient::MidiInput, &P::Deliver<&P::m_inputs>},
        {TCmdRecepient::MidiOutput, &P::Deliver<&P::m_outputs>},
        {TCmdRecepient::MidiMap, &P::Deliver<&P::m_maps>},
    };
    for (const auto& route : c_routes) {
        if (route.recipient == item.GetRecepient()) {
            (this->*route.deliver)(item);
            return;
        }
    }
}

template <auto List> void CPrxMidiManager::Deliver(const CCmdItem& item) {
    // A negative index reads as a position past every list.
    if (auto* child = (this->*List).GetItem(static_cast<unsigned>(item.GetIndex()))) {
        child->Receive(item);
    }
}

bool CPrxMidiManager::TakeOwn(const CCmdItem& item) {
    using P = CPrxMidiManager;
    using C = TCmdCommand;
    static constexpr SPrxOwnReply<P> c_replies[] = {
        {C::GetCount, arUnsigned,
         [](P& m, const CCmdItem& r, CCmdMacro& q) {
             m.Resize<&P::m_devices, TCmdRecepient::MidiDevice, ncList>(r.GetArgument1().GetUnsigned(), q);
         }},
        {C::GetCountInput, arUnsigned,
         [](P& m, const CCmdItem& r, CCmdMacro& q) {
             m.Resize<&P::m_inputs, TCmdRecepient::MidiInput, ncMidiInputs>(r.GetArgument1().GetUnsigned(), q);
         }},
        {C::GetCountOutput, arUnsigned,
         [](P& m, const CCmdItem& r, CCmdMacro& q) {
             m.Resize<&P::m_outputs, TCmdRecepient::MidiOutput, ncMidiOutputs>(r.GetArgument1().GetUnsigned(), q);
         }},
        {C::GetCountMap, arUnsigned,
         [](P& m, const CCmdItem& r, CCmdMacro& q) {
             m.Resize<&P::m_maps, TCmdRecepient::MidiMap, ncMidiMaps>(r.GetArgument1().GetUnsigned(), q);
         }},
        {C::ccGetCountMonitorIn, arUnsigned,
         [](P& m, const CCmdItem& r, CCmdMacro& q) {
             m.ResizeMonitor(c_monitor_in, r.GetArgument1().GetUnsigned(), q);
         }},
        {C::ccGetCountMonitorOut, arUnsigned,
         [](P& m, const CCmdItem& r, CCmdMacro& q) {
             m.ResizeMonitor(c_monitor_out, r.GetArgument1().GetUnsigned(), q);
         }},
        {C::ccMonitorIn, arMidiMessage,
         [](P& m, const CCmdItem& r, CCmdMacro&) {
             m.Push(c_monitor_in, static_cast<CMidiMessage>(r.GetArgument1()));
         }},
        {C::ccMonitorOut, arMidiMessage,
         [](P& m, const CCmdItem& r, CCmdMacro&) {
             m.Push(c_monitor_out, static_cast<CMidiMessage>(r.GetArgument1()));
         }},
        {C::ccGetMonitorIn, arMidiMessage,
         [](P& m, const CCmdItem& r, CCmdMacro&) { m.ReplaceEntry(c_monitor_in, r); }},
        {C::ccGetMonitorOut, arMidiMessage,
         [](P& m, const CCmdItem& r, CCmdMacro&) { m.ReplaceEntry(c_monitor_out, r); }},
    };
    return PrxIsReportOf(item, {ncModified, ncRelease}) || PrxTakeOwnReply(*this, c_replies, item, m_counters);
}

void CPrxMidiManager::Refresh() {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::MidiManager, TCmdCommand::Refresh));
    Send(macro);
}

void CPrxMidiManager::ClearMonitor() {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::MidiManager, TCmdCommand::ccClearMonitor));
    Send(macro);
}

void CPrxMidiManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

CPrxMidiInput* CPrxMidiManager::GetItemInput(const std::string& name) const {
    return FirstNamed(m_inputs, name);
}

CPrxMidiOutput* CPrxMidiManager::GetItemOutput(const std::string& name) const {
    return FirstNamed(m_outputs, name);
}

CPrxMidiMap* CPrxMidiManager::GetItemMap(const std::string& name) const {
    return FirstNamed(m_maps, name);
}

void CPrxMidiManager::BuildSubjectList(CObserver* observer, CSubjectList<CPrxMidiDevice>* list) const {
    if (list != nullptr) {
        list->Rebuild(observer, m_devices);
    }
}

void CPrxMidiManager::BuildSubjectList(CObserver* observer, CSubjectList<CPrxMidiInput>* list) const {
    if (list != nullptr) {
        list->Rebuild(observer, m_inputs);
    }
}

void CPrxMidiManager::BuildSubjectList(CObserver* observer, CSubjectList<CPrxMidiOutput>* list) const {
    if (list != nullptr) {
        list->Rebuild(observer, m_outputs);
    }
}

void CPrxMidiManager::BuildSubjectList(CObserver* observer, CSubjectList<CPrxMidiMap>* list) const {
    if (list != nullptr) {
        list->Rebuild(observer, m_maps);
    }
}

template <auto List, TCmdRecepient c_kind, unsigned c_code>
void CPrxMidiManager::Resize(unsigned count, CCmdMacro& requests) {
    auto& list = this->*List;
    using T = std::remove_pointer_t<decltype(list.front())>;
    const unsigned before = list.GetCount();
    list.Truncate(count);
    while (list.GetCount() < count) {
        list.Add(std::make_unique<T>(this));
    }
    CCmdItem refresh(c_kind, TCmdCommand::Notify);
    refresh.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        refresh.SetIndex(static_cast<int>(i));
        list[i]->Receive(refresh, requests);
    }
    if (list.GetCount() != before) {
        Notify(c_code);
    }
}

template <auto List, TCmdRecepient c_kind, unsigned c_code> void CPrxMidiManager::SetCount(unsigned count) {
    CCmdMacro requests;
    Resize<List, c_kind, c_code>(count, requests);
    Send(requests);
}

void CPrxMidiManager::SetCountDevice(unsigned count) {
    SetCount<&CPrxMidiManager::m_devices, TCmdRecepient::MidiDevice, ncList>(count);
}

void CPrxMidiManager::SetCountInput(unsigned count) {
    SetCount<&CPrxMidiManager::m_inputs, TCmdRecepient::MidiInput, ncMidiInputs>(count);
}

void CPrxMidiManager::SetCountOutput(unsigned count) {
    SetCount<&CPrxMidiManager::m_outputs, TCmdRecepient::MidiOutput, ncMidiOutputs>(count);
}

void CPrxMidiManager::SetCountMap(unsigned count) {
    SetCount<&CPrxMidiManager::m_maps, TCmdRecepient::MidiMap, ncMidiMaps>(count);
}

void CPrxMidiManager::ResizeMonitor(const SMonitor& monitor, unsigned size, CCmdMacro& requests) {
    std::deque<CMidiMessage>& messages = this->*monitor.messages;
    // The engine keeps no more; a larger report is no reason to grow without end.
    size = std::min(size, c_max_monitor);
    const size_t before = messages.size();
    messages.resize(size);
    CCmdItem request(TCmdRecepient::MidiManager, monitor.entry);
    for (unsigned n = 0; n < size; ++n) {
        request.SetIndex(static_cast<int>(n));
        requests.Add(request);
    }
    if (messages.size() != before) {
        Notify(monitor.code);
    }
}

void CPrxMidiManager::Push(const SMonitor& monitor, const CMidiMessage& message) {
    std::deque<CMidiMessage>& messages = this->*monitor.messages;
    messages.push_front(message);
    if (messages.size() > c_max_monitor) {
        messages.pop_back();
    }
    Notify(monitor.code);
}

void CPrxMidiManager::ReplaceEntry(const SMonitor& monitor, const CCmdItem& reply) {
    std::deque<CMidiMessage>& messages = this->*monitor.messages;
    const int position = reply.GetIndex();
    if (position < 0 || static_cast<size_t>(position) >= messages.size()) {
        return;
    }
    const CMidiMessage message = static_cast<CMidiMessage>(reply.GetArgument1());
    CMidiMessage& held = messages[static_cast<size_t>(position)];
    // Equality leaves the time out: a new time alone is no new entry.
    if (held != message) {
        held = message;
        Notify(monitor.entry_code);
    }
}
