// The command-line and keypad mirrors against the engine root's real queue:
// what they send, and how they follow the engine's reports.

#include "proxy/dashboard/PrxCommandLine.h"

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_command_line_test {

using C = TCmdCommand;
using R = TCmdRecepient;

CCmdItem LineItem(C command, const CArg& value = CArg(), int index = -1) {
    return KitItem(R::CommandLine, command, {index}, value);
}

CCmdItem KeyItem(C command, unsigned key, const CArg& flag = CArg()) {
    CCmdItem item = KitItem(R::DashboardCommand, command, {}, CArg(key));
    item.SetArgument2(flag);
    return item;
}

class PrxCommandLine : public testing::Test {
protected:
    PrxCommandLine() : m_root(&m_engine), m_lines(*m_root.GetCommandLine()), m_keys(*m_root.GetDashboardCommand()) {
        m_observer.AddSubject(&m_lines);
        m_observer.AddSubject(&m_keys);
        m_engine.TakeMacros();
    }

    std::vector<unsigned> Feed(std::initializer_list<CCmdItem> items) { return KitFeed(m_lines, m_observer, items); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (unsigned i = 0; i < m_lines.GetCount(); ++i) {
            lines.push_back(m_lines.GetItem(i));
        }
        return lines;
    }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    ::CPrxCommandLine& m_lines;
    CPrxDashboardCommand& m_keys;
    CRecordingObserver m_observer;
};

TEST_F(PrxCommandLine, TypingSendsOneItemEachWithoutUndo) {
    m_lines.Feed("1");
    m_lines.Enter();
    m_lines.Back();
    m_lines.Feed("");
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 4u);
    for (const CCmdMacro& macro : macros) {
        EXPECT_FALSE(macro.GetUndoable());
    }
    EXPECT_EQ(ItemText(macros[0].GetItem(0)), ItemText(LineItem(C::ccCommandLineFeed, CArg("1"))));
    EXPECT_EQ(ItemText(macros[1].GetItem(0)), ItemText(LineItem(C::ccCommandLineEnter)));
    EXPECT_EQ(ItemText(macros[2].GetItem(0)), ItemText(LineItem(C::ccCommandLineBack)));
    EXPECT_EQ(ItemText(macros[3].GetItem(0)), ItemText(LineItem(C::ccCommandLineFeed, CArg(""))));
    EXPECT_FALSE(m_root.CanUndo());
    EXPECT_TRUE(Lines().empty());

    // Without a root nothing is sent.
    ::CPrxCommandLine orphan(nullptr);
    orphan.Enter();
    orphan.Feed("2");
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxCommandLine, ChangeCodesAskForTheCount) {
    for (const unsigned code : {0u, 3u, 1u, 4u, 6u, 1100u}) {
        SCOPED_TRACE(code);
        m_lines.Receive(KitReport(R::CommandLine, {}, code));
        const std::vector<CCmdItem> asked = m_engine.TakeItems();
        if (code == ncAll || code == ncList) {
            EXPECT_EQ(ItemTexts(asked), std::vector<std::string>{ItemText(LineItem(C::GetCount))});
        } else {
            EXPECT_TRUE(asked.empty());
        }
    }
}

// The banner, then lines arriving and going as the engine reports them.
TEST_F(PrxCommandLine, FollowsCountsTextsAndNewLines) {
    EXPECT_EQ(Feed({LineItem(C::GetCount, CArg(1u))}), std::vector<unsigned>{ncList});
    EXPECT_EQ(Lines(), std::vector<std::string>{""});
    EXPECT_EQ(Feed({LineItem(C::GetLabel, CArg("Banner v1"), 0)}), std::vector<unsigned>{ncLabel});
    // The same text, and lines that do not exist, change nothing.
    EXPECT_TRUE(Feed({LineItem(C::GetLabel, CArg("Banner v1"), 0), LineItem(C::GetLabel, CArg("x"), 1),
                      LineItem(C::GetLabel, CArg("x"), -1), LineItem(C::GetCount, CArg(1u))})
                    .empty());
    EXPECT_EQ(Feed({LineItem(C::New, CArg("> "))}), std::vector<unsigned>{ncList});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"> ", "Banner v1"}));

    // A larger count pads at the old end; text reports fill the padding.
    EXPECT_EQ(Feed({LineItem(C::GetCount, CArg(4u))}), std::vector<unsigned>{ncList});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"> ", "Banner v1", "", ""}));
    EXPECT_EQ(Feed({LineItem(C::GetLabel, CArg("old"), 3)}), std::vector<unsigned>{ncLabel});
    // A smaller count drops the oldest.
    EXPECT_EQ(Feed({LineItem(C::GetCount, CArg(2u))}), std::vector<unsigned>{ncList});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"> ", "Banner v1"}));

    // New lines beyond eight push the oldest out.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Feed({LineItem(C::New, CArg(std::to_string(i)))}), std::vector<unsigned>{ncList});
    }
    EXPECT_EQ(Lines(), (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2"}));

    // The engine's Clear: one notification, nothing left.
    EXPECT_EQ(Feed({LineItem(C::GetCount, CArg(0u))}), std::vector<unsigned>{ncList});
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(m_engine.TakeItems().empty());
}

TEST_F(PrxCommandLine, BadReportsAreDropped) {
    Feed({LineItem(C::GetCount, CArg(2u))});
    // Counts that read negative count as none; huge ones hold the history.
    EXPECT_EQ(Feed({LineItem(C::GetCount, CArg(0xFFFFFFFFu))}), std::vector<unsigned>{ncList});
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Feed({LineItem(C::GetCount, CArg(0x80000000u))}).empty());
    EXPECT_EQ(Feed({LineItem(C::GetCount, CArg(0x7FFFFFFFu))}), std::vector<unsigned>{ncList});
    EXPECT_EQ(m_lines.GetCount(), CBaseCommandLine::c_max_lines);
    // Values of the wrong kind and items of other recipients.
    EXPECT_TRUE(Feed({LineItem(C::GetCount, CArg(3.0f)), LineItem(C::GetLabel, CArg(5u), 0), LineItem(C::New, CArg(1u)),
                      KitItem(R::DashboardCommand, C::New, {}, CArg("x")), LineItem(C::Clear)})
                    .empty());
    EXPECT_EQ(m_lines.GetCount(), CBaseCommandLine::c_max_lines);
}

