#include "device/CoreStorage.h"

CCoreStorage::CCoreStorage(CCoreManager* manager, void* actionManager, const CIpAddress& address, TCoreType type)
    : CCore(manager, actionManager, address, type) {}

CCoreStorage::~CCoreStorage() = default;

void CCoreStorage::StoreStart(unsigned int recording) {
    if (recording < GetNrOfRecordings()) {
        m_recording = recording;
        m_upload.clear();
    }
}

void CCoreStorage::StoreFrame(const std::bitset<512>& /*mask0*/, const std::bitset<512>& /*mask1*/,
                              const std::bitset<512>& /*mask2*/, const std::bitset<512>& /*mask3*/) {}

void CCoreStorage::StoreFinish() {}

void CCoreStorage::StorePrepareSend(int /*recording*/, const std::string& /*label*/, bool /*loop*/,
                                    unsigned int /*rate*/) {}

void CCoreStorage::StoreSend(bool /*force*/) {}

void CCoreStorage::StoreCueDump(unsigned /*index*/) {}
