#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

// The upload side of a simulated device as the firmware upload threads meet
// it: 25 FirmwarePrepare echoed, each 24 FirmwareUpload chunk taken and
// acknowledged by its echo or by asking for the next chunk (type 24, index 1
// plus one), and scripted rejects: replies of the right type and index
// whose payload differs, so that they acknowledge nothing. Silence, a
// foreign port and short replies are the device's faults (CSimFaults).
class CSimUploader {
public:
    enum TAck { saEcho, saNext };

    // Installs its handlers on the device; the device must outlive it.
    explicit CSimUploader(CSimDevice& device);

    void SetAck(TAck ack);
    // The next count requests are rejected and nothing of them is kept.
    void RejectNext(unsigned count);
    unsigned GetRejected() const;
    // After that many answered requests the device answers nothing more, as
    // one that went away mid-upload; c_never (the default) for never.
    static constexpr unsigned c_never = ~0u;
    void SilenceAfter(unsigned answered);

    // The size the last FirmwarePrepare announced; -1 before any.
    int64_t GetAnnouncedSize() const;
    // The chunks taken so far, joined in chunk order.
    std::vector<uint8_t> GetImage() const;
    std::size_t GetChunkCount() const;

private:
    void OnPrepare(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    void OnChunk(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    // True (and counted) when this request is to be rejected.
    bool TakeReject(const CSimDatagram& request, std::vector<CSimDatagram>& replies);
    // True when the device has gone quiet; counts the answer otherwise.
    bool Quiet();

    mutable std::mutex m_lock;
    TAck m_ack = saEcho;
    unsigned m_reject_next = 0;
    unsigned m_rejected = 0;
    unsigned m_answer_left = c_never;
    int64_t m_announced = -1;
    std::map<uint16_t, std::vector<uint8_t>> m_chunks;
};
