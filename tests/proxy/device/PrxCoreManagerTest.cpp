// The device manager mirror and its device mirrors against the engine
// root's real queue: lookups, the list behaviour, the serial monitor, the
// device reports, change codes and commands.

#include "proxy/device/PrxCoreManager.h"

#include "app/App.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/device/PrxCore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace prx_core_manager_test {

using C = TCmdCommand;
using R = TCmdRecepient;

CCmdItem ManagerItem(C command, const CArg& value = CArg()) {
    return KitItem(R::CoreManager, command, {}, value);
}

CCmdItem CoreItem(int index, C command, const CArg& value = CArg(), int sub = -1) {
    CCmdItem item = KitItem(R::Core, command, {index, sub}, value);
    return item;
}

CArg Unsigned(unsigned value) {
    return CArg(value);
}

// The commands of the requests a device at `index` makes, in order.
std::vector<C> Commands(const std::vector<CCmdItem>& items) {
    std::vector<C> commands;
    for (const CCmdItem& item : items) {
        commands.push_back(item.GetCommand());
    }
    return commands;
}

const std::vector<C> c_full_request = {
    C::ccGetCoreType,
    C::ccGetVersionPcb,
    C::ccGetVersion,
    C::ccGetVersionProtocol,
    C::ccGetDate,
    C::ccGetTime,
    C::ccGetIp,
    C::ccGetDhcp,
    C::ccGetSlowDmx,
    C::ccGetSubnet,
    C::ccGetRouter,
    C::ccGetMaster,
    C::ccGetMac,
    C::GetLabel,
    C::GetState,
    C::ccGetProgress,
    C::ccGetPcbSerial,
    C::ccGetOem,
    C::ccGetGpiMode,
    C::ccGetGpo,
    C::ccGetCalibration,
    C::ccGetRecommendedCalibration,
    C::ccGetNrOfRecordings,
    C::ccGetArtNetDestination,
    C::ccGetCommunicationSuccessful,
    C::ccGetRtcRunning,
    C::ccGetDmxInputPorts,
    C::ccGetPasswordProtected,
};

class PrxCoreMirrors : public testing::Test {
protected:
    PrxCoreMirrors() : m_root(&m_engine), m_manager(*m_root.GetCoreManager()) {
        m_observer.AddSubject(&m_manager);
        m_engine.TakeMacros();
    }
    ~PrxCoreMirrors() override { CApp::i_list_ip_address.clear(); }

    // A count reply of as many devices as types, then each device's type
    // and address (10.0.0.1 upwards) as the engine reports them.
    void Devices(const std::vector<TCoreType>& types) {
        m_manager.Receive(ManagerItem(C::GetCount, Unsigned(static_cast<unsigned>(types.size()))));
        for (unsigned i = 0; i < types.size(); ++i) {
            const int index = static_cast<int>(i);
            m_manager.Receive(CoreItem(index, C::ccGetCoreType, Unsigned(static_cast<unsigned>(types[i]))));
            m_manager.Receive(CoreItem(index, C::ccGetIp, CArg(CIpAddress("10.0.0." + std::to_string(i + 1)))));
        }
        m_engine.TakeMacros();
        m_observer.TakeCodes();
    }

    CPrxCore& Core(unsigned n) { return *m_manager.GetItem(n, dtNone); }

    // What a device heard while the items were fed to the manager.
    std::vector<unsigned> FeedCore(unsigned n, std::initializer_list<CCmdItem> items) {
        CRecordingObserver observer;
        observer.AddSubject(&Core(n));
        for (const CCmdItem& item : items) {
            m_manager.Receive(item);
        }
        return observer.TakeCodes();
    }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CPrxCoreManager& m_manager;
    CRecordingObserver m_observer;
};

// ---------------------------------------------------------------- lookups

