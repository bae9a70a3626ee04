// The recording devices (recording base, Vennix1, Vennix2) against the
// device simulator: uploads, the clock, replies and live DMX.
#include "SimNetSettingsScope.h"
#include "SimRecorder.h"
#include "base/MidiMessage.h"
#include "engine/TestEngine.h"
#include "engine/device/CoreManagerTestSupport.h"
#include "engine/device/CoreTestSupport.h"
#include "engine/device/DeviceContext.h"
#include "engine/device/Vennix1.h"
#include "engine/device/Vennix2.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "engine/input/TimecodeManager.h"
#include "support/FakeMidiBackend.h"

#include <cmath>

namespace {

using TRecBytes = std::vector<uint8_t>;

// An engine with one simulated recording device and its device object in
// the engine's device list; the test is the engine thread.
template <class TDevice, unsigned Type> class RecordingDeviceFixture : public ::testing::Test {
protected:
    RecordingDeviceFixture() : m_sim_device(m_sim.AddDevice(Type)), m_recorder(*m_sim_device), m_scope(*m_sim_device) {
        m_saved_addresses = CApp::i_list_ip_address;
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
        auto owned = std::make_unique<TDevice>(m_engine.GetCoreManager(), nullptr, m_sim_device->GetAddress());
        // Taken before the move, after which owned is null.
        m_device = owned.get();
        m_engine.GetCoreManager()->Add(std::move(owned));
        m_device->SetManagers(
            {.root = &m_engine, .midi = m_engine.GetMidiManager(), .timecode = m_engine.GetTimecodeManager()});
        Drain();
    }
    // The address list is a static of CApp, so later tests would otherwise inherit the one set
    // here.
    ~RecordingDeviceFixture() override { CApp::i_list_ip_address = m_saved_addresses; }

    // Parses replies until the condition holds.
    bool Until(const std::function<bool()>& condition, std::chrono::milliseconds timeout = c_core_test_wait) {
        // Nothing else parses replies here, so each poll first calls ReadIncomingData and only
        // then looks at the condition. Waiting with CoreTestWaitUntil alone suits conditions on
        // the simulator's side, but would never see a change that a reply makes in the device
        // object.
        return CoreTestWaitUntil(
            [&] {
                m_device->ReadIncomingData();
                return condition();
            },
            timeout);
    }
    // Waits for an empty outgoing queue, parsing replies meanwhile. Tests that depend on what a
    // certain reply changed wait for that change itself with another Until.
    bool Drained() {
        return Until([&] { return m_device->GetNumberOfOutgoingCommands() == 0; });
    }
    // Items that reached the GUI queue since the last call.
    std::vector<CCmdItem> Drain() {
        // Macros are flattened into single items, in order. Reading empties the queue, so a call
        // whose result is ignored serves to forget everything raised so far.
        std::vector<CCmdItem> items;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }
    // Returns the codes of the core notifications, found in argument 1. It drains the whole queue,
    // so other items waiting there are lost; a test that needs both must call Drain and sort them
    // itself.
    std::vector<unsigned> Notices() {
        std::vector<unsigned> codes;
        for (const CCmdItem& item : Drain()) {
            if (item.GetCommand() == TCmdCommand::Notify && item.GetRecepient() == TCmdRecepient::Core) {
                codes.push_back(item.GetArgument1().GetUnsigned());
            }
        }
        return codes;
    }
    // Hands the command straight to the device on the calling thread. What it queues or changes at
    // once can be checked right after, but effects of replies need Until.
    void Order(TCmdCommand command, const CArg& argument = CArg()) {
        CCmdItem item(TCmdRecepient::Core, command);
        item.SetArgument1(argument);
        m_device->Receive(item);
    }
    // The device makes this computer its master, as a master claim does.
    void BecomeMaster() {
        // The simulated device is made ready for a master before the claim is queued. MyMaster is
        // then awaited with Until because the master becomes known through a reply.
        m_sim_device->EnableMaster();
        m_device->AddToOutgoingData(CoreTestCommand(dcSetMaster));
        ASSERT_TRUE(Until([&] { return m_device->MyMaster(); }));
    }

    CTestEngine m_engine;
    CDeviceSimulator m_sim;
    // Initialised from m_sim and dereferenced by the recorder and the scope below, so the order of
    // these four members matters.
    CSimDevice* m_sim_device;
    CSimRecorder m_recorder;
    CSimNetSettingsScope m_scope;
    // Not owned: the engine's core manager holds the object, so this pointer is good as long as
    // m_engine lives.
    TDevice* m_device = nullptr;
    std::vector<CIpAddress> m_saved_addresses;
};

using Vennix2Sim = RecordingDeviceFixture<CVennix2, dtVennix2>;
using Vennix1Sim = RecordingDeviceFixture<CVennix1, dtVennix1>;

// --- Uploads -------------------------------------------------------------------

TEST_F(Vennix2Sim, UploadReachesTheDeviceAsTheFramesRecorded) {
    // The first two numbers travel with the recording and are compared as 3, 7 below.
    m_device->SetVersionFirmware(CVersion(3, 7, 0));
    uint8_t levels[4][512] = {};
    std::bitset<512> all;
    all.set();
    m_device->StoreStart(2);
    std::vector<std::vector<uint8_t>> frames;
    for (unsigned f = 0; f < 100; ++f) {
        for (unsigned u = 0; u < 4; ++u) {
            // The levels stay from frame to frame and only six channels per universe change each
            // time. For f = 8 and u = 1 these are channels 1, 98, 195, 292, 389 and 486, and
            // channel 98 gets 8 * 3 + 98 + 1 = 123. Larger sums wrap to a byte.
            for (unsigned c = f % 7; c < 512; c += 97) {
                levels[u][c] = static_cast<uint8_t>(f * 3 + c + u);
            }
            m_device->SetUniverseOut(u, levels[u]);
        }
        m_device->StoreFrame(all, all, all, all);
        // Keeps the four universes as one row of 4 * 512 = 2048 bytes, the frame size the decoder
        // is given later, so both lists can be compared directly.
        frames.emplace_back(&levels[0][0], &levels[0][0] + 2048);
    }
    m_device->StoreFinish();
    // A copy taken before sending, to compare with what the simulator puts together.
    const TRecBytes stream(m_device->GetUploadBytes().begin(), m_device->GetUploadBytes().end());
    // More than three sectors are needed to make the order of sectors worth checking. The upper
    // bound shows that unchanged channels cost little: 100 raw frames would take 204800 bytes, or
    // 200 sectors, against fewer than 40 here.
    ASSERT_GT(stream.size(), 3u * 1024);
    ASSERT_LT(stream.size(), 40u * 1024);
    // The queue must be empty before the simulator's log is cleared; otherwise earlier commands
    // would stand in front of the announcement in the order checked at the end.
    ASSERT_TRUE(Drained());
    m_sim_device->ClearReceived();
    m_device->StorePrepareSend(2, "Intro", true, 25);
    // A sector per acknowledgement: a slow machine takes a while.
    ASSERT_TRUE(Until(
        [&] {
            // Without force this call adds nothing while a command is still queued, so polling it
            // sends the sectors one at a time. Both parts of the condition are needed: when no
            // bytes remain, the last commands may still be waiting in the queue.
            m_device->StoreSend(false);
            return m_device->StoreBytesRemaining() == 0 && m_device->GetNumberOfOutgoingCommands() == 0;
        },
        std::chrono::milliseconds(20000)));

    CSimRecording recording;
    ASSERT_TRUE(m_recorder.GetRecording(2, recording));
    EXPECT_EQ(recording.version, (TRecBytes{3, 7}));
    EXPECT_EQ(recording.prepare_index3, 1);
    EXPECT_EQ(recording.label, "Intro");
    EXPECT_EQ(recording.loop, 1u);
    EXPECT_EQ(recording.rate, 25u);
    ASSERT_TRUE(recording.finished);
    EXPECT_EQ(recording.frames, 100u);
    // The index of the last sector, not their number: 4096 bytes end in sector 3, 4097 bytes in
    // sector 4.
    EXPECT_EQ(recording.last_sector, (stream.size() - 1) / 1024);
    TRecBytes joined;
    ASSERT_TRUE(recording.Join(joined));
    // Sectors are always sent whole, so the joined data is longer than the stream unless the
    // stream fills its last sector exactly. The surplus has to be 0xFF.
    ASSERT_EQ(joined.size(), (recording.last_sector + 1u) * 1024u);
    EXPECT_TRUE(std::equal(stream.begin(), stream.end(), joined.begin()));
    EXPECT_TRUE(std::all_of(joined.begin() + static_cast<std::ptrdiff_t>(stream.size()), joined.end(),
                            [](uint8_t b) { return b == 0xFF; }));
    std::vector<std::vector<uint8_t>> decoded;
    ASSERT_TRUE(CSimFrameDecoder::Decode(joined, 2048, decoded));
    EXPECT_EQ(decoded, frames);

    // Each sector went out only after the one before was acknowledged: the
    // announcement first, in its order, then sectors one by one.
    std::vector<uint16_t> order;
    for (const CSimReceived& received : m_sim_device->GetReceived()) {
        // A run of one type is noted once, so repeated datagrams and the long run of sectors do
        // not lengthen the list. What is left is the sequence of the different steps.
        if (received.valid && (order.empty() || order.back() != received.datagram.type)) {
            order.push_back(received.datagram.type);
        }
    }
    ASSERT_GE(order.size(), 6u);
    EXPECT_EQ(TRecBytes(order.begin(), order.begin() + 5), (TRecBytes{160, 148, 155, 153, 177}));
    EXPECT_EQ(order.back(), 162);
}

TEST(RecordingUpload, SectorsArePaddedAndClosedWithTheFrameCount) {
    struct Case {
        unsigned bytes;
        unsigned sectors;
        unsigned filler; // 0xFF bytes in the last sector
    };
    // The sizes lie around the sector border. 1500 bytes leave 2 * 1024 - 1500 = 548 filler bytes,
    // 1024 fill one sector with none, and 1025 need a second sector holding a single byte and 1023
    // of filler.
    for (const Case& c : {Case{1500, 2, 548}, Case{1024, 1, 0}, Case{1025, 2, 1023}}) {
        CVennix2 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
        device.RequestStopLink();
        device.ClearOutgoingData();
        std::bitset<512> none;
        device.StoreStart(3);
        // An unchanged frame is one byte, the end of the recording one more.
        for (unsigned f = 0; f + 1 < c.bytes; ++f) {
            device.StoreFrame(none, none, none, none);
        }
        device.StoreFinish();
        ASSERT_EQ(device.StoreBytesRemaining(), c.bytes);
        device.StorePrepareSend(3, "x", false, 40);
        for (unsigned s = 0; s < c.sectors; ++s) {
            // Force is needed because the link is stopped and the queue never empties; without it
            // no sector would follow the announcement.
            device.StoreSend(true);
        }
        device.StoreSend(true); // nothing left: nothing more
        const std::vector<CCoreCommand> queued = device.GetOutgoingData();
        // Four announcement commands, the sectors and one closing command: seven for 1500 bytes.
        // The extra StoreSend above must not have added an eighth.
        ASSERT_EQ(queued.size(), 4 + c.sectors + 1) << c.bytes;
        EXPECT_EQ(queued[2].GetUnsigned(), 0u); // loop off
        for (unsigned s = 0; s < c.sectors; ++s) {
            const CCoreCommand& sector = queued[4 + s];
            EXPECT_EQ(sector.type, dcRecordingSetRaw);
            EXPECT_EQ(sector.index1, 3);
            EXPECT_EQ(sector.index2, s);
            // The length field reads 2 although a sector holds 1024 bytes, so the content is
            // checked through data and not by length.
            EXPECT_EQ(sector.length, 2);
        }
        const CCoreCommand& last = queued[4 + c.sectors - 1];
        // Counting over the whole sector works because the stream of this test has no 0xFF of its
        // own; each one found is filler.
        EXPECT_EQ(std::count(last.data, last.data + 1024, 0xFF), static_cast<long>(c.filler)) << c.bytes;
        // The end byte of the recording stands right before the filler. With 1500 bytes the last
        // sector uses 476, so it is at 1023 - 548 = 475.
        EXPECT_EQ(last.data[1023 - c.filler], 0xE0);
        const CCoreCommand& finish = queued.back();
        EXPECT_EQ(finish.type, dcRecordingFinishDump);
        EXPECT_EQ(finish.index1, 3);
        EXPECT_EQ(finish.index2, c.sectors - 1);
        // The closing command carries the number of frames, which is one less than the bytes since
        // the end byte is no frame.
        EXPECT_EQ(finish.GetUnsigned(), c.bytes - 1);
    }
}

TEST(RecordingUpload, WithoutForceASectorWaitsForTheQueue) {
    CVennix2 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    device.RequestStopLink();
    device.ClearOutgoingData();
    std::bitset<512> none;
    device.StoreStart(0);
    device.StoreFrame(none, none, none, none);
    device.StoreFinish();
    // An unrelated command is enough to hold the sector back: the queue stays at one entry and
    // both bytes, one frame and the end, remain.
    device.AddToOutgoingData(CoreTestCommand(dcGetLabel));
    device.StoreSend(false);
    EXPECT_EQ(device.GetNumberOfOutgoingCommands(), 1u);
    EXPECT_EQ(device.StoreBytesRemaining(), 2u);
    // With force the sector goes behind the waiting command. As it is also the last one, the
    // closing command follows in the same call.
    device.StoreSend(true);
    EXPECT_EQ(CoreTestTypes(device.GetOutgoingData()),
              (std::vector<TCoreCommand>{dcGetLabel, dcRecordingSetRaw, dcRecordingFinishDump}));
    EXPECT_EQ(device.StoreBytesRemaining(), 0u);
}

TEST_F(Vennix2Sim, RecordingIndexBeyondTheCountChangesNothing) {
    m_recorder.SetDmxDirection("OOOO");
    // The count is a little-endian 32-bit number, here 4, which makes 3 the highest index. The
    // reply takes the normal way through the incoming queue instead of being parsed directly.
    m_device->AddToIncomingData(CoreTestCommand(dcRecorderGetMemories, 0, {4, 0, 0, 0}));
    m_device->ReadIncomingData();
    EXPECT_EQ(m_device->GetNrOfRecordings(), 4u);
    std::bitset<512> none;
    m_device->StoreStart(3);
    m_device->StoreFrame(none, none, none, none);
    // Index 4 is refused without touching the byte already stored for recording 3. Had it started
    // anew, that byte would be gone.
    m_device->StoreStart(4);
    EXPECT_EQ(m_device->StoreBytesRemaining(), 1u);
    m_device->StoreFinish();
    // The recording under way (3) still gets its end.
    EXPECT_EQ(m_device->StoreBytesRemaining(), 2u);
}

TEST_F(Vennix2Sim, CueDumpIsAOneFrameLoopingRecording) {
    uint8_t levels[512] = {};
    levels[0] = 0xC0;
    levels[100] = 9;
    m_device->SetUniverseOut(3, levels);
    ASSERT_TRUE(Drained());
    // One call stores the frame, ends the recording and queues its announcement, so only the
    // sending is left to do. The label counts from one, hence "Cue 5" for index 4.
    m_device->StoreCueDump(4);
    ASSERT_TRUE(Until([&] {
        m_device->StoreSend(false);
        return m_device->StoreBytesRemaining() == 0 && m_device->GetNumberOfOutgoingCommands() == 0;
    }));
    CSimRecording recording;
    ASSERT_TRUE(m_recorder.GetRecording(4, recording));
    EXPECT_EQ(recording.label, "Cue 5");
    EXPECT_EQ(recording.loop, 1u);
    EXPECT_EQ(recording.rate, 40u);
    EXPECT_EQ(recording.frames, 1u);
    TRecBytes joined;
    ASSERT_TRUE(recording.Join(joined));
    std::vector<std::vector<uint8_t>> decoded;
    ASSERT_TRUE(CSimFrameDecoder::Decode(joined, 2048, decoded));
    ASSERT_EQ(decoded.size(), 1u);
    // The frame holds the entire output buffer, not just the universe that was set; universe 3
    // starts at byte 1536.
    EXPECT_TRUE(std::equal(decoded[0].begin(), decoded[0].end(), m_device->GetOutputBuffer()));
}

// --- Clock -----------------------------------------------------------------------

TEST(ClockCalibration, ThirtyTwoBitForms) {
    EXPECT_EQ(CClockCalibration::FromUnsigned(0), 0.0);
    // A raw value n other than 0 stands for 1 / (n + 1), so 999 gives 1 / 1000. Adding 0x20000
    // makes the result negative, and 0 means no correction.
    EXPECT_NEAR(CClockCalibration::FromUnsigned(999), 0.001, 1e-12);
    EXPECT_NEAR(CClockCalibration::FromUnsigned(999 + 0x20000), -0.001, 1e-12);
    // The way back is not symmetric. A positive value is sent as its plain reciprocal, 1000 for
    // 0.001, while a negative one is sent as the reciprocal less one, 999, plus the sign bit.
    EXPECT_EQ(CClockCalibration::ToUnsigned(0.001), 1000u);
    EXPECT_EQ(CClockCalibration::ToUnsigned(-0.001), 999u + 0x20000u);
    EXPECT_EQ(CClockCalibration::ToUnsigned(0.0), 0u);
    // The reciprocal of 1e-9 is 1000000000, far above the largest value that fits below the sign
    // bit, so 0 is sent rather than a truncated number.
    EXPECT_EQ(CClockCalibration::ToUnsigned(1e-9), 0u); // beyond 0x1FFFF
    EXPECT_EQ(CClockCalibration::ToUnsigned(std::nan("")), 0u);
    EXPECT_EQ(CClockCalibration::ToUnsigned(INFINITY), 0u);
    // Back and forth: a positive value rounds up to the next reciprocal.
    const std::pair<unsigned, unsigned> trips[] = {
        {1, 2}, {999, 1000}, {999 + 0x20000, 999 + 0x20000}, {0x1FFFE, 0x1FFFF}, {0x1FFFF, 0}};
    for (const auto& [raw, back] : trips) {
        EXPECT_EQ(CClockCalibration::ToUnsigned(CClockCalibration::FromUnsigned(raw)), back) << raw;
    }
    // The Vennix1 scale is linear instead: raw / 131071, so 65535 is almost exactly 0.5. In the
    // other direction 0.5 * 131071 is cut to 65535, and the negative form adds 0x20000, giving
    // 196607.
    EXPECT_NEAR(CClockCalibration::FromUnsignedVennix1(65535), 0.5f, 1e-5);
    EXPECT_NEAR(CClockCalibration::FromUnsignedVennix1(65535 + 0x20000), -0.5f, 1e-5);
    EXPECT_EQ(CClockCalibration::ToTextVennix1(0.5f), "65535");
    EXPECT_EQ(CClockCalibration::ToTextVennix1(-0.5f), "196607");
    EXPECT_EQ(CClockCalibration::ToTextVennix1(std::nanf("")), "0");
}

TEST_F(Vennix2Sim, TwoMeasurementsRecommendAndTheDeviceTakesIt) {
    ASSERT_TRUE(Drained());
    // Discards the notices raised so far, so that only those of the calibration are compared
    // later.
    Notices();
    m_recorder.SetTime(10, 0, 0);
    m_recorder.SetReferenceTime(10, 0, 0);
    Order(TCmdCommand::ccCalibrate);
    // The order only asks the device for its values. The state changes when the replies have been
    // parsed, and the simulated clocks must not be moved before that.
    ASSERT_TRUE(Until([&] { return m_device->GetState() == dsCalibration; }));
    // The simulator starts with 20 as its calibration.
    EXPECT_NEAR(m_device->GetCurrentCalibration(), 1.0 / 21, 1e-12);
    m_recorder.SetTime(11, 0, 1);
    m_recorder.SetReferenceTime(11, 0, 0);
    Order(TCmdCommand::ccCalibrate);
    ASSERT_TRUE(Until([&] { return m_device->GetState() == dsIdle; }));
    // Between the measurements the device ran 3601 seconds and the reference 3600. The device is
    // too fast by 1 / 3600, which is taken from the current value: 0.047619 - 0.000278 = 0.047341.
    const double expected = 1.0 / 21 + 1.0 - 3601.0 / 3600.0;
    EXPECT_NEAR(m_device->GetRecommendedCalibration(), expected, 1e-12);
    std::vector<unsigned> codes = Notices();
    // Other notices may come in between, so only the codes 219 to 221 are kept; their order still
    // counts.
    codes.erase(std::remove_if(codes.begin(), codes.end(), [](unsigned c) { return c < 219 || c > 221; }), codes.end());
    EXPECT_EQ(codes, (std::vector<unsigned>{219, 220, 221}));

    Order(TCmdCommand::ccSetCalibration);
    ASSERT_TRUE(Drained());
    const unsigned sent = CClockCalibration::ToUnsigned(expected);
    EXPECT_EQ(m_recorder.GetCalibration(), sent);
    m_device->AddToOutgoingData(CoreTestCommand(dcGetCalibration));
    ASSERT_TRUE(Until([&] { return m_device->GetCurrentCalibration() != 1.0 / 21; }));
    // The value is sent as a whole number, so what the device reports back is the rounded form and
    // not the recommendation itself.
    EXPECT_EQ(m_device->GetCurrentCalibration(), CClockCalibration::FromUnsigned(sent));
}

TEST_F(Vennix2Sim, EqualReferenceTimesRecommendNothing) {
    ASSERT_TRUE(Drained());
    m_recorder.SetTime(10, 0, 0);
    m_recorder.SetReferenceTime(10, 0, 0);
    Order(TCmdCommand::ccCalibrate);
    ASSERT_TRUE(Until([&] { return m_device->GetState() == dsCalibration; }));
    // Only the device clock moves. The reference interval is zero, so no ratio can be formed; the
    // measurement still ends in idle, with 0 as the recommendation.
    m_recorder.SetTime(10, 0, 5);
    Order(TCmdCommand::ccCalibrate);
    ASSERT_TRUE(Until([&] { return m_device->GetState() == dsIdle; }));
    EXPECT_EQ(m_device->GetRecommendedCalibration(), 0.0);
    EXPECT_EQ(m_device->GetRecommendedCalibrationAsUnsigned(), 0u);
}

TEST_F(Vennix1Sim, CalibrationSubtractsAndTravelsAsText) {
    ASSERT_TRUE(Drained());
    // With no correction in force the recommendation is the drift alone, and the wait for a
    // nonzero value further down shows that the new one has come back.
    m_recorder.SetCalibration(0);
    m_recorder.SetTime(10, 0, 0);
    m_recorder.SetReferenceTime(10, 0, 0);
    Order(TCmdCommand::ccCalibrate);
    ASSERT_TRUE(Until([&] { return m_device->GetState() == dsCalibration; }));
    m_recorder.SetTime(11, 0, 1);
    m_recorder.SetReferenceTime(11, 0, 0);
    Order(TCmdCommand::ccCalibrate);
    ASSERT_TRUE(Until([&] { return m_device->GetState() == dsIdle; }));
    // Where the others give about -0.000278, the Vennix1 gives about +0.000278.
    EXPECT_NEAR(m_device->GetRecommendedCalibration(), 1.0 / 3600, 1e-6);
    const std::string text = m_device->GetRecommendedCalibrationAsString();
    // 1 / 3600 on the linear scale is 0.000278 * 131071 = 36.4, cut to "36". These digits are the
    // whole payload, without a closing zero, so its length is 2.
    EXPECT_EQ(text, std::to_string(static_cast<unsigned>(m_device->GetRecommendedCalibration() * 131071.0f)));
    Order(TCmdCommand::ccSetCalibration);
    ASSERT_TRUE(Drained());
    const std::vector<CSimReceived> set = CoreTestReceivedOf(*m_sim_device, dcSetCalibration);
    ASSERT_FALSE(set.empty());
    EXPECT_EQ(set.back().datagram.length, text.size());
    EXPECT_EQ(std::string(set.back().datagram.payload.begin(), set.back().datagram.payload.end()), text);
    m_device->AddToOutgoingData(CoreTestCommand(dcGetCalibration));
    ASSERT_TRUE(Until([&] { return m_device->GetCurrentCalibration() != 0.0f; }));
    // The reply is a binary number although the setting went out as text; 36 / 131071 gives the
    // value that was sent, less the part cut off.
    EXPECT_NEAR(m_device->GetCurrentCalibration(), std::stoul(text) / 131071.0f, 1e-7);
}

// --- Replies ------------------------------------------------------------------------

TEST_F(Vennix2Sim, DateTimeAndPortsFromTheDevice) {
    // Month 13 and hour 25 do not exist and are chosen to show that the replies are stored
    // unchecked.
    m_recorder.SetDate(2026, 13, 2);
    m_recorder.SetTime(25, 1, 2);
    m_recorder.SetDmxDirection("IOIO");
    for (TCoreCommand command : {dcGetDate, dcGetTime, dcSettingsGetDmxDirection}) {
        m_device->AddToOutgoingData(CoreTestCommand(command));
    }
    ASSERT_TRUE(Drained());
    ASSERT_TRUE(Until([&] { return m_device->GetDmxInputPorts() == "AC"; }));
    // Out-of-range values are kept as received.
    EXPECT_EQ(m_device->GetDate().GetYear(), 2026);
    EXPECT_EQ(m_device->GetDate().GetMonth(), 13u);
    EXPECT_EQ(m_device->GetDate().GetDay(), 2);
    EXPECT_EQ(m_device->GetDeviceTime().GetHour(), 25);
    std::vector<CCmdItem> items = Drain();
    const auto count = [&](TCmdCommand command) {
        return std::count_if(items.begin(), items.end(),
                             [&](const CCmdItem& item) { return item.GetCommand() == command; });
    };
    EXPECT_EQ(count(TCmdCommand::ccGetDate), 1);
    EXPECT_EQ(count(TCmdCommand::ccGetTime), 1);
    // A repeat changes nothing and says nothing.
    m_device->AddToOutgoingData(CoreTestCommand(dcSettingsGetDmxDirection));
    ASSERT_TRUE(Drained());
    // One more read after the queue is empty, so that the repeated reply is not still waiting when
    // the absence of notice 133 is checked.
    m_device->ReadIncomingData();
    const std::vector<unsigned> codes = Notices();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 133u), 0);
    Order(TCmdCommand::ccGetDmxInputPorts);
    items = Drain();
    ASSERT_FALSE(items.empty());
    // The query is answered at once from the stored ports, without asking the device again.
    EXPECT_EQ(items.back().GetArgument1().GetString(), "AC");
}

