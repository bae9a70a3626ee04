/*
 * Exercises one device object: its outgoing queue, the replies it reads, the application commands
 * it answers and its check of a running clock. Queue and clock tests use a bare device without a
 * manager, while the fixture puts the device into the manager of a test engine so that its reports
 * can be drained and compared. Replies are mostly handed straight to ParseIncomingData; the last
 * test instead takes raw datagrams through the codec, the acknowledgement check and the incoming
 * queue. Both set-ups empty the outgoing queue after construction, since the tests compare whole
 * queues and exact counts.
 */
#include "engine/device/Core.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/NotifyCode.h"
#include "engine/TestEngine.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The base object: no link thread, so the queue holds what was queued.
std::unique_ptr<CCore> CoreUnitMake(TCoreType type = dtVennix2) {
    auto core = std::make_unique<CCore>(nullptr, nullptr, CIpAddress("10.0.0.9:5000"), type);
    // Without this, anything queued during construction would be counted as the test's own.
    core->ClearOutgoingData();
    return core;
}

// Two rounds add six commands and four remain. The second dcGetTime and dcOrvelDiscover are
// dropped because one of each is still waiting, while a repeated dcSetLabel is queued again even
// with the same payload. The first copy of a polling command keeps its place in the order.
TEST(CoreQueue, PollingDuplicatesAreNotQueuedOthersAre) {
    auto core = CoreUnitMake();
    for (int i = 0; i < 2; ++i) {
        core->AddToOutgoingData(CoreTestCommand(dcGetTime));
        core->AddToOutgoingData(CoreTestCommand(dcSetLabel, 0, {'a', 0}));
        core->AddToOutgoingData(CoreTestCommand(dcOrvelDiscover));
    }
    EXPECT_EQ(CoreTestTypes(core->GetOutgoingData()),
              (std::vector<TCoreCommand>{dcGetTime, dcSetLabel, dcOrvelDiscover, dcSetLabel}));
}

// A reply acknowledges the head of the queue if type and index agree. For a get the payload does
// not matter, nor for dcFirmwareVerify; for a set of equal length one differing byte is enough to
// refuse it. A set reply of another length, as in the shorter cases here, is accepted.
TEST(CoreQueue, AcknowledgementRule) {
    struct CoreAckCase {
        const char* name;
        CCoreCommand head;
        CCoreCommand reply;
        bool acknowledged;
    };
    CCoreCommand extended = CoreTestCommand(dcSetNotes);
    // 600 bytes do not fit the single length byte of a datagram header, so this payload takes the
    // extended form and shows that the same rule holds there.
    extended.SetExtendLengthData(std::vector<unsigned char>(600, 'n'));
    CCoreCommand extendedOther = extended;
    // Same count, one changed byte: this has to be told apart from the command that was sent.
    extendedOther.data[10] = 'x';
    CCoreCommand extendedShorter = extended;
    extendedShorter.SetExtendLengthData(std::vector<unsigned char>(599, 'n'));
    const CoreAckCase cases[] = {
        {"get, same index", CoreTestCommand(dcGetLabel, 0), CoreTestCommand(dcGetLabel, 0, {'x', 0}), true},
        {"get, other index", CoreTestCommand(dcGetLabel, 1), CoreTestCommand(dcGetLabel, 0, {'x', 0}), false},
        {"other type", CoreTestCommand(dcGetLabel), CoreTestCommand(dcGetMac), false},
        {"set equal", CoreTestCommand(dcSetLabel, 0, {'a', 'b', 0}), CoreTestCommand(dcSetLabel, 0, {'a', 'b', 0}),
         true},
        {"set one byte different", CoreTestCommand(dcSetLabel, 0, {'a', 'b', 0}),
         CoreTestCommand(dcSetLabel, 0, {'a', 'c', 0}), false},
        {"set one byte shorter", CoreTestCommand(dcSetLabel, 0, {'a', 'b', 0}),
         CoreTestCommand(dcSetLabel, 0, {'a', 'b'}), true},
        {"verify, any payload", CoreTestCommand(dcFirmwareVerify, 0, {1, 2, 3, 4}),
         CoreTestCommand(dcFirmwareVerify, 0, {9, 9, 9, 9}), true},
        {"extended equal", extended, extended, true},
        {"extended one byte different", extended, extendedOther, false},
        {"extended other count", extended, extendedShorter, true},
    };
    for (const CoreAckCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto core = CoreUnitMake();
        core->AddToOutgoingData(c.head);
        EXPECT_EQ(core->RemoveFirstCommandIfMatchesReply(c.reply), c.acknowledged);
        // An acknowledged command leaves the queue, and a refused reply must leave the head where
        // it was.
        EXPECT_EQ(core->GetNumberOfOutgoingCommands(), c.acknowledged ? 0u : 1u);
    }
    // An empty queue acknowledges nothing.
    auto core = CoreUnitMake();
    EXPECT_FALSE(core->RemoveFirstCommandIfMatchesReply(CoreTestCommand(dcGetLabel)));
}