TEST_F(PrxCoreMirrors, LookupsByTypeSourceTaskAndAddress) {
    Devices({dtVennix2, dtTrellis, dtVennix1, dtVennix2});
    CPrxCore* const v2a = &Core(0);
    CPrxCore* const trellis = &Core(1);
    CPrxCore* const v1 = &Core(2);
    CPrxCore* const v2b = &Core(3);
    struct SCase {
        const char* what;
        CPrxCore* found;
        CPrxCore* expected;
    };
    const SCase cases[] = {
        {"every device", m_manager.GetItem(1, dtNone), trellis},
        {"past the list", m_manager.GetItem(4, dtNone), nullptr},
        {"second of a type", m_manager.GetItem(1, dtVennix2), v2b},
        {"past a type", m_manager.GetItem(1, dtTrellis), nullptr},
        {"every source", m_manager.GetItem(2, asUnknown), v1},
        {"MIDI source", m_manager.GetItem(2, asMidi), v2b},
        {"DMX source", m_manager.GetItem(1, asDmxInput), trellis},
        {"every task", m_manager.GetItem(3, attUnknown), v2b},
        {"MIDI task", m_manager.GetItem(0, attMidi), v2a},
        {"DMX task", m_manager.GetItem(1, attDmx), trellis},
        {"address, other port", m_manager.GetItem(CIpAddress("10.0.0.3:9999")), v1},
        {"unknown address", m_manager.GetItem(CIpAddress("10.0.0.9")), nullptr},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.found, c.expected) << c.what;
    }
    EXPECT_EQ(m_manager.GetCount(dtNone), 4u);
    EXPECT_EQ(m_manager.GetCount(dtVennix2), 2u);
    EXPECT_EQ(m_manager.GetCount(dtVennix3), 0u);
    EXPECT_EQ(m_manager.GetCount(asMidi), 3u);
    EXPECT_EQ(m_manager.GetCount(asUnknown), 0u);
    EXPECT_EQ(m_manager.GetCount(attDmx), 4u);
    EXPECT_EQ(m_manager.GetCount(attUnknown), 0u);
    EXPECT_EQ(m_manager.IndexOf(v2b, dtVennix2), 1);
    EXPECT_EQ(m_manager.IndexOf(v2b, dtNone), 3);
    EXPECT_EQ(m_manager.IndexOf(v2b, dtTrellis), -1);
    EXPECT_EQ(m_manager.IndexOf(nullptr, dtNone), -1);
    // A count of the wrong kind and an unknown command change nothing.
    m_manager.Receive(ManagerItem(C::GetCount, CArg("2")));
    m_manager.Receive(ManagerItem(C::Clear));
    EXPECT_EQ(m_manager.GetCount(dtNone), 4u);
    EXPECT_EQ(m_manager.GetCounters().wrong_kind, 1u);
    EXPECT_EQ(m_manager.GetCounters().unknown, 1u);
}

TEST_F(PrxCoreMirrors, LookupsPastThreeDevicesFindNothing) {
    Devices({dtVennix1, dtTrellis, dtVennix2});
    EXPECT_EQ(m_manager.GetItem(3, dtNone), nullptr);
    EXPECT_EQ(m_manager.IndexOf(&Core(2), dtTrellis), -1);
}

TEST_F(PrxCoreMirrors, SmallestTrackSizeCountsRecordingDevicesThisComputerMasters) {
    const CIpAddress local("192.168.7.2");
    CApp::i_list_ip_address = {local};
    struct SDevice {
        TCoreType type;
        bool mastered;
        unsigned recordings;
    };
    struct SCase {
        const char* what;
        std::vector<SDevice> devices;
        unsigned smallest;
    };
    const SCase cases[] = {
        {"none", {}, 0},
        {"one Vennix1", {{dtVennix1, true, 4}}, 1048576},
        {"mastered elsewhere", {{dtVennix2, false, 128}}, 0},
        {"no recording type", {{dtWelkin, true, 4}}, 0},
        {"the least of two", {{dtVennix1, true, 16}, {dtTrellis, true, 128}}, 196608},
        {"the other master's smaller one left out", {{dtVennix1, true, 4}, {dtVennix2, false, 128}}, 1048576},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TCoreType> types;
        for (const SDevice& device : c.devices) {
            types.push_back(device.type);
        }
        Devices(types);
        for (unsigned i = 0; i < c.devices.size(); ++i) {
            const int index = static_cast<int>(i);
            const CIpAddress master =
                c.devices[i].mastered ? CIpAddress("192.168.7.2:1234") : CIpAddress("192.168.7.3");
            m_manager.Receive(CoreItem(index, C::ccGetMaster, CArg(master)));
            m_manager.Receive(CoreItem(index, C::ccGetNrOfRecordings, Unsigned(c.devices[i].recordings)));
        }
        EXPECT_EQ(m_manager.GetSmallestTrackSize(), c.smallest);
    }
}

// ---------------------------------------------------------------- the list