TEST(RecordingReplies, OtherLengthsReadAsDefaults) {
    CVennix2 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    device.RequestStopLink();
    // The year comes high byte first: 0x07EA is 2026. One byte fewer and the whole date is dropped
    // for the default, 1 January 2007, rather than keeping the 2026 read before.
    device.ParseIncomingData(CoreTestCommand(dcGetDate, 0, {0x07, 0xEA, 3, 4}));
    EXPECT_EQ(device.GetDate(), CDate(2026, 3, 4));
    device.ParseIncomingData(CoreTestCommand(dcGetDate, 0, {0x07, 0xEA, 3}));
    EXPECT_EQ(device.GetDate(), CDate(2007, 1, 1));
    device.ParseIncomingData(CoreTestCommand(dcGetTime, 0, {1, 2, 3}));
    EXPECT_EQ(device.GetDeviceTime(), CTime(1, 2, 3));
    device.ParseIncomingData(CoreTestCommand(dcGetTime, 0, {1, 2, 3, 4}));
    EXPECT_EQ(device.GetDeviceTime(), CTime());
    // Unlike the year, this number comes low byte first: E7 03 00 00 is 999 and reads as 1 / 1000.
    // With three bytes the value falls back to 0 instead of staying.
    device.ParseIncomingData(CoreTestCommand(dcGetCalibration, 0, {0xE7, 0x03, 0, 0}));
    EXPECT_NEAR(device.GetCurrentCalibration(), 0.001, 1e-12);
    device.ParseIncomingData(CoreTestCommand(dcGetCalibration, 0, {0xE7, 0x03, 0}));
    EXPECT_EQ(device.GetCurrentCalibration(), 0.0);
    device.ParseIncomingData(CoreTestCommand(dcRecorderGetMemories, 0, {8}));
    EXPECT_EQ(device.GetNrOfRecordings(), 0u);
    // The closing zero is not a port, and the letters count from the left, so OOII gives C and D.
    // An empty reply clears the ports.
    device.ParseIncomingData(CoreTestCommand(dcSettingsGetDmxDirection, 0, {'O', 'O', 'I', 'I', 0}));
    EXPECT_EQ(device.GetDmxInputPorts(), "CD");
    device.ParseIncomingData(CoreTestCommand(dcSettingsGetDmxDirection, 0, {}));
    EXPECT_EQ(device.GetDmxInputPorts(), "");
}

