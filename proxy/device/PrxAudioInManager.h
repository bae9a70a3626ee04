#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/input/BaseAudioInManager.h"
#include "proxy/PrxMirrored.h"

#include <string>
#include <vector>

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the audio input for the audio options page:
// whether it is on, the chosen device (-1 for none) and the names of the
// engine's input devices, a device's number being its position. The values
// change only by the engine's replies; the setters send the change with
// undo. Observers hear 3 when the name list changed, 19 when the switch
// changed, 242 when the device changed and 6 when it goes. GUI thread only.
class CPrxAudioInManager : public CSubject, public CBaseAudioInManager, public CPrxMirrored<CPrxAudioInManager> {
public:
    // Sends nothing; the engine's first report fills it.
    explicit CPrxAudioInManager(CProxy* root);
    ~CPrxAudioInManager() override = default;
    CPrxAudioInManager(const CPrxAudioInManager&) = delete;
    CPrxAudioInManager& operator=(const CPrxAudioInManager&) = delete;

    // Receive (CPrxMirrored): the switch's row; a change report asks for
    // what its code names (3 the count, 19 the switch, 38 and 242 the
    // device, any other code all three), in one macro.
    static const CMirrorTable<CBaseAudioInManager>& MirrorTable() { return CBaseAudioInManager::MirrorTable(); }
    // Code 38 (as the device's code), the count, the names and the device,
    // which the reply carries in index level 0.
    bool TakeOwn(const CCmdItem& item);

    unsigned GetCount() const { return static_cast<unsigned>(m_names.size()); }
    // Empty past the end.
    std::string GetItem(unsigned index) const { return index < m_names.size() ? m_names[index] : std::string(); }

    // Each sends the new value and, as its undo item, the mirrored one;
    // nothing when they are equal. The device travels as a float.
    void SetEnabled(bool enabled);
    void SetDevice(int device);
    // Trims or pads the name list to the count, asks for every name, also
    // when the count did not change, and tells 3 when the list changed.
    void SetCount(unsigned count);

    // To the engine through the root, when there is one and the macro holds
    // items.
    void Send(const CCmdMacro& macro);

private:
    void SendSet(TCmdCommand command, const CArg& value, const CArg& held);
    void Resize(unsigned count, CCmdMacro& requests);
    void TakeName(const CCmdItem& reply);
    void TakeDevice(const CCmdItem& reply);

    std::vector<std::string> m_names;
    CProxy* m_root; // not owned
};