TEST(CoreQueue, RecorderModeIsDroppedFromListsBelowFirmware124) {
    // The limit is inclusive: 1.23.0 queues two of the three commands, 1.24.0 all three.
    for (const auto& [firmware, queued] : {std::pair{CVersion(1, 23, 0), 2u}, std::pair{CVersion(1, 24, 0), 3u}}) {
        auto core = CoreUnitMake();
        core->SetVersionFirmware(firmware);
        // The recorder command stands in the middle, so a count of 2 also proves that the rest of
        // the list is still queued after the dropped entry.
        core->AddToOutgoingData(std::vector<CCoreCommand>{CoreTestCommand(dcSetLabel, 0, {'a', 0}),
                                                          CoreTestCommand(dcRecorderSetMode, 0, {1, 0, 0, 0}),
                                                          CoreTestCommand(dcSetLabel, 0, {'a', 0})});
        EXPECT_EQ(core->GetNumberOfOutgoingCommands(), queued);
    }
}

// A device in a manager of a test engine, so that its reports can be read.
class CoreEngineTest : public ::testing::Test {
protected:
    // Returns a borrowed pointer: the manager owns the device, so it must not be deleted by the
    // test. The queue and the reports caused by adding it are cleared, so a test starts from
    // silence.
    CCore* Add(TCoreType type, CEventSink* actionManager = nullptr) {
        auto owned =
            std::make_unique<CCore>(m_engine.GetCoreManager(), actionManager, CIpAddress("10.0.0.9:5000"), type);
        CCore* core = owned.get();
        m_engine.GetCoreManager()->Add(std::move(owned));
        core->ClearOutgoingData();
        Reports();
        return core;
    }
    // Flattens the macros waiting for the GUI into one list, in the order they were sent. Reading
    // also empties: a second call returns just what was reported since the first, which is why
    // tests call it and ignore the result before the step they examine.
    std::vector<CCmdItem> Reports() {
        std::vector<CCmdItem> items;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }
    // GoogleTest builds a new fixture object for each test, so no device or report carries over
    // from one test to the next.
    CTestEngine m_engine;
};

TEST_F(CoreEngineTest, RepliesOfTheWrongLengthReadAsNothing) {
    CCore* core = Add(dtVennix2);
    // The fields first get values other than their defaults; otherwise a reply that was ignored
    // could not be told from one that reset the field.
    core->SetOem(omOem);
    core->SetVersionPcb(CVersion(2, 1, 0));
    core->SetSubnet(CIpAddress("255.255.0.0"));
    core->SetDhcp(true);
    core->ParseIncomingData(CoreTestCommand(dcGetOem, 0, {1, 0}));
    core->ParseIncomingData(CoreTestCommand(dcGetVersionPcb, 0, {1, 2, 3}));
    // Four good octets and one byte too many: the whole reply counts as nothing, and the extra
    // byte must not end up as a port either.
    core->ParseIncomingData(CoreTestCommand(dcGetSubnet, 0, {255, 255, 0, 0, 0}));
    core->ParseIncomingData(CoreTestCommand(dcGetDhcp, 0, {1, 0, 0}));
    EXPECT_EQ(core->GetOem(), omMaker);
    EXPECT_EQ(core->GetVersionPcb(), CVersion());
    EXPECT_EQ(core->GetSubnet(), CIpAddress());
    EXPECT_EQ(core->GetSubnet().GetPort(), 0u);
    EXPECT_FALSE(core->GetDhcp());

    // Six bytes are an address followed by a port with its low byte first: 0x34, 0x12 reads as
    // 0x1234.
    core->ParseIncomingData(CoreTestCommand(dcGetRouter, 0, {10, 0, 0, 1, 0x34, 0x12}));
    EXPECT_EQ(core->GetRouter().GetV4(), "10.0.0.1");
    EXPECT_EQ(core->GetRouter().GetPort(), 0x1234u);
}