// ---------------------------------------------------------------- keypad

TEST_F(PrxCommandLine, KeypadPressesGoToTheEngineOnly) {
    m_keys.SetDown(dcbEnter, true);
    m_keys.SetDown(static_cast<TDashCommandButton>(7), false);
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 2u);
    EXPECT_FALSE(macros[0].GetUndoable());
    EXPECT_EQ(ItemText(macros[0].GetItem(0)), ItemText(KeyItem(C::ccSetDown, 17, CArg(true))));
    EXPECT_EQ(ItemText(macros[1].GetItem(0)), ItemText(KeyItem(C::ccSetDown, 7, CArg(false))));
    EXPECT_FALSE(m_keys.GetDown(dcbEnter));
}

TEST_F(PrxCommandLine, KeypadChangeCodesAskForTheFlagsTheyName) {
    struct SCase {
        unsigned code;
        std::vector<std::string> asked;
    };
    const SCase cases[] = {
        {705, {ItemText(KeyItem(C::ccGetDown, 5))}},
        {618, {ItemText(KeyItem(C::ccGetOn, 18))}},
        {1003, {ItemText(KeyItem(C::GetActive, 3))}},
        {1, {}},
        {599, {}},
        {619, {}},
        {999, {}},
        {1019, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.code);
        m_keys.Receive(KitReport(R::DashboardCommand, {}, c.code));
        EXPECT_EQ(ItemTexts(m_engine.TakeItems()), c.asked);
    }
    // Code 0: on, down and active of every key, in one macro.
    m_keys.Receive(KitReport(R::DashboardCommand, {}, 0));
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    std::vector<std::string> all;
    for (unsigned key = 0; key < 19; ++key) {
        all.push_back(ItemText(KeyItem(C::ccGetOn, key)));
        all.push_back(ItemText(KeyItem(C::ccGetDown, key)));
        all.push_back(ItemText(KeyItem(C::GetActive, key)));
    }
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), all);
}

TEST_F(PrxCommandLine, KeypadRepliesThatDifferAreTold) {
    EXPECT_EQ(KitFeed(m_keys, m_observer, {KeyItem(C::ccGetDown, 5, CArg(true))}), std::vector<unsigned>{705});
    EXPECT_TRUE(m_keys.GetDown(static_cast<TDashCommandButton>(5)));
    EXPECT_TRUE(KitFeed(m_keys, m_observer, {KeyItem(C::ccGetDown, 5, CArg(true))}).empty());
    EXPECT_EQ(KitFeed(m_keys, m_observer,
                      {KeyItem(C::ccGetOn, 18, CArg(true)), KeyItem(C::GetActive, 0, CArg(true)),
                       KeyItem(C::ccGetDown, 5, CArg(false))}),
              (std::vector<unsigned>{618, 1000, 705}));
    EXPECT_TRUE(m_keys.GetOn(dcbPeriod));
    EXPECT_TRUE(m_keys.GetActive(static_cast<TDashCommandButton>(0)));
    // Keys beyond the keypad, keys of the wrong kind and other recipients.
    EXPECT_TRUE(KitFeed(m_keys, m_observer,
                        {KeyItem(C::ccGetOn, 19, CArg(true)), KeyItem(C::ccGetOn, 0xFFFFFFFFu, CArg(true)),
                         KitItem(R::DashboardCommand, C::ccGetOn, {}, CArg(1.0f)),
                         KitItem(R::CommandLine, C::ccGetOn, {}, CArg(2u))})
                    .empty());
}

} // namespace prx_command_line_test