TEST_F(PrxCoreMirrors, ChangeReportsAskForTheCountExceptFourAndSix) {
    for (const unsigned code : {0u, 3u, 4u, 6u, 1100u}) {
        SCOPED_TRACE(code);
        m_manager.Receive(KitReport(R::CoreManager, {}, code));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        if (code == ncModified || code == ncRelease) {
            EXPECT_TRUE(macros.empty());
            continue;
        }
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), std::vector<std::string>{ItemText(ManagerItem(C::GetCount))});
    }
}

TEST_F(PrxCoreMirrors, CountRepliesBringTheListInStepAndEveryDeviceAsks) {
    struct SCase {
        unsigned count;
        bool changed;
    };
    for (const SCase c : {SCase{2, true}, SCase{0, true}, SCase{3, false}}) {
        SCOPED_TRACE(c.count);
        Devices({dtVennix1, dtTrellis, dtVennix2});
        CPrxCore* const first = &Core(0);
        CPrxCore* const second = &Core(1);
        m_manager.Receive(ManagerItem(C::GetCount, Unsigned(c.count)));
        EXPECT_EQ(m_observer.TakeCodes(), c.changed ? std::vector<unsigned>{ncList} : std::vector<unsigned>{});
        ASSERT_EQ(m_manager.GetCount(dtNone), c.count);
        // The last ones go; those that stay keep their mirrors.
        if (c.count >= 2) {
            EXPECT_EQ(&Core(0), first);
            EXPECT_EQ(&Core(1), second);
        }
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), c.count);
        for (unsigned i = 0; i < c.count; ++i) {
            const std::vector<CCmdItem> items = ItemsOf(macros[i]);
            EXPECT_EQ(items.front().GetIndex(), static_cast<int>(i));
            // Each knows its type still, so its GPIs follow the full request.
            std::vector<C> expected = c_full_request;
            expected.insert(expected.end(), Core(i).GetNumberOfGpi(), C::ccGetGpi);
            EXPECT_EQ(Commands(items), expected);
        }
    }
}

TEST_F(PrxCoreMirrors, DeviceItemsGoToTheDeviceAtLevelZeroOthersAreDropped) {
    Devices({dtVennix1, dtTrellis});
    EXPECT_EQ(FeedCore(1, {CoreItem(1, C::GetLabel, CArg("Stage"))}), std::vector<unsigned>{ncLabel});
    EXPECT_EQ(Core(1).GetLabel(), "Stage");
    EXPECT_EQ(Core(0).GetLabel(), "");
    // Past the list, no position, another recipient.
    m_manager.Receive(CoreItem(2, C::GetLabel, CArg("Gone")));
    m_manager.Receive(CoreItem(-1, C::GetLabel, CArg("Gone")));
    m_manager.Receive(KitItem(R::Firmware, C::GetLabel, {0}, CArg("Gone")));
    EXPECT_EQ(Core(0).GetLabel(), "");
    EXPECT_EQ(Core(1).GetLabel(), "Stage");
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// ---------------------------------------------------------------- serial monitor

TEST_F(PrxCoreMirrors, SerialReportsFillTheMonitorNewestFirst) {
    Devices({dtBramble1});
    m_manager.Receive(CoreItem(0, C::ccGetIp, CArg(CIpAddress("10.0.0.5:16945"))));
    m_observer.TakeCodes();
    m_manager.Receive(CoreItem(0, C::ccMonitorIn, CArg("line 1")));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorIn});
    const CRS232MonitorItem in = m_manager.GetItemRS232MonitorIn(0);
    EXPECT_EQ(in.GetIP().GetString(), "10.0.0.5:16945");
    EXPECT_EQ(in.GetArgument().GetString(), "line 1");
    m_manager.Receive(CoreItem(0, C::ccMonitorOut, CArg("sent")));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorOut});
    EXPECT_EQ(m_manager.GetItemRS232MonitorOut(0).GetArgument().GetString(), "sent");
    // Not a text: nothing.
    m_manager.Receive(CoreItem(0, C::ccMonitorIn, Unsigned(3)));
    EXPECT_EQ(m_manager.GetCountRS232MonitorIn(), 1u);

    for (unsigned n = 2; n <= 21; ++n) {
        m_manager.Receive(CoreItem(0, C::ccMonitorIn, CArg("line " + std::to_string(n))));
    }
    EXPECT_EQ(m_manager.GetCountRS232MonitorIn(), CPrxCoreManager::c_max_history_items);
    EXPECT_EQ(m_manager.GetItemRS232MonitorIn(0).GetArgument().GetString(), "line 21");
    EXPECT_EQ(m_manager.GetItemRS232MonitorIn(19).GetArgument().GetString(), "line 2");
    EXPECT_EQ(m_manager.GetCountRS232MonitorOut(), 1u);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxCoreMirrors, MonitorEntriesPastTheCountAreDefaultAndFlushTellsOnce) {
    for (unsigned n = 0; n < 5; ++n) {
        m_manager.AddItemRS232MonitorIn(CIpAddress("10.0.0.5:16945"), CArg("x"));
    }
    const CRS232MonitorItem past = m_manager.GetItemRS232MonitorIn(5);
    EXPECT_EQ(past.GetIP(), CIpAddress());
    EXPECT_EQ(past.GetArgument(), CArg());
    EXPECT_EQ(m_manager.GetItemRS232MonitorOut(0).GetIP(), CIpAddress());
    m_observer.TakeCodes();
    m_manager.FlushRS232MonitorOut();
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    m_manager.FlushRS232MonitorIn();
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncMonitorIn});
    EXPECT_EQ(m_manager.GetCountRS232MonitorIn(), 0u);
    m_manager.FlushRS232MonitorIn();
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    m_manager.AddItemRS232MonitorOut(CIpAddress("10.0.0.5"), CArg("y"));
    m_manager.FlushRS232MonitorOut();
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncMonitorOut, ncMonitorOut}));
}

