#include "proxy/device/PrxCore.h"

#include "app/CmdMacro.h"
#include "proxy/device/PrxCoreManager.h"

#include <algorithm>
#include <iterator>

namespace {

// Codes of values the engine reports together with the value; a bare
// notice of one of them is no value change and asks for everything.
constexpr unsigned c_prx_core_codes_asking_all[] = {ncCoreRecordings, ncCoreCommunication, ncCoreRtc, ncCorePassword};

bool PrxCoreAsksAll(unsigned code) {
    return std::find(std::begin(c_prx_core_codes_asking_all), std::end(c_prx_core_codes_asking_all), code) !=
           std::end(c_prx_core_codes_asking_all);
}

// The index levels that carry the device's address, first octet first.
constexpr unsigned c_prx_core_address_level = 2;
constexpr unsigned c_prx_core_address_octets = 4;
constexpr unsigned c_prx_core_octet_bits = 8;
constexpr uint32_t c_prx_core_octet_mask = 0xFF;

} // namespace

CPrxCore::CPrxCore(CPrxCoreManager* manager) : CBaseCore(dtNone), m_manager(manager) {}

const CMirrorTable<CPrxCore>& CPrxCore::OwnTable() {
    using P = CPrxCore;
    using C = TCmdCommand;
    static constexpr SMirrorField<P> c_fields[] = {
        MirrorMember<&P::m_date>(ncDate, C::ccGetDate),
        MirrorMember<&P::m_time>(ncTime, C::ccGetTime),
        MirrorMember<&P::m_current_calibration>(ncCoreCalibration, C::ccGetCalibration),
        MirrorMember<&P::m_recommended_calibration>(ncCoreRecommendedCalibration, C::ccGetRecommendedCalibration),
        MirrorMember<&P::m_dmx_input_ports>(ncCoreDmxInputPorts, C::ccGetDmxInputPorts),
    };
    static constexpr CMirrorTable<P> c_table(c_fields);
    return c_table;
}

int CPrxCore::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this, dtNone) : -1;
}

bool CPrxCore::TakeOwn(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::Notify) {
        return TakeReport(item);
    }
    if (TakeParticular(item) || MirrorTakeReported(MirrorTableReported(), *this, item, m_counters)) {
        return true;
    }
    unsigned code = ncAll;
    using TTaken = CMirrorTable<CPrxCore>::TTaken;
    const TTaken taken = OwnTable().Take(*this, item, m_counters, code);
    if (taken == TTaken::Changed) {
        Notify(code);
    }
    return taken != TTaken::NotOurs;
}

bool CPrxCore::TakeReport(const CCmdItem& item) {
    if (item.GetArgument1().GetType() != arUnsigned) {
        ++m_counters.wrong_kind;
        return true;
    }
    const unsigned code = item.GetArgument1().GetUnsigned();
    if (code == ncModified || code == ncRelease) {
        return true;
    }
    if (code == ncCoreCalibrationDone) {
        Notify(code);
        return true;
    }
    CCmdMacro requests;
    if (code == ncCoreGpi) {
        AddGpiRequests(item, requests);
    } else if (MirrorTableReported().Names(code)) {
        MirrorTableReported().AddRequests(code, item, requests);
    } else if (MirrorTable().Names(code) && !PrxCoreAsksAll(code)) {
        MirrorTable().AddRequests(code, item, requests);
    } else {
        MirrorTable().AddRequests(ncAll, item, requests);
        AddGpiRequests(item, requests);
    }
    Send(requests);
    return true;
}

bool CPrxCore::TakeParticular(const CCmdItem& item) {
    struct SParticular {
        TCmdCommand command;
        void (CPrxCore::*take)(const CCmdItem& item);
    };
    static constexpr SParticular c_particular[] = {
        {TCmdCommand::ccGetCoreType, &CPrxCore::TakeType},          {TCmdCommand::ccGetGpi, &CPrxCore::TakeGpi},
        {TCmdCommand::ccGetCoreTimecode, &CPrxCore::TakeTimecodes}, {TCmdCommand::ccMonitorIn, &CPrxCore::TakeSerial},
        {TCmdCommand::ccMonitorOut, &CPrxCore::TakeSerial},         {TCmdCommand::ccCoreError, &CPrxCore::TakeError},
    };
    for (const SParticular& particular : c_particular) {
        if (particular.command == item.GetCommand()) {
            (this->*particular.take)(item);
            return true;
        }
    }
    return false;
}

void CPrxCore::TakeType(const CCmdItem& item) {
    unsigned code = ncAll;
    if (MirrorTable().Take(*this, item, m_counters, code) != CMirrorTable<CBaseCore>::TTaken::Changed) {
        return;
    }
    Notify(code);
    CCmdMacro requests;
    AddGpiRequests(item, requests);
    Send(requests);
}

void CPrxCore::TakeGpi(const CCmdItem& item) {
    const int gpi = item.GetIndexSub();
    if (gpi < 0 || static_cast<unsigned>(gpi) >= GetNumberOfGpi() || static_cast<unsigned>(gpi) >= c_max_gpi) {
        return;
    }
    if (item.GetArgument1().GetType() != arUnsigned) {
        ++m_counters.wrong_kind;
        return;
    }
    if (MirrorStoreChanged(m_gpi[gpi], static_cast<uint16_t>(item.GetArgument1().GetUnsigned()))) {
        Notify(ncCoreGpi);
    }
}

void CPrxCore::TakeTimecodes(const CCmdItem& item) {
    if (item.GetArgument1().GetType() != arTimecode) {
        ++m_counters.wrong_kind;
        return;
    }
    // A device without MTC reports the SMPTE timecode alone.
    const CTimecode mtc = item.GetArgument2().GetType() == arTimecode ? item.GetArgument2().GetTimecode() : m_mtc;
    const bool smpte_changed = MirrorStoreChanged(m_smpte, item.GetArgument1().GetTimecode());
    if (MirrorStoreChanged(m_mtc, mtc) || smpte_changed) {
        Notify(ncCoreTimecode);
    }
}

