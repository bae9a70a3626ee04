/*
 * Takes a CCore through a firmware upgrade, from the XML file to the device's verdict. The steps
 * have a fixed order: Upgrade has the file checked, prepare is sent until the device reports
 * ready, the file is read again for its image, blocks and a verify are queued, and an accepted
 * verify brings the upgrade order. Each reading runs in the background, and TakeFirmwareFile(true)
 * waits for it and acts on the result. Most tests have no link: they feed replies to
 * ParseIncomingData and look at the outgoing queue. Others use a simulated device, or cover
 * restore, erase and quitting.
 */
#include "DeviceSimulator.h"
#include "SimFirmware.h"
#include "SimNetSettingsScope.h"
#include "app/CmdItem.h"
#include "base/Base64.h"
#include "base/sha1.h"
#include "engine/EngineHostSupport.h"
#include "engine/TestEngine.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManager.h"
#include "engine/device/CoreTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A folder of this test process's own, so that parallel runs never share files.
std::filesystem::path CoreFirmwareTestFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("corefw_" + std::to_string(::getpid()));
    // Does nothing when the folder is already there, so each caller may ask for the path without a
    // setup step.
    std::filesystem::create_directories(folder);
    return folder;
}

// Makes a fixed pattern, 3, 10, 17 and so on, that repeats after 256 bytes. The full block sizes
// used here, 1074 and 249, are no multiples of 256, so lost or exchanged blocks change the joined
// image.
std::vector<unsigned char> CoreFirmwareTestImage(std::size_t size) {
    std::vector<unsigned char> image(size);
    for (std::size_t i = 0; i < size; ++i) {
        image[i] = static_cast<unsigned char>((i * 7 + 3) & 0xFF);
    }
    return image;
}

