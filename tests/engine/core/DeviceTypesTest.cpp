// The device-type classes as discovery makes them: their link threads,
// counts and construction against simulated devices, and the engine
// commands several of them share.
#include "DeviceTypesTestSupport.h"
#include "engine/device/Bramble.h"
#include "engine/device/BrambleTester.h"
#include "engine/device/CoreStorage.h"
#include "engine/device/Dorrit.h"
#include "engine/device/Ombra.h"
#include "engine/device/OmbraTester.h"
#include "engine/device/Posset.h"
#include "engine/device/Trellis.h"
#include "engine/device/TrellisTester.h"
#include "engine/device/VennixTester.h"
#include "engine/device/Welkin.h"

#include <cstring>
#include <functional>
#include <memory>

namespace {

// One device type as discovery names it and as its object runs.
struct CTypesRow {
    // The name used at discovery. The simulated device's label is built from it, as in "Sim
    // Ombra".
    const char* text;
    TCoreType type;
    // Types that share a class also share this name, such as Skarn-1 and Skarn-2.
    const char* thread;
    // These are the counts the device object reports, which need not match what it sends: some
    // rows have an output but no DMX datagram.
    unsigned outputs;
    unsigned inputs;
    // Size of the DMX datagram of a mastered output 0; 0 for none, -1 for
    // types whose output is not this test's.
    int datagram;
};

// clang-format off
const CTypesRow c_types_rows[] = {
    {"Vennix1", dtVennix1, "VennixThread", 2, 1, -1},
    {"Bramble1", dtBramble1, "BrambleThread", 1, 1, 521},
    {"Quillon1", dtQuillon, "QuillonThread", 1, 0, 0},
    {"Dorrit", dtDorrit, "Harlo6Thread", 1, 0, 0},
    {"Skarn-1", dtSkarn1, "PossetThread", 1, 0, 0},
    {"Skarn-2", dtSkarn2, "PossetThread", 1, 0, 0},
    {"Trellis", dtTrellis, "TrellisThread", 4, 4, 1033},
    {"Vennix2", dtVennix2, "Vennix2Thread", 2, 2, -1},
    {"Welkin", dtWelkin, "WelkinThread", 0, 0, 0},
    {"Bramble2", dtBramble2, "BrambleThread", 1, 1, 521},
    {"Bramble2Tester", dtBramble2Tester, "Bramble2TesterThread", 0, 0, 0},
    {"TrellisTester", dtTrellisTester, "TrellisTesterThread", 0, 0, 0},
    {"Vennix2Tester", dtVennix2Tester, "VennixTesterThread", 0, 0, 0},
    {"PennantPi", dtPennantTouch, "PennantPiThread", 0, 0, 0},
    {"Vennix3", dtVennix3, "Vennix3Thread", 4, 4, -1},
    {"Quillon2", dtQuillon2, "QuillonThread", 1, 0, 0},
    {"Ombra", dtOmbra, "OmbraThread", 1, 1, 521},
    {"OmbraTester", dtOmbraTester, "OmbraTesterThread", 0, 0, 0},
};
// clang-format on

std::vector<uint16_t> TypesRequestOrder(const CSimDevice& simulated) {
    std::vector<uint16_t> order;
    for (const CSimReceived& received : simulated.GetReceived()) {
        // Text datagrams and invalid ones are left out, and a request repeated directly after
        // itself counts once, so 204, 204, 0 becomes 204, 0. A type that returns after a different
        // one is listed again.
        if (received.valid && !received.datagram.text && (order.empty() || order.back() != received.datagram.type)) {
            order.push_back(received.datagram.type);
        }
    }
    return order;
}

TEST(DeviceTypes, EveryTypeRunsAgainstASimulatedDeviceOfItsOwn) {
    CDeviceTypesWorld world;
    // Guards the table: a row that is added or lost has to be confirmed here.
    ASSERT_EQ(std::size(c_types_rows), 18u);
    // Each row gets an address of its own, with the last part running from 20 to 37. All of the
    // devices live in one world, so they must not share one.
    unsigned host = 20;
    for (const CTypesRow& row : c_types_rows) {
        SCOPED_TRACE(row.text);
        CSimDevice* simulated = nullptr;
        CCore* device = world.Discover(row.text, row.type, "127.0.0." + std::to_string(host++), &simulated);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->GetCoreType(), row.type);
        EXPECT_EQ(device->GetLinkThreadName(), row.thread);
        EXPECT_EQ(device->GetNumberDmxOut(), row.outputs);
        EXPECT_EQ(device->GetNumberDmxIn(), row.inputs);

        // Construction: the common 204 first.
        ASSERT_TRUE(simulated->WaitFor([](const CSimReceived& r) { return r.valid; }, c_core_test_wait));
        EXPECT_EQ(TypesRequestOrder(*simulated).front(), dcGetVersionProtocol);

        // One get answered, one set echoed.
        device->AddToOutgoingData(CoreTestCommand(dcGetLabel));
        // The label comes from the device's reply, so this shows that the object took the answer
        // and not merely that the request went out.
        EXPECT_TRUE(
            CDeviceTypesWorld::Until(*device, [&] { return device->GetLabel() == "Sim " + std::string(row.text); }));
        device->Receive(CDeviceTypesWorld::Item(TCmdCommand::SetLabel, CArg(std::string("Renamed"))));
        // Checks the far end: the engine command has to change the property stored in the
        // simulated device.
        ASSERT_TRUE(CoreTestWaitUntil([&] {
            CSimPayload label;
            return simulated->GetProperty(CSimDeviceTypes::c_get_label, 0, label) &&
                   label.bytes == CSimPayload::Text("Renamed").bytes;
        }));
        // Waits for the way back too: the simulated device has received the set and has sent at
        // least two datagrams, one for the get and one for the echo.
        EXPECT_TRUE(CDeviceTypesWorld::Until(*device, [&] {
            return CoreTestReceivedOf(*simulated, dcSetLabel).size() >= 1 && simulated->GetSentCount() >= 2;
        }));

        // The Vennix rows end here, after the checks of link, counts and label.
        if (row.datagram < 0) {
            continue;
        }
        ASSERT_TRUE(CDeviceTypesWorld::BecomeMaster(*device, *simulated));
        unsigned char levels[512];
        for (unsigned i = 0; i < 512; ++i) {
            // The host number was already raised for the next device, so the first row uses 21:
            // its levels begin 21, 28, 35 and wrap at 256. Every row has its own pattern, and
            // levels from another device would not match.
            levels[i] = static_cast<unsigned char>(i * 7 + host);
        }
        device->SetEnableMaster(0, true);
        device->SetUniverseOut(0, levels);
        // One cycle is enough, since a change is sent at once and not only with the next refresh.
        device->OnClock(0.025f);
        ASSERT_TRUE(CDeviceTypesWorld::Probe(*device, *simulated));
        const auto datagrams = CSimDeviceTypes::GetDmxDatagrams(*simulated);
        if (row.datagram == 0) {
            // These types send no DMX datagram even when mastered and given levels, including
            // those that report no output at all.
            EXPECT_TRUE(datagrams.empty());
            continue;
        }
        ASSERT_EQ(datagrams.size(), 1u);
        ASSERT_EQ(datagrams[0].size(), static_cast<std::size_t>(row.datagram));
        EXPECT_EQ(datagrams[0][1], 0xB6);
        EXPECT_EQ(datagrams[0][2], 0);
        // One universe in the 521-byte datagram, two in the 1033-byte one of Trellis.
        EXPECT_EQ(datagrams[0][8], row.datagram == 521 ? 1 : 2);
        // Only the first universe is compared. For Trellis the second half belongs to output 1,
        // which was never set.
        EXPECT_EQ(0, std::memcmp(datagrams[0].data() + 9, levels, 512));
    }
}