TEST_F(Vennix2Sim, TimecodeReachesTheManagerAndTheGui) {
    // The manager must listen to the source that the reply names, or the timecode pushed below
    // would not become its current one.
    m_engine.GetTimecodeManager()->SetSource(tsSmpte);
    ASSERT_TRUE(Drained());
    Drain();
    // Source 3 is no input of the device.
    m_device->ParseIncomingData(CoreTestCommand(dcGetSmpte, 0, {3, 1, 1, 2, 3, 4, 0}));
    CTimecodeManager& manager = *m_engine.GetTimecodeManager();
    // The manager is clocked before it is checked; otherwise an accepted timecode could go
    // unnoticed because it had not been taken over yet.
    manager.OnClock(0.025f);
    EXPECT_EQ(manager.GetTimecode(), CTimecode());
    EXPECT_TRUE(Drain().empty());
    // Six bytes instead of seven: the source is a known one, but the reply is ignored as a whole.
    m_device->ParseIncomingData(CoreTestCommand(dcGetSmpte, 0, {1, 1, 1, 2, 3, 4}));
    EXPECT_TRUE(Drain().empty());

    ASSERT_TRUE(m_recorder.PushSmpte({1, 1, 10, 20, 30, 12, 0}));
    ASSERT_TRUE(Until([&] {
        // Clocked on every poll, since the timecode shows in the manager only on a clock after the
        // reply has been parsed.
        manager.OnClock(0.025f);
        return manager.GetTimecode() != CTimecode();
    }));
    const CTimecode fed = manager.GetTimecode();
    EXPECT_EQ(fed.GetHour(), 10);
    EXPECT_EQ(fed.GetMinute(), 20);
    EXPECT_EQ(fed.GetSecond(), 30);
    EXPECT_EQ(fed.GetFrame(), 12);
    std::vector<CCmdItem> timecodes;
    for (const CCmdItem& item : Drain()) {
        if (item.GetCommand() == TCmdCommand::ccGetCoreTimecode) {
            timecodes.push_back(item);
        }
    }
    ASSERT_EQ(timecodes.size(), 1u);
    EXPECT_EQ(timecodes[0].GetIndex(), m_device->GetIndex());
    // The sub-index repeats the first byte of the reply, so the GUI can tell the device's inputs
    // apart.
    EXPECT_EQ(timecodes[0].GetIndexSub(), 1);
    EXPECT_EQ(timecodes[0].GetArgument1().GetTimecode().GetMinute(), 20);
}