TEST(PrxCoreManagerLife, DestructionTellsSixFirstThenTheDevicesGoLastFirst) {
    auto manager = std::make_unique<CPrxCoreManager>(nullptr);
    CCmdItem count(R::CoreManager, C::GetCount);
    count.SetArgument1(CArg(2u));
    manager->Receive(count);
    manager->AddItemRS232MonitorIn(CIpAddress("10.0.0.5"), CArg("x"));
    // The owner's pointer is already null while it destroys the manager.
    CPrxCoreManager* const raw = manager.get();
    const CSubject* const first = manager->GetItem(0, dtNone);
    std::vector<std::string> heard;
    CRecordingObserver observer;
    observer.on_notice = [&](CSubject* subject, unsigned code) {
        const char* who = subject == raw ? "manager" : subject == first ? "first" : "second";
        heard.push_back(std::string(who) + " " + std::to_string(code));
    };
    observer.AddSubject(manager.get());
    observer.AddSubject(manager->GetItem(0, dtNone));
    observer.AddSubject(manager->GetItem(1, dtNone));
    manager.reset();
    // The monitor empties after the devices, silently; the manager's 6 is
    // told once, by the delete, while it is whole.
    EXPECT_EQ(heard, (std::vector<std::string>{"manager 6", "second 6", "first 6"}));
}

// ---------------------------------------------------------------- device reports