std::vector<unsigned char> CoreFirmwareTestSha1(const std::vector<unsigned char>& image) {
    SHA1 sha;
    sha.Reset();
    sha.Input(image.data(), static_cast<unsigned>(image.size()));
    unsigned words[5] = {};
    sha.Result(words);
    std::vector<unsigned char> bytes;
    for (unsigned word : words) {
        // The digest comes as five 32-bit words and is laid out high byte first: 0x01020304
        // becomes 01 02 03 04. That makes 20 bytes in the usual SHA-1 order.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    return bytes;
}

// A firmware file as the tests write it; attributes left empty are left out.
struct CCoreFirmwareTestFile {
    std::string body;
    std::string format;
    std::string chksum;

    // The digest covers the decoded image, not its Base64 text. Without a digest the field stays
    // empty and Text leaves the attribute out.
    static CCoreFirmwareTestFile For(const std::vector<unsigned char>& image, const std::string& format,
                                     bool withDigest) {
        return {CBase64::Encode(image), format, withDigest ? CBase64::Encode(CoreFirmwareTestSha1(image)) : ""};
    }

    std::string Text() const {
        std::string text = "<?xml version=\"1.0\"?>\n<firmware device=\"Vennix2\"";
        if (!format.empty()) {
            text += " format=\"" + format + "\"";
        }
        if (!chksum.empty()) {
            text += " chksum=\"" + chksum + "\"";
        }
        return text + ">" + body + "</firmware>\n";
    }

    std::filesystem::path Write(const std::string& name) const {
        const std::filesystem::path path = CoreFirmwareTestFolder() / (name + ".xml");
        // Replaces an older file of the same name. The stream is a temporary that closes at the
        // end of the statement, so the file is complete when the path is returned.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Text();
        return path;
    }
};

// Builds the device's answer to a prepare, with 1.0 for ready. A length other than 4 makes a
// payload cut short.
CCoreCommand CoreFirmwareTestPrepareReply(float progress, unsigned length = 4) {
    CCoreCommand reply;
    reply.type = dcFirmwarePrepare;
    uint32_t bits = 0;
    // The progress travels as the bit pattern of a 32-bit float; copying the bytes keeps NaN and
    // infinity as they are.
    std::memcpy(&bits, &progress, sizeof bits);
    reply.SetUnsigned(bits);
    // Set after the value, so that the caller's length is the one that counts.
    reply.length = static_cast<uint8_t>(length);
    return reply;
}

CCoreCommand CoreFirmwareTestReply(TCoreCommand type, uint16_t index1, std::vector<unsigned char> payload = {}) {
    return CoreTestCommand(type, index1, std::move(payload));
}

// A device object without a link: the tests play the device's replies.
class CoreFirmwareTest : public ::testing::Test {
protected:
    std::unique_ptr<CCore> MakeCore(TCoreType type, const CVersion& protocol) {
        auto core = std::make_unique<CCore>(nullptr, nullptr, CIpAddress("127.0.0.1:5000"), type);
        // The protocol version decides the size and form of the upload blocks, so it has to be
        // known before an upload begins.
        core->SetVersionProtocol(protocol);
        // Drops anything queued up to here; the tests compare the queue exactly and need it empty
        // at the start.
        core->ClearOutgoingData();
        return core;
    }

    // Upgrade up to the queued upload; the queue then holds blocks and verify.
    void StartUpload(CCore& core, const std::filesystem::path& file) {
        core.Upgrade(file);
        // Waits for the first reading, the file's check. Only after it does the prepare go into
        // the queue.
        core.TakeFirmwareFile(true);
        ASSERT_EQ(core.GetState(), dsUpgradePrepare);
        ASSERT_EQ(CoreTestTypes(core.GetOutgoingData()), std::vector<TCoreCommand>{dcFirmwarePrepare});
        core.ClearOutgoingData();
        // A progress of 1.0 means ready and starts the second reading, which fetches the image.
        core.ParseIncomingData(CoreFirmwareTestPrepareReply(1.0f));
        // Takes the image and fills the queue with its blocks and the verify.
        core.TakeFirmwareFile(true);
        ASSERT_EQ(core.GetState(), dsUpload);
        ASSERT_EQ(core.GetFirmwareState(), fsTransmitting);
    }
};

TEST_F(CoreFirmwareTest, BlocksFollowTheProtocolsBlockSizeAndForm) {
    const std::vector<unsigned char> image = CoreFirmwareTestImage(2500);
    const auto file = CCoreFirmwareTestFile::For(image, "1.0.0", false).Write("blocks");
    struct Case {
        CVersion protocol;
        std::vector<unsigned> sizes;
        bool extended;
    };
    // In the plain form 2500 bytes make ten blocks of 249 and a rest of 10.
    std::vector<unsigned> plain(10, 249);
    plain.push_back(10);
    // Protocol 0.4 uses the extended form with up to 1074 bytes a block: 1074 + 1074 + 352 = 2500.
    for (const Case& c : {Case{CVersion(0, 4, 0), {1074, 1074, 352}, true}, Case{CVersion(0, 3, 0), plain, false}}) {
        auto core = MakeCore(dtVennix2, c.protocol);
        StartUpload(*core, file);
        const std::vector<CCoreCommand> queued = core->GetOutgoingData();
        // One more than the blocks, for the verify that closes the queue.
        ASSERT_EQ(queued.size(), c.sizes.size() + 1);
        std::vector<unsigned char> joined;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(queued[i].type, dcFirmwareUpload);
            EXPECT_EQ(queued[i].index1, i);
            EXPECT_EQ(queued[i].HasExtendedMarker(), c.extended);
            // The extended form keeps its size in index2, the plain form in the length field.
            const unsigned size = c.extended ? queued[i].index2 : queued[i].length;
            EXPECT_EQ(size, c.sizes[i]);
            joined.insert(joined.end(), queued[i].data, queued[i].data + size);
        }
        // Joined in queue order, the blocks give the image back without a gap or an overlap.
        EXPECT_EQ(joined, image);
        EXPECT_EQ(queued.back().type, dcFirmwareVerify);
        EXPECT_EQ(queued.back().index1, 0);
    }
}

TEST_F(CoreFirmwareTest, FormatChoosesTheUploadCommandAndTypeTheVerifyPayload) {
    const std::vector<unsigned char> image = CoreFirmwareTestImage(300);
    // Without a digest the verify carries the plain sum of all image bytes, kept in 32 bits.
    uint32_t sum = 0;
    for (unsigned char byte : image) {
        sum += byte;
    }
    // The sum goes out low byte first, unlike the digest, whose words are written high byte first.
    std::vector<unsigned char> sumBytes = {static_cast<unsigned char>(sum), static_cast<unsigned char>(sum >> 8),
                                           static_cast<unsigned char>(sum >> 16),
                                           static_cast<unsigned char>(sum >> 24)};
    const std::vector<unsigned char> digest = CoreFirmwareTestSha1(image);
    struct Case {
        std::string format;
        bool withDigest;
        TCoreType type;
        TCoreCommand upload;
        std::vector<unsigned char> verify;
    };
    // Format 1.1.0 selects the encrypted upload command, while 1.0.0 or no format selects the
    // ordinary one. The verify payload depends on the device type and on whether the file has a
    // digest.
    const Case cases[] = {
        {"1.0.0", true, dtVennix2, dcFirmwareUpload, digest},
        {"1.1.0", true, dtVennix2, dcFirmwareUploadEncrypted, digest},
        {"", false, dtVennix2, dcFirmwareUpload, sumBytes},
        // Type 2 checks no digest, even when the file has one.
        {"1.1.0", true, dtQuillon, dcFirmwareUploadEncrypted, sumBytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format + " type " + std::to_string(c.type));
        auto core = MakeCore(c.type, CVersion(0, 4, 0));
        StartUpload(*core, CCoreFirmwareTestFile::For(image, c.format, c.withDigest).Write("format"));
        const std::vector<CCoreCommand> queued = core->GetOutgoingData();
        // 300 bytes fit into a single block of protocol 0.4, so the queue holds that block and the
        // verify.
        ASSERT_EQ(queued.size(), 2u);
        EXPECT_EQ(queued[0].type, c.upload);
        EXPECT_EQ(std::vector<unsigned char>(queued[1].data, queued[1].data + queued[1].length), c.verify);
    }
}