TEST_F(Vennix2Sim, MidiIsForwarded) {
    ASSERT_TRUE(Drained());
    ASSERT_TRUE(m_recorder.PushMidi({0x90, 0x3C, 0x7F}));
    CMidiManager& midi = *m_engine.GetMidiManager();
    // Messages are taken from the device only when an input is set to its IPv4 address. Setting it
    // after the push is early enough, as the message is not parsed before Until reads the incoming
    // data.
    midi.GetItem(0)->SetInput(m_device->GetIp().GetV4());
    ASSERT_TRUE(Until([&] { return midi.GetCountMonitorIn() != 0; }));
    const CMidiMessage note = midi.GetItemMonitorIn(0);
    EXPECT_EQ(note.GetAddress().GetMessageType(), mtNoteOn);
    EXPECT_EQ(note.GetAddress().GetIndex(), 0x3C);
    EXPECT_EQ(note.GetValueReal(), 0x7F);
    // A MIDI reply without bytes must not add an entry, so the count stays at one.
    m_device->ParseIncomingData(CoreTestCommand(dcGetMidiData));
    EXPECT_EQ(midi.GetCountMonitorIn(), 1u);
}

TEST_F(Vennix1Sim, TimecodeFrameInTenthsMidiLoggedClockFromIdentity) {
    m_engine.GetTimecodeManager()->SetSource(tsMtc);
    ASSERT_TRUE(Drained());
    ASSERT_TRUE(m_recorder.PushSmpte({2, 1, 1, 2, 3, 0xFA, 0x00}));
    CTimecodeManager& manager = *m_engine.GetTimecodeManager();
    ASSERT_TRUE(Until([&] {
        manager.OnClock(0.025f);
        return manager.GetTimecode() != CTimecode();
    }));
    // The last two bytes are the frame in tenths, low byte first: 0x00FA is 250 and gives frame
    // 25. The Vennix2 test above sends 12, 0 for frame 12 itself.
    EXPECT_EQ(manager.GetTimecode().GetFrame(), 25);

    CCoreManagerLog log;
    // The line looked up below is logged at level 3. The log object is created first so that it
    // catches the message.
    CApp::i_logger->SetLevel(3);
    CMidiManager& midi = *m_engine.GetMidiManager();
    midi.GetItem(0)->SetInput(m_device->GetIp().GetV4());
    ASSERT_TRUE(m_recorder.PushMidi({0x90, 0x3C, 0x7F}));
    ASSERT_TRUE(Until([&] { return midi.GetCountMonitorIn() != 0; }));
    const std::vector<std::string> lines = log.Lines("Vennix");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ProcessIncomingMidi(3, 0x90, 0x3C, 0x7F)"), lines.end());
    // The first number is the count of bytes and the bytes follow in hexadecimal, so an empty
    // message leaves just the 0.
    EXPECT_EQ(CVennix1::MidiLogLine(CoreTestCommand(dcGetMidiData)), "ProcessIncomingMidi(0)");

    CSimIdentity identity;
    identity.label = "Stage";
    identity.firmware[0] = 2;
    m_recorder.SetVennix1Identity(identity, 2025, 12, 24, 23, 59, 58);
    // On the Vennix1 the discover reply brings the clock together with the label, so waiting for
    // the label is enough to check date and time.
    m_device->AddToOutgoingData(CoreTestCommand(dcOrvelDiscover));
    ASSERT_TRUE(Until([&] { return m_device->GetLabel() == "Stage"; }));
    EXPECT_EQ(m_device->GetDate(), CDate(2025, 12, 24));
    EXPECT_EQ(m_device->GetDeviceTime(), CTime(23, 59, 58));

    // A shorter identity leaves the clock alone.
    std::vector<unsigned char> shorter(124, 0);
    shorter[120] = 5;
    m_device->ParseOrvelDiscoverReply(CoreTestCommand(dcOrvelDiscover, 0, shorter));
    EXPECT_EQ(m_device->GetDate(), CDate(2025, 12, 24));
}

