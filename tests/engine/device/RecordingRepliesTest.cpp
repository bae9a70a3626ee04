// Every reply a recording device handles, with no payload, one byte short of
// its own length and the longest plain payload: read as the tables say,
// never past the payload (the sanitizers watch).
#include "CoreTestSupport.h"
#include "engine/device/CoreStorage.h"
#include "engine/device/Vennix1.h"
#include "engine/device/Vennix2.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct CRecordingReplyRow {
    TCoreCommand type;
    unsigned own; // the length the table reads
};

const CRecordingReplyRow c_recording_reply_rows[] = {
    {dcGetDate, 4},
    {dcGetTime, 3},
    {dcGetCalibration, 4},
    {dcGetReferenceTime, 3},
    {dcRecorderGetMemories, 4},
    {dcSettingsGetDmxDirection, 4},
    {dcDmxInputGetUniverse, 1024},
    {dcGetMidiData, 3},
    {dcGetSmpte, 7},
    {dcOrvelDiscover, 125},
};

template <class TDevice> void RecordingRepliesCheck(TDevice& device) {
    for (const CRecordingReplyRow& row : c_recording_reply_rows) {
        for (unsigned size : {0u, row.own - 1, 249u}) {
            // Filler that reads as nonsense everywhere: month 0xA5, hour 0xA5...
            std::vector<unsigned char> payload(std::min(size, 249u), 0xA5);
            device.ParseIncomingData(CoreTestCommand(row.type, 0, payload));
            if (size == 0 || size == row.own - 1) {
                if (row.type == dcGetDate) {
                    EXPECT_EQ(device.GetDate(), CDate(2007, 1, 1));
                }
                if (row.type == dcGetTime) {
                    EXPECT_EQ(device.GetDeviceTime(), CTime());
                }
                if (row.type == dcGetCalibration) {
                    EXPECT_EQ(device.GetCurrentCalibration(), 0.0);
                }
                if (row.type == dcRecorderGetMemories) {
                    EXPECT_EQ(device.GetNrOfRecordings(), 0u);
                }
            }
        }
        // Put back what a wrong length may have changed.
        device.SetState(dsIdle);
        device.ParseIncomingData(CoreTestCommand(dcRecorderGetMemories, 0, {16, 0, 0, 0}));
    }
}

TEST(RecordingReplies, EachLengthOnEachRecordingDevice) {
    CVennix1 one(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    CVennix2 two(nullptr, nullptr, CIpAddress("127.0.0.1:5000"));
    CCoreStorage base(nullptr, nullptr, CIpAddress("127.0.0.1:5000"), dtWelkin);
    one.RequestStopLink();
    two.RequestStopLink();
    RecordingRepliesCheck(one);
    RecordingRepliesCheck(two);
    RecordingRepliesCheck(base);
}

} // namespace
