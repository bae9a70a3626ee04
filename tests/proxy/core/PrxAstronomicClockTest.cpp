#include "proxy/core/PrxAstronomicClock.h"

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace prx_astronomic_clock_test {

using C = TCmdCommand;

CCmdItem ClockItem(C command, const CArg& value = CArg()) {
    return KitItem(TCmdRecepient::AstronomicClock, command, {}, value);
}

std::vector<std::string> Requests(std::initializer_list<C> commands) {
    std::vector<CCmdItem> items;
    for (C command : commands) {
        items.push_back(ClockItem(command));
    }
    return ItemTexts(items);
}

// The root's own mirror, on the engine root's real queue, watched by a
// screen stand-in.
class PrxAstronomicClock : public testing::Test {
protected:
    PrxAstronomicClock() : m_root(&m_engine), m_mirror(*m_root.GetAstronomicClock()) {
        m_observer.AddSubject(&m_mirror);
        // The display mirror's requests at construction are not this mirror's.
        m_engine.TakeMacros();
    }

    std::vector<unsigned> Feed(std::initializer_list<CCmdItem> items) { return KitFeed(m_mirror, m_observer, items); }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CPrxAstronomicClock& m_mirror;
    CRecordingObserver m_observer;
};

// Code 0 and codes the mirror does not know ask for all five in one macro
// without undo items; each known code for its own value.
TEST_F(PrxAstronomicClock, ChangeCodesAskForTheirValues) {
    const std::vector<std::string> everything =
        Requests({C::ccGetLatitude, C::ccGetLongitude, C::ccGetUtc, C::ccGetSunrise, C::ccGetSunset});
    struct SCase {
        unsigned code;
        std::vector<std::string> requests;
    };
    const SCase cases[] = {
        {ncAll, everything},
        {ncModified, everything},
        {ncLabel, everything},
        {ncUtc, Requests({C::ccGetUtc})},
        {ncLatitude, Requests({C::ccGetLatitude})},
        {ncLongitude, Requests({C::ccGetLongitude})},
        {ncSunrise, Requests({C::ccGetSunrise})},
        {ncSunset, Requests({C::ccGetSunset})},
    };
    m_engine.TakeMacros();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.code);
        m_mirror.Receive(KitReport(TCmdRecepient::AstronomicClock, {}, c.code));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_FALSE(macros[0].GetUndoable());
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), c.requests);
    }
    // A code that is no number asks for nothing.
    m_mirror.Receive(ClockItem(C::Notify, CArg(1.0f)));
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// Replies that differ are stored and told; the offset is cut toward zero.
TEST_F(PrxAstronomicClock, RepliesThatDifferAreStoredAndTold) {
    EXPECT_EQ(Feed({ClockItem(C::ccGetLatitude, CArg(52.37f))}), std::vector<unsigned>{ncLatitude});
    EXPECT_EQ(Feed({ClockItem(C::ccGetLongitude, CArg(4.89f))}), std::vector<unsigned>{ncLongitude});
    EXPECT_EQ(Feed({ClockItem(C::ccGetUtc, CArg(5.7f))}), std::vector<unsigned>{ncUtc});
    EXPECT_EQ(m_mirror.GetUtc(), 5);
    EXPECT_EQ(Feed({ClockItem(C::ccGetSunrise, CArg(CTime(5, 18, 0)))}), std::vector<unsigned>{ncSunrise});
    EXPECT_EQ(Feed({ClockItem(C::ccGetSunset, CArg(CTime(22, 6, 0)))}), std::vector<unsigned>{ncSunset});
    EXPECT_EQ(m_mirror.GetLatitude(), 52.37f);
    EXPECT_EQ(m_mirror.GetLongitude(), 4.89f);
    EXPECT_EQ(m_mirror.GetSunrise(), CTime(5, 18, 0));
    EXPECT_EQ(m_mirror.GetSunset(), CTime(22, 6, 0));

    // The same values again, and an offset that cuts to the mirrored one.
    EXPECT_TRUE(Feed({ClockItem(C::ccGetLatitude, CArg(52.37f)), ClockItem(C::ccGetLongitude, CArg(4.89f)),
                      ClockItem(C::ccGetUtc, CArg(5.2f)), ClockItem(C::ccGetSunrise, CArg(CTime(5, 18, 0))),
                      ClockItem(C::ccGetSunset, CArg(CTime(22, 6, 0)))})
                    .empty());
    EXPECT_EQ(Feed({ClockItem(C::ccGetUtc, CArg(-3.9f))}), std::vector<unsigned>{ncUtc});
    EXPECT_EQ(m_mirror.GetUtc(), -3);
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

// Replies of the set commands, of a wrong type or of no number change
// nothing.
TEST_F(PrxAstronomicClock, IgnoresWhatIsNoReplyOfItsOwn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Feed({ClockItem(C::ccSetLatitude, CArg(10.0f)), ClockItem(C::ccSetLongitude, CArg(10.0f)),
                      ClockItem(C::ccSetUtc, CArg(3.0f)), ClockItem(C::ccGetLatitude, CArg(10u)),
                      ClockItem(C::ccGetUtc, CArg("3")), ClockItem(C::ccGetUtc, CArg(nan)),
                      ClockItem(C::ccGetSunrise, CArg(6.5f)), ClockItem(C::ccGetSunset, CArg(true)),
                      ClockItem(C::ccGetSize, CArg(1.0f))})
                    .empty());
    EXPECT_EQ(m_mirror.GetLatitude(), 0.0f);
    EXPECT_EQ(m_mirror.GetUtc(), 0);
    EXPECT_EQ(m_mirror.GetSunrise(), CTime());
    // The four replies of the wrong kind are counted (a NaN offset is of
    // the right kind but no number of hours); the set commands and the size
    // are no command of a row.
    EXPECT_EQ(m_mirror.GetCounters().wrong_kind, 4u);
    EXPECT_EQ(m_mirror.GetCounters().unknown, 4u);
    // An offset beyond an int stops at its end.
    EXPECT_EQ(Feed({ClockItem(C::ccGetUtc, CArg(1e20f))}), std::vector<unsigned>{ncUtc});
    EXPECT_EQ(m_mirror.GetUtc(), std::numeric_limits<int>::max());
}