TEST_F(Vennix1Sim, QueriesAnswerThePortAAndTheVennix1Scale) {
    Drain();
    // FF FF 00 00 is 65535, about 0.5 on the linear scale. Read by the reciprocal rule it would be
    // 1 / 65536, so the answer shows which rule was used.
    m_device->ParseIncomingData(CoreTestCommand(dcGetCalibration, 0, {0xFF, 0xFF, 0, 0}));
    Order(TCmdCommand::ccGetDmxInputPorts);
    Order(TCmdCommand::ccGetCalibration);
    std::vector<CCmdItem> answers;
    for (const CCmdItem& item : Drain()) {
        // Notices raised meanwhile are left out. The answers keep the order of the two queries,
        // ports first, and port A is given although no direction was ever received.
        if (item.GetCommand() != TCmdCommand::Notify) {
            answers.push_back(item);
        }
    }
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].GetArgument1().GetString(), "A");
    EXPECT_NEAR(static_cast<float>(answers[1].GetArgument1()), 0.5f, 1e-5);
}

// --- Live DMX ---------------------------------------------------------------------------

TEST_F(Vennix1Sim, LiveOutputOnChangeThenEverySecondWhileMaster) {
    BecomeMaster();
    ASSERT_TRUE(Drained());
    uint8_t levels[512] = {};
    levels[0] = 11;
    levels[511] = 22;
    m_device->SetUniverseOut(0, levels);
    levels[0] = 33;
    m_device->SetUniverseOut(5, levels); // universe 1
    m_device->OnClock(0.025f);
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_recorder.GetLiveDmx().size() == 1; }));
    const CSimReceived first = m_recorder.GetLiveDmx().front();
    EXPECT_EQ(first.bytes.size(), 1033u);
    EXPECT_EQ(first.datagram.length, 2);
    // Both universes share one datagram: universe 0 fills bytes 0 to 511 and universe 1 follows
    // from 512. As with recording sectors, the length field reads 2 and not the number of bytes.
    EXPECT_EQ(first.datagram.payload[0], 11);
    EXPECT_EQ(first.datagram.payload[511], 22);
    EXPECT_EQ(first.datagram.payload[512], 33);
    // No enable is set, yet the Vennix1 sends; again once the timer passes a second.
    for (int i = 0; i < 39; ++i) {
        m_device->OnClock(0.025f);
    }
    // Gives a datagram sent too early the time to arrive; without the pause the count could be
    // right only because it was taken too soon.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(m_recorder.GetLiveDmx().size(), 1u);
    // The sum of 40 float steps may land on either side of one second, so the exact step is left
    // open. The loop stops as soon as the timer is back at 0, which keeps a third datagram from
    // being provoked.
    for (int i = 0; i < 3; ++i) {
        m_device->OnClock(0.025f);
        if (m_device->GetOutputTimer() == 0.0f) {
            break;
        }
    }
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_recorder.GetLiveDmx().size() == 2; }));

    // Another computer masters the device: nothing, and the timer still restarts.
    CApp::i_list_ip_address = {CIpAddress("127.0.0.99")};
    m_device->SetUniverseOut(0, levels);
    m_device->OnClock(0.025f);
    EXPECT_EQ(m_device->GetOutputTimer(), 0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(m_recorder.GetLiveDmx().size(), 2u);
}

