/*
 * Tests the firmware uploader from the descriptor file to the finished transfer. Prepare turns the
 * image into a queue of one prepare command followed by numbered chunks, Process removes the front
 * command when a reply acknowledges it, and Upgrade runs both on a thread that talks to a
 * simulated device on loopback. The first tests call Prepare and Process directly, without a
 * thread. The later ones watch the state, the queue, the datagrams the device received and the
 * log; they wait for the idle state or for the thread to vanish before they judge the outcome.
 */
#include "CoreTestSupport.h"
#include "DeviceSimulator.h"
#include "SimUploader.h"
#include "app/App.h"
#include "app/Logger.h"
#include "base/Base64.h"
#include "base/sha1.h"
#include "engine/device/BaseCore.h"
#include "engine/device/BaseUpgradeThread.h"
#include "engine/device/PennantPiUpgradeThread.h"
#include "engine/device/Vennix3UpgradeThread.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using UpgradeThreadClock = std::chrono::steady_clock;

// A device record with the versions an upload copies.
class CUpgradeThreadTestCore : public CBaseCore {
public:
    // Versions left out stay default ones, so a test names just those its case depends on. They
    // are assigned in the body because a derived class cannot initialise members of its base in
    // the initialiser list.
    explicit CUpgradeThreadTestCore(TCoreType type, const CVersion& firmware = {}, const CVersion& os = {},
                                    const CVersion& pcb = {})
        : CBaseCore(type) {
        m_version_firmware = firmware;
        m_version_operating_system = os;
        m_version_pcb = pcb;
    }
};

// An uploader whose image comes from the test instead of a descriptor.
class CUpgradeThreadFixedImage : public CBaseUpgradeThread {
public:
    // The tests using this class either call Prepare and Process without starting a thread, or
    // start an upload while no socket can be opened, so the address on port 9 needs nobody behind
    // it.
    explicit CUpgradeThreadFixedImage(std::vector<unsigned char> image)
        : CBaseUpgradeThread(dtVennix3, CIpAddress("127.0.0.1:9")), m_image(std::move(image)) {}
    // The path is ignored, so what the tests pass to Prepare or Upgrade serves as a label and no
    // file is opened.
    bool LoadFirmware(const std::string&, std::vector<unsigned char>& image) override {
        image = m_image;
        return true;
    }

private:
    std::vector<unsigned char> m_image;
};

std::filesystem::path UpgradeThreadTestFolder() {
    // The process id in the name keeps test processes that run at the same time from overwriting
    // each other's descriptors.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("upgradethread_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

std::vector<unsigned char> UpgradeThreadImage(std::size_t size, unsigned seed = 1) {
    std::vector<unsigned char> image(size);
    for (std::size_t i = 0; i < size; ++i) {
        // Since 13 is odd, i * 13 repeats every 256 bytes, and all chunks of 1024 would be alike
        // without the i >> 8 term. With it and seed 1, byte 0 is 71 and byte 1024 is 75, so a
        // swapped or repeated chunk changes the image. Another seed gives another image of the
        // same size.
        image[i] = static_cast<unsigned char>((i * 13 + seed * 71 + (i >> 8)) & 0xFF);
    }
    return image;
}

std::string UpgradeThreadSha1Text(const std::vector<unsigned char>& image) {
    SHA1 sha;
    sha.Reset();
    sha.Input(image.data(), static_cast<unsigned>(image.size()));
    unsigned words[5] = {};
    sha.Result(words);
    std::vector<unsigned char> bytes;
    for (unsigned word : words) {
        // Takes the digest words apart high byte first: 0x01020304 gives 01 02 03 04. The five
        // words make 20 bytes, whose base64 form is what the chksum attribute of a descriptor
        // holds.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    return CBase64::Encode(bytes);
}

std::string UpgradeThreadWrite(const std::string& name, const std::string& xml) {
    const std::filesystem::path path = UpgradeThreadTestFolder() / (name + ".xml");
    // The temporary stream closes at the end of the statement, so the file is complete when its
    // path is returned. Truncating lets a test reuse one name for many cases.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << xml;
    return path.string();
}

// A format 1 descriptor: the image as the root's text.
std::string UpgradeThreadDescriptor(const std::string& name, const std::vector<unsigned char>& image,
                                    const std::string& attributes = "") {
    // The attributes follow the element name directly, so a caller has to begin them with a space,
    // as in " device=\"\"".
    return UpgradeThreadWrite(name, "<?xml version=\"1.0\"?>\n<firmware" + attributes + ">" + CBase64::Encode(image) +
                                        "</firmware>\n");
}

int UpgradeThreadCountNamed(const std::string& wanted) {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(tasks)) {
            std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
            std::string name;
            // A thread may end between the listing and the opening of its file; reading then fails
            // and it is not counted. The count is thus a snapshot, which is why tests that expect
            // 0 poll for it.
            if (std::getline(comm, name) && name == wanted) {
                ++count;
            }
        }
        closedir(tasks);
    }
    return count;
}

// The count is passed in because the length field does not always tell it: an extended chunk has
// length 239 while its true count, up to 1024, stands in index 2.
std::vector<unsigned char> UpgradeThreadPayload(const CCoreCommand& command, unsigned count) {
    return std::vector<unsigned char>(command.data, command.data + count);
}

// ---------------------------------------------------------------------------
// Prepare