TEST_F(CoreEngineTest, GetLabelMarksTheDeviceAnsweringEvenUnchanged) {
    CCore* core = Add(dtVennix2);
    core->SetLabel("Box");
    // Discards the notice for the label set above, so the single report expected below comes from
    // the reply. The equal label causes no notice of its own.
    Reports();
    core->ParseIncomingData(CoreTestCommand(dcGetLabel, 0, {'B', 'o', 'x', 0}));
    EXPECT_TRUE(core->IsCommunicationSuccessful());
    const std::vector<CCmdItem> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccGetCommunicationSuccessful);
}

TEST_F(CoreEngineTest, AnOldIdentityReplyOnlySetsTheProtocol) {
    CCore* core = Add(dtVennix2);
    core->SetVersionProtocol(CVersion(0, 4, 0));
    // Protocol 0.4 starts with the extended block size, so the plain size below proves that the
    // reply lowered the protocol and the block size followed it.
    EXPECT_EQ(core->GetUploadBlockSize(), CCore::c_upload_block_extended);
    // At 99 bytes the reply is too short for a full identity. It is taken as protocol 0.3 and its
    // contents are left alone, so no label is made out of the sevens.
    CCoreCommand reply = CoreTestCommand(dcOrvelDiscover, 0, std::vector<unsigned char>(99, 7));
    core->ParseIncomingData(reply);
    EXPECT_EQ(core->GetVersionProtocol(), CVersion(0, 3, 0));
    EXPECT_EQ(core->GetUploadBlockSize(), CCore::c_upload_block_plain);
    EXPECT_EQ(core->GetLabel(), "");
}

TEST_F(CoreEngineTest, AnIdentityReplyIsReadAndAnnouncedFieldByField) {
    CCore* core = Add(dtVennix1);
    CSimIdentity identity;
    identity.label = "Front of house";
    identity.subnet = 0xFFFFFF00u;
    identity.router = 0x0A000001u;
    identity.oem = omNorvane;
    identity.serial = 4242;
    const uint8_t mac[6] = {1, 2, 3, 4, 5, 6};
    std::copy(std::begin(mac), std::end(mac), identity.mac);
    identity.firmware[0] = 1;
    identity.firmware[1] = 5;
    identity.pcb[0] = 2;
    identity.pcb[1] = 1;
    identity.protocol[0] = 0;
    identity.protocol[1] = 6;
    identity.show_control = 3;
    identity.gpi = {1, 0, 0, 0};
    core->ParseIncomingData(CoreTestCommand(dcOrvelDiscover, 0, identity.Build()));
    EXPECT_EQ(core->GetLabel(), "Front of house");
    EXPECT_EQ(core->GetSubnet().GetV4(), "255.255.255.0");
    EXPECT_EQ(core->GetRouter().GetV4(), "10.0.0.1");
    EXPECT_EQ(core->GetOem(), omNorvane);
    EXPECT_EQ(core->GetPcbSerial(), 4242u);
    EXPECT_EQ(core->GetMac(), CMacAddress(mac));
    EXPECT_EQ(core->GetVersionFirmware(), CVersion(1, 5, 0));
    EXPECT_EQ(core->GetVersionPcb(), CVersion(2, 1, 0));
    EXPECT_EQ(core->GetVersionProtocol(), CVersion(0, 6, 0));
    EXPECT_EQ(core->GetShowControlCount(), 3u);
    EXPECT_EQ(core->GetGpiValue(0), 1u);
    // The first version a device reports replaces an unknown one and so does not count as an
    // upgrade.
    EXPECT_FALSE(core->IsFirmwareUpgraded());

    std::vector<unsigned> order;
    for (const CCmdItem& item : Reports()) {
        // Notices all share the command Notify and differ in the code in argument 1, while other
        // reports are told apart by their command. Reducing both to a number lets one list show
        // the whole order.
        order.push_back(item.GetCommand() == TCmdCommand::Notify ? item.GetArgument1().GetUnsigned()
                                                                 : static_cast<unsigned>(item.GetCommand()));
    }
    // The comparison is exact, so a report that is added, left out or moved breaks the test.
    const std::vector<unsigned> expected = {ncLabel,
                                            ncCoreOem,
                                            ncCoreMac,
                                            ncCorePcbSerial,
                                            ncSubnet,
                                            ncCoreRouter,
                                            ncCoreFirmware,
                                            ncCorePcb,
                                            ncCoreProtocol,
                                            static_cast<unsigned>(TCmdCommand::ccGetGpi),
                                            static_cast<unsigned>(TCmdCommand::ccGetShowControlCount)};
    EXPECT_EQ(order, expected);

    // A known version that changes marks the firmware upgraded.
    identity.firmware[1] = 6;
    core->ParseIncomingData(CoreTestCommand(dcOrvelDiscover, 0, identity.Build()));
    EXPECT_EQ(core->GetVersionFirmware(), CVersion(1, 6, 0));
    EXPECT_TRUE(core->IsFirmwareUpgraded());
}

