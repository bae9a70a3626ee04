/*
 * Runs a dtVennix1 device with its link thread and empties the m_upload buffer when a store
 * starts.
 */
#include "device/Vennix1.h"

CVennix1::CVennix1(CCoreManager* manager, void* actionManager, const CIpAddress& address)
    : CCore(manager, actionManager, address, dtVennix1) {
    StartLink("VennixThread");
}

CVennix1::~CVennix1() {
    StopLink();
}

void CVennix1::StoreStart(unsigned recording) {
    // An index at or past the count leaves the pending bytes alone: with 4 recordings, 3 clears
    // them and 4 does not.
    if (recording < GetNrOfRecordings()) {
        m_upload.clear();
    }
}

void CVennix1::StoreFrame(const std::bitset<512>& /*mask0*/, const std::bitset<512>& /*mask1*/) {}

void CVennix1::StoreFinish() {}

void CVennix1::StorePrepareSend(int /*recording*/, const std::string& /*label*/, bool /*flag*/, unsigned /*count*/) {}

void CVennix1::StoreSend() {}

void CVennix1::DumpCue(unsigned /*index*/) {}