TEST(UpgradeThreadPrepare, ImageBecomesPrepareAndChunksOf1024InTheExtendedForm) {
    struct Case {
        std::size_t size;
        // The image size, low byte first in four bytes: 2500 is 0x09C4 and becomes C4 09 00 00.
        std::vector<unsigned char> prepare;
        // The byte counts of the chunks in order. Just the last may be short: 2500 gives 1024,
        // 1024 and 452, while exactly 1024 gives one full chunk and no empty one after it.
        std::vector<uint16_t> lengths;
    };
    const Case cases[] = {
        {2500, {0xC4, 0x09, 0x00, 0x00}, {1024, 1024, 452}},
        {1024, {0x00, 0x04, 0x00, 0x00}, {1024}},
        {1, {0x01, 0x00, 0x00, 0x00}, {1}},
        {1025, {0x01, 0x04, 0x00, 0x00}, {1024, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::vector<unsigned char> image = UpgradeThreadImage(c.size);
        CBaseUpgradeThread uploader(dtVennix3, CIpAddress("127.0.0.1:9"));
        ASSERT_TRUE(uploader.Prepare(UpgradeThreadDescriptor("prepare", image)));
        const auto& queue = uploader.GetQueue();
        ASSERT_EQ(queue.size(), c.lengths.size() + 1);
        const CCoreCommand& prepare = queue.front();
        EXPECT_EQ(prepare.type, dcFirmwarePrepare);
        EXPECT_EQ(prepare.index1, 0);
        EXPECT_EQ(prepare.index2, 0);
        EXPECT_EQ(prepare.index3, 0);
        EXPECT_EQ(prepare.length, 4);
        EXPECT_EQ(UpgradeThreadPayload(prepare, 4), c.prepare);
        std::vector<unsigned char> joined;
        for (std::size_t k = 0; k < c.lengths.size(); ++k) {
            const CCoreCommand& chunk = queue[k + 1];
            EXPECT_EQ(chunk.type, dcFirmwareUpload);
            // Chunks are numbered from 0 in index 1 and carry their byte count in index 2. Index 3
            // and the length are the same for a chunk of 1 byte as for a full one, so they say
            // nothing about the size.
            EXPECT_EQ(chunk.index1, k);
            EXPECT_EQ(chunk.index2, c.lengths[k]);
            EXPECT_EQ(chunk.index3, 190);
            EXPECT_EQ(chunk.length, 239);
            const auto bytes = UpgradeThreadPayload(chunk, chunk.index2);
            joined.insert(joined.end(), bytes.begin(), bytes.end());
        }
        // Joining by the count in index 2 shows that the chunks cover the image without gap,
        // overlap or padding.
        EXPECT_EQ(joined, image);
        EXPECT_EQ(uploader.GetProgress(), 0.0f);
    }
}

TEST(UpgradeThreadPrepare, EmptyUnreadableOrImagelessDescriptorsQueueNothing) {
    // AAEC is well-formed base64, so the descriptors holding it are refused for their XML, a wrong
    // root or a missing end tag, and not for their content.
    const std::string cases[] = {
        UpgradeThreadWrite("empty_text", "<firmware></firmware>"),
        UpgradeThreadWrite("no_text", "<firmware/>"),
        // Decodes to no bytes at all.
        UpgradeThreadWrite("no_base64", "<firmware>!!!!</firmware>"),
        UpgradeThreadWrite("other_root", "<firmwares>AAEC</firmwares>"),
        UpgradeThreadWrite("broken", "<firmware>AAEC"),
        (UpgradeThreadTestFolder() / "missing.xml").string(),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        CBaseUpgradeThread uploader(dtVennix3, CIpAddress("127.0.0.1:9"));
        // Something is queued beforehand, so the empty queue below shows that a failed Prepare
        // clears leftovers instead of merely adding nothing.
        uploader.AddToOutgoingData(CoreTestCommand(dcGetLabel));
        EXPECT_FALSE(uploader.Prepare(path));
        EXPECT_TRUE(uploader.GetQueue().empty());
    }
}

TEST(UpgradeThreadPrepare, ImageBeyondTheLastChunkNumberIsRefused) {
    // Chunk numbers have 16 bits: 65536 chunks of 1024 bytes make 64 MiB, and the last one is
    // number 65535. One byte more would need number 65536, which index 1 cannot hold.
    CUpgradeThreadFixedImage largest(std::vector<unsigned char>(CBaseUpgradeThread::c_max_image_size, 0x5A));
    ASSERT_TRUE(largest.Prepare("largest"));
    ASSERT_EQ(largest.GetQueue().size(), CBaseUpgradeThread::c_max_chunks + 1);
    EXPECT_EQ(largest.GetQueue().back().index1, 65535);
    EXPECT_EQ(largest.GetQueue().front().GetUnsigned(), 64u * 1024 * 1024);

    CUpgradeThreadFixedImage tooLarge(std::vector<unsigned char>(CBaseUpgradeThread::c_max_image_size + 1, 0x5A));
    // As above, the leftover command shows that the refusal empties the queue.
    tooLarge.AddToOutgoingData(CoreTestCommand(dcGetLabel));
    EXPECT_FALSE(tooLarge.Prepare("too large"));
    EXPECT_TRUE(tooLarge.GetQueue().empty());
}

// ---------------------------------------------------------------------------
// Process

// A reply built from the front command of the queue.
struct CUpgradeThreadReplyCase {
    const char* name;
    // The front command: the prepare (false) or chunk 5 of 8 (true).
    bool chunkFive;
    // Gets an exact copy of the front command and turns it into the reply, so an empty body stands
    // for a plain echo.
    std::function<void(CCoreCommand& reply)> change;
    bool acknowledges;
};

// Two kinds of reply remove the front command. One is an echo: type and index 1 must match, and an
// extended echo with the same count must also carry the same data. The other is an upload reply
// whose index 1 is one above that of the front command, so with chunk 5 in front 6 is accepted and
// 7 is not.
TEST(UpgradeThreadProcess, AcknowledgementRules) {
    const std::vector<CUpgradeThreadReplyCase> cases = {
        {"chunk echoed", true, [](CCoreCommand&) {}, true},
        {"next chunk asked for", true, [](CCoreCommand& r) { r = CoreTestCommand(dcFirmwareUpload, 6); }, true},
        {"chunk after next asked for", true, [](CCoreCommand& r) { r = CoreTestCommand(dcFirmwareUpload, 7); }, false},
        {"extended echo with other count, any data", true,
         [](CCoreCommand& r) { r.SetExtendLengthData(std::vector<unsigned char>(10, 0xEE)); }, true},
        {"extended echo with same count, other data", true, [](CCoreCommand& r) { r.data[100] ^= 0xFF; }, false},
        {"extended echo with other index 1", true, [](CCoreCommand& r) { r.index1 = 4; }, false},
        {"plain form, same indexes, other length", true, [](CCoreCommand& r) { r.length = 4; }, true},
        {"plain form, index 3 differs", true,
         [](CCoreCommand& r) {
             // With length 4 instead of 239 the reply no longer has the extended form and is
             // compared as a plain command. Index 3 then counts as well, so changing it makes the
             // difference from the accepted case above.
             r.length = 4;
             r.index3 = 0;
         },
         false},
        {"other type", true, [](CCoreCommand& r) { r.type = dcFirmwareVerify; }, false},
        {"prepare echoed", false, [](CCoreCommand&) {}, true},
        {"prepare answered with other data", false, [](CCoreCommand& r) { r.data[0] ^= 0xFF; }, false},
        {"prepare answered without data", false, [](CCoreCommand& r) { r.length = 0; }, true},
        {"prepare answered with other index 2", false, [](CCoreCommand& r) { r.index2 = 1; }, false},
        // Asking for the next number acknowledges whatever stands in front.
        {"prepare answered as upload index 1", false, [](CCoreCommand& r) { r = CoreTestCommand(dcFirmwareUpload, 1); },
         true},
        {"prepare answered as upload index 0", false, [](CCoreCommand& r) { r = CoreTestCommand(dcFirmwareUpload, 0); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CUpgradeThreadFixedImage uploader(UpgradeThreadImage(8 * 1024));
        ASSERT_TRUE(uploader.Prepare("eight chunks"));
        if (c.chunkFive) {
            // Nine commands are queued, the prepare and chunks 0 to 7. Six echoes remove the
            // prepare and chunks 0 to 4, which leaves chunk 5 in front.
            for (int i = 0; i < 6; ++i) {
                ASSERT_TRUE(uploader.Process(uploader.GetQueue().front()));
            }
        }
        // A copy, not a reference: an accepted reply removes this element from the queue, and the
        // copy is still needed to check that a refused reply left the front as it was.
        const CCoreCommand front = uploader.GetQueue().front();
        const std::size_t before = uploader.GetQueue().size();
        CCoreCommand reply = front;
        c.change(reply);
        EXPECT_EQ(uploader.Process(reply), c.acknowledges);
        EXPECT_EQ(uploader.GetQueue().size(), before - (c.acknowledges ? 1 : 0));
        if (!c.acknowledges) {
            EXPECT_EQ(uploader.GetQueue().front(), front);
        }
    }
}

TEST(UpgradeThreadProcess, ProgressCountsAcknowledgedCommandsAndAnEmptyQueueTakesNothing) {
    // 4000 bytes make chunks of 1024, 1024, 1024 and 928, so five commands with the prepare. Three
    // acknowledged out of five give the progress of 0.6.
    CUpgradeThreadFixedImage uploader(UpgradeThreadImage(4000));
    ASSERT_TRUE(uploader.Prepare("four chunks"));
    ASSERT_EQ(uploader.GetQueue().size(), 5u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(uploader.Process(uploader.GetQueue().front()));
    }
    EXPECT_FLOAT_EQ(uploader.GetProgress(), 0.6f);
    while (!uploader.GetQueue().empty()) {
        ASSERT_TRUE(uploader.Process(uploader.GetQueue().front()));
    }
    EXPECT_FLOAT_EQ(uploader.GetProgress(), 1.0f);
    // The last chunk was number 3, so 4 would be the next number asked for, yet with the queue
    // empty there is nothing to acknowledge and Process returns false.
    EXPECT_FALSE(uploader.Process(CoreTestCommand(dcFirmwareUpload, 4)));
}

TEST(UpgradeThreadProcess, HostileDatagramsStayInsideTheirBytes) {
    // Each datagram is exactly as long as its bytes, so the sanitizer sees any
    // read past it.
    auto header = [](uint16_t type, uint16_t index1, uint16_t index2, uint16_t index3, uint8_t length) {
        // Writes the nine bytes of a command header: four 16-bit fields, high byte first, then the
        // length. An index 2 of 60000 becomes EA 60.
        return std::vector<unsigned char>{static_cast<unsigned char>(type >> 8),
                                          static_cast<unsigned char>(type),
                                          static_cast<unsigned char>(index1 >> 8),
                                          static_cast<unsigned char>(index1),
                                          static_cast<unsigned char>(index2 >> 8),
                                          static_cast<unsigned char>(index2),
                                          static_cast<unsigned char>(index3 >> 8),
                                          static_cast<unsigned char>(index3),
                                          length};
    };
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases = {
        {"extended count beyond the data area", header(24, 0, 60000, 190, 239)},
        {"extended count beyond the datagram", header(24, 0, 1024, 190, 239)},
        {"sector reply shorter than announced", header(182, 0, 0, 0, 200)},
        {"plain length beyond the datagram", header(25, 0, 0, 0, 249)},
        {"text datagram", {'F', 'i', 'r', 'm', 'w'}},
    };
    // Gives the second datagram 20 bytes of data where its count announces 1024, and the third 10
    // where its length announces 200. The others that announce data bring none at all.
    cases[1].bytes.resize(cases[1].bytes.size() + 20, 0xAB);
    cases[2].bytes.resize(cases[2].bytes.size() + 10, 0xCD);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUpgradeThreadFixedImage uploader(UpgradeThreadImage(1500));
        ASSERT_TRUE(uploader.Prepare("two chunks"));
        // Echoing the prepare puts chunk 0 in front, so the upload replies are compared with a
        // real chunk of 1024 bytes.
        ASSERT_TRUE(uploader.Process(uploader.GetQueue().front()));
        CCoreCommand reply;
        // Parsing is expected to succeed even for datagrams that are too short; whether the result
        // acknowledges anything is left to Process.
        ASSERT_TRUE(reply.FromDatagram(c.bytes.data(), c.bytes.size()));
        // Chunk 0 holds 1024 bytes: an extended reply with another count acknowledges it.
        const bool expected =
            reply.type == dcFirmwareUpload && reply.index1 == 0 && reply.HasExtendedMarker() && reply.index2 != 1024;
        // The expectation is worked out from the fields that parsing left in the reply, so it also
        // covers the five text bytes, which are too few for a header.
        EXPECT_EQ(uploader.Process(reply), expected);
    }
}

TEST(UpgradeThreadState, DeviceObjectsReadThreeLikeOneAndFourLikeTwo) {
    struct Case {
        TFirmwareState upload;
        TCoreState link;
        TCoreState expected;
    };
    // Verifying reads like started and verified like transmitting, while idle and failed both read
    // as idle. In four of the six rows the link state passed in differs from the expected one, so
    // returning it unchanged would fail.
    const Case cases[] = {
        {fsIdle, dsUpload, dsIdle},
        {fsStarted, dsUpgradePrepare, dsUpgradePrepare},
        {fsTransmitting, dsUpgradePrepare, dsUpload},
        {fsVerifying, dsUpgradePrepare, dsUpgradePrepare},
        {fsVerified, dsUpgradePrepare, dsUpload},
        {fsFailed, dsUpload, dsIdle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CBaseUpgradeThread::LinkStateFor(c.upload, c.link), c.expected) << c.upload;
    }
}

// ---------------------------------------------------------------------------
// The conversation with a simulated device on loopback

class UpgradeThreadTalk : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration: the simulator has to exist before
    // it adds the device, and the device before the simulated uploader attaches to it. Destruction
    // runs the other way round, so the uploader goes before the simulator.
    UpgradeThreadTalk() : m_device(m_sim.AddDevice(dtVennix3)), m_uploader(*m_device) {}

    std::unique_ptr<CBaseUpgradeThread> MakeUploader() {
        return std::make_unique<CBaseUpgradeThread>(dtVennix3, m_device->GetAddress());
    }
    // The idle state follows a finished, a refused and an aborted upload alike, so the callers
    // look at the image, the queue or the log to see how it ended. The wait has a meaning only
    // because Upgrade has left the idle state when it returns.
    static bool WaitIdle(const CBaseUpgradeThread& uploader) {
        return CoreTestWaitUntil([&] { return uploader.GetState() == fsIdle; });
    }
    std::size_t Received(uint16_t type) const { return CoreTestReceivedOf(*m_device, type).size(); }
    // The new set of faults takes the place of the old one, so a function that changes nothing
    // brings the device back to normal.
    void SetFaults(const std::function<void(CSimFaults&)>& set) {
        ASSERT_TRUE(m_device->SetFaults(CoreTestFaults(set)));
    }

    CDeviceSimulator m_sim;
    CSimDevice* m_device;
    CSimUploader m_uploader;
    CUpgradeThreadTestCore m_core{dtVennix3};
};

TEST_F(UpgradeThreadTalk, FullUploadDeliversTheImageWhicheverWayTheDeviceAcknowledges) {
    for (const CSimUploader::TAck ack : {CSimUploader::saEcho, CSimUploader::saNext}) {
        SCOPED_TRACE(ack);
        m_uploader.SetAck(ack);
        m_device->ClearReceived();
        // The seed differs in the two rounds, so an image left over from the first one cannot pass
        // for the second.
        const std::vector<unsigned char> image = UpgradeThreadImage(2500, ack + 1);
        auto uploader = MakeUploader();
        ASSERT_TRUE(uploader->Upgrade(UpgradeThreadDescriptor("full", image), m_core));
        ASSERT_TRUE(WaitIdle(*uploader));
        EXPECT_EQ(m_uploader.GetImage(), image);
        EXPECT_EQ(m_uploader.GetAnnouncedSize(), 2500);
        EXPECT_TRUE(uploader->GetQueue().empty());
        EXPECT_FLOAT_EQ(uploader->GetProgress(), 1.0f);
        // One command in flight at a time, in queue order.
        std::vector<std::pair<uint16_t, uint16_t>> order;
        for (const CSimReceived& entry : m_device->GetReceived()) {
            const std::pair<uint16_t, uint16_t> sent(entry.datagram.type, entry.datagram.index1);
            // A command resent on a slow machine appears as an equal neighbour and is dropped
            // here. A skipped chunk, or one sent out of order, still shows. The 2500 bytes leave
            // the prepare and chunks 0, 1 and 2.
            if (order.empty() || order.back() != sent) {
                order.push_back(sent);
            }
        }
        const std::vector<std::pair<uint16_t, uint16_t>> expected = {{25, 0}, {24, 0}, {24, 1}, {24, 2}};
        EXPECT_EQ(order, expected);
    }
}

TEST_F(UpgradeThreadTalk, SilentDeviceGetsTheSameCommandEveryWaitUntilAborted) {
    // A silent device still records what arrives, which lets the test count and time the resends.
    SetFaults([](CSimFaults& f) { f.silent = true; });
    auto uploader = MakeUploader();
    ASSERT_TRUE(uploader->Upgrade(UpgradeThreadDescriptor("silent", UpgradeThreadImage(3000)), m_core));
    ASSERT_TRUE(m_device->WaitForReceived(1, c_core_test_wait));
    const auto first = UpgradeThreadClock::now();
    ASSERT_TRUE(m_device->WaitForReceived(5, std::chrono::milliseconds(5000)));
    const auto fifth = UpgradeThreadClock::now();
    // Four waits of 250 ms; the sanitizers and a busy machine only add to
    // them, but a busy machine can also let this thread see the first
    // datagram late, so one wait is allowed for that.
    EXPECT_GE(fifth - first, std::chrono::milliseconds(3 * 250));
    EXPECT_LT(fifth - first, std::chrono::milliseconds(4 * 250 + 1500));
    // Resends have to be equal to the last byte, not just in type and index.
    const std::vector<CSimReceived> received = m_device->GetReceived();
    for (const CSimReceived& entry : received) {
        EXPECT_EQ(entry.bytes, received.front().bytes);
    }
    EXPECT_EQ(received.front().datagram.type, dcFirmwarePrepare);
    EXPECT_EQ(uploader->GetState(), fsTransmitting);
    // Resending happens on the one upload thread; no further thread is started for it.
    EXPECT_EQ(UpgradeThreadCountNamed("UpgradeThread"), 1);

    const auto asked = UpgradeThreadClock::now();
    // Setting the idle state from outside is how an upload is aborted. The thread may be in the
    // middle of a 250 ms wait for a reply, so it gets that wait plus 500 ms for a busy machine.
    uploader->SetState(fsIdle);
    ASSERT_TRUE(CoreTestWaitUntil([] { return UpgradeThreadCountNamed("UpgradeThread") == 0; }));
    EXPECT_LT(UpgradeThreadClock::now() - asked, std::chrono::milliseconds(250 + 500));
    // The queue is the caller's once the uploader says so; a thread gone from
    // the process list orders nothing.
    ASSERT_TRUE(uploader->HasEnded());
    EXPECT_TRUE(uploader->GetQueue().empty());
}

// A device that goes quiet, from the start or after some chunks, is given up
// after the silence bound, logged once; one that answers late but within it
// is not.
TEST_F(UpgradeThreadTalk, SilenceBeyondTheBoundEndsTheUploadLoggedOnce) {
    struct Case {
        const char* name;
        // How many replies the device gives before it falls silent: 4 covers the prepare and the
        // first three chunks.
        unsigned answered;
        // Requests left unanswered before the device answers again.
        unsigned dropped;
        bool given_up;
    };
    const Case cases[] = {
        {"silent from the start", 0, 0, true},
        {"silent after three chunks", 4, 0, true},
        {"one wait late", CSimUploader::c_never, 1, false},
    };
    // 8000 bytes are eight chunks, so a device that stops after three has an incomplete image. The
    // image is the same in all rounds, and the round that completes comes last, so no whole image
    // from an earlier round can be mistaken for the result of one given up.
    const std::vector<unsigned char> image = UpgradeThreadImage(8000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new logger in each round, so the messages of one round can be counted on their own.
        CApp::i_logger = std::make_unique<CLogger>(3);
        CApp::i_logger->Open();
        m_device->ClearReceived();
        SetFaults([&](CSimFaults& f) { f.drop_next = c.dropped; });
        m_uploader.SilenceAfter(c.answered);
        auto uploader = MakeUploader();
        // Six times the one wait the late device keeps it waiting.
        uploader->SetMaxSilence(6 * CBaseUpgradeThread::c_wait_ms);
        ASSERT_TRUE(uploader->Upgrade(UpgradeThreadDescriptor("quiet", image), m_core));
        ASSERT_TRUE(WaitIdle(*uploader));
        EXPECT_TRUE(uploader->GetQueue().empty());
        EXPECT_EQ(m_uploader.GetImage() == image, !c.given_up);
        // The log is saved before it is read back from its file. The logger is dropped only after
        // that, because the folder and the name are asked of it.
        CApp::i_logger->Save();
        std::ifstream in(CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName());
        // Lines are counted instead of searched for once, since a message repeated with every
        // further wait would be wrong too.
        int found = 0;
        for (std::string line; std::getline(in, line);) {
            found += line.find("[Firmware] Upload to " + m_device->GetAddress().GetString() + " given up") !=
                             std::string::npos
                         ? 1
                         : 0;
        }
        CApp::i_logger.reset();
        EXPECT_EQ(found, c.given_up ? 1 : 0);
    }
    m_uploader.SilenceAfter(CSimUploader::c_never);
}

TEST_F(UpgradeThreadTalk, HundredRejectsInARowEndTheUploadAndAreLogged) {
    CApp::i_logger = std::make_unique<CLogger>(3);
    CApp::i_logger->Open();
    // Far more rejects than the limit, so it is the uploader that ends the exchange and not the
    // device running out of them.
    m_uploader.RejectNext(1000);
    auto uploader = MakeUploader();
    ASSERT_TRUE(uploader->Upgrade(UpgradeThreadDescriptor("rejected", UpgradeThreadImage(2000)), m_core));
    ASSERT_TRUE(WaitIdle(*uploader));
    // Each reject is answered with the same command at once; the 100th ends it.
    EXPECT_EQ(m_uploader.GetRejected(), 100u);
    // All hundred rejects met the prepare: a rejected command stays in front, so no chunk was ever
    // sent.
    EXPECT_EQ(Received(dcFirmwarePrepare), 100u);
    EXPECT_EQ(Received(dcFirmwareUpload), 0u);
    EXPECT_TRUE(uploader->GetQueue().empty());

    CApp::i_logger->Save();
    std::ifstream in(CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName());
    int found = 0;
    for (std::string line; std::getline(in, line);) {
        found += line.find("[Firmware] Upload to " + m_device->GetAddress().GetString() + " ended after 100") !=
                         std::string::npos
                     ? 1
                     : 0;
    }
    // The logger is global, so it is dropped before the check, and later tests do not write to it.
    CApp::i_logger.reset();
    EXPECT_EQ(found, 1);
}

TEST_F(UpgradeThreadTalk, RejectsBelowHundredAreForgivenByTheNextAcknowledgement) {
    // One less than the limit of 100. All 99 fall on the prepare, the first command sent; the
    // device then acknowledges it and the upload runs to its end.
    m_uploader.RejectNext(99);
    auto uploader = MakeUploader();
    const std::vector<unsigned char> image = UpgradeThreadImage(2100);
    ASSERT_TRUE(uploader->Upgrade(UpgradeThreadDescriptor("forgiven", image), m_core));
    ASSERT_TRUE(WaitIdle(*uploader));
    EXPECT_EQ(m_uploader.GetImage(), image);
}

TEST_F(UpgradeThreadTalk, ForeignPortAndShortDatagramsAreNeitherProcessedNorCounted) {
    struct Case {
        const char* name;
        std::function<void(CSimFaults&)> fault;
    };
    const Case cases[] = {
        {"another port of the device's address", [](CSimFaults& f) { f.from_other_port = true; }},
        {"four bytes", [](CSimFaults& f) { f.truncate_to = 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The device handles requests as usual but its replies are spoilt, so the uploader behaves
        // as if it had heard no acknowledgement.
        SetFaults(c.fault);
        m_device->ClearReceived();
        const std::vector<unsigned char> image = UpgradeThreadImage(1500);
        auto uploader = MakeUploader();
        ASSERT_TRUE(uploader->Upgrade(UpgradeThreadDescriptor("ignored", image), m_core));
        // Each ignored reply makes the prepare go out again at once.
        ASSERT_TRUE(CoreTestWaitUntil([&] { return Received(dcFirmwarePrepare) >= 150; }));
        // By now at least 150 prepares went out, more than the 100 rejects that end an upload.
        // That the state is still transmitting shows that ignored replies are not counted as
        // rejects.
        EXPECT_EQ(uploader->GetState(), fsTransmitting);
        EXPECT_EQ(Received(dcFirmwareUpload), 0u);
        // With the fault lifted the same upload goes on and completes, so the ignored replies have
        // left its queue intact.
        SetFaults([](CSimFaults&) {});
        ASSERT_TRUE(WaitIdle(*uploader));
        EXPECT_EQ(m_uploader.GetImage(), image);
    }
}

TEST_F(UpgradeThreadTalk, UpgradeWhileBusyIsRefusedAndTheNextOneStartsAfterwards) {
    SetFaults([](CSimFaults& f) { f.silent = true; });
    auto uploader = MakeUploader();
    const std::vector<unsigned char> first = UpgradeThreadImage(2048, 1);
    const std::vector<unsigned char> second = UpgradeThreadImage(700, 2);
    const std::string secondPath = UpgradeThreadDescriptor("second", second);
    ASSERT_TRUE(uploader->Upgrade(UpgradeThreadDescriptor("first", first), m_core));
    // Waits for the first datagram so that the upload is really under way when the second one is
    // asked for; the silent device keeps it from finishing meanwhile.
    ASSERT_TRUE(m_device->WaitForReceived(1, c_core_test_wait));
    EXPECT_FALSE(uploader->Upgrade(secondPath, m_core));
    SetFaults([](CSimFaults&) {});
    ASSERT_TRUE(WaitIdle(*uploader));
    // Image and announced size are those of the first upload, so the refused call has not touched
    // the queue in use. The two images differ in seed and in size, 2048 against 700 bytes.
    EXPECT_EQ(m_uploader.GetImage(), first);
    EXPECT_EQ(m_uploader.GetAnnouncedSize(), 2048);

    // The finished thread is joined and a new upload runs.
    ASSERT_TRUE(uploader->Upgrade(secondPath, m_core));
    ASSERT_TRUE(WaitIdle(*uploader));
    EXPECT_EQ(m_uploader.GetImage(), second);
    EXPECT_TRUE(CoreTestWaitUntil([] { return UpgradeThreadCountNamed("UpgradeThread") == 0; }));
}

TEST_F(UpgradeThreadTalk, RefusedDescriptorSendsNothing) {
    auto uploader = MakeUploader();
    // Upgrade succeeds although the descriptor holds no image: the file is read on the upload's
    // thread, after Upgrade has returned. The failure shows only as a return to the idle state.
    ASSERT_TRUE(uploader->Upgrade(UpgradeThreadWrite("nothing", "<firmware></firmware>"), m_core));
    ASSERT_TRUE(WaitIdle(*uploader));
    // Once the thread is gone nothing more can be sent, so a count of 0 after this point is final.
    ASSERT_TRUE(CoreTestWaitUntil([] { return UpgradeThreadCountNamed("UpgradeThread") == 0; }));
    EXPECT_EQ(m_device->GetReceivedCount(), 0u);
}

// Reading the image holds until the test lets it go on; the path "short"
// reads a shorter image.
class CUpgradeThreadSlowReader : public CBaseUpgradeThread {
public:
    explicit CUpgradeThreadSlowReader(const CIpAddress& device) : CBaseUpgradeThread(dtVennix3, device) {}
    // The thread calls the override below and reads the flags of this class, so it has to end
    // before they are destroyed. The destructor of the base runs after that and would be too late.
    ~CUpgradeThreadSlowReader() override { StopThread(); }
    bool LoadFirmware(const std::string& path, std::vector<unsigned char>& image) override {
        // Runs on the upload's thread while the test looks at the flag from its own, hence the
        // atomics. It is set before the loop so that the test knows the read has begun and is
        // being held.
        m_reading = true;
        while (!m_release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The two sizes let the device tell which upload reached it: 1500 bytes for the path
        // "short", 3000 for any other.
        image.assign(path == "short" ? 1500 : 3000, 0x33);
        return true;
    }
    std::atomic<bool> m_reading{false};
    // Stays set once it is set, so the read of a second upload on the same object is not held
    // again.
    std::atomic<bool> m_release{false};
};

TEST_F(UpgradeThreadTalk, AbortWhileTheImageIsReadSendsNothing) {
    CUpgradeThreadSlowReader uploader(m_device->GetAddress());
    ASSERT_TRUE(uploader.Upgrade("slow", m_core));
    ASSERT_TRUE(CoreTestWaitUntil([&] { return uploader.m_reading.load(); }));
    EXPECT_EQ(uploader.GetState(), fsStarted);
    // The abort comes while the read is held and before it is released, so the thread finds it
    // when the image is ready. It must then neither queue the image nor overwrite the idle state.
    uploader.SetState(fsIdle);
    uploader.m_release = true;
    ASSERT_TRUE(CoreTestWaitUntil([] { return UpgradeThreadCountNamed("UpgradeThread") == 0; }));
    EXPECT_EQ(uploader.GetState(), fsIdle);
    EXPECT_TRUE(uploader.GetQueue().empty());
    EXPECT_EQ(m_device->GetReceivedCount(), 0u);
}

// The thread of an aborted upload may still be reading its image for a
// long time: a new Upgrade must return at once and its upload run once that
// thread has ended, unless it is aborted in turn.
TEST_F(UpgradeThreadTalk, UpgradeAfterAnAbortNeverWaitsForTheOldThread) {
    for (const bool abortAgain : {false, true}) {
        SCOPED_TRACE(abortAgain);
        m_device->ClearReceived();
        CUpgradeThreadSlowReader uploader(m_device->GetAddress());
        ASSERT_TRUE(uploader.Upgrade("slow", m_core));
        ASSERT_TRUE(CoreTestWaitUntil([&] { return uploader.m_reading.load(); }));
        uploader.SetState(fsIdle);
        // Called on another thread because an Upgrade that waited for the held reader would block
        // this one, which is the only one to release it. This way the test can give up after five
        // seconds, release the reader and report the failure.
        auto second = std::async(std::launch::async, [&] { return uploader.Upgrade("short", m_core); });
        // The old thread is held in its reading: an Upgrade that waits for it
        // returns only once it is let go.
        const bool returned = second.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        EXPECT_TRUE(returned) << "Upgrade waited for the aborted upload's thread";
        // The new upload already counts as started while the old thread is still reading. When
        // that thread ends, it must not set the state back to idle on behalf of the upload it was
        // aborted from.
        EXPECT_EQ(uploader.GetState(), fsStarted);
        if (abortAgain) {
            // Aborts the second upload while it still waits for the old thread, so nothing may be
            // sent for either.
            uploader.SetState(fsIdle);
        }
        uploader.m_release = true;
        // Upgrade reports that the upload was taken on, so it returns true even when that upload
        // is aborted before it begins.
        EXPECT_TRUE(second.get());
        ASSERT_TRUE(CoreTestWaitUntil([] { return UpgradeThreadCountNamed("UpgradeThread") == 0; }));
        EXPECT_EQ(uploader.GetState(), fsIdle);
        EXPECT_TRUE(uploader.GetQueue().empty());
        if (abortAgain) {
            EXPECT_EQ(m_device->GetReceivedCount(), 0u);
        } else {
            // Only the second upload reached the device.
            EXPECT_EQ(m_uploader.GetAnnouncedSize(), 1500);
            EXPECT_EQ(m_uploader.GetImage(), std::vector<uint8_t>(1500, 0x33));
        }
    }
}

// Lowers the open-file limit to the lowest free descriptor number, so that
// the next socket cannot be opened; restores it when it goes.
class CUpgradeThreadNoDescriptors {
public:
    CUpgradeThreadNoDescriptors() {
        getrlimit(RLIMIT_NOFILE, &m_saved);
        // dup returns the lowest free descriptor number, and the limit is one above the highest
        // number allowed. If 7 is free, a limit of 7 leaves 0 to 6, so the next socket cannot be
        // opened while the descriptors already open keep working.
        const int lowest = dup(0);
        close(lowest);
        rlimit lowered = m_saved;
        // Just the soft limit is lowered. The hard limit keeps its saved value, so the destructor
        // may raise the soft one again without special rights.
        lowered.rlim_cur = static_cast<rlim_t>(lowest);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~CUpgradeThreadNoDescriptors() { setrlimit(RLIMIT_NOFILE, &m_saved); }
    // A copy would restore the limit when it goes, while the original still counts on it being
    // low.
    CUpgradeThreadNoDescriptors(const CUpgradeThreadNoDescriptors&) = delete;
    CUpgradeThreadNoDescriptors& operator=(const CUpgradeThreadNoDescriptors&) = delete;

private:
    rlimit m_saved{};
};

TEST_F(UpgradeThreadTalk, SocketThatCannotBeOpenedEndsTheUploadLogged) {
    CApp::i_logger = std::make_unique<CLogger>(3);
    CApp::i_logger->Open();
    // The image comes from memory because a descriptor file could not be opened under the lowered
    // limit either, and the upload would end for another reason.
    CUpgradeThreadFixedImage uploader(UpgradeThreadImage(2000));
    {
        CUpgradeThreadNoDescriptors limit;
        ASSERT_TRUE(uploader.Upgrade("no socket", m_core));
        // The limit has to last until the upload has ended, as the socket is opened on its thread.
        // It has to be lifted before the log is saved and read below, which needs descriptors too.
        ASSERT_TRUE(WaitIdle(uploader));
    }
    EXPECT_TRUE(uploader.GetQueue().empty());
    CApp::i_logger->Save();
    std::ifstream in(CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName());
    int found = 0;
    for (std::string line; std::getline(in, line);) {
        found += line.find("[Firmware] Could not open a socket for the upload to 127.0.0.1:9") != std::string::npos;
    }
    CApp::i_logger.reset();
    EXPECT_EQ(found, 1);
    // Nothing was opened, so a later upload finds everything free.
    EXPECT_TRUE(CoreTestWaitUntil([] { return UpgradeThreadCountNamed("UpgradeThread") == 0; }));
}

TEST_F(UpgradeThreadTalk, DestructorJoinsWithinOneWait) {
    SetFaults([](CSimFaults& f) { f.silent = true; });
    // Both derived uploaders are tried, since the thread has to be joined whichever class is
    // destroyed.
    for (const bool pennant : {false, true}) {
        SCOPED_TRACE(pennant);
        m_device->ClearReceived();
        std::unique_ptr<CBaseUpgradeThread> uploader;
        if (pennant) {
            uploader = std::make_unique<CPennantPiUpgradeThread>(dtPennantTouch, m_device->GetAddress());
        } else {
            uploader = std::make_unique<CVennix3UpgradeThread>(dtVennix3, m_device->GetAddress());
        }
        // These versions let the Vennix3 uploader take a format 1 image. The empty device
        // attribute used below suits both uploaders, whereas the PennantPi one refuses a
        // descriptor without the attribute, so one descriptor serves both rounds.
        const CUpgradeThreadTestCore core(dtVennix3, {}, CVersion(1, 0, 0), CVersion(3, 0, 0));
        ASSERT_TRUE(
            uploader->Upgrade(UpgradeThreadDescriptor("joined", UpgradeThreadImage(3000), " device=\"\""), core));
        // The second datagram is a resend, so the thread is in its loop of waiting and sending
        // when the destructor is called.
        ASSERT_TRUE(m_device->WaitForReceived(2, c_core_test_wait));
        const auto asked = UpgradeThreadClock::now();
        uploader.reset();
        EXPECT_LT(UpgradeThreadClock::now() - asked, std::chrono::milliseconds(250 + 500));
        // The join returns when the thread has cleared its id, a moment
        // before the kernel takes its entry out of /proc: on a loaded machine
        // the entry was seen in between. An unjoined thread would mostly
        // still be in its wait of up to 250 ms when this gives up.
        EXPECT_TRUE(CoreTestWaitUntil([] { return UpgradeThreadCountNamed("UpgradeThread") == 0; },
                                      std::chrono::milliseconds(100)));
    }
}

// ---------------------------------------------------------------------------
// Vennix3 and PennantPi descriptors

struct CUpgradeThreadVariantCase {
    const char* name;
    std::string xml;
    CVersion firmware;
    CVersion os;
    CVersion pcb;
    // Empty: refused.
    std::vector<unsigned char> image;
};

void UpgradeThreadCheckVariant(CBaseUpgradeThread& uploader, const CUpgradeThreadVariantCase& c) {
    SCOPED_TRACE(c.name);
    // Copied anew for each case, because one uploader goes through the whole table and would
    // otherwise judge by the versions of the case before.
    uploader.CopyDeviceVersions(CUpgradeThreadTestCore(uploader.GetCoreType(), c.firmware, c.os, c.pcb));
    // The image starts with bytes that no case expects, so a refused load that clears or partly
    // fills it is found as well.
    const std::vector<unsigned char> untouched = {0xDE, 0xAD};
    std::vector<unsigned char> image = untouched;
    const bool loaded = uploader.LoadFirmware(UpgradeThreadWrite("variant", c.xml), image);
    EXPECT_EQ(loaded, !c.image.empty());
    EXPECT_EQ(image, loaded ? c.image : untouched);
}

TEST(UpgradeThreadVennix3, DescriptorFormatsDeviceVersionsAndNames) {
    // The three images differ in size and seed, so the result shows which text was taken.
    const auto a = UpgradeThreadImage(300, 1);
    const auto b = UpgradeThreadImage(200, 2);
    const auto c = UpgradeThreadImage(100, 3);
    const std::string A = CBase64::Encode(a);
    const std::string B = CBase64::Encode(b);
    const std::string C = CBase64::Encode(c);
    auto format1 = [&](const std::string& attributes) { return "<firmware" + attributes + ">" + A + "</firmware>"; };
    // The root has an image of its own here, which must not be used in format 2. The binary is
    // chosen by an exact match of the system version: 2.0.0 lies between the two offered and is
    // refused, not given the nearest.
    const std::string format2 =
        "<firmware device=\"Vennix3\" format=\"2.0.0\">" + A + "<firmware_binary target_os=\"1.0.0\">" + B +
        "</firmware_binary><firmware_binary target_os=\"2.1.0\">" + C + "</firmware_binary></firmware>";
    // For system 2.1.0 the first binary names no system and is not taken, the second matches but
    // is empty and is passed over, and the third is taken because "2.1" reads as 2.1.0.
    const std::string emptyFirst = "<firmware format=\"2.0.0\"><firmware_binary>" + A +
                                   "</firmware_binary><firmware_binary target_os=\"2.1.0\"></firmware_binary>"
                                   "<firmware_binary target_os=\"2.1\">" +
                                   C + "</firmware_binary></firmware>";
    const CVersion os1(1, 0, 0);
    const CVersion os2(2, 1, 0);
    const CVersion pcb(3, 5, 0);
    // A device name suits when it is a beginning of "Vennix3" in the same case: "Venn" and the
    // empty name pass, "Vennix3a" and "vennix3" do not, and a missing attribute is accepted.
    // Format 1 also depends on the device: boards 2.9.9 and 3.5.0 pass and 3.6.0 does not, and
    // system 1.0.1 is refused where 1.0.0 is taken.
    const std::vector<CUpgradeThreadVariantCase> cases = {
        {"format absent, PCB 3.5.0, OS 1.0.0", format1(" device=\"Vennix3\""), {}, os1, pcb, a},
        {"format absent, older PCB", format1(""), {}, os1, CVersion(2, 9, 9), a},
        {"format absent, PCB 3.6.0", format1(""), {}, os1, CVersion(3, 6, 0), {}},
        {"format absent, OS 1.0.1", format1(""), {}, CVersion(1, 0, 1), pcb, {}},
        {"format 1.0.0", format1(" format=\"1.0.0\""), {}, os1, pcb, a},
        {"format 1 without text", "<firmware format=\"1\"/>", {}, os1, pcb, {}},
        {"format 2.0.0, OS 2.1.0", format2, {}, os2, CVersion(4, 0, 0), c},
        {"format 2.0.0, OS 1.0.0", format2, {}, os1, CVersion(4, 0, 0), b},
        {"format 2.0.0, OS 2.0.0", format2, {}, CVersion(2, 0, 0), pcb, {}},
        {"format 2.0.0, empty binary passed over", emptyFirst, {}, os2, pcb, c},
        {"format 2.1.0",
         "<firmware format=\"2.1.0\"><firmware_binary target_os=\"2.1.0\">" + C + "</firmware_binary></firmware>",
         {},
         os2,
         pcb,
         {}},
        {"format 3.0.0", "<firmware format=\"3.0.0\">" + A + "</firmware>", {}, os1, pcb, {}},
        {"device Venn", format1(" device=\"Venn\""), {}, os1, pcb, a},
        {"device empty", format1(" device=\"\""), {}, os1, pcb, a},
        {"device Vennix2", format1(" device=\"Vennix2\""), {}, os1, pcb, {}},
        {"device Vennix3a", format1(" device=\"Vennix3a\""), {}, os1, pcb, {}},
        {"device vennix3", format1(" device=\"vennix3\""), {}, os1, pcb, {}},
        {"checksum matches", format1(" chksum=\"" + UpgradeThreadSha1Text(a) + "\""), {}, os1, pcb, a},
        {"checksum of another image", format1(" chksum=\"" + UpgradeThreadSha1Text(b) + "\""), {}, os1, pcb, {}},
        {"checksum not a digest", format1(" chksum=\"AAEC\""), {}, os1, pcb, {}},
        {"binary checksum matches",
         "<firmware format=\"2.0.0\"><firmware_binary target_os=\"2.1.0\" chksum=\"" + UpgradeThreadSha1Text(c) +
             "\">" + C + "</firmware_binary></firmware>",
         {},
         os2,
         pcb,
         c},
        {"binary checksum wrong",
         "<firmware format=\"2.0.0\"><firmware_binary target_os=\"2.1.0\" chksum=\"" + UpgradeThreadSha1Text(a) +
             "\">" + C + "</firmware_binary></firmware>",
         {},
         os2,
         pcb,
         {}},
        {"no root", "<firmwares>" + A + "</firmwares>", {}, os1, pcb, {}},
    };
    CVennix3UpgradeThread uploader(dtVennix3, CIpAddress("127.0.0.1:9"));
    for (const auto& c : cases) {
        UpgradeThreadCheckVariant(uploader, c);
    }
}

TEST(UpgradeThreadVennix3, RefusalsAreLoggedWithTheirCause) {
    CApp::i_logger = std::make_unique<CLogger>(3);
    CApp::i_logger->Open();
    CVennix3UpgradeThread uploader(dtVennix3, CIpAddress("127.0.0.1:9"));
    // Board 3.6.0 does not suit a format 1 image, so the first file has two reasons to be refused.
    // The log is expected to give the device name, which shows that the name is checked before the
    // board.
    uploader.CopyDeviceVersions(CUpgradeThreadTestCore(dtVennix3, {}, CVersion(1, 0, 0), CVersion(3, 6, 0)));
    const std::string path = UpgradeThreadDescriptor("logged", UpgradeThreadImage(10), " device=\"Vennix2\"");
    const std::string board = UpgradeThreadDescriptor("board", UpgradeThreadImage(10));
    EXPECT_FALSE(uploader.Prepare(path));
    EXPECT_FALSE(uploader.Prepare(board));
    CApp::i_logger->Save();
    std::ifstream in(CApp::i_logger->GetFolder() / CApp::i_logger->GetFileName());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.find("[Firmware] ") != std::string::npos) {
            // Keeps what follows the 11 characters of the tag, so whatever the logger writes
            // before it does not matter.
            lines.push_back(line.substr(line.find("[Firmware] ") + 11));
        }
    }
    CApp::i_logger.reset();
    const std::vector<std::string> expected = {
        "Firmware file " + path + " not uploaded: it is for \"Vennix2\", not \"Vennix3\"",
        "Firmware file " + board +
            " not uploaded: a format 1 image does not suit a device with PCB 3.6.0 and "
            "operating system 1.0.0"};
    // Comparing the whole list also demands one line for each refusal, in the order of the calls.
    EXPECT_EQ(lines, expected);
}

TEST(UpgradeThreadPennantPi, OnlyDescriptorsNamingThePanel) {
    const auto a = UpgradeThreadImage(50, 4);
    const std::string A = CBase64::Encode(a);
    auto with = [&](const std::string& attributes) { return "<firmware" + attributes + ">" + A + "</firmware>"; };
    // Unlike for Vennix3, the device attribute has to be present. If it is, the same rule holds: a
    // beginning of "Pennant Touch" passes, the empty name included, and a longer name does not.
    // Versions play no part in these cases, so they are left at their defaults.
    const std::vector<CUpgradeThreadVariantCase> cases = {
        {"device missing", with(""), {}, {}, {}, {}},
        {"Pennant Touch", with(" device=\"Pennant Touch\""), {}, {}, {}, a},
        {"Pennant", with(" device=\"Pennant\""), {}, {}, {}, a},
        {"empty device", with(" device=\"\""), {}, {}, {}, a},
        {"Pennant Touch 2", with(" device=\"Pennant Touch 2\""), {}, {}, {}, {}},
        {"Vennix3", with(" device=\"Vennix3\""), {}, {}, {}, {}},
        // Format and binaries are not read.
        {"format 2.0.0 ignored",
         "<firmware device=\"Pennant Touch\" format=\"2.0.0\">" + A +
             "<firmware_binary target_os=\"0.0.0\">AAAA</firmware_binary></firmware>",
         {},
         {},
         {},
         a},
        {"checksum wrong",
         with(" device=\"Pennant Touch\" chksum=\"" + UpgradeThreadSha1Text({1, 2}) + "\""),
         {},
         {},
         {},
         {}},
    };
    CPennantPiUpgradeThread uploader(dtPennantTouch, CIpAddress("127.0.0.1:9"));
    for (const auto& c : cases) {
        UpgradeThreadCheckVariant(uploader, c);
    }
}

TEST(UpgradeThreadPennantPi, UpgradingBugVersions) {
    // The affected versions run from 1.8.11 to 1.8.13. Both neighbours are tried, and 1.9.12 shows
    // that a build number within the range is not enough without the minor version 8.
    const std::pair<CVersion, bool> cases[] = {
        {CVersion(1, 8, 10), false}, {CVersion(1, 8, 11), true},  {CVersion(1, 8, 12), true},
        {CVersion(1, 8, 13), true},  {CVersion(1, 8, 14), false}, {CVersion(1, 9, 12), false},
    };
    CPennantPiUpgradeThread uploader(dtPennantTouch, CIpAddress("127.0.0.1:9"));
    for (const auto& [firmware, bug] : cases) {
        uploader.CopyDeviceVersions(CUpgradeThreadTestCore(dtPennantTouch, firmware));
        EXPECT_EQ(uploader.IsPiWithUpgradingBug(), bug)
            << firmware.GetMajor() << "." << firmware.GetMinor() << "." << firmware.GetBuild();
    }
}

TEST_F(UpgradeThreadTalk, PennantPiWithTheUpgradingBugHearsTheKeywordFirst) {
    // Sent as bare text without a command header, so it is compared by its bytes and not by a
    // type.
    const std::string keyword = "orvel_identify";
    const std::pair<CVersion, bool> cases[] = {
        {CVersion(1, 8, 12), true}, {CVersion(1, 8, 14), false}, {CVersion(1, 8, 10), false}};
    for (const auto& [firmware, identify] : cases) {
        SCOPED_TRACE(identify);
        m_device->ClearReceived();
        // 1100 bytes make the prepare and two chunks, hence the three datagrams at least that are
        // asked for below.
        const std::vector<unsigned char> image = UpgradeThreadImage(1100);
        CPennantPiUpgradeThread uploader(dtPennantTouch, m_device->GetAddress());
        const CUpgradeThreadTestCore core(dtPennantTouch, firmware);
        ASSERT_TRUE(uploader.Upgrade(UpgradeThreadDescriptor("pennant", image, " device=\"Pennant Touch\""), core));
        ASSERT_TRUE(WaitIdle(uploader));
        EXPECT_EQ(m_uploader.GetImage(), image);
        std::vector<CSimReceived> received = m_device->GetReceived();
        // Under load the simulator can take in a resent block of the round before after the clear.
        while (!received.empty() && received.front().valid && received.front().datagram.type == dcFirmwareUpload) {
            received.erase(received.begin());
        }
        ASSERT_GE(received.size(), 3u);
        std::size_t at = 0;
        if (identify) {
            EXPECT_EQ(received[0].bytes, std::vector<uint8_t>(keyword.begin(), keyword.end()));
            // Moves the check of the prepare one place on, since the keyword has to come before
            // it.
            at = 1;
        }
        ASSERT_TRUE(received[at].valid);
        EXPECT_EQ(received[at].datagram.type, dcFirmwarePrepare);
        int keywords = 0;
        for (const CSimReceived& entry : received) {
            // Counted over everything received, so a keyword sent again later, or sent for a
            // version that does not need it, is found too.
            keywords += entry.bytes == std::vector<uint8_t>(keyword.begin(), keyword.end()) ? 1 : 0;
        }
        EXPECT_EQ(keywords, identify ? 1 : 0);
    }
}

TEST_F(UpgradeThreadTalk, Vennix3UploadsTheBinaryForTheDevicesSystem) {
    const auto older = UpgradeThreadImage(900, 5);
    const auto newer = UpgradeThreadImage(2100, 6);
    const std::string path = UpgradeThreadWrite(
        "vennix3", "<firmware device=\"Vennix3\" format=\"2.0.0\"><firmware_binary target_os=\"1.0.0\">" +
                       CBase64::Encode(older) + "</firmware_binary><firmware_binary target_os=\"2.1.0\">" +
                       CBase64::Encode(newer) + "</firmware_binary></firmware>");
    CVennix3UpgradeThread uploader(dtVennix3, m_device->GetAddress());
    // Board 3.6.0 would be refused for format 1; in format 2 the system version alone picks the
    // binary, here the 2100 bytes for 2.1.0.
    ASSERT_TRUE(uploader.Upgrade(path, CUpgradeThreadTestCore(dtVennix3, {}, CVersion(2, 1, 0), CVersion(3, 6, 0))));
    ASSERT_TRUE(WaitIdle(uploader));
    EXPECT_EQ(m_uploader.GetImage(), newer);
    // A system the file has nothing for: nothing goes out.
    m_device->ClearReceived();
    // The same uploader is used again with system 2.0.0, so it also has to forget the versions and
    // the image of the upload before. Upgrade accepts the request, and the lack of a suitable
    // binary is found on the thread.
    ASSERT_TRUE(uploader.Upgrade(path, CUpgradeThreadTestCore(dtVennix3, {}, CVersion(2, 0, 0))));
    ASSERT_TRUE(WaitIdle(uploader));
    // The count is read after the thread has gone, when no late datagram can follow.
    ASSERT_TRUE(CoreTestWaitUntil([] { return UpgradeThreadCountNamed("UpgradeThread") == 0; }));
    EXPECT_EQ(m_device->GetReceivedCount(), 0u);
}

} // namespace
