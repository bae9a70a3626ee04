#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Date.h"
#include "base/Time.h"
#include "engine/device/BaseCore.h"
#include "proxy/PrxMirrored.h"

#include <filesystem>
#include <string>

class CCmdMacro;
class CPrxCoreManager;

// The GUI-side mirror of one of the maker's network devices as the engine's
// device object knows it, and the road to operate it. Owned by the device
// manager mirror, addressed by its position there (which is the engine's
// position of the device). It keeps device type 18 until the engine
// reports the real one. Observers hear the change code of every value that
// changes (the rows of CBaseCore::MirrorTable and the mirror's own), 221
// when a calibration measurement ended, 202 when a recording device's
// tracks are being written into a backup, and 6 when it goes. GUI thread
// only.
class CPrxCore : public CSubject, public CBaseCore, public CPrxMirrored<CPrxCore> {
public:
    // Sends nothing; the manager's count reply makes it ask.
    explicit CPrxCore(CPrxCoreManager* manager);

    // Receive (CPrxMirrored): a change report asks, in one macro, for what
    // its code names (4 and 6 nothing, 1500 every GPI, a code of no value
    // everything: the full request, then every GPI of the type known now);
    // a reply that differs is stored and told. Replies of the wrong kind
    // and unknown commands are counted and ignored.
    // The reports no row takes alone: the type, a GPI, the timecodes,
    // serial data, errors and the mirror's own values.
    bool TakeOwn(const CCmdItem& item);

    static const CMirrorTable<CBaseCore>& MirrorTable() { return CBaseCore::MirrorTable(); }

    // The position among all devices; -1 without a manager.
    int GetIndex() const;
    CDate GetDate() const { return m_date; }
    CTime GetTime() const { return m_time; }
    CTime GetSmpte() const { return static_cast<CTime>(m_smpte); }
    CTime GetMtc() const { return static_cast<CTime>(m_mtc); }
    double GetCurrentCalibration() const { return m_current_calibration; }
    double GetRecommendedCalibration() const { return m_recommended_calibration; }
    const std::string& GetDmxInputPorts() const { return m_dmx_input_ports; }

    // Each sends one item to the engine's device at GetIndex(), carrying the
    // device's address in index levels 2 to 5 so that the engine refuses it
    // when another device has taken the position meanwhile. No undo; the
    // mirror changes only when the engine reports. Nothing without a
    // manager.
    void Blink();
    void Reset();
    void FactoryDefaults();
    void StartTest();
    void StopTest();
    void ToggleCalibration();
    void ApplyRecommendedCalibration();
    void ToggleGpo(unsigned gpo);
    void SetDhcp(bool dhcp);
    void SetSlowDmx(bool slow);
    void SetPcbSerial(unsigned serial);
    void SetLabel(const std::string& label);
    void SetMac(const CMacAddress& mac);
    void SetIp(const CIpAddress& ip);
    void SetSubnet(const CIpAddress& mask);
    void SetRouter(const CIpAddress& router);
    void SetArtNetDestination(const CIpAddress& destination);
    void SetDate(const CDate& date);
    void SetTime(const CTime& time);
    void Upgrade(const std::filesystem::path& file);
    // Sends the state the mirror holds, which tells the engine what to stop.
    void Abort();
    // `sections` is the backup-section mask of CBaseCore.
    void Backup(const std::filesystem::path& file, unsigned sections);
    void Restore(const std::filesystem::path& file, unsigned sections);

    // To the engine through the manager; nothing without one.
    void Send(const CCmdMacro& macro) const;

private:
    // The mirror's own values, asked for through the rows of CBaseCore that
    // have no store.
    static const CMirrorTable<CPrxCore>& OwnTable();

    bool TakeReport(const CCmdItem& item);
    bool TakeParticular(const CCmdItem& item);
    void TakeType(const CCmdItem& item);
    void TakeGpi(const CCmdItem& item);
    void TakeTimecodes(const CCmdItem& item);
    void TakeSerial(const CCmdItem& item);
    void TakeError(const CCmdItem& item);
    // A request for every GPI of the current type, copies of `report`.
    void AddGpiRequests(const CCmdItem& report, CCmdMacro& requests) const;
    void SendCommand(TCmdCommand command, const CArg& first = CArg(), const CArg& second = CArg(), int sub = -1);

    CPrxCoreManager* m_manager;
    CDate m_date;
    CTime m_time;
    double m_current_calibration = 0.0;
    double m_recommended_calibration = 0.0;
    std::string m_dmx_input_ports;
};