TEST(DeviceTypes, PennantPiAsksForItsIdentityInItsOwnOrder) {
    CDeviceTypesWorld world;
    CSimDevice* simulated = nullptr;
    CCore* device = world.Discover("PennantPi", dtPennantTouch, "127.0.0.40", &simulated);
    ASSERT_NE(device, nullptr);
    // The value before any reply has come in, which makes the later change to 4242 visible.
    EXPECT_EQ(device->GetPcbSerial(), 1u);
    const std::vector<uint16_t> expected = {204, 0, 9, 10, 17, 3, 5, 234};
    ASSERT_TRUE(CoreTestWaitUntil([&] {
        const auto order = TypesRequestOrder(*simulated);
        // The sequence must appear in one piece, but other requests may come before or after it.
        // On a timeout the order actually seen is printed.
        return std::search(order.begin(), order.end(), expected.begin(), expected.end()) != order.end();
    })) << ::testing::PrintToString(TypesRequestOrder(*simulated));
    // Firmware 1.8.25 knows the PCB serial.
    EXPECT_TRUE(CDeviceTypesWorld::Until(*device, [&] { return device->GetPcbSerial() == 4242u; }));
    // The checks from here on do not wait. They count on these replies having been taken by the
    // time the serial has changed.
    EXPECT_EQ(device->GetVersionFirmware(), CVersion(1, 8, 25));
    EXPECT_EQ(device->GetLabel(), "Sim PennantPi");
    EXPECT_TRUE(device->IsCommunicationSuccessful());
    EXPECT_TRUE(device->GetDhcp());
}