TEST_F(PrxCoreMirrors, EveryReportStoresADifferentValueAndTellsItsCode) {
    Devices({dtVennix2});
    struct SCase {
        C command;
        CArg value;
        unsigned code;
        std::function<CArg(const CPrxCore&)> stored;
    };
    const CIpAddress address("10.1.2.3:5000");
    const CMacAddress mac(std::vector<unsigned char>{1, 2, 3, 4, 5, 6}.data());
    const SCase cases[] = {
        {C::GetLabel, CArg("Stage"), ncLabel, [](const CPrxCore& c) { return CArg(c.GetLabel()); }},
        {C::GetState, Unsigned(dsErase), ncState, [](const CPrxCore& c) { return Unsigned(c.GetState()); }},
        {C::ccGetDate, CArg(CDate(2024, 6, 1)), ncDate, [](const CPrxCore& c) { return CArg(c.GetDate()); }},
        {C::ccGetVersionPcb, CArg(CVersion(2, 1, 0)), ncCorePcb,
         [](const CPrxCore& c) { return CArg(c.GetVersionPcb()); }},
        {C::ccGetVersion, CArg(CVersion(1, 27, 0)), ncCoreFirmware,
         [](const CPrxCore& c) { return CArg(c.GetVersionFirmware()); }},
        {C::ccGetMaster, CArg(address), ncMaster, [](const CPrxCore& c) { return CArg(c.GetMaster()); }},
        {C::ccGetTime, CArg(CTime(12, 30, 5)), ncTime, [](const CPrxCore& c) { return CArg(c.GetTime()); }},
        {C::ccGetProgress, CArg("50%"), ncProgress, [](const CPrxCore& c) { return CArg(c.GetProgress()); }},
        {C::ccGetIp, CArg(address), ncArtNetIp, [](const CPrxCore& c) { return CArg(c.GetIp()); }},
        {C::ccGetSubnet, CArg(address), ncSubnet, [](const CPrxCore& c) { return CArg(c.GetSubnet()); }},
        {C::ccGetMac, CArg(mac), ncCoreMac, [](const CPrxCore& c) { return CArg(c.GetMac()); }},
        {C::ccGetPcbSerial, Unsigned(77), ncCorePcbSerial,
         [](const CPrxCore& c) { return Unsigned(c.GetPcbSerial()); }},
        {C::ccGetOem, Unsigned(2), ncCoreOem, [](const CPrxCore& c) { return Unsigned(c.GetOem()); }},
        {C::ccGetRouter, CArg(address), ncCoreRouter, [](const CPrxCore& c) { return CArg(c.GetRouter()); }},
        {C::ccGetCalibration, CArg(1.5f), ncCoreCalibration,
         [](const CPrxCore& c) { return CArg(static_cast<float>(c.GetCurrentCalibration())); }},
        {C::ccGetRecommendedCalibration, CArg(-0.25f), ncCoreRecommendedCalibration,
         [](const CPrxCore& c) { return CArg(static_cast<float>(c.GetRecommendedCalibration())); }},
        {C::ccGetShowControlCount, Unsigned(12), ncCoreShowControlCount,
         [](const CPrxCore& c) { return Unsigned(c.GetShowControlCount()); }},
        {C::ccGetGpiMode, CArg("AD      "), ncCoreGpiMode, [](const CPrxCore& c) { return CArg(c.GetGpiMode()); }},
        {C::ccGetGpo, Unsigned(5), ncCoreGpo, [](const CPrxCore& c) { return Unsigned(c.GetGpo()); }},
        {C::ccGetVersionProtocol, CArg(CVersion(0, 4, 0)), ncCoreProtocol,
         [](const CPrxCore& c) { return CArg(c.GetVersionProtocol()); }},
        {C::ccGetNrOfRecordings, Unsigned(4), ncCoreRecordings,
         [](const CPrxCore& c) { return Unsigned(c.GetNrOfRecordings()); }},
        {C::ccGetArtNetDestination, CArg(address), ncCoreArtNetDestination,
         [](const CPrxCore& c) { return CArg(c.GetArtNetDestination()); }},
        {C::ccGetDhcp, CArg(true), ncCoreDhcp, [](const CPrxCore& c) { return CArg(c.GetDhcp()); }},
        {C::ccGetCommunicationSuccessful, CArg(true), ncCoreCommunication,
         [](const CPrxCore& c) { return CArg(c.IsCommunicationSuccessful()); }},
        {C::ccGetRtcRunning, CArg(true), ncCoreRtc, [](const CPrxCore& c) { return CArg(c.IsRtcRunning()); }},
        {C::ccGetPasswordProtected, CArg(true), ncCorePassword,
         [](const CPrxCore& c) { return CArg(c.GetPasswordProtected()); }},
        {C::ccGetSlowDmx, CArg(true), ncCoreSlowDmx, [](const CPrxCore& c) { return CArg(c.GetSlowDmx()); }},
        {C::ccGetDmxInputPorts, CArg("1 2"), ncCoreDmxInputPorts,
         [](const CPrxCore& c) { return CArg(c.GetDmxInputPorts()); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(CmdCommandToString(c.command) + " " + c.value.GetString());
        EXPECT_EQ(FeedCore(0, {CoreItem(0, c.command, c.value)}), std::vector<unsigned>{c.code});
        EXPECT_EQ(c.stored(Core(0)), c.value);
        EXPECT_TRUE(FeedCore(0, {CoreItem(0, c.command, c.value)}).empty());
        // A value of the wrong kind changes nothing.
        const CArg wrong = c.value.GetType() == arString ? Unsigned(1) : CArg("wrong");
        EXPECT_TRUE(FeedCore(0, {CoreItem(0, c.command, wrong)}).empty());
        EXPECT_EQ(c.stored(Core(0)), c.value);
    }
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxCoreMirrors, ParticularReports) {
    Devices({dtNone});
    // The subnet's port counts.
    FeedCore(0, {CoreItem(0, C::ccGetSubnet, CArg(CIpAddress("255.255.255.0:1")))});
    EXPECT_EQ(FeedCore(0, {CoreItem(0, C::ccGetSubnet, CArg(CIpAddress("255.255.255.0:2")))}),
              std::vector<unsigned>{ncSubnet});

    // A new type asks for its GPIs in one macro; the same type for nothing.
    EXPECT_EQ(FeedCore(0, {CoreItem(0, C::ccGetCoreType, Unsigned(dtVennix2))}), std::vector<unsigned>{ncCoreType});
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    std::vector<std::string> gpis;
    for (int gpi = 0; gpi < 4; ++gpi) {
        gpis.push_back(ItemText(CoreItem(0, C::ccGetGpi, CArg(), gpi)));
    }
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), gpis);
    EXPECT_TRUE(FeedCore(0, {CoreItem(0, C::ccGetCoreType, Unsigned(dtVennix2))}).empty());
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    // GPIs in range only, as 16 bits.
    EXPECT_TRUE(FeedCore(0, {CoreItem(0, C::ccGetGpi, Unsigned(9), -1), CoreItem(0, C::ccGetGpi, Unsigned(9), 4),
                             CoreItem(0, C::ccGetGpi, CArg("9"), 3)})
                    .empty());
    EXPECT_FALSE(Core(0).GetGpiPort(3));
    EXPECT_EQ(FeedCore(0, {CoreItem(0, C::ccGetGpi, Unsigned(0x10000), 3)}), std::vector<unsigned>{});
    EXPECT_EQ(FeedCore(0, {CoreItem(0, C::ccGetGpi, Unsigned(0x10001), 3)}), std::vector<unsigned>{ncCoreGpi});
    EXPECT_TRUE(Core(0).GetGpiPort(3));
    EXPECT_FALSE(Core(0).GetGpiPort(2));

    // Both timecodes, one notice.
    CTimecode smpte;
    ASSERT_TRUE(smpte.Parse("01:02:03:04"));
    CTimecode mtc;
    ASSERT_TRUE(mtc.Parse("05:06:07:08"));
    CCmdItem timecodes = CoreItem(0, C::ccGetCoreTimecode, CArg(smpte));
    timecodes.SetArgument2(CArg(mtc));
    EXPECT_EQ(FeedCore(0, {timecodes}), std::vector<unsigned>{ncCoreTimecode});
    EXPECT_EQ(Core(0).CBaseCore::GetSmpte(), smpte);
    EXPECT_EQ(Core(0).GetMtcTimecode(), mtc);
    EXPECT_EQ(Core(0).GetSmpte(), static_cast<CTime>(smpte));
    EXPECT_TRUE(FeedCore(0, {timecodes}).empty());
}

