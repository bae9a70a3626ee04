#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxMirrored.h"

#include <cstdint>

class CProxy;

// The GUI-side mirror of the device manager and its devices. Items of its
// kinds reach it (Receive of CPrxKeepsNothing); it keeps nothing of them
// yet, so its values change only where they are set directly.
class CPrxCoreManager : public CSubject, public CPrxKeepsNothing {
public:
    explicit CPrxCoreManager(CProxy* root);

    // The smallest track size in bytes among the devices that can record
    // tracks; 0 when there is none.
    uint32_t GetSmallestTrackSize() const { return m_smallest_track_size; }
    void SetSmallestTrackSize(uint32_t bytes) { m_smallest_track_size = bytes; }

private:
    uint32_t m_smallest_track_size = 0;
};