// --- Shared engine commands --------------------------------------------------------

// A device object whose link is told to stop at once, so that its queue
// shows what the commands put there.
template <class TDevice, class... TArgs> std::unique_ptr<TDevice> TypesQuiet(TArgs... args) {
    auto device = std::make_unique<TDevice>(nullptr, nullptr, CIpAddress("127.0.0.1:9"), args...);
    // The object needs no manager and no peer, because the tests only look at its queue.
    device->RequestStopLink();
    EXPECT_TRUE(CoreTestWaitUntil([&] { return device->IsLinkEnded(); }));
    // Construction queues requests of its own. They are cleared only after the link has ended,
    // since a running link still works on the same queue.
    device->ClearOutgoingData();
    return device;
}

using TTypesMake = std::function<std::unique_ptr<CCore>()>;

// Hides the concrete class behind one factory signature, so that a single loop can cover several
// classes. Each call makes a fresh device, and no state passes from one case to the next.
struct CTypesMaker {
    const char* name;
    TTypesMake make;
};

// Welkin is missing because it does not end its backup on an abort, which the abort test below
// expects of every class in this list.
const CTypesMaker c_types_transfer_makers[] = {
    {"Ombra", [] { return std::unique_ptr<CCore>(TypesQuiet<COmbra>()); }},
    {"Bramble", [] { return std::unique_ptr<CCore>(TypesQuiet<CBramble>(dtBramble1)); }},
    {"Dorrit", [] { return std::unique_ptr<CCore>(TypesQuiet<CDorrit>()); }},
};

TEST(DeviceTypes, AbortEndsTransfersByState) {
    // `after` is the state following the abort, `cleared` tells whether the queue was emptied, and
    // `cancel` whether the abort request was raised.
    struct Case {
        TCoreState state;
        TCoreState after;
        bool cleared;
        bool cancel;
    };
    // Three outcomes: backup and restore end at once, become idle and lose their queue. The stages
    // of an upgrade keep state and queue and only raise the request. Calibration, erase and idle
    // do not react at all.
    const Case cases[] = {
        {dsBackup, dsIdle, true, false},
        {dsRestore, dsIdle, true, false},
        {dsUpgradePrepare, dsUpgradePrepare, false, true},
        {dsUpload, dsUpload, false, true},
        {dsVerify, dsVerify, false, true},
        {dsCalibration, dsCalibration, false, false},
        {dsErase, dsErase, false, false},
        {dsIdle, dsIdle, false, false},
    };
    for (const CTypesMaker& maker : c_types_transfer_makers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(maker.name) + " in state " + std::to_string(c.state));
            auto device = maker.make();
            device->SetState(c.state);
            // One waiting command makes the difference visible: 0 left if the abort cleared the
            // queue, 1 if it did not.
            device->AddToOutgoingData(CoreTestCommand(dcGetLabel));
            device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccAbort));
            EXPECT_EQ(device->GetState(), c.after);
            EXPECT_EQ(device->GetNumberOfOutgoingCommands(), c.cleared ? 0u : 1u);
            EXPECT_EQ(device->GetAbortRequest(), c.cancel);
        }
    }
}