TEST_F(PrxCoreMirrors, TheTrackBackupErrorIsToldForRecordingTypesOnly) {
    struct SCase {
        TCoreType type;
        unsigned error;
        bool told;
    };
    for (const SCase c : {SCase{dtTrellis, ncCoreError, true}, SCase{dtVennix2, ncCoreError, true},
                          SCase{dtVennix1, ncCoreError, false}, SCase{dtVennix2, ncCoreError + 1, false}}) {
        SCOPED_TRACE(c.type);
        Devices({c.type});
        EXPECT_EQ(FeedCore(0, {CoreItem(0, C::ccCoreError, Unsigned(c.error))}),
                  c.told ? std::vector<unsigned>{ncCoreTracksInBackup} : std::vector<unsigned>{});
    }
}

// ---------------------------------------------------------------- change codes

TEST_F(PrxCoreMirrors, ChangeCodesAskInOneMacro) {
    Devices({dtVennix2});
    struct SCase {
        unsigned code;
        std::vector<C> asked;
    };
    const std::vector<C> gpis(4, C::ccGetGpi);
    std::vector<C> everything = c_full_request;
    everything.insert(everything.end(), gpis.begin(), gpis.end());
    const SCase cases[] = {
        {ncModified, {}},
        {ncRelease, {}},
        {ncState, {C::GetState}},
        {ncTime, {C::ccGetTime}},
        {ncProgress, {C::ccGetProgress}},
        {ncDate, {C::ccGetDate}},
        {ncCoreDmxInputPorts, {C::ccGetDmxInputPorts}},
        {ncCoreFirmware, {C::ccGetVersion}},
        {ncCorePcb, {C::ccGetVersionPcb}},
        {ncMaster, {C::ccGetMaster}},
        {ncCoreGpo, {C::ccGetGpo}},
        {ncArtNetIp, {C::ccGetIp}},
        {ncSubnet, {C::ccGetSubnet}},
        {ncCoreMac, {C::ccGetMac}},
        {ncCorePcbSerial, {C::ccGetPcbSerial}},
        {ncCoreOem, {C::ccGetOem}},
        {ncCoreCalibration, {C::ccGetCalibration}},
        {ncCoreRecommendedCalibration, {C::ccGetRecommendedCalibration}},
        {ncCoreCalibrationDone, {}},
        {ncCoreRouter, {C::ccGetRouter}},
        {ncCoreType, {C::ccGetCoreType}},
        {ncCoreShowControlCount, {C::ccGetShowControlCount}},
        {ncCoreProtocol, {C::ccGetVersionProtocol}},
        {ncCoreTimecode, {C::ccGetCoreTimecode}},
        {ncCoreArtNetDestination, {C::ccGetArtNetDestination}},
        {ncCoreDhcp, {C::ccGetDhcp}},
        {ncCoreGpiMode, {C::ccGetGpiMode}},
        {ncCoreSlowDmx, {C::ccGetSlowDmx}},
        {ncLabel, {C::GetLabel}},
        {ncCoreGpi, gpis},
        {ncAll, everything},
        {ncCoreRecordings, everything},
        {ncCoreCommunication, everything},
        {ncCoreRtc, everything},
        {ncCorePassword, everything},
        {ncList, everything},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.code);
        CCmdItem report = KitReport(R::Core, {0}, c.code);
        const std::vector<unsigned> heard = FeedCore(0, {report});
        EXPECT_EQ(heard, c.code == ncCoreCalibrationDone ? std::vector<unsigned>{c.code} : std::vector<unsigned>{});
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), c.asked.empty() ? 0u : 1u);
        if (c.asked.empty()) {
            continue;
        }
        const std::vector<CCmdItem> items = ItemsOf(macros[0]);
        EXPECT_EQ(Commands(items), c.asked);
        // Copies of the report with the command replaced, without the code.
        for (const CCmdItem& item : items) {
            CCmdItem expected = report;
            expected.ClearArguments();
            expected.SetCommand(item.GetCommand());
            expected.SetIndexSub(item.GetIndexSub());
            EXPECT_EQ(ItemText(item), ItemText(expected));
        }
    }
}