TEST_F(Vennix2Sim, LiveOutputOnlyWithOutputZeroOrOneEnabled) {
    BecomeMaster();
    uint8_t levels[512] = {};
    levels[7] = 77;
    // The levels have changed and this computer is master, but no output is enabled, so nothing is
    // sent and the timer stays at 0.
    m_device->SetUniverseOut(1, levels);
    m_device->OnClock(0.025f);
    EXPECT_EQ(m_device->GetOutputTimer(), 0.0f);
    // Universe 4 is none of the device's: neither copied nor timed.
    m_device->SetUniverseOut(4, levels);
    EXPECT_EQ(m_device->GetOutputTimer(), 0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(m_recorder.GetLiveDmx().empty());

    // Enabling output 2 alone is not enough, as the live datagram carries only universes 0 and 1.
    m_device->SetEnableMaster(2, true);
    m_device->SetUniverseOut(1, levels);
    m_device->OnClock(0.025f);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(m_recorder.GetLiveDmx().empty());

    m_device->SetEnableMaster(1, true);
    // The levels are set again before each clock, so that every step starts with a fresh change
    // and only the enables differ.
    m_device->SetUniverseOut(1, levels);
    m_device->OnClock(0.025f);
    ASSERT_TRUE(CoreTestWaitUntil([&] { return m_recorder.GetLiveDmx().size() == 1; }));
    const CSimReceived sent = m_recorder.GetLiveDmx().front();
    EXPECT_EQ(sent.bytes.size(), 1033u);
    // Universe 1 lies in the second half, so channel 7 is at 519. The same channel of universe 0
    // was never set and stays 0.
    EXPECT_EQ(sent.datagram.payload[512 + 7], 77);
    EXPECT_EQ(sent.datagram.payload[7], 0);
}

// --- Orders -----------------------------------------------------------------------------

TEST(RecordingOrders, ProductionTestsByVariant) {
    const TApplication saved = CApp::i_application;
    // The Vennix1 adds the current date and time to its test, so the clock is fixed to make those
    // bytes predictable: 2024 is 0x07E8.
    CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 34, 56));
    struct Case {
        TApplication application;
        uint32_t oem;
    };
    for (const Case& c : {Case{apLantaraPro, 0}, Case{apKManager, 1}, Case{apNManager, 2}}) {
        CApp::i_application = c.application;
        CVennix2 two(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
        CVennix1 one(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
        CCmdItem item(TCmdRecepient::Core, TCmdCommand::ccStartTest);
        // Both are driven through the base class with the same item, so any difference in the
        // queues comes from the device types.
        for (CCore* device : {static_cast<CCore*>(&two), static_cast<CCore*>(&one)}) {
            device->RequestStopLink();
            device->ClearOutgoingData();
            device->Receive(item);
        }
        const std::vector<CCoreCommand> queued2 = two.GetOutgoingData();
        ASSERT_EQ(CoreTestTypes(queued2), (std::vector<TCoreCommand>{dcSetOem, dcSetLabel, dcShowControlAddTemplate}));
        EXPECT_EQ(queued2[0].GetUnsigned(), c.oem);
        EXPECT_EQ(queued2[1].GetText(), CBaseCore::GetDefaultLabel(dtVennix2, static_cast<TOem>(c.oem)));
        EXPECT_EQ(queued2[2].length, 15);
        EXPECT_EQ(queued2[2].GetText(), "Production Test");
        const std::vector<CCoreCommand> queued1 = one.GetOutgoingData();
        ASSERT_EQ(CoreTestTypes(queued1),
                  (std::vector<TCoreCommand>{dcSetOem, dcSetLabel, dcShowControlAddTemplate, dcSetDate, dcSetTime}));
        EXPECT_EQ(queued1[1].GetText(), CBaseCore::GetDefaultLabel(dtVennix1, static_cast<TOem>(c.oem)));
        EXPECT_EQ(std::vector<unsigned char>(queued1[3].data, queued1[3].data + queued1[3].length),
                  (std::vector<unsigned char>{0x07, 0xE8, 6, 1}));
        EXPECT_EQ(std::vector<unsigned char>(queued1[4].data, queued1[4].data + queued1[4].length),
                  (std::vector<unsigned char>{12, 34, 56}));
    }
    // The recording base brands for the maker whatever the variant.
    CCoreStorage base(nullptr, nullptr, CIpAddress("127.0.0.1:5000"), dtTrellis);
    base.ClearOutgoingData();
    base.Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccStartTest));
    // The application is still apNManager from the last round, for which the devices above send 2.
    // A 0 here therefore shows that the variant is not consulted.
    EXPECT_EQ(base.GetOutgoingData()[0].GetUnsigned(), 0u);
    EXPECT_EQ(base.GetOutgoingData()[1].GetText(), CBaseCore::GetDefaultLabel(dtTrellis, omMaker));
    CApp::i_application = saved;
}