TEST_F(CoreFirmwareTest, PrepareIsPolledUntilReadyAndNoProgressReadsNan) {
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    core->Upgrade(CCoreFirmwareTestFile::For(CoreFirmwareTestImage(10), "", false).Write("poll"));
    // Ends the file check; from here on only prepare replies move the state.
    core->TakeFirmwareFile(true);
    core->ClearOutgoingData();
    struct Case {
        CCoreCommand reply;
        std::string progress;
    };
    // None of these means ready. A progress that is no finite number, or a payload of 2 bytes
    // instead of 4, shows as 0%.
    const Case cases[] = {
        {CoreFirmwareTestPrepareReply(0.5f), "50%"},
        {CoreFirmwareTestPrepareReply(std::numeric_limits<float>::quiet_NaN()), "0%"},
        {CoreFirmwareTestPrepareReply(std::numeric_limits<float>::infinity()), "0%"},
        {CoreFirmwareTestPrepareReply(0.75f, 2), "0%"},
    };
    for (const Case& c : cases) {
        core->ParseIncomingData(c.reply);
        EXPECT_EQ(core->GetState(), dsUpgradePrepare);
        EXPECT_EQ(core->GetFirmwareState(), fsStarted);
        EXPECT_EQ(core->GetProgress(), c.progress);
        // Each answer that is not ready leads to exactly one further prepare.
        EXPECT_EQ(CoreTestTypes(core->GetOutgoingData()), std::vector<TCoreCommand>{dcFirmwarePrepare});
        // Emptied for each row; the next comparison would otherwise see two prepares.
        core->ClearOutgoingData();
    }
    // The setter guards against NaN as well, without a reply being parsed.
    core->SetProgress(std::nanf(""));
    EXPECT_EQ(core->GetProgress(), "0%");
}

TEST_F(CoreFirmwareTest, BlockRepliesShowProgressAndVerifyDecides) {
    const std::vector<unsigned char> image = CoreFirmwareTestImage(2500);
    const auto file = CCoreFirmwareTestFile::For(image, "1.0.0", true).Write("verify");
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    StartUpload(*core, file);
    // Block number 2 is the third one, with 2 * 1074 = 2148 of the 2500 bytes before it: 0.859,
    // shown as 86%.
    core->ParseIncomingData(CoreFirmwareTestReply(dcFirmwareUpload, 2));
    EXPECT_EQ(core->GetProgress(), "86%");

    // Refused.
    core->ParseIncomingData(CoreFirmwareTestReply(dcFirmwareVerify, 0, {0, 0, 0, 0}));
    EXPECT_EQ(core->GetFirmwareState(), fsFailed);

    // Accepted: the upgrade is ordered; the transfer ends after 1 s idle.
    core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    StartUpload(*core, file);
    // Removes the blocks and the verify, so that only what the reply itself queues is left to
    // compare.
    core->ClearOutgoingData();
    core->ParseIncomingData(CoreFirmwareTestReply(dcFirmwareVerify, 0, {1, 0, 0, 0}));
    EXPECT_EQ(core->GetFirmwareState(), fsVerified);
    EXPECT_EQ(CoreTestTypes(core->GetOutgoingData()), std::vector<TCoreCommand>{dcFirmwareUpgrade});
    // The idle time needs an empty queue, so the upgrade order is taken out as if the device had
    // answered it.
    core->ClearOutgoingData();
    // The first 0.6 s stay below the limit; the second step makes 1.2 s and ends the transfer.
    core->OnClock(0.6f);
    EXPECT_EQ(core->GetState(), dsUpload);
    core->OnClock(0.6f);
    EXPECT_EQ(core->GetState(), dsIdle);
}