void CPrxCore::TakeSerial(const CCmdItem& item) {
    if (m_manager == nullptr || item.GetArgument1().GetType() != arString) {
        ++m_counters.wrong_kind;
        return;
    }
    if (item.GetCommand() == TCmdCommand::ccMonitorIn) {
        m_manager->AddItemRS232MonitorIn(m_ip, item.GetArgument1());
    } else {
        m_manager->AddItemRS232MonitorOut(m_ip, item.GetArgument1());
    }
}

void CPrxCore::TakeError(const CCmdItem& item) {
    if ((m_type != dtTrellis && m_type != dtVennix2) || item.GetArgument1().GetType() != arUnsigned) {
        return;
    }
    if (item.GetArgument1().GetUnsigned() == ncCoreError) {
        Notify(ncCoreTracksInBackup);
    }
}

void CPrxCore::AddGpiRequests(const CCmdItem& report, CCmdMacro& requests) const {
    CCmdItem request(report);
    request.ClearArguments();
    request.SetCommand(TCmdCommand::ccGetGpi);
    for (unsigned gpi = 0; gpi < GetNumberOfGpi(); ++gpi) {
        request.SetIndexSub(static_cast<int>(gpi));
        requests.Add(request);
    }
}

void CPrxCore::Send(const CCmdMacro& macro) const {
    if (m_manager != nullptr && macro.GetCount() != 0) {
        m_manager->Send(macro);
    }
}

// --- Commands ------------------------------------------------------------

void CPrxCore::SendCommand(TCmdCommand command, const CArg& first, const CArg& second, int sub) {
    const int index = GetIndex();
    if (index < 0) {
        return;
    }
    CCmdItem item(TCmdRecepient::Core, command);
    item.SetIndex(index);
    item.SetIndexSub(sub);
    const uint32_t address = m_ip.GetIp();
    for (unsigned octet = 0; octet < c_prx_core_address_octets; ++octet) {
        const unsigned shift = (c_prx_core_address_octets - 1 - octet) * c_prx_core_octet_bits;
        item.SetIndex(c_prx_core_address_level + octet, static_cast<int>((address >> shift) & c_prx_core_octet_mask));
    }
    item.SetArgument1(first);
    item.SetArgument2(second);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxCore::Blink() {
    SendCommand(TCmdCommand::ccBlink);
}

void CPrxCore::Reset() {
    SendCommand(TCmdCommand::ccReset);
}

void CPrxCore::FactoryDefaults() {
    SendCommand(TCmdCommand::ccErase);
}

void CPrxCore::StartTest() {
    SendCommand(TCmdCommand::ccStartTest);
}

void CPrxCore::StopTest() {
    SendCommand(TCmdCommand::ccStopTest);
}

void CPrxCore::ToggleCalibration() {
    SendCommand(TCmdCommand::ccCalibrate);
}

void CPrxCore::ApplyRecommendedCalibration() {
    SendCommand(TCmdCommand::ccSetCalibration);
}

void CPrxCore::ToggleGpo(unsigned gpo) {
    SendCommand(TCmdCommand::ccToggleGpo, CArg(), CArg(), static_cast<int>(gpo));
}

void CPrxCore::SetDhcp(bool dhcp) {
    SendCommand(TCmdCommand::ccSetDhcp, CArg(dhcp));
}

void CPrxCore::SetSlowDmx(bool slow) {
    SendCommand(TCmdCommand::ccSetSlowDmx, CArg(slow));
}

void CPrxCore::SetPcbSerial(unsigned serial) {
    SendCommand(TCmdCommand::ccSetPcbSerial, CArg(serial));
}

void CPrxCore::SetLabel(const std::string& label) {
    SendCommand(TCmdCommand::SetLabel, CArg(label));
}

void CPrxCore::SetMac(const CMacAddress& mac) {
    SendCommand(TCmdCommand::ccSetMac, CArg(mac));
}

void CPrxCore::SetIp(const CIpAddress& ip) {
    SendCommand(TCmdCommand::ccSetIp, CArg(ip));
}

void CPrxCore::SetSubnet(const CIpAddress& mask) {
    SendCommand(TCmdCommand::ccSetSubnet, CArg(mask));
}

void CPrxCore::SetRouter(const CIpAddress& router) {
    SendCommand(TCmdCommand::ccSetRouter, CArg(router));
}

void CPrxCore::SetArtNetDestination(const CIpAddress& destination) {
    SendCommand(TCmdCommand::ccSetArtNetDestination, CArg(destination));
}

void CPrxCore::SetDate(const CDate& date) {
    SendCommand(TCmdCommand::ccSetDate, CArg(date));
}

void CPrxCore::SetTime(const CTime& time) {
    SendCommand(TCmdCommand::ccSetTime, CArg(time));
}

void CPrxCore::Upgrade(const std::filesystem::path& file) {
    SendCommand(TCmdCommand::ccUpgrade, CArg(file));
}

void CPrxCore::Abort() {
    SendCommand(TCmdCommand::ccAbort, CArg(static_cast<unsigned>(GetState())));
}

void CPrxCore::Backup(const std::filesystem::path& file, unsigned sections) {
    SendCommand(TCmdCommand::ccBackup, CArg(file.string()), CArg(sections));
}

void CPrxCore::Restore(const std::filesystem::path& file, unsigned sections) {
    SendCommand(TCmdCommand::ccRestore, CArg(file.string()), CArg(sections));
}