TEST(RecordingOrders, DateTimeQueriesAndPortsOfTheVennix1) {
    CVennix1 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    device.RequestStopLink();
    device.ClearOutgoingData();
    CCmdItem date(TCmdRecepient::Core, TCmdCommand::ccSetDate);
    date.SetArgument1(CArg(CDate(2030, 2, 3)));
    device.Receive(date);
    CCmdItem time(TCmdRecepient::Core, TCmdCommand::ccSetTime);
    time.SetArgument1(CArg(CTime(4, 5, 6)));
    device.Receive(time);
    // The first calibration order only queues three questions: the value in force, the device time
    // and the reference time. The link is stopped, so no reply moves the state on.
    device.Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccCalibrate));
    const std::vector<CCoreCommand> queued = device.GetOutgoingData();
    ASSERT_EQ(CoreTestTypes(queued),
              (std::vector<TCoreCommand>{dcSetDate, dcSetTime, dcGetCalibration, dcGetTime, dcGetReferenceTime}));
    EXPECT_EQ(std::vector<unsigned char>(queued[0].data, queued[0].data + 4),
              (std::vector<unsigned char>{0x07, 0xEE, 2, 3}));
    EXPECT_EQ(std::vector<unsigned char>(queued[1].data, queued[1].data + 3), (std::vector<unsigned char>{4, 5, 6}));
    // The Vennix1 takes no direction reply.
    device.ParseIncomingData(CoreTestCommand(dcSettingsGetDmxDirection, 0, {'I', 0}));
}

// Abort and backup orders work alike on both recording lines.
TEST(RecordingOrders, AbortAndBackup) {
    CVennix1 one(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    CVennix2 two(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    for (CCore* device : {static_cast<CCore*>(&one), static_cast<CCore*>(&two)}) {
        device->RequestStopLink();
        device->ClearOutgoingData();
        CCmdItem backup(TCmdRecepient::Core, TCmdCommand::ccBackup);
        backup.SetArgument1(CArg("show.bak"));
        backup.SetArgument2(CArg(0x7u));
        device->Receive(backup);
        EXPECT_EQ(device->GetState(), dsBackup);
        // Queued during the backup on purpose: the abort has to remove it, while the same command
        // queued in idle further down must survive.
        device->AddToOutgoingData(CoreTestCommand(dcGetLabel));
        device->Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccAbort));
        EXPECT_EQ(device->GetState(), dsIdle);
        EXPECT_EQ(device->GetNumberOfOutgoingCommands(), 0u);
        // Idle: an abort changes nothing.
        device->AddToOutgoingData(CoreTestCommand(dcGetLabel));
        device->Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccAbort));
        EXPECT_EQ(device->GetNumberOfOutgoingCommands(), 1u);
        // A firmware transfer is only asked to stop.
        device->SetState(dsUpload);
        device->Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccAbort));
        EXPECT_TRUE(device->GetAbortRequest());
        EXPECT_EQ(device->GetState(), dsUpload);
        // The transfer state was set by hand and the abort leaves it alone, so it is also taken
        // back by hand.
        device->SetState(dsIdle);
    }
}