TEST_F(CoreEngineTest, QueriesAreAnsweredAsACopyWithTheValue) {
    CCore* core = Add(dtSkarn1);
    core->SetLabel("Dimmer rack");
    core->SetSlowDmx(true);
    Reports();
    CCmdItem query(TCmdRecepient::Core, TCmdCommand::GetLabel);
    query.SetIndex(0);
    // Argument 2 is filled to show that the answer is not a plain echo: command and index come
    // back, argument 1 carries the value and argument 2 is emptied.
    query.SetArgument2(CArg(5u));
    core->Receive(query);
    std::vector<CCmdItem> answers = Reports();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].GetCommand(), TCmdCommand::GetLabel);
    EXPECT_EQ(answers[0].GetIndex(), 0);
    EXPECT_EQ(answers[0].GetArgument1().GetString(), "Dimmer rack");
    EXPECT_EQ(answers[0].GetArgument2(), CArg());

    // Slow DMX is unknown to this type below firmware 1.27.
    CCmdItem slow(TCmdRecepient::Core, TCmdCommand::ccGetSlowDmx);
    core->SetVersionFirmware(CVersion(1, 26, 0));
    core->Receive(slow);
    // The order is ignored just like the query: no answer, and nothing queued for the device.
    core->Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccSetSlowDmx));
    EXPECT_TRUE(Reports().size() == 1u); // the firmware notice only
    EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);
    core->SetVersionFirmware(CVersion(1, 27, 0));
    Reports();
    core->Receive(slow);
    answers = Reports();
    ASSERT_EQ(answers.size(), 1u);
    // The value is the one set directly at the start; the lower firmware version hid it from
    // queries but did not reset it.
    EXPECT_TRUE(static_cast<bool>(answers[0].GetArgument1()));
}

TEST_F(CoreEngineTest, OrdersQueueDeviceCommands) {
    CCore* core = Add(dtVennix2);
    CCmdItem label(TCmdRecepient::Core, TCmdCommand::SetLabel);
    // Longer than a plain command can carry: the label is cut to c_max_plain bytes instead of
    // being refused or sent in the extended form.
    label.SetArgument1(CArg(std::string(300, 'L')));
    core->Receive(label);
    core->Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccBlink));
    CCmdItem router(TCmdRecepient::Core, TCmdCommand::ccSetRouter);
    router.SetArgument1(CArg(CIpAddress("192.168.1.1")));
    core->Receive(router);
    const std::vector<CCoreCommand> queued = core->GetOutgoingData();
    ASSERT_EQ(CoreTestTypes(queued), (std::vector<TCoreCommand>{dcSetLabel, dcBlink, dcSetRouter}));
    EXPECT_EQ(queued[0].length, CCoreCommand::c_max_plain);
    EXPECT_EQ(queued[2].data[0], 192u);
}

TEST(CoreClock, ReportedStoppedAfterThreeSecondsWithoutChange) {
    auto core = CoreUnitMake();
    core->SetTime(CTime(10, 0, 0));
    // The first check after a new time sees a change and counts as running.
    core->DetermineIfRtcIsRunning(0.5f);
    EXPECT_TRUE(core->IsRtcRunning());
    // Seven more checks of 0.5 seconds make 3.5 seconds with the same time, and the clock still
    // counts as running. The eighth, at 4.0 seconds, reports it stopped.
    for (int i = 0; i < 7; ++i) {
        core->DetermineIfRtcIsRunning(0.5f);
    }
    EXPECT_TRUE(core->IsRtcRunning());
    core->DetermineIfRtcIsRunning(0.5f);
    EXPECT_FALSE(core->IsRtcRunning());
    // One changed time is enough to bring the clock back at the next check.
    core->SetTime(CTime(10, 0, 4));
    core->DetermineIfRtcIsRunning(0.5f);
    EXPECT_TRUE(core->IsRtcRunning());
}