TEST(DeviceTypes, BackupAndRestoreQueueTheModelsListsAndRecordTheTotal) {
    // A copy, because Welkin joins for this test only and the shared list has to stay as it is.
    std::vector<CTypesMaker> makers(std::begin(c_types_transfer_makers), std::end(c_types_transfer_makers));
    makers.push_back({"Welkin", [] { return std::unique_ptr<CCore>(TypesQuiet<CWelkin>()); }});
    for (const CTypesMaker& maker : makers) {
        SCOPED_TRACE(maker.name);
        auto device = maker.make();
        // The second argument holds the flags. The same 5 is passed to GetInitialCommands() below,
        // so the expected list is the one for these flags.
        device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccBackup, CArg(std::string("/nowhere/b.xml")), CArg(5u)));
        EXPECT_EQ(device->GetState(), dsBackup);
        EXPECT_EQ(device->GetOutgoingData().size(), device->GetCoreBackup().GetInitialCommands(5).size());
        // The same device is used again, so the state and the queue of the backup must go before
        // the restore starts.
        device->SetState(dsIdle);
        device->ClearOutgoingData();
        // Queued before the restore, so that the total has something to count that is not the
        // restore's own.
        device->AddToOutgoingData(CoreTestCommand(dcGetLabel));
        device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccRestore, CArg(std::string("/nowhere/r.xml")), CArg(3u)));
        EXPECT_EQ(device->GetState(), dsRestore);
        // No backup has been loaded, but the flags from the command are kept and the state is
        // already restore.
        EXPECT_EQ(device->GetCoreBackup().GetLoadedType(), dtNone);
        EXPECT_EQ(device->GetCoreBackup().GetLoadedFlags(), 3u);
        // The total counts what was queued already.
        EXPECT_EQ(device->GetTransferTotal(), device->GetNumberOfOutgoingCommands());
        // The label request from above is the whole total; the restore has added no command of its
        // own at this point.
        EXPECT_EQ(device->GetTransferTotal(), 1u);
    }
}

std::vector<std::pair<TCoreCommand, std::string>> TypesQueued(const CCore& device) {
    std::vector<std::pair<TCoreCommand, std::string>> queued;
    for (const CCoreCommand& command : device.GetOutgoingData()) {
        // The commands whose data is text. All others are shown as a number, so dcSetOem with the
        // value 0 becomes "0". A new text command in a test has to be named here, or its text
        // would be read as a number.
        const bool text = command.type == dcSetLabel || command.type == dcShowControlAddTemplate ||
                          command.type == dcSettingsSetDmxDirection;
        queued.emplace_back(command.type, text ? command.GetText() : std::to_string(command.GetUnsigned()));
    }
    return queued;
}

TEST(DeviceTypes, ProductionTestByClassAndApplicationVariant) {
    // The application variant is static and shared with every other test in the program, so it is
    // put back at the end.
    const TApplication saved = CApp::i_application;
    using TQueued = std::vector<std::pair<TCoreCommand, std::string>>;
    const std::pair<TCoreCommand, std::string> templ{dcShowControlAddTemplate, "Production Test"};
    const std::pair<TCoreCommand, std::string> input{dcSettingsSetDmxDirection, "Input"};
    struct Case {
        const char* name;
        TApplication application;
        TTypesMake make;
        TQueued expected;
    };
    // With apLantaraPro most classes only add the template, and Bramble also sets its direction to
    // input. Ombra sets the OEM and the label instead. In the other variants Dorrit and Bramble
    // send OEM and label first; the OEM is 0 for apMManager, 1 for apKManager and 2 for
    // apNManager.
    const Case cases[] = {
        {"Posset", apLantaraPro, [] { return std::unique_ptr<CCore>(TypesQuiet<CPosset>(dtSkarn1)); }, {templ}},
        {"Trellis", apLantaraPro, [] { return std::unique_ptr<CCore>(TypesQuiet<CTrellis>()); }, {templ}},
        {"Welkin", apLantaraPro, [] { return std::unique_ptr<CCore>(TypesQuiet<CWelkin>()); }, {templ}},
        {"Ombra",
         apLantaraPro,
         [] { return std::unique_ptr<CCore>(TypesQuiet<COmbra>()); },
         {{dcSetOem, "0"}, {dcSetLabel, "MyOmbra"}}},
        {"Dorrit", apLantaraPro, [] { return std::unique_ptr<CCore>(TypesQuiet<CDorrit>()); }, {templ}},
        {"Bramble",
         apLantaraPro,
         [] { return std::unique_ptr<CCore>(TypesQuiet<CBramble>(dtBramble1)); },
         {templ, input}},
        {"Dorrit",
         apMManager,
         [] { return std::unique_ptr<CCore>(TypesQuiet<CDorrit>()); },
         {{dcSetOem, "0"}, {dcSetLabel, "MyDorrit"}, templ}},
        {"Bramble",
         apMManager,
         [] { return std::unique_ptr<CCore>(TypesQuiet<CBramble>(dtBramble2)); },
         {{dcSetOem, "0"}, {dcSetLabel, "MyBramble"}, templ, input}},
        {"Dorrit",
         apKManager,
         [] { return std::unique_ptr<CCore>(TypesQuiet<CDorrit>()); },
         {{dcSetOem, "1"}, {dcSetLabel, "MyPelvane"}, templ}},
        {"Bramble",
         apNManager,
         [] { return std::unique_ptr<CCore>(TypesQuiet<CBramble>(dtBramble1)); },
         {{dcSetOem, "2"}, {dcSetLabel, "MyNestra"}, templ, input}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " variant " + std::to_string(c.application));
        // Set before the device is made, so the variant holds during construction as well as
        // during the command.
        CApp::i_application = c.application;
        auto device = c.make();
        device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccStartTest));
        // The order of the commands is part of the comparison, not just their content.
        EXPECT_EQ(TypesQueued(*device), c.expected);
    }
    // Reached even after a failed expectation, because EXPECT_EQ does not leave the function.
    CApp::i_application = saved;
}

