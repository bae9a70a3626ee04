#include "proxy/device/PrxCoreManager.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"
#include "proxy/SubjectList.h"

#include <limits>

CPrxCoreManager::CPrxCoreManager(CProxy* root) : m_root(root) {}

CPrxCoreManager::~CPrxCoreManager() {
    Notify(ncRelease);
    m_devices.ClearReverse();
    m_monitor_in.clear();
    m_monitor_out.clear();
}

template <class TPicks> CPrxCore* CPrxCoreManager::Nth(unsigned n, TPicks picks) const {
    for (CPrxCore* core : m_devices) {
        if (picks(*core) && n-- == 0) {
            return core;
        }
    }
    return nullptr;
}

template <class TPicks> unsigned CPrxCoreManager::CountOf(TPicks picks) const {
    unsigned count = 0;
    for (const CPrxCore* core : m_devices) {
        count += picks(*core) ? 1u : 0u;
    }
    return count;
}

CPrxCore* CPrxCoreManager::GetItem(unsigned n, TCoreType type) const {
    return Nth(n, [type](const CPrxCore& core) { return type == dtNone || core.GetCoreType() == type; });
}

CPrxCore* CPrxCoreManager::GetItem(unsigned n, TActionSource source) const {
    return Nth(n, [source](const CPrxCore& core) { return source == asUnknown || core.SupportsSource(source); });
}

CPrxCore* CPrxCoreManager::GetItem(unsigned n, TActionTaskType task) const {
    return Nth(n, [task](const CPrxCore& core) { return task == attUnknown || core.SupportsTask(task); });
}

CPrxCore* CPrxCoreManager::GetItem(const CIpAddress& address) const {
    const uint32_t wanted = address.GetIp();
    return Nth(0, [wanted](const CPrxCore& core) { return core.GetIp().GetIp() == wanted; });
}

unsigned CPrxCoreManager::GetCount(TCoreType type) const {
    return CountOf([type](const CPrxCore& core) { return type == dtNone || core.GetCoreType() == type; });
}

unsigned CPrxCoreManager::GetCount(TActionSource source) const {
    return CountOf([source](const CPrxCore& core) { return core.SupportsSource(source); });
}

unsigned CPrxCoreManager::GetCount(TActionTaskType task) const {
    return CountOf([task](const CPrxCore& core) { return core.SupportsTask(task); });
}

int CPrxCoreManager::IndexOf(const CPrxCore* core, TCoreType type) const {
    int position = 0;
    for (const CPrxCore* listed : m_devices) {
        if (type != dtNone && listed->GetCoreType() != type) {
            continue;
        }
        if (listed == core) {
            return position;
        }
        ++position;
    }
    return -1;
}

void CPrxCoreManager::Clear() {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::CoreManager, TCmdCommand::Clear));
    Send(macro);
}

unsigned CPrxCoreManager::GetSmallestTrackSize() const {
    constexpr unsigned none = std::numeric_limits<unsigned>::max();
    unsigned smallest = none;
    for (const CPrxCore* core : m_devices) {
        const TCoreType type = core->GetCoreType();
        const bool records = type == dtVennix1 || type == dtTrellis || type == dtVennix2 || type == dtVennix3;
        if (records && core->MyMaster()) {
            smallest = std::min(smallest, CBaseCore::GetRecordingSize(core->GetNrOfRecordings(), type));
        }
    }
    return smallest == none ? 0u : smallest;
}

void CPrxCoreManager::AddItemRS232MonitorIn(const CIpAddress& address, const CArg& data) {
    AddMonitorItem(m_monitor_in, address, data, ncMonitorIn);
}

void CPrxCoreManager::AddItemRS232MonitorOut(const CIpAddress& address, const CArg& data) {
    AddMonitorItem(m_monitor_out, address, data, ncMonitorOut);
}

CRS232MonitorItem CPrxCoreManager::GetItemRS232MonitorIn(unsigned i) const {
    return i < m_monitor_in.size() ? m_monitor_in[i] : CRS232MonitorItem();
}

CRS232MonitorItem CPrxCoreManager::GetItemRS232MonitorOut(unsigned i) const {
    return i < m_monitor_out.size() ? m_monitor_out[i] : CRS232MonitorItem();
}

void CPrxCoreManager::FlushRS232MonitorIn() {
    FlushMonitor(m_monitor_in, ncMonitorIn);
}

void CPrxCoreManager::FlushRS232MonitorOut() {
    FlushMonitor(m_monitor_out, ncMonitorOut);
}

void CPrxCoreManager::AddMonitorItem(std::deque<CRS232MonitorItem>& buffer, const CIpAddress& address, const CArg& data,
                                     unsigned code) {
    while (buffer.size() >= c_max_history_items) {
        buffer.pop_back();
    }
    buffer.emplace_front(address, data);
    Notify(code);
}

void CPrxCoreManager::FlushMonitor(std::deque<CRS232MonitorItem>& buffer, unsigned code) {
    if (buffer.empty()) {
        return;
    }
    buffer.clear();
    Notify(code);
}

void CPrxCoreManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxCore>* list, CPrxCoreManager* manager) {
    if (list == nullptr || manager == nullptr) {
        return;
    }
    list->Rebuild(observer, manager->m_devices);
}

void CPrxCoreManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

void CPrxCoreManager::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::CoreManager) {
        Process(item);
        return;
    }
    CPrxCore* core = item.GetRecepient() == TCmdRecepient::Core && item.GetIndex() >= 0
                         ? m_devices.GetItem(static_cast<unsigned>(item.GetIndex()))
                         : nullptr;
    if (core != nullptr) {
        core->Receive(item);
    }
}

void CPrxCoreManager::Process(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::Notify) {
        if (!PrxIsReportOf(item, {ncModified, ncRelease})) {
            CCmdMacro macro;
            macro.Add(CCmdItem(TCmdRecepient::CoreManager, TCmdCommand::GetCount));
            Send(macro);
        }
    } else if (item.GetCommand() == TCmdCommand::GetCount) {
        if (item.GetArgument1().GetType() != arUnsigned) {
            ++m_counters.wrong_kind;
            return;
        }
        Resize(item.GetArgument1().GetUnsigned());
    } else {
        ++m_counters.unknown;
    }
}

void CPrxCoreManager::Resize(unsigned count) {
    const unsigned before = m_devices.GetCount();
    m_devices.Truncate(count);
    m_devices.reserve(count);
    while (m_devices.GetCount() < count) {
        m_devices.Add(std::make_unique<CPrxCore>(this));
    }
    CCmdItem refresh(TCmdRecepient::Core, TCmdCommand::Notify);
    refresh.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    for (unsigned i = 0; i < m_devices.GetCount(); ++i) {
        refresh.SetIndex(static_cast<int>(i));
        m_devices[i]->Receive(refresh);
    }
    if (m_devices.GetCount() != before) {
        Notify(ncList);
    }
}