// A setter sends the new value with the mirrored one as its undo item, and
// nothing for the mirrored value; the mirror keeps its value.
TEST_F(PrxAstronomicClock, SettersSendTheChangeWithItsUndo) {
    Feed({ClockItem(C::ccGetLatitude, CArg(52.37f)), ClockItem(C::ccGetUtc, CArg(2.0f))});
    m_engine.TakeMacros();
    m_mirror.SetLatitude(52.37f);
    m_mirror.SetLongitude(0.0f);
    m_mirror.SetUtc(2);
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    struct SCase {
        std::function<void(CPrxAstronomicClock&)> call;
        CCmdItem sent;
        CCmdItem undo;
    };
    const SCase cases[] = {
        {[](auto& m) { m.SetLatitude(48.5f); }, ClockItem(C::ccSetLatitude, CArg(48.5f)),
         ClockItem(C::ccSetLatitude, CArg(52.37f))},
        {[](auto& m) { m.SetLongitude(-7.25f); }, ClockItem(C::ccSetLongitude, CArg(-7.25f)),
         ClockItem(C::ccSetLongitude, CArg(0.0f))},
        {[](auto& m) { m.SetUtc(-5); }, ClockItem(C::ccSetUtc, CArg(-5.0f)), ClockItem(C::ccSetUtc, CArg(2.0f))},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(ItemText(c.sent));
        c.call(m_mirror);
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts({c.sent}));
        EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), ItemTexts({c.undo}));
    }
    EXPECT_EQ(m_mirror.GetLatitude(), 52.37f);
    EXPECT_TRUE(m_root.CanUndo());
    // Undo sends the mirrored value back.
    m_root.Undo();
    EXPECT_EQ(ItemTexts(m_engine.TakeItems()), ItemTexts({ClockItem(C::ccSetUtc, CArg(2.0f))}));
}

TEST(PrxAstronomicClockAlone, SendsNothingWithoutARoot) {
    CPrxAstronomicClock mirror(nullptr);
    mirror.SetLatitude(1.0f);
    mirror.Receive(KitReport(TCmdRecepient::AstronomicClock, {}, ncAll));
    mirror.Receive(ClockItem(C::ccGetLatitude, CArg(1.0f)));
    EXPECT_EQ(mirror.GetLatitude(), 1.0f);
}

} // namespace prx_astronomic_clock_test