TEST_F(CoreFirmwareTest, AbortInPrepareAndUpload) {
    const auto file = CCoreFirmwareTestFile::For(CoreFirmwareTestImage(2500), "", false).Write("abort");
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    core->Upgrade(file);
    core->TakeFirmwareFile(true);
    // The request only sets a flag; the next firmware reply carries it out. Here even a reply that
    // says ready starts no upload.
    core->SetAbortRequest(true);
    core->ClearOutgoingData();
    core->ParseIncomingData(CoreFirmwareTestPrepareReply(1.0f));
    EXPECT_EQ(core->GetState(), dsIdle);
    EXPECT_EQ(core->GetFirmwareState(), fsIdle);
    // Carrying out the abort clears the flag. The loop below relies on that, as it upgrades the
    // same object again.
    EXPECT_FALSE(core->GetAbortRequest());
    EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);

    // A block reply and an accepting verify both give way to the abort.
    for (TCoreCommand reply : {dcFirmwareUploadEncrypted, dcFirmwareVerify}) {
        StartUpload(*core, file);
        core->SetAbortRequest(true);
        core->ParseIncomingData(CoreFirmwareTestReply(reply, 0, {1, 0, 0, 0}));
        EXPECT_EQ(core->GetState(), dsIdle);
        EXPECT_EQ(core->GetFirmwareState(), fsIdle);
        // The blocks not yet sent are dropped from the queue along with the verify.
        EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);
    }
}

TEST_F(CoreFirmwareTest, BadFilesSendNothing) {
    const std::vector<unsigned char> image = CoreFirmwareTestImage(100);
    const auto good = CCoreFirmwareTestFile::For(image, "1.0.0", true);
    std::string deep;
    // 1100 elements opened inside one another, to go past the nesting depth that the reader
    // accepts.
    for (int i = 0; i < 1100; ++i) {
        deep += "<a>";
    }
    struct Case {
        std::string name;
        std::string content;
    };
    // Drops the digest along with the body it belonged to, so that the body alone is the reason
    // for the refusal.
    auto withBody = [&](const std::string& body) {
        CCoreFirmwareTestFile file = good;
        file.body = body;
        file.chksum.clear();
        return file;
    };
    auto withDigest = [&](const std::string& chksum) {
        CCoreFirmwareTestFile file = good;
        file.chksum = chksum;
        return file;
    };
    const std::vector<std::pair<std::string, std::filesystem::path>> files = {
        {"missing", CoreFirmwareTestFolder() / "nowhere.xml"},
        {"empty image", withBody("").Write("empty")},
        {"broken base64", withBody("!!!!").Write("broken")},
        {"short chksum", withDigest(CBase64::Encode(std::vector<unsigned char>(19, 1))).Write("short")},
        {"wrong chksum", withDigest(CBase64::Encode(std::vector<unsigned char>(20, 1))).Write("wrong")},
    };
    std::vector<std::pair<std::string, std::filesystem::path>> all = files;
    // Writes text as it is, for contents that the descriptor cannot express.
    const auto write = [](const std::string& name, const std::string& text) {
        const std::filesystem::path path = CoreFirmwareTestFolder() / (name + ".xml");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    };
    all.emplace_back("no firmware element", write("noelement", "<other>" + good.body + "</other>"));
    all.emplace_back("too deep", write("deep", "<firmware>" + deep + "</firmware>"));
    for (const auto& [name, path] : all) {
        SCOPED_TRACE(name);
        auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
        core->Upgrade(path);
        core->TakeFirmwareFile(true);
        // A refused file leaves the device object as if no upgrade had been asked for: idle and
        // with no prepare queued.
        EXPECT_EQ(core->GetState(), dsIdle);
        EXPECT_EQ(core->GetFirmwareState(), fsIdle);
        EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);
    }
    // The same check stands in front of engine command 405.
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    CCmdItem item(TCmdRecepient::Core, TCmdCommand::ccUpgrade);
    // Entry 4 is the row with the wrong digest, so this index depends on the order of the table
    // above.
    item.SetArgument1(CArg(files[4].second.string()));
    core->Receive(item);
    core->TakeFirmwareFile(true);
    EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);
    // The same command with an intact file gets as far as the prepare, which shows that the file
    // was the reason before.
    item.SetArgument1(CArg(good.Write("good").string()));
    core->Receive(item);
    core->TakeFirmwareFile(true);
    EXPECT_EQ(core->GetState(), dsUpgradePrepare);
    EXPECT_EQ(CoreTestTypes(core->GetOutgoingData()), std::vector<TCoreCommand>{dcFirmwarePrepare});
}