TEST(Vennix1Lists, EraseListsAndCueSections) {
    CVennix1 device(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    device.RequestStopLink();
    device.ClearOutgoingData();
    // The qualified call bypasses the Vennix1 list and gives the length of the common part, which
    // has to come first in the full one.
    const std::size_t base = device.CCore::GetEraseCommands().size();
    const std::vector<CCoreCommand> all = device.GetEraseCommands();
    const std::vector<CCoreCommand> console = device.GetEraseCommandsConsole();
    const std::vector<CCoreCommand> recorder = device.GetEraseCommandsRecorder();
    const std::vector<CCoreCommand> show = device.GetEraseCommandsShowControl();
    const std::vector<CCoreCommand> settings = device.GetEraseCommandsSettings();
    // Two leading commands, six for each of 256 cues and two for each of 12 groups: 1562 in all.
    EXPECT_EQ(console.size(), 2u + 6 * 256 + 2 * 12);
    EXPECT_EQ(recorder.size(), 8u + 5 * 16);
    EXPECT_EQ(show.size(), 4u);
    EXPECT_EQ(settings.size(), 15u);
    // The full list is the common part followed by console, recorder, show control and settings in
    // this order; the first and last types below check both ends of it.
    ASSERT_EQ(all.size(), base + console.size() + recorder.size() + show.size() + settings.size());
    EXPECT_EQ(all[base].type, dcConsoleSetRouteToDmx);
    EXPECT_EQ(all.back().type, dcSettingsSetTimecodeOutputArtnet);

    // Cue 255's rows, then the groups; carried payloads repeat the one before.
    const CCoreCommand& clear = console[2 + 6 * 255 + 5];
    EXPECT_EQ(clear.type, dcCueClearChannels);
    EXPECT_EQ(clear.index1, 255);
    EXPECT_EQ(clear.GetUnsigned(), 0xFFFFFFFFu);
    const CCoreCommand& label = console[2 + 6 * 255];
    EXPECT_EQ(label.type, dcCueSetLabel);
    EXPECT_EQ(label.length, 0);
    const CCoreCommand& group = console.back();
    EXPECT_EQ(group.type, dcGroupClearChannels);
    EXPECT_EQ(group.index1, 11);
    EXPECT_EQ(group.length, 0);
    EXPECT_EQ(recorder[3].GetUnsigned(), 16u);
    EXPECT_EQ(recorder[6].GetText(), "dmx");
    EXPECT_EQ(recorder[7].GetText(), "HTP");
    // Eight leading commands, then five rows per recording: 8 + 75 + 3 = 86 is the fourth row of
    // recording 15, the last.
    EXPECT_EQ(recorder[8 + 5 * 15 + 3].GetText(), "00:00:00.00");
    EXPECT_EQ(recorder[8 + 5 * 15 + 3].index1, 15);
    EXPECT_EQ(recorder[8 + 1].GetUnsigned(), 1u);
    EXPECT_EQ(show[0].length, 0);
    EXPECT_EQ(settings[3].GetUnsigned(), 0x4250CCCDu);
    EXPECT_EQ(settings[4].GetUnsigned(), 0x40900000u);
    EXPECT_EQ(settings[8].type, dcSettingsClearScratchpad);
    EXPECT_EQ(settings[8].GetText(), "00:00");
    EXPECT_EQ(settings[8].length, 5);
    EXPECT_EQ(settings[11].GetText(), "SMPTE (30fps)");
    for (const CCoreCommand& command : all) {
        // No erase command uses the second or third index, so a value left over from an earlier
        // entry would show here.
        EXPECT_EQ(command.index2, 0);
        EXPECT_EQ(command.index3, 0);
    }

    uint8_t levels[512];
    for (unsigned c = 0; c < 512; ++c) {
        // The levels repeat after 256 channels, as only the low byte is kept.
        levels[c] = static_cast<uint8_t>(c);
    }
    device.SetUniverseOut(1, levels);
    device.DumpCue(9);
    const std::vector<CCoreCommand> sections = device.GetOutgoingData();
    // Eight sections of 128 bytes make 1024, so a cue covers universes 0 and 1 and leaves the
    // others out.
    ASSERT_EQ(sections.size(), 8u);
    for (unsigned s = 0; s < 8; ++s) {
        EXPECT_EQ(sections[s].type, dcCueSetSection);
        EXPECT_EQ(sections[s].index1, 9);
        EXPECT_EQ(sections[s].index2, s);
        ASSERT_EQ(sections[s].length, 128);
        EXPECT_TRUE(std::equal(sections[s].data, sections[s].data + 128, device.GetOutputBuffer() + 128 * s));
    }
    // Section 4 starts at byte 4 * 128 = 512, the first channel of universe 1, whose channel 1 was
    // set to 1.
    EXPECT_EQ(sections[4].data[1], 1);
}

TEST(Vennix1Lists, MasterRefreshesMidiDevicesAndLogsAsVennix) {
    CTestEngine engine;
    CCoreManagerLog log;
    CVennix1 device(nullptr, nullptr, CIpAddress("127.0.0.7:5000"));
    device.RequestStopLink();
    device.SetManagers({.root = &engine, .midi = engine.GetMidiManager(), .timecode = engine.GetTimecodeManager()});
    // A new master lists the MIDI ports anew; the same master again does not.
    CFakeMidiBackend::SetPorts({{.name = "Fake In", .input = true}});
    device.SetMaster(CIpAddress("127.0.0.1"));
    EXPECT_EQ(engine.GetMidiManager()->GetInputs(), std::vector<std::string>{"Fake In"});
    // The port list is emptied between the two calls. If the second one listed the ports again,
    // "Fake In" would be gone from the manager.
    CFakeMidiBackend::SetPorts({});
    device.SetMaster(CIpAddress("127.0.0.1"));
    EXPECT_EQ(engine.GetMidiManager()->GetInputs(), std::vector<std::string>{"Fake In"});
    CFakeMidiBackend::Reset();
    const std::vector<std::string> lines = log.Lines("Vennix");
    // A single line for two calls: setting the same master again is not logged either.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("is set to 127.0.0.1"), std::string::npos);
    device.ClearManagers();
}

} // namespace
