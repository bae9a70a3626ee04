#pragma once

#include "device/Core.h"

#include <bitset>
#include <deque>
#include <string>

// The engine object of one Vennix1 show controller (type 0): two output
// universes and recordings of its own, served by operations of its own
// rather than the recording base. Discovery creates it; the recording
// encoding and the type's commands are added in place.
class CVennix1 : public CCore {
public:
    // Starts the link thread "VennixThread" once the whole object is built.
    CVennix1(CCoreManager* manager, void* actionManager, const CIpAddress& address);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CVennix1() override;
    CVennix1(const CVennix1&) = delete;
    CVennix1& operator=(const CVennix1&) = delete;

    // Engine thread: the recording pass-through of the device manager.
    void StoreStart(unsigned recording);
    void StoreFrame(const std::bitset<512>& mask0, const std::bitset<512>& mask1);
    void StoreFinish();
    void StorePrepareSend(int recording, const std::string& label, bool flag, unsigned count);
    void StoreSend();
    unsigned StoreBytesRemaining() const { return static_cast<unsigned>(m_upload.size()); }
    void DumpCue(unsigned index);

private:
    // Recording bytes not yet sent.
    std::deque<unsigned char> m_upload;
};
