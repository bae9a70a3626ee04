#include "proxy/clipboard/PrxClipFixture.h"

#include "proxy/fixture/PrxFixture.h"

CPrxClipFixture& CPrxClipFixture::operator=(const CPrxFixture& fixture) {
    // The base's plain stores: a snapshot has nothing that follows its label.
    m_label = fixture.GetLabel();
    m_personality = fixture.GetPersonality();
    m_address = fixture.GetAddress();
    m_invert_pan = fixture.GetInvertPan();
    m_invert_tilt = fixture.GetInvertTilt();
    m_swap_pan_tilt = fixture.GetSwapPanTilt();
    m_virtual_dimmer = fixture.GetVirtualDimmer();
    m_properties = fixture.GetProperties();
    return *this;
}
