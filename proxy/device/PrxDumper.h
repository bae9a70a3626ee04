#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/device/BaseDumper.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CProxyLantara;

// The GUI-side mirror of the dumper, which records a playback into a device
// track: it follows the dumper's reports and sends the operator's
// decisions. The state and the playback type are never asked for; they
// arrive only as the dumper reports their changes. GUI thread only.
class CPrxDumper : public CSubject, public CBaseDumper, public CPrxMirrored<CPrxDumper> {
public:
    static constexpr unsigned c_code_sample_rate = dump_vocabulary::ncSampleRate;
    static constexpr unsigned c_code_isolate = dump_vocabulary::ncIsolate;

    explicit CPrxDumper(CProxyLantara* root);

    // Receive (CPrxMirrored): code 0 asks for the progress values, both
    // indices, the sample rate and isolate; a report that differs is stored
    // and told with its code (state 7, indices 92, type 22, progress 71,
    // rate 100, isolate 110). Replies of the wrong kind are counted and
    // ignored.
    // The state and the playback type, which no code asks for.
    bool TakeOwn(const CCmdItem& item);

    // Each sends one item straight to the engine, without undo and without
    // comparing with the mirrored value.
    void Cancel();
    void Continue();
    void SetSampleRate(unsigned rate);
    void SetIsolate(bool isolate);

    // To the engine through the root; nothing without one.
    void Send(const CCmdMacro& macro) const;

private:
    // Without an argument for null.
    void SendCommand(TCmdCommand command, const CArg* argument) const;

    // Not owned; the root outlives its mirrors.
    CProxyLantara* m_root;
};