TEST_F(PrxCoreMirrors, ANewDeviceAsksForTheFullRequestWithoutGpis) {
    m_manager.Receive(ManagerItem(C::GetCount, Unsigned(1)));
    const std::vector<CCmdItem> items = m_engine.TakeItems();
    EXPECT_EQ(Commands(items), c_full_request);
    EXPECT_EQ(items.size(), 28u);
}

// ---------------------------------------------------------------- commands

TEST_F(PrxCoreMirrors, CommandsGoToTheDeviceByPositionAndAddressWithoutUndo) {
    Devices({dtVennix1, dtTrellis, dtVennix2});
    m_manager.Receive(CoreItem(2, C::ccGetIp, CArg(CIpAddress("192.168.5.7:16945"))));
    m_manager.Receive(CoreItem(2, C::GetState, Unsigned(dsErase)));
    m_engine.TakeMacros();
    CPrxCore& core = Core(2);
    const CIpAddress ip("10.9.8.7");
    const CMacAddress mac(std::vector<unsigned char>{1, 2, 3, 4, 5, 6}.data());
    struct SCase {
        std::function<void()> operation;
        C command;
        int sub;
        CArg first;
        CArg second;
    };
    const SCase cases[] = {
        {[&] { core.Blink(); }, C::ccBlink, -1, CArg(), CArg()},
        {[&] { core.Reset(); }, C::ccReset, -1, CArg(), CArg()},
        {[&] { core.FactoryDefaults(); }, C::ccErase, -1, CArg(), CArg()},
        {[&] { core.StartTest(); }, C::ccStartTest, -1, CArg(), CArg()},
        {[&] { core.StopTest(); }, C::ccStopTest, -1, CArg(), CArg()},
        {[&] { core.ToggleCalibration(); }, C::ccCalibrate, -1, CArg(), CArg()},
        {[&] { core.ApplyRecommendedCalibration(); }, C::ccSetCalibration, -1, CArg(), CArg()},
        {[&] { core.ToggleGpo(3); }, C::ccToggleGpo, 3, CArg(), CArg()},
        {[&] { core.SetDhcp(true); }, C::ccSetDhcp, -1, CArg(true), CArg()},
        {[&] { core.SetSlowDmx(false); }, C::ccSetSlowDmx, -1, CArg(false), CArg()},
        {[&] { core.SetPcbSerial(42); }, C::ccSetPcbSerial, -1, Unsigned(42), CArg()},
        {[&] { core.SetLabel("Stage left"); }, C::SetLabel, -1, CArg("Stage left"), CArg()},
        {[&] { core.SetMac(mac); }, C::ccSetMac, -1, CArg(mac), CArg()},
        {[&] { core.SetIp(ip); }, C::ccSetIp, -1, CArg(ip), CArg()},
        {[&] { core.SetSubnet(ip); }, C::ccSetSubnet, -1, CArg(ip), CArg()},
        {[&] { core.SetRouter(ip); }, C::ccSetRouter, -1, CArg(ip), CArg()},
        {[&] { core.SetArtNetDestination(ip); }, C::ccSetArtNetDestination, -1, CArg(ip), CArg()},
        {[&] { core.SetDate(CDate(2025, 1, 2)); }, C::ccSetDate, -1, CArg(CDate(2025, 1, 2)), CArg()},
        {[&] { core.SetTime(CTime(1, 2, 3)); }, C::ccSetTime, -1, CArg(CTime(1, 2, 3)), CArg()},
        {[&] { core.Upgrade("/fw/a.bin"); }, C::ccUpgrade, -1, CArg(std::filesystem::path("/fw/a.bin")), CArg()},
        {[&] { core.Abort(); }, C::ccAbort, -1, Unsigned(dsErase), CArg()},
        {[&] { core.Backup("/b/x.bak", 5); }, C::ccBackup, -1, CArg("/b/x.bak"), Unsigned(5)},
        {[&] { core.Restore("/b/x.bak", 3); }, C::ccRestore, -1, CArg("/b/x.bak"), Unsigned(3)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(CmdCommandToString(c.command));
        c.operation();
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_FALSE(macros[0].GetUndoable());
        CCmdItem expected = KitItem(R::Core, c.command, {2, c.sub, 192, 168, 5, 7}, c.first);
        expected.SetArgument2(c.second);
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), std::vector<std::string>{ItemText(expected)});
    }
    EXPECT_FALSE(m_root.CanUndo());
    EXPECT_FALSE(m_root.CanRedo());
    // The mirror waits for the engine's report.
    EXPECT_EQ(core.GetLabel(), "");

    CPrxCore alone(nullptr);
    EXPECT_EQ(alone.GetIndex(), -1);
    alone.Blink();
    alone.SetLabel("x");
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// ---------------------------------------------------------------- subject lists

TEST_F(PrxCoreMirrors, SubjectListBuildListsTheDevicesInOrder) {
    Devices({dtVennix1, dtTrellis});
    CRecordingObserver screen;
    CSubjectList<CPrxCore> list;
    CPrxCoreManager::SubjectListBuild(&screen, &list, &m_manager);
    EXPECT_EQ(list.GetCount(), 2u);
    EXPECT_TRUE(list.IsListed(&Core(0)));
    EXPECT_TRUE(list.IsListed(&Core(1)));
    EXPECT_TRUE(screen.IsSubject(&Core(1)));
    // Without a manager or a list nothing changes; without an observer the
    // list empties.
    CPrxCoreManager::SubjectListBuild(&screen, &list, nullptr);
    CPrxCoreManager::SubjectListBuild(&screen, nullptr, &m_manager);
    EXPECT_EQ(list.GetCount(), 2u);
    CPrxCoreManager::SubjectListBuild(&screen, &list, &m_manager);
    EXPECT_EQ(list.GetCount(), 2u);
    CPrxCoreManager::SubjectListBuild(nullptr, &list, &m_manager);
    EXPECT_EQ(list.GetCount(), 0u);
}

} // namespace prx_core_manager_test
