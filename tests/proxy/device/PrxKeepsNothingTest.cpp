// The device mirrors that keep nothing yet: what the root routes to them is
// counted, never stored and never answered.

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/device/PrxBackupManager.h"
#include "proxy/device/PrxFirmwareManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace prx_keeps_nothing_test {

using R = TCmdRecepient;

TEST(PrxKeepsNothing, EveryItemOfItsKindsIsCountedAndAsksNothing) {
    CRecordingEngine engine;
    CProxyLantara root(&engine);
    engine.TakeMacros();
    struct SCase {
        R manager;
        R entry;
        std::function<const CPrxKeepsNothing*()> mirror;
    };
    const SCase cases[] = {
        {R::FirmwareManager, R::Firmware, [&] { return root.GetFirmwareManager(); }},
        {R::BackupManager, R::Backup, [&] { return root.GetBackupManager(); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.manager));
        root.SendToProxy(
            KitMacro({KitReport(c.manager, {}, ncAll), KitItem(c.entry, TCmdCommand::GetCount, {0}, CArg(2u))}));
        EXPECT_EQ(c.mirror()->GetCounters().unknown, 2u);
        EXPECT_TRUE(engine.TakeMacros().empty());
    }
}

} // namespace prx_keeps_nothing_test
