#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardBank.h"
#include "proxy/PrxMirrored.h"

#include <memory>
#include <vector>

class CCmdMacro;
class CProxyCue;
class CPrxDashboardPlayback;

// The GUI-side mirror of one dashboard bank, of faders (type 0, recipients
// 121 and 123) or of buttons (type 1, 122 and 124), with its eight strips.
// It changes only when the engine reports; presses go out as plain items
// without undo. GUI thread only.
class CPrxDashboardBank : public CSubject, public CBaseDashboardBank, public CPrxMirrored<CPrxDashboardBank> {
public:
    static constexpr unsigned c_strips = 8;

    CPrxDashboardBank(CProxyCue* root, TPlaybackType type);
    // Deletes the strips last first, each telling its observers 6.
    ~CPrxDashboardBank() override;
    CPrxDashboardBank(const CPrxDashboardBank&) = delete;
    CPrxDashboardBank& operator=(const CPrxDashboardBank&) = delete;

    TCmdRecepient GetRecipient() const;
    TCmdRecepient GetRecipientStrip() const;

    // Null beyond the eighth strip.
    CPrxDashboardPlayback* GetItem(unsigned index) const;
    unsigned GetCount() const { return c_strips; }
    // -1 when absent.
    int IndexOf(const CPrxDashboardPlayback* strip) const;
    unsigned GetPage() const override { return m_page; }

    // Sends the press or release, also when the mirror shows that state.
    void SetDown(TDashBankButton button, bool down) override;

    // Receive (CPrxMirrored) takes the bank's own items; TakeOwn hands a
    // strip's to the strip at the first index, drops anything else and
    // strips out of range, and stores the page.
    bool TakeOwn(const CCmdItem& item);
    // To the engine through the root, when there is one.
    void Send(const CCmdMacro& macro);

private:
    CProxyCue* m_root;
    std::vector<std::unique_ptr<CPrxDashboardPlayback>> m_strips;
    unsigned m_page = 0;
};