TEST_F(CoreFirmwareTest, AFileGoneBeforeTheUploadSendsNoEmptyImage) {
    const auto file = CCoreFirmwareTestFile::For(CoreFirmwareTestImage(100), "", false).Write("gone");
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    core->Upgrade(file);
    core->TakeFirmwareFile(true);
    // Removed between the two readings: the check has passed, but the image is still to be
    // fetched.
    std::filesystem::remove(file);
    core->ClearOutgoingData();
    core->ParseIncomingData(CoreFirmwareTestPrepareReply(1.0f));
    core->TakeFirmwareFile(true);
    // The second reading yields no image, so the upgrade ends without a block or a verify.
    EXPECT_EQ(core->GetState(), dsIdle);
    EXPECT_EQ(core->GetFirmwareState(), fsIdle);
    EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);
}

// The file is read where its reading cannot hold up the cycle: a file that
// gives its bytes only when the test writes them (a named pipe) lets both
// the upgrade and the device's readiness return first. A reading on the
// caller's thread would wait for the writer, which waits for the return; the
// writer gives up after a bound, so that such a reading fails the check
// instead of hanging.
TEST_F(CoreFirmwareTest, TheFileIsReadOffTheCallersThread) {
    const std::vector<unsigned char> image = CoreFirmwareTestImage(2500);
    const CCoreFirmwareTestFile descriptor = CCoreFirmwareTestFile::For(image, "1.0.0", true);
    struct Case {
        const char* name;
        // Chooses which of the two readings meets the pipe.
        bool at_upload;
    };
    for (const Case& c : {Case{"the upgrade's check", false}, Case{"the upload's image", true}}) {
        SCOPED_TRACE(c.name);
        // An ordinary file first, because the upload case needs its check to succeed before the
        // pipe takes the same name.
        const std::filesystem::path path = descriptor.Write("piped");
        auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
        if (c.at_upload) {
            core->Upgrade(path);
            core->TakeFirmwareFile(true);
            ASSERT_EQ(core->GetState(), dsUpgradePrepare);
            core->ClearOutgoingData();
        }
        std::filesystem::remove(path);
        // mkfifo fails on a name that exists, hence the removal just before.
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // Both flags are shared between two threads and are therefore atomic.
        std::atomic<bool> returned{false};
        std::atomic<bool> gaveUp{false};
        std::thread writer([&] {
            // Waits until the call under test has returned, for at most 20000 sleeps of 1 ms, so
            // about 20 seconds or somewhat more.
            for (int waited = 0; !returned && waited < 20000; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Decided before the pipe is opened, so the outcome is fixed by the time the reader
            // gets its bytes.
            gaveUp = !returned;
            // Opening the pipe for writing waits until the other side has opened it for reading;
            // closing it gives the reader its end of file.
            std::ofstream(path, std::ios::binary) << descriptor.Text();
        });
        if (c.at_upload) {
            core->ParseIncomingData(CoreFirmwareTestPrepareReply(1.0f));
        } else {
            core->Upgrade(path);
        }
        // Lets the writer go. It has to come after the call, since it stands for the proof that
        // the call did not wait.
        returned = true;
        // The object counts as reading until TakeFirmwareFile has taken the result, and queues
        // nothing before that.
        EXPECT_TRUE(core->IsReadingFirmware());
        EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);
        writer.join();
        EXPECT_FALSE(gaveUp.load());
        ASSERT_TRUE(core->TakeFirmwareFile(true));
        EXPECT_FALSE(core->IsReadingFirmware());
        if (c.at_upload) {
            EXPECT_EQ(core->GetState(), dsUpload);
            EXPECT_EQ(core->GetFirmwareImage(), image);
            // Three blocks for 2500 bytes under protocol 0.4, and the verify.
            EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 4u);
        } else {
            EXPECT_EQ(core->GetState(), dsUpgradePrepare);
            EXPECT_EQ(CoreTestTypes(core->GetOutgoingData()), std::vector<TCoreCommand>{dcFirmwarePrepare});
        }
        // Clears the name for the next round; its Write would otherwise open the pipe and wait for
        // a reader.
        std::filesystem::remove(path);
    }
}