TEST(DeviceTypes, FactoryDefaultsUseThePerClassLists) {
    struct Case {
        const char* name;
        TTypesMake make;
        // True where the class queues the single dcFactoryDefaults command, false where it takes
        // the list from its backup object.
        bool own;
    };
    const Case cases[] = {
        {"Posset", [] { return std::unique_ptr<CCore>(TypesQuiet<CPosset>(dtSkarn2)); }, true},
        {"Vennix2Tester", [] { return std::unique_ptr<CCore>(TypesQuiet<CVennixTester>()); }, true},
        {"OmbraTester", [] { return std::unique_ptr<CCore>(TypesQuiet<COmbraTester>()); }, true},
        {"Ombra", [] { return std::unique_ptr<CCore>(TypesQuiet<COmbra>()); }, false},
        {"Bramble", [] { return std::unique_ptr<CCore>(TypesQuiet<CBramble>(dtBramble2)); }, false},
        {"Dorrit", [] { return std::unique_ptr<CCore>(TypesQuiet<CDorrit>()); }, false},
        {"Trellis", [] { return std::unique_ptr<CCore>(TypesQuiet<CTrellis>()); }, false},
        {"Welkin", [] { return std::unique_ptr<CCore>(TypesQuiet<CWelkin>()); }, false},
        {"Bramble2Tester", [] { return std::unique_ptr<CCore>(TypesQuiet<CBrambleTester>()); }, false},
        {"TrellisTester", [] { return std::unique_ptr<CCore>(TypesQuiet<CTrellisTester>()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = c.make();
        device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccErase));
        EXPECT_EQ(device->GetState(), dsErase);
        // The list of the other classes is asked of the device itself, so this test checks which
        // list is chosen and not what it contains.
        const std::vector<CCoreCommand> expected = c.own ? std::vector<CCoreCommand>{CoreTestCommand(dcFactoryDefaults)}
                                                         : device->GetCoreBackup().GetFactoryDefaultsCommands();
        // Only the command types are compared, in order. Their data is not looked at.
        EXPECT_EQ(CoreTestTypes(device->GetOutgoingData()), CoreTestTypes(expected));
        // The queue was empty before the command, so the total equals the length of the list.
        EXPECT_EQ(device->GetTransferTotal(), expected.size());
    }
}

TEST(DeviceTypes, PossetUpgradeRefusesAnUnreadableFileAsTheCommonUpgradeDoes) {
    auto posset = TypesQuiet<CPosset>(dtSkarn1);
    posset->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccUpgrade, CArg(std::string("/nowhere/firmware.xml"))));
    posset->TakeFirmwareFile(true);
    // The outcome is checked after TakeFirmwareFile() has run: the device is idle again and
    // nothing was queued for it.
    EXPECT_EQ(posset->GetState(), dsIdle);
    EXPECT_EQ(posset->GetNumberOfOutgoingCommands(), 0u);
}

