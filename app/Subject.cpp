#include "app/Subject.h"

#include "app/Observer.h"

#include <algorithm>
#include <cstdio>

namespace {

struct CNotifyName {
    unsigned code;
    const char* name;
};

constexpr CNotifyName c_notify_names[] = {
    {0, "NOTIFY_UNKNOWN"},
    {2, "NOTIFY_NOTES"},
    {3, "NOTIFY_LIST"},
    {4, "NOTIFY_MODIFIED"},
    {5, "NOTIFY_VERSION"},
    {6, "NOTIFY_RELEASE"},
    {7, "NOTIFY_STATE"},
    {8, "NOTIFY_DURATION"},
    {9, "NOTIFY_GLOBAL"},
    {10, "NOTIFY_FILENAME"},
    {11, "NOTIFY_LOOP"},
    {12, "NOTIFY_TIMING_SOURCE"},
    {13, "NOTIFY_SPEED"},
    {14, "NOTIFY_TIME"},
    {15, "NOTIFY_FIXTURE"},
    {16, "NOTIFY_SOURCE"},
    {17, "NOTIFY_TRIGGER"},
    {18, "NOTIFY_ACTION"},
    {19, "NOTIFY_ENABLED"},
    {20, "NOTIFY_ADDRESS"},
    {21, "NOTIFY_MANUFACTURER"},
    {26, "NOTIFY_FADE_IN"},
    {27, "NOTIFY_FADE_OUT"},
    {28, "NOTIFY_USER"},
    {29, "NOTIFY_TARGET"},
    {30, "NOTIFY_PATCH"},
    {31, "NOTIFY_COORDINATE"},
    {32, "NOTIFY_PERSONALITY"},
    {33, "NOTIFY_LIST_MODE"},
    {34, "NOTIFY_LOCK"},
    {35, "NOTIFY_VENUE"},
    {36, "NOTIFY_LENS"},
    {38, "NOTIFY_SELECTION"},
    {39, "NOTIFY_FUNCTION"},
    {41, "NOTIFY_REPORT"},
    {54, "NOTIFY_DELAY"},
    {55, "NOTIFY_SPECIAL"},
    {56, "NOTIFY_ARGUMENT"},
    {66, "NOTIFY_ATTACK"},
    {71, "NOTIFY_PROGRESS"},
    {92, "NOTIFY_INDEX"},
    {141, "NOTIFY_CATAGORY"},
    {142, "NOTIFY_REVISION"},
    {143, "NOTIFY_CHECK"},
    {144, "NOTIFY_STATUS"},
    {145, "NOTIFY_LIST_SUB"},
    {146, "NOTIFY_RELEASE_PLAYBACK"},
    {147, "NOTIFY_COLOUR_MIX_HTP"},
    {148, "NOTIFY_BUTTON_SEC"},
    {149, "NOTIFY_BUTTON_TER"},
    {150, "NOTIFY_STACK"},
    {152, "NOTIFY_LIST_WHEEL"},
    {154, "NOTIFY_LIST_SLOT"},
    {155, "NOTIFY_LIST_RANGE"},
    {156, "NOTIFY_OFFSET"},
    {157, "NOTIFY_MAX"},
    {158, "NOTIFY_MIN"},
    {159, "NOTIFY_24HOURS_CLOCK"},
    {160, "NOTIFY_FADER_START"},
    {161, "NOTIFY_ALIAS"},
    {162, "NOTIFY_ANGLE"},
    {163, "NOTIFY_INSERT"},
    {500, "NOTIFY_POSITION"},
    {501, "NOTIFY_POSITION_FX"},
    {503, "NOTIFY_INTENSITY"},
    {504, "NOTIFY_INTENSITY_FX"},
    {505, "NOTIFY_SHUTTER"},
    {511, "NOTIFY_STROBE_LINEAR"},
    {512, "NOTIFY_STROBE_PULSE"},
    {513, "NOTIFY_STROBE_RANDOM"},
    {514, "NOTIFY_COLOUR_RGB"},
    {516, "NOTIFY_COLOUR_CMY"},
    {517, "NOTIFY_COLOUR1"},
    {518, "NOTIFY_COLOUR2"},
    {519, "NOTIFY_COLOUR3"},
    {520, "NOTIFY_COLOUR1_SCROLL"},
    {521, "NOTIFY_COLOUR2_SCROLL"},
    {522, "NOTIFY_COLOUR3_SCROLL"},
    {523, "NOTIFY_COLOUR1_RANDOM"},
    {524, "NOTIFY_COLOUR2_RANDOM"},
    {527, "NOTIFY_COLOUR_RANDOM"},
    {528, "NOTIFY_GOBO1_ROTATION"},
    {529, "NOTIFY_GOBO2"},
    {530, "NOTIFY_GOBO2_ROTATION"},
    {531, "NOTIFY_GOBO3"},
    {532, "NOTIFY_GOBO3_ROTATION"},
    {533, "NOTIFY_GOBO1_SCROLL"},
    {534, "NOTIFY_GOBO_INDEX"},
    {536, "NOTIFY_PRISM"},
    {537, "NOTIFY_PRISM_SCROLL"},
    {538, "NOTIFY_PRISM_SHAKE"},
    {1100, "NOTIFY_LABEL"},
};

} // namespace

std::string NotifyToString(unsigned code) {
    const auto* end = std::end(c_notify_names);
    const auto* it = std::lower_bound(std::begin(c_notify_names), end, code,
                                      [](const CNotifyName& entry, unsigned value) { return entry.code < value; });
    if (it != end && it->code == code) {
        return it->name;
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%u", code);
    return digits;
}

CSubject::~CSubject() {
    TellRelease();
    m_digest_stale = true;
    // Observers that stayed attached must not keep a pointer to this subject.
    for (size_t i = m_observers.size(); i-- > 0;) {
        if (i < m_observers.size()) {
            m_observers[i]->RemoveSubjectWithoutDetach(this);
        }
    }
    m_observers.clear();
}

void CSubject::operator delete(CSubject* subject, std::destroying_delete_t) {
    // The most derived object's address, which the allocation returned, is
    // only known while the object stands.
    void* whole = dynamic_cast<void*>(subject);
    subject->TellRelease();
    subject->~CSubject();
    ::operator delete(whole);
}

void* CSubject::operator new(std::size_t size) {
    return ::operator new(size);
}

void CSubject::operator delete(void* block) {
    ::operator delete(block);
}

void CSubject::TellRelease() {
    if (!m_released && !m_observers.empty()) {
        NotifyObservers(ncRelease);
    }
    m_released = true;
}

void CSubject::Attach(CObserver* observer) {
    if (observer != nullptr) {
        m_observers.push_back(observer);
    }
}

void CSubject::Detach(CObserver* observer) {
    if (observer != nullptr) {
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
    }
}

void CSubject::Notify(unsigned code) {
    NotifyObservers(code);
    InvalidateDigest();
}

void CSubject::NotifyObservers(unsigned code) {
    if (code == ncRelease && m_released) {
        return;
    }
    for (size_t i = m_observers.size(); i-- > 0;) {
        if (i < m_observers.size()) {
            m_observers[i]->UpdateObserver(this, code);
        }
    }
}

CDigest CSubject::GetDigest() {
    if (m_digest_stale) {
        m_digest = CalculateDigest();
        m_digest_stale = false;
    }
    return m_digest;
}
