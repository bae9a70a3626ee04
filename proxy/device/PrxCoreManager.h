#pragma once

#include "app/CmdItem.h"
#include "app/RS232MonitorItem.h"
#include "app/Subject.h"
#include "base/ActionTypes.h"
#include "base/OwningList.h"
#include "engine/device/CoreTypes.h"
#include "proxy/PrxMirrored.h"
#include "proxy/device/PrxCore.h"

#include <cstdint>
#include <deque>

class CCmdMacro;
class CObserver;
class CProxy;
template <class T> class CSubjectList;

// The GUI-side mirror of the engine's device manager: one CPrxCore per
// engine device, in the engine's order (by address), the lookups the
// device screens make, the smallest track size of the recording devices
// this computer masters, and the serial monitor's two buffers (lines the
// devices received on their serial port, texts sent to it), newest first.
// Observers hear 3 (the device list), 273 (a received line), 274 (a sent
// text) and 6 (going). GUI thread only.
class CPrxCoreManager : public CSubject {
public:
    // The most entries either serial monitor buffer keeps.
    static constexpr uint16_t c_max_history_items = 20;

    // Sends nothing; the engine's first list report fills it.
    explicit CPrxCoreManager(CProxy* root);
    // Tells 6, then the devices go last first, then the buffers empty
    // without a notice.
    ~CPrxCoreManager() override;
    CPrxCoreManager(const CPrxCoreManager&) = delete;
    CPrxCoreManager& operator=(const CPrxCoreManager&) = delete;

    // The n-th device (from 0) of the type, source or task; dtNone,
    // asUnknown and attUnknown take every device. Null when there are not
    // that many.
    CPrxCore* GetItem(unsigned n, TCoreType type) const;
    CPrxCore* GetItem(unsigned n, TActionSource source) const;
    CPrxCore* GetItem(unsigned n, TActionTaskType task) const;
    // The first device whose four address bytes match; the port is not
    // compared.
    CPrxCore* GetItem(const CIpAddress& address) const;
    // dtNone counts every device; every source and task is counted as
    // itself.
    unsigned GetCount(TCoreType type) const;
    unsigned GetCount(TActionSource source) const;
    unsigned GetCount(TActionTaskType task) const;
    // The position among the devices of the type (dtNone: all); -1 when the
    // device is not listed or not of that type.
    int IndexOf(const CPrxCore* core, TCoreType type) const;

    // Asks the engine to forget every device; nothing without a root.
    void Clear();

    // The least bytes per recording among the recording devices (types 0,
    // 6, 7 and 14) this computer masters; 0 when there is none.
    unsigned GetSmallestTrackSize() const;

    // Puts the entry at the front, dropping the oldest beyond the limit,
    // and tells 273 (received) or 274 (sent).
    void AddItemRS232MonitorIn(const CIpAddress& address, const CArg& data);
    void AddItemRS232MonitorOut(const CIpAddress& address, const CArg& data);
    unsigned GetCountRS232MonitorIn() const { return static_cast<unsigned>(m_monitor_in.size()); }
    unsigned GetCountRS232MonitorOut() const { return static_cast<unsigned>(m_monitor_out.size()); }
    // Entry i, 0 the newest; a default record beyond the count.
    CRS232MonitorItem GetItemRS232MonitorIn(unsigned i) const;
    CRS232MonitorItem GetItemRS232MonitorOut(unsigned i) const;
    // Empties the buffer and tells its code once; an empty buffer tells
    // nothing.
    void FlushRS232MonitorIn();
    void FlushRS232MonitorOut();

    // Lists and observes the manager's devices in order (nothing without a
    // list or a manager; an empty list without an observer).
    static void SubjectListBuild(CObserver* observer, CSubjectList<CPrxCore>* list, CPrxCoreManager* manager);

    // To the engine through the root, when there is one and the macro holds
    // items.
    void Send(const CCmdMacro& macro);

    // The manager's own items (recipient 93) and those of a device
    // (recipient 94, by the position at index level 0); anything else, or
    // a position past the list, is dropped.
    void Receive(const CCmdItem& item);
    // A change report asks for the count (4 and 6 ask nothing); the count
    // reply brings the list in step and makes every device ask for
    // everything.
    void Process(const CCmdItem& item);

    const SMirrorCounters& GetCounters() const { return m_counters; }

private:
    // The n-th device `picks` takes; null when there are not that many.
    template <class TPicks> CPrxCore* Nth(unsigned n, TPicks picks) const;
    template <class TPicks> unsigned CountOf(TPicks picks) const;
    void Resize(unsigned count);
    void AddMonitorItem(std::deque<CRS232MonitorItem>& buffer, const CIpAddress& address, const CArg& data,
                        unsigned code);
    void FlushMonitor(std::deque<CRS232MonitorItem>& buffer, unsigned code);

    std::deque<CRS232MonitorItem> m_monitor_in;
    std::deque<CRS232MonitorItem> m_monitor_out;
    COwningList<CPrxCore> m_devices;
    CProxy* m_root;
    SMirrorCounters m_counters;
};