TEST(DeviceTypes, WelkinLeavesTheRecordingCommandsToTheCommonObject) {
    auto welkin = TypesQuiet<CWelkin>();
    // Trellis gets the same commands as a counterpart, to show that they do have an effect on a
    // class that handles them.
    auto trellis = TypesQuiet<CTrellis>();
    const TCmdCommand commands[] = {TCmdCommand::ccGetDate,        TCmdCommand::ccSetDate,
                                    TCmdCommand::ccGetTime,        TCmdCommand::ccSetTime,
                                    TCmdCommand::ccAbort,          TCmdCommand::ccCalibrate,
                                    TCmdCommand::ccGetCalibration, TCmdCommand::ccGetRecommendedCalibration,
                                    TCmdCommand::ccSetCalibration};
    // A running backup with one waiting command gives the abort in the list something to end. On
    // Ombra, Bramble or Dorrit it would lead to idle and an empty queue.
    welkin->SetState(dsBackup);
    welkin->AddToOutgoingData(CoreTestCommand(dcGetLabel));
    for (TCmdCommand command : commands) {
        // Each command gets the same date argument, whether it needs one or not, so both devices
        // receive identical items.
        welkin->Receive(CDeviceTypesWorld::Item(command, CArg(CDate()), CArg()));
        trellis->Receive(CDeviceTypesWorld::Item(command, CArg(CDate()), CArg()));
    }
    // Abort included: the backup goes on with its queue.
    EXPECT_EQ(welkin->GetState(), dsBackup);
    // Exactly the command from before the loop: none was added and none was removed.
    EXPECT_EQ(CoreTestTypes(welkin->GetOutgoingData()), std::vector<TCoreCommand>{dcGetLabel});
    // The recording base takes them.
    EXPECT_GE(trellis->GetNumberOfOutgoingCommands(), 5u);
}

TEST(DeviceTypes, TestersReportTheEchoedLabelEvenWhenUnchanged) {
    CDeviceTypesWorld world;
    // These devices get a real manager, unlike the quiet ones, because the test reads the notices
    // that reach the GUI.
    const std::function<std::unique_ptr<CCore>(CCoreManager*)> makers[] = {
        [](CCoreManager* m) {
            return std::unique_ptr<CCore>(new CVennixTester(m, nullptr, CIpAddress("127.0.0.1:9")));
        },
        [](CCoreManager* m) {
            return std::unique_ptr<CCore>(new CBrambleTester(m, nullptr, CIpAddress("127.0.0.1:9")));
        },
        [](CCoreManager* m) {
            return std::unique_ptr<CCore>(new CTrellisTester(m, nullptr, CIpAddress("127.0.0.1:9")));
        },
        [](CCoreManager* m) { return std::unique_ptr<CCore>(new COmbraTester(m, nullptr, CIpAddress("127.0.0.1:9"))); },
    };
    for (const auto& make : makers) {
        auto owned = make(world.m_engine.GetCoreManager());
        // The raw pointer is taken before ownership moves to the manager; `owned` is empty after
        // that.
        CCore* tester = owned.get();
        world.m_engine.GetCoreManager()->Add(std::move(owned));
        // Drops what construction and the adding may have reported, so that only the echoes below
        // are counted.
        world.Drain();
        CCoreCommand echo = CoreTestCommand(dcSetLabel, 0, {'B', 'e', 'n', 'c', 'h', 0});
        tester->ParseIncomingData(echo);
        EXPECT_EQ(tester->GetLabel(), "Bench");
        // The first echo changes the label and gives two notices, one for the change and one for
        // the echo. The second echo brings the same text and gives only the latter.
        EXPECT_EQ(world.Notices(), (std::vector<unsigned>{1100, 1100}));
        tester->ParseIncomingData(echo);
        EXPECT_EQ(world.Notices(), (std::vector<unsigned>{1100}));
        // Other replies are the common object's.
        tester->ParseIncomingData(CoreTestCommand(dcGetLabel, 0, {'X', 0}));
        EXPECT_EQ(tester->GetLabel(), "X");
    }
}