// An abort while the file is checked, and an upgrade asked for meanwhile,
// leave only the last upgrade's result.
TEST_F(CoreFirmwareTest, AnAbortOrANewUpgradeWhileTheFileIsCheckedLetsItGo) {
    const auto good = CCoreFirmwareTestFile::For(CoreFirmwareTestImage(100), "", false).Write("first");
    const auto refused = CCoreFirmwareTestFile::For(CoreFirmwareTestImage(100), "", false);
    CCoreFirmwareTestFile broken = refused;
    // An empty body decodes to an empty image, which the check refuses.
    broken.body.clear();
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    core->Upgrade(good);
    core->AbortTransfer();
    // The abort let the pending reading go, so there is no result to take.
    EXPECT_FALSE(core->TakeFirmwareFile(true));
    EXPECT_EQ(core->GetState(), dsIdle);
    EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);
    // The empty image of the second file decides, not the first file's.
    core->Upgrade(good);
    core->Upgrade(broken.Write("second"));
    // True says that a result was taken, not that the file was accepted: the state below is still
    // idle.
    EXPECT_TRUE(core->TakeFirmwareFile(true));
    // Just one result is left; the first file's does not turn up later.
    EXPECT_FALSE(core->TakeFirmwareFile(true));
    EXPECT_EQ(core->GetState(), dsIdle);
    EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);
}

TEST_F(CoreFirmwareTest, FirmwareRepliesWhileIdleChangeNothing) {
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    // Late answers, a ready prepare and an accepting verify among them, must not start or finish
    // anything when no upgrade runs.
    for (const CCoreCommand& reply : {CoreFirmwareTestPrepareReply(1.0f), CoreFirmwareTestReply(dcFirmwareUpload, 3),
                                      CoreFirmwareTestReply(dcFirmwareUploadEncrypted, 3),
                                      CoreFirmwareTestReply(dcFirmwareVerify, 0, {1, 0, 0, 0})}) {
        core->ParseIncomingData(reply);
        EXPECT_EQ(core->GetState(), dsIdle);
        EXPECT_EQ(core->GetFirmwareState(), fsIdle);
        EXPECT_EQ(core->GetNumberOfOutgoingCommands(), 0u);
        // Empty rather than "0%", since no transfer has taken place.
        EXPECT_EQ(core->GetProgress(), "");
    }
    // The single-step operations on no image take nothing.
    CCoreCommand command;
    EXPECT_FALSE(core->GetFirmwareUploadData(command));
    core->GetUploadData(0, command);
    EXPECT_EQ(command.length, 4);
}

// The program's Base64 and SHA-1 give what coreutils give for the same bytes.
TEST_F(CoreFirmwareTest, DigestAndBase64AgreeWithCoreutils) {
    const std::vector<unsigned char> image = CoreFirmwareTestImage(2500);
    const std::filesystem::path raw = CoreFirmwareTestFolder() / "raw.bin";
    std::ofstream(raw, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    // Runs a shell command and returns all it prints; the result is empty when the command cannot
    // be started.
    const auto run = [](const std::string& command) {
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            std::size_t n = 0;
            while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
                out.append(buffer, n);
            }
            pclose(pipe);
        }
        return out;
    };
    // sha1sum prints the 40 hex digits first and the file name after them, so only the digits are
    // kept.
    const std::string sha = run("sha1sum " + raw.string()).substr(0, 40);
    char hex[41] = {};
    const std::vector<unsigned char> digest = CoreFirmwareTestSha1(image);
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // Two digits and the closing NUL need 3 bytes. Each step overwrites the NUL of the one
        // before, and the last fills the 41st byte.
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    }
    EXPECT_EQ(sha, std::string(hex));
    // With -w0 the output has no line breaks and can be compared directly with the program's
    // single run of text.
    EXPECT_EQ(run("base64 -w0 " + raw.string()), CBase64::Encode(image));

    // The verify payload is those 20 bytes in that order.
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    StartUpload(*core, CCoreFirmwareTestFile::For(image, "", true).Write("coreutils"));
    // The verify is queued after all blocks, so it is the last entry.
    const CCoreCommand verify = core->GetOutgoingData().back();
    EXPECT_EQ(std::vector<unsigned char>(verify.data, verify.data + verify.length), digest);
}

