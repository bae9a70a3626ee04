#pragma once

#include "device/Core.h"

#include <bitset>
#include <deque>
#include <string>

// The base of the device types that hold DMX recordings in their own memory:
// the common device object plus the four 512-channel output universes and
// the recording upload the device manager passes recordings on to. The
// encoding of the recording is added in place; until then a frame adds no
// bytes.
class CCoreStorage : public CCore {
public:
    static constexpr unsigned c_outputs = 4;

    // Starts no thread: each device type starts its link once the whole
    // object is built.
    CCoreStorage(CCoreManager* manager, void* actionManager, const CIpAddress& address, TCoreType type);
    ~CCoreStorage() override;
    CCoreStorage(const CCoreStorage&) = delete;
    CCoreStorage& operator=(const CCoreStorage&) = delete;

    // Engine thread: the recording pass-through of the device manager.
    virtual void StoreStart(unsigned int recording);
    virtual void StoreFrame(const std::bitset<512>& mask0, const std::bitset<512>& mask1, const std::bitset<512>& mask2,
                            const std::bitset<512>& mask3);
    virtual void StoreFinish();
    virtual void StorePrepareSend(int recording, const std::string& label, bool loop, unsigned int rate);
    // One sector when the device has taken everything before it.
    void StoreSend(bool force);
    // Bytes of the recording not yet sent.
    unsigned StoreBytesRemaining() const { return static_cast<unsigned>(m_upload.size()); }
    void StoreCueDump(unsigned index);

    // Universe u, channel c at 512 * u + c.
    const unsigned char* GetOutputBuffer() const { return m_output; }

protected:
    unsigned char m_output[c_outputs * c_dmx_universe_size] = {};
    // Recording bytes not yet sent.
    std::deque<unsigned char> m_upload;
    unsigned m_recording = 0;
};