TEST(DeviceTypes, DorritOutputsAndInputs) {
    CDeviceTypesWorld world;
    // Built by hand because the quiet helper passes no manager, which the answer to the output
    // query further down needs. Stopping the link and clearing the queue follow the same order as
    // there.
    auto owned = std::make_unique<CDorrit>(world.m_engine.GetCoreManager(), nullptr, CIpAddress("127.0.0.1:9"));
    CDorrit* dorrit = owned.get();
    world.m_engine.GetCoreManager()->Add(std::move(owned));
    dorrit->RequestStopLink();
    ASSERT_TRUE(CoreTestWaitUntil([&] { return dorrit->IsLinkEnded(); }));
    dorrit->ClearOutgoingData();
    world.Drain();

    // The 5 is the item's index, and it becomes the first index of the toggle command, which
    // carries no data.
    dorrit->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccToggleGpo, CArg(), CArg(), 5));
    // Intensities are limited to the range 0 to 1 before they are queued. So 1.7 goes out as 1,
    // -0.2 as 0, and 0.5 unchanged.
    dorrit->SetLedIntensity(2, 1.7f);
    dorrit->SetLedIntensity(2, -0.2f);
    dorrit->SetLedIntensity(2, 0.5f);
    const auto queued = dorrit->GetOutgoingData();
    // One toggle and three intensities. Later values for the same LED do not replace earlier ones
    // in the queue.
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued[0].type, dcGpoToggle);
    EXPECT_EQ(queued[0].index1, 5);
    EXPECT_EQ(queued[0].length, 0);
    // The bit patterns of the floats 1, 0 and 0.5, since the command carries the float's four
    // bytes and they are read back as an unsigned number.
    const uint32_t floats[] = {0x3F800000u, 0u, 0x3F000000u};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(queued[1 + i].type, dcGpoSetIndividual);
        EXPECT_EQ(queued[1 + i].index1, 2);
        EXPECT_EQ(queued[1 + i].GetUnsigned(), floats[i]);
    }

    // Four bytes, lowest first, so the outputs read as 5.
    dorrit->ParseIncomingData(CoreTestCommand(dcGpoGetAll, 0, {5, 0, 0, 0}));
    // Removes whatever the reply reported, so the query's answer is the only item left to check.
    world.Drain();
    dorrit->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccGetGpo));
    const auto items = world.Drain();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetCommand(), TCmdCommand::ccGetGpo);
    EXPECT_EQ(items[0].GetArgument1().GetUnsigned(), 5u);

    CCoreCommand input;
    input.type = dcDmxInputGetUniverse;
    input.length = 1;
    std::memset(input.data, 200, 512);
    dorrit->ParseIncomingData(input);
    // Dorrit has no DMX input, so the levels of 200 are not taken. The buffer can still be read
    // and stays at zero.
    EXPECT_EQ(dorrit->GetInputUniverseBuffer(0)[0], 0);
}

TEST(DeviceTypes, UnknownEngineCommandsAreIgnored) {
    auto ombra = TypesQuiet<COmbra>();
    auto bramble = TypesQuiet<CBramble>(dtBramble1);
    // The casts give both pointers the common type that the braced list needs.
    for (CCore* device : {static_cast<CCore*>(ombra.get()), static_cast<CCore*>(bramble.get())}) {
        device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccGetWheelReady));
        device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccSetWheel, CArg(3u)));
        // Neither the query nor the set leaves a trace in the queue or the state.
        EXPECT_EQ(device->GetNumberOfOutgoingCommands(), 0u);
        EXPECT_EQ(device->GetState(), dsIdle);
    }
}