// The worst replies a device can send, through the codec into the object:
// nothing may read past a buffer or allocate by an announced count.
TEST(CoreWorstReplies, AreAppliedWithinTheirBuffers) {
    std::vector<std::vector<uint8_t>> datagrams;
    // Builds the nine bytes before the payload: type with the high byte first, the index, four
    // zeros and the announced length. Just the low byte of the index is written, so it has to stay
    // below 256. The length is whatever the caller claims and need not match the bytes that
    // follow.
    const auto header = [](uint16_t type, uint16_t index1, uint8_t length) {
        return std::vector<uint8_t>{static_cast<uint8_t>(type >> 8),
                                    static_cast<uint8_t>(type),
                                    0,
                                    static_cast<uint8_t>(index1),
                                    0,
                                    0,
                                    0,
                                    0,
                                    length};
    };
    for (std::size_t size : {0, 99, 100, 249}) {
        std::vector<uint8_t> bytes = header(dcOrvelDiscover, 0, static_cast<uint8_t>(size));
        // Filling with 0xFF makes any count in the payload as large as it can be and leaves text
        // without a closing zero.
        bytes.resize(9 + size, 0xFF);
        datagrams.push_back(bytes);
    }
    for (std::size_t size : {0, 1, 17}) {
        std::vector<uint8_t> bytes = header(dcGpiGetAll, 0, static_cast<uint8_t>(size));
        bytes.resize(9 + size, 0xFF);
        datagrams.push_back(bytes);
    }
    for (uint8_t length : {0, 1, 255}) {
        std::vector<uint8_t> bytes = header(dcDmxInputGetUniverse, 0, length);
        // Ten payload bytes follow whatever the header says, so a length of 0 or 1 announces too
        // little and 255 far more than there is.
        bytes.resize(9 + 10, 0x80);
        datagrams.push_back(bytes);
    }
    const TCoreCommand handled[] = {dcGetMac,
                                    dcGetSubnet,
                                    dcGetRouter,
                                    dcGetOem,
                                    dcGetVersionFirmware,
                                    dcGetVersionPcb,
                                    dcGetPcbSerial,
                                    dcGetLabel,
                                    dcShowControlGetCount,
                                    dcGpiGetMode,
                                    dcGpiGetAll,
                                    dcGpoGetAll,
                                    dcGetVersionProtocol,
                                    dcOrvelDiscover,
                                    dcGetMaster,
                                    dcSetMaster,
                                    dcGetDhcp,
                                    dcSettingsGetArtnetDestination,
                                    dcGetDmxSlow,
                                    dcGetTimecode,
                                    dcGetPasswordProtected,
                                    dcGetNotes,
                                    dcSyslogGetEnabled,
                                    dcSyslogGetAddress};
    for (TCoreCommand type : handled) {
        // Each type comes once without payload and once with 249 letters and no closing zero,
        // which covers reading a missing field as well as running past the end of a text.
        for (std::size_t size : {0, 249}) {
            std::vector<uint8_t> bytes = header(type, 0, static_cast<uint8_t>(size));
            bytes.resize(9 + size, 'z');
            datagrams.push_back(bytes);
        }
    }
    CTestEngine engine;
    CCore core(nullptr, engine.GetActionManager(), CIpAddress("10.0.0.9:5000"), dtVennix2);
    for (const std::vector<uint8_t>& bytes : datagrams) {
        CCoreCommand reply;
        // The codec may turn a datagram down, and the test does not say which ones; those it
        // accepts go on to the device.
        if (!reply.FromDatagram(bytes.data(), bytes.size())) {
            continue;
        }
        core.RemoveFirstCommandIfMatchesReply(reply);
        core.AddToIncomingData(reply);
        // Universe replies are also passed directly to their own handler, in addition to the
        // incoming queue.
        if (reply.type == dcDmxInputGetUniverse) {
            core.ProcessIncomingUniverse(reply);
        }
    }
    // The accepted replies are read here in one go, so they all act on the same object one after
    // the other.
    core.ReadIncomingData();
    // An upper bound and not an exact text, as the label left at the end depends on which replies
    // were accepted.
    EXPECT_LE(core.GetLabel().size(), 20u + CCoreCommand::c_max_plain);
    // The table of modes keeps its fixed size, whatever count a reply announced.
    EXPECT_EQ(core.GetGpiMode().size(), CBaseCore::c_max_gpi);
}

} // namespace