TEST_F(CoreFirmwareTest, RestoreAndEraseShowQueueProgressAndEndWhenIdle) {
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    // The four commands queued here become the transfer's total, against which the progress is
    // measured.
    for (uint16_t i = 0; i < 4; ++i) {
        core->AddToOutgoingData(CoreTestCommand(dcSetLabel, i, {'a'}));
    }
    core->Restore("nowhere.bak", 0x3u);
    EXPECT_EQ(core->GetState(), dsRestore);
    EXPECT_EQ(core->GetTransferTotal(), 4u);
    // The reply matches the first command and removes it: 1 of 4 is done, so the next clock step
    // shows 25%.
    EXPECT_TRUE(core->RemoveFirstCommandIfMatchesReply(CoreTestCommand(dcSetLabel, 0, {'a'})));
    core->OnClock(0.1f);
    EXPECT_EQ(core->GetProgress(), "25%");
    // An empty queue counts as all done. The transfer still lasts until the queue has been idle
    // for more than a second, two steps of 0.6 s.
    core->ClearOutgoingData();
    core->OnClock(0.6f);
    EXPECT_EQ(core->GetProgress(), "100%");
    core->OnClock(0.6f);
    EXPECT_EQ(core->GetState(), dsIdle);

    // Erase through engine command 406.
    core->AddToOutgoingData(CoreTestCommand(dcSetLabel, 9, {'b'}));
    core->AddToOutgoingData(CoreTestCommand(dcSetLabel, 8, {'b'}));
    core->Receive(CCmdItem(TCmdRecepient::Core, TCmdCommand::ccErase));
    EXPECT_EQ(core->GetState(), dsErase);
    EXPECT_EQ(core->GetTransferTotal(), 2u);
    // One of the two commands is answered, which makes 50%.
    core->RemoveFirstCommandIfMatchesReply(CoreTestCommand(dcSetLabel, 9, {'b'}));
    core->OnClock(0.1f);
    EXPECT_EQ(core->GetProgress(), "50%");
}

TEST_F(CoreFirmwareTest, DelayedRestoreStartsAfterFiveSecondsWithEverySection) {
    auto core = MakeCore(dtVennix2, CVersion(0, 4, 0));
    core->RestoreDelayed("later.bak");
    // 4.8 s are still short of the five; the next step makes 5.1 s and starts the restore.
    core->OnClock(4.8f);
    EXPECT_EQ(core->GetState(), dsIdle);
    core->OnClock(0.3f);
    EXPECT_EQ(core->GetState(), dsRestore);
    EXPECT_EQ(core->GetCoreBackup().GetLoadedType(), dtVennix2);
    // All 32 bits set selects every section, while the restore above named two bits only.
    EXPECT_EQ(core->GetCoreBackup().GetLoadedFlags(), 0xFFFFFFFFu);
}

// Runs engine cycles of a linked device until the condition holds.
bool CoreFirmwareTestCycle(CCore& core, const std::function<bool()>& done) {
    // Each attempt advances the device object by 25 ms before it looks at the condition, and the
    // waiting ends without success after 8 seconds.
    return CoreTestWaitUntil(
        [&] {
            core.OnClock(0.025f);
            return done();
        },
        std::chrono::milliseconds(8000));
}