// The input ports query has two answers: every device's true, and a recording
// device's text of its DMX input ports, which the device mirror asks for.
TEST(DeviceTypes, InputPortsQueryThroughTheEngineAnswersByKind) {
    CDeviceTypesWorld world;
    struct Case {
        const char* text;
        TCoreType type;
        const char* address;
        CArg answer;
    };
    const Case cases[] = {
        {"Dorrit", dtDorrit, "127.0.0.45", CArg(true)},
        {"Vennix2", dtVennix2, "127.0.0.46", CArg("AC")},
        {"Vennix1", dtVennix1, "127.0.0.47", CArg("A")},
    };
    std::vector<const CCore*> devices;
    for (const Case& c : cases) {
        CSimDevice* simulated = nullptr;
        CCore* device = world.Discover(c.text, c.type, c.address, &simulated);
        ASSERT_NE(device, nullptr) << c.text;
        // Only a recording device has a port direction to report. Dorrit skips this block and
        // gives the plain answer.
        if (auto* recorder = dynamic_cast<CCoreStorage*>(device)) {
            CSimDeviceTypes::SetDmxDirection(*simulated, "IOIO");
            recorder->AddToOutgoingData(CoreTestCommand(dcSettingsGetDmxDirection));
            // Each letter of "IOIO" stands for one port: the first and the third are inputs, hence
            // "AC". The query must wait until this reply has been taken.
            ASSERT_TRUE(CDeviceTypesWorld::Until(*recorder, [&] { return recorder->GetDmxInputPorts() == "AC"; }));
        }
        // Kept in the order of the cases, so that the same position finds a device and its
        // expected answer below.
        devices.push_back(device);
    }
    // Positions once all are in: the list is kept in address order.
    CCmdMacro macro;
    for (const CCore* device : devices) {
        CCmdItem item = CDeviceTypesWorld::Item(TCmdCommand::ccGetDmxInputPorts);
        // The index addresses the device in the manager's list. Looked up any earlier, it could go
        // stale when a device added later sorts in front.
        item.SetIndex(world.m_engine.GetCoreManager()->IndexOf(device));
        macro.Add(item);
    }
    // Empties the GUI queue of reports from discovery and the direction replies before the queries
    // go out.
    world.Drain();
    world.m_engine.Receive(macro);
    world.m_engine.GetCommands();
    std::vector<CCmdItem> answers;
    for (const CCmdItem& item : world.Drain()) {
        // Other reports may share the drain, so only answers to this query are kept.
        if (item.GetCommand() == TCmdCommand::ccGetDmxInputPorts) {
            answers.push_back(item);
        }
    }
    // One answer for each device. More would mean that a device had answered both as a common and
    // as a recording one.
    ASSERT_EQ(answers.size(), std::size(cases));
    for (size_t n = 0; n < devices.size(); ++n) {
        const Case& c = cases[n];
        const int index = world.m_engine.GetCoreManager()->IndexOf(devices[n]);
        // Answers are matched by device index, so their order does not matter.
        const auto answer = std::find_if(answers.begin(), answers.end(),
                                         [index](const CCmdItem& item) { return item.GetIndex() == index; });
        ASSERT_NE(answer, answers.end()) << c.text;
        EXPECT_TRUE(answer->GetArgument1() == c.answer) << c.text << ": " << answer->GetArgument1().SaveToString();
    }
}

// --- Text rule -------------------------------------------------------------------------

TEST(DeviceTypes, ReplyTextRule) {
    struct Case {
        const char* name;
        std::vector<unsigned char> data;
        bool extended;
        uint16_t index2;
        std::string text;
    };
    const std::string full(249, 'q');
    // The text ends at the first NUL. In the extended form the second index limits it as well, and
    // whichever comes first wins: seven letters with a limit of 5 give "ABCDE", while a NUL at
    // position 2 gives "AB".
    const Case cases[] = {
        {"extended, cut at index 2", {'A', 'B', 'C', 'D', 'E', 'F', 'G'}, true, 5, "ABCDE"},
        {"extended, cut at NUL", {'A', 'B', 0, 'C', 'D'}, true, 5, "AB"},
        {"plain, cut at NUL", {'A', 'B', 0, 'C'}, false, 0, "AB"},
        {"plain, no NUL", std::vector<unsigned char>(full.begin(), full.end()), false, 0, full},
        {"extended, index 2 past the data", {'x', 'y'}, true, 60000, "xy"},
        {"empty", {}, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCoreCommand reply;
        reply.type = dcGetLabel;
        reply.SetData(c.data);
        if (c.extended) {
            // A reply counts as extended through the marker in its third index and the special
            // length; its second index then holds the length of the text.
            reply.index2 = c.index2;
            reply.index3 = CCoreCommand::c_extended_index3;
            reply.length = CCoreCommand::c_extended_length;
        }
        EXPECT_EQ(CCore::GetReplyText(reply), c.text);
    }
    // A data area with no NUL anywhere ends the text with the area.
    CCoreCommand filled;
    // With no NUL in the area, only the bounds of the area can end the text. A limit of 60000 must
    // not carry the reading past it.
    std::memset(filled.data, 'z', CCoreCommand::c_data_size);
    filled.index2 = 60000;
    filled.index3 = CCoreCommand::c_extended_index3;
    filled.length = CCoreCommand::c_extended_length;
    EXPECT_EQ(CCore::GetReplyText(filled).size(), CCoreCommand::c_data_size);
    // Without the marker the reply is no longer extended and the second index has no say, but the
    // result is bounded by the same size.
    filled.index3 = 0;
    EXPECT_EQ(CCore::GetReplyText(filled).size(), CCoreCommand::c_data_size);
}

} // namespace