// The whole upgrade against a simulated device, through the link.
TEST(CoreFirmwareSim, UploadRebuildsTheImageOnTheDevice) {
    // The protocol decides the number of blocks: 2500 bytes take 3 of up to 1074 under 0.4, and 11
    // of up to 249 under 0.3.
    struct Case {
        uint8_t protocolMinor;
        bool withDigest;
        std::size_t blocks;
    };
    const std::vector<unsigned char> image = CoreFirmwareTestImage(2500);
    for (const Case& c : {Case{4, true, 3}, Case{3, false, 11}}) {
        SCOPED_TRACE(static_cast<int>(c.protocolMinor));
        CDeviceSimulator sim;
        CSimDevice* device = sim.AddDevice(dtVennix2);
        CSimNetSettingsScope scope(*device);
        CSimFirmware firmware(*device);
        device->SetProperty(dcGetVersionProtocol, 0, CSimPayload::Version(0, c.protocolMinor));
        device->SetProperty(dcGetVersionFirmware, 0, CSimPayload::Version(1, 0));
        // The version the device reports once the upgrade has been ordered; until then it answers
        // 1.0.
        firmware.SetNewVersion(1, 2);
        CSimIdentity identity;
        identity.firmware[0] = 1;
        identity.protocol[1] = c.protocolMinor;
        identity.serial = 77;
        firmware.SetIdentity(identity);
        auto core = std::make_unique<CLinkedCore>(nullptr, nullptr, device->GetAddress(), dtVennix2);
        // Fetches the old version first, so that the change from 1.0.0 to 1.2.0 can be seen at the
        // end.
        core->AddToOutgoingData(CoreTestCommand(dcGetVersionFirmware));
        ASSERT_TRUE(CoreFirmwareTestCycle(*core, [&] { return core->GetVersionFirmware() == CVersion(1, 0, 0); }));
        // The serial 77 shows that the discovery answer has arrived. The protocol is checked right
        // after it, because Upgrade needs it for the block size.
        core->AddToOutgoingData(CoreTestCommand(dcOrvelDiscover));
        ASSERT_TRUE(CoreFirmwareTestCycle(*core, [&] { return core->GetPcbSerial() == 77u; }));
        ASSERT_EQ(core->GetVersionProtocol(), CVersion(0, c.protocolMinor, 0));
        core->Upgrade(CCoreFirmwareTestFile::For(image, "1.0.0", c.withDigest).Write("sim"));
        ASSERT_TRUE(CoreFirmwareTestCycle(*core, [&] { return core->GetFirmwareState() == fsVerified; }));
        // The simulated device is not ready at once, so prepare has to be asked several times.
        EXPECT_GE(firmware.GetPrepareCount(), 3u);
        EXPECT_EQ(firmware.GetBlockCount(), c.blocks);
        EXPECT_EQ(firmware.GetImage(), image);
        EXPECT_EQ(firmware.GetLastVerifyAnswer(), 1);
        // The verified state comes before the end of the transfer; the upgrade order still has to
        // leave the queue.
        ASSERT_TRUE(CoreFirmwareTestCycle(*core, [&] { return core->GetState() == dsIdle; }));
        EXPECT_TRUE(firmware.WasUpgradeOrdered());
        // The upgrade counts as done only when the device itself reports the new version, so it is
        // asked again.
        core->AddToOutgoingData(CoreTestCommand(dcGetVersionFirmware));
        ASSERT_TRUE(CoreFirmwareTestCycle(*core, [&] { return core->IsFirmwareUpgraded(); }));
        EXPECT_EQ(core->GetVersionFirmware(), CVersion(1, 2, 0));
    }
}

TEST(CoreFirmwareSim, RefusedVerifyFails) {
    CDeviceSimulator sim;
    CSimDevice* device = sim.AddDevice(dtVennix2);
    CSimNetSettingsScope scope(*device);
    CSimFirmware firmware(*device);
    device->SetProperty(dcGetVersionProtocol, 0, CSimPayload::Version(0, 4));
    CSimIdentity identity;
    identity.protocol[1] = 4;
    firmware.SetIdentity(identity);
    // The device refuses whatever it receives, although file and transfer are in order.
    firmware.SetRefuseVerify(true);
    auto core = std::make_unique<CLinkedCore>(nullptr, nullptr, device->GetAddress(), dtVennix2);
    core->Upgrade(CCoreFirmwareTestFile::For(CoreFirmwareTestImage(500), "", true).Write("refused"));
    ASSERT_TRUE(CoreFirmwareTestCycle(*core, [&] { return core->GetFirmwareState() == fsFailed; }));
    EXPECT_EQ(firmware.GetLastVerifyAnswer(), 0);
    // After a refusal no upgrade order may reach the device.
    EXPECT_TRUE(CoreTestReceivedOf(*device, dcFirmwareUpgrade).empty());
}

// Quit on completion: an accepted verify asks the manager to end the program.
TEST(CoreFirmwareQuit, AcceptedVerifyAsksTheManagerToExit) {
    // Stands in for the application and counts the exits that the engine asks for.
    CRecordingEngineHost host;
    CTestEngine engine;
    CCoreManager& devices = *engine.GetCoreManager();
    // Unlike the objects in the other tests, this one has a manager, through which the request to
    // exit travels.
    CCore core(&devices, nullptr, CIpAddress("127.0.0.1:5000"), dtVennix2);
    core.SetQuitOnCompletion(true);
    core.Upgrade(CCoreFirmwareTestFile::For(CoreFirmwareTestImage(50), "", false).Write("quit"));
    core.TakeFirmwareFile(true);
    core.ParseIncomingData(CoreFirmwareTestPrepareReply(1.0f));
    // The second reading has to be taken before the verify reply, because a verify outside an
    // upload is ignored.
    core.TakeFirmwareFile(true);
    core.ParseIncomingData(CoreFirmwareTestReply(dcFirmwareVerify, 0, {1, 0, 0, 0}));
    EXPECT_EQ(core.GetFirmwareState(), fsVerified);
    EXPECT_EQ(host.exits, 1);
}

} // namespace
