#include "proxy/core/PrxBootManager.h"

#include "engine/core/BootManager.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prx_boot_manager_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// The root's boot mirror and an engine-side boot manager on the same
// engine root. The engine routes neither of their kinds, so the test hands
// the mirror's requests to the manager itself.
class PrxBootManager : public testing::Test {
protected:
    PrxBootManager() : m_root(&m_engine), m_mirror(*m_root.GetBootManager()) {
        m_engine.SetProxy(&m_root);
        m_boot = std::make_unique<CBootManager>(&m_engine);
        m_observer.AddSubject(&m_mirror);
        // The other parts' first reports go to their own mirrors.
        m_engine.OnClockUi(0.0f);
        m_engine.DrainToEngine([](const CCmdMacro&) {});
    }
    ~PrxBootManager() override {
        m_boot.reset();
        m_engine.SetProxy(nullptr);
    }

    // Engine reports to the mirror, its requests to the manager, until
    // nothing moves.
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            bool carried = false;
            m_engine.OnClockUi(0.0f);
            m_engine.DrainToEngine([&](const CCmdMacro& macro) {
                carried = true;
                for (unsigned k = 0; k < macro.GetCount(); ++k) {
                    m_boot->Receive(macro.GetItem(k));
                }
            });
            if (!carried) {
                return;
            }
        }
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_mirror.GetCount(); ++i) {
            labels.push_back(m_mirror.GetItem(i)->GetLabel());
        }
        return labels;
    }

    std::vector<std::string> Sent() {
        std::vector<CCmdItem> items;
        m_engine.DrainToEngine([&](const CCmdMacro& macro) {
            const std::vector<CCmdItem> some = ItemsOf(macro);
            items.insert(items.end(), some.begin(), some.end());
        });
        return ItemTexts(items);
    }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CPrxBootManager& m_mirror;
    std::unique_ptr<CBootManager> m_boot;
    CRecordingObserver m_observer;
};

// Count, labels and the finished flag follow the engine's manager.
TEST_F(PrxBootManager, FollowsTheManager) {
    m_boot->Add("Loading fixtures");
    m_boot->Add("Loading show");
    Settle();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Loading fixtures", "Loading show"}));
    EXPECT_FALSE(m_mirror.GetFinished());
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});

    m_boot->SetFinished();
    Settle();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Loading fixtures", "Loading show", "Please wait."}));
    EXPECT_TRUE(m_mirror.GetFinished());
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncList, ncValue}));
    EXPECT_EQ(m_mirror.GetDigest(), m_boot->GetDigest());
    EXPECT_EQ(m_mirror.IndexOf(m_mirror.GetItem(2)), 2);
    EXPECT_EQ(m_mirror.GetItem(3), nullptr);
}

// Code 3 asks the count, 84 the flag, any other both; 4 and 6 nothing.
TEST_F(PrxBootManager, ChangeCodesAskForTheirValues) {
    const std::string count = ItemText(KitItem(R::BootManager, C::GetCount));
    const std::string flag = ItemText(KitItem(R::BootManager, C::GetValue));
    struct SCase {
        unsigned code;
        std::vector<std::string> requests;
    };
    const SCase cases[] = {
        {ncList, {count}},        {ncValue, {flag}}, {ncAll, {count, flag}},
        {ncLabel, {count, flag}}, {ncModified, {}},  {ncRelease, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.code);
        m_mirror.Receive(KitReport(R::BootManager, {}, c.code));
        EXPECT_EQ(Sent(), c.requests);
    }
    // An item's code asks for its label.
    m_mirror.Receive(KitItem(R::BootManager, C::GetCount, {}, CArg(1u)));
    Sent();
    m_mirror.Receive(KitReport(R::BootItem, {0}, ncAll));
    EXPECT_EQ(Sent(), ItemTexts({KitItem(R::BootItem, C::GetLabel, {0})}));
}

// An item's rows against the engine's item: each get is answered with the
// row's kind and leaves the mirror holding the engine's value.
TEST_F(PrxBootManager, TheItemRowsAgreeWithTheEngine) {
    m_boot->Add("Loading fixtures");
    Settle();
    CBootItem& engine_item = *m_boot->GetItem(0);
    CPrxBootItem& mirror_item = *m_mirror.GetItem(0);
    for (const SMirrorField<CBaseBootItem>& field : CBaseBootItem::MirrorTable().GetFields()) {
        SCOPED_TRACE(static_cast<int>(field.row.get));
        engine_item.Receive(KitItem(R::BootItem, field.row.get, {0}));
        int replies = 0;
        m_engine.DrainToGui([&](const CCmdMacro& answers) {
            for (unsigned i = 0; i < answers.GetCount(); ++i) {
                if (answers.GetItem(i).GetCommand() == field.row.get) {
                    ++replies;
                    EXPECT_EQ(answers.GetItem(i).GetArgument1().GetType(), field.row.kind);
                }
            }
            m_root.SendToProxy(answers);
        });
        EXPECT_EQ(replies, 1);
        EXPECT_EQ(field.read(mirror_item), field.read(engine_item));
    }
    EXPECT_EQ(mirror_item.GetLabel(), "Loading fixtures");
    // The label that is no text in the test below is counted.
    mirror_item.Receive(KitItem(R::BootItem, C::GetLabel, {0}, CArg(3.0f)));
    EXPECT_EQ(mirror_item.GetCounters().wrong_kind, 1u);
}

// The manager's rows against the engine's manager once it has finished: a
// row's code asks for it, the engine answers each get once with the row's
// kind, and the mirror then holds the engine's value.
TEST_F(PrxBootManager, TheManagerRowsAgreeWithTheEngine) {
    m_boot->Add("Loading fixtures");
    m_boot->SetFinished();
    Settle();
    Sent();
    for (const SMirrorField<CBaseBootManager>& field : CBaseBootManager::MirrorTable().GetFields()) {
        SCOPED_TRACE(static_cast<int>(field.row.get));
        m_mirror.Receive(KitReport(R::BootManager, {}, field.row.code));
        EXPECT_EQ(Sent(), ItemTexts({KitItem(R::BootManager, field.row.get)})) << "its code asks for it";
        m_boot->Receive(KitItem(R::BootManager, field.row.get));
        int replies = 0;
        m_engine.DrainToGui([&](const CCmdMacro& answers) {
            for (unsigned i = 0; i < answers.GetCount(); ++i) {
                if (answers.GetItem(i).GetCommand() == field.row.get) {
                    ++replies;
                    EXPECT_EQ(answers.GetItem(i).GetArgument1().GetType(), field.row.kind);
                }
            }
            m_root.SendToProxy(answers);
        });
        EXPECT_EQ(replies, 1);
        if (field.read != nullptr) {
            EXPECT_EQ(field.read(m_mirror), field.read(*m_boot));
        }
    }
    EXPECT_TRUE(m_mirror.GetFinished());
    // A flag that is no switch is counted.
    m_mirror.Receive(KitItem(R::BootManager, C::GetValue, {}, CArg(1u)));
    EXPECT_EQ(m_mirror.GetCounters().wrong_kind, 1u);
}

// Bad replies: counts of the wrong type, negative counts, indices outside
// the list and labels that are no text.
TEST_F(PrxBootManager, ToleratesBadReplies) {
    m_mirror.Receive(KitItem(R::BootManager, C::GetCount, {}, CArg(2u)));
    EXPECT_EQ(Sent(), ItemTexts({KitItem(R::BootItem, C::GetLabel, {0}), KitItem(R::BootItem, C::GetLabel, {1})}));
    for (const CCmdItem& item :
         {KitItem(R::BootManager, C::GetCount, {}, CArg(5.0f)), KitItem(R::BootManager, C::GetValue, {}, CArg(1u)),
          KitItem(R::BootItem, C::GetLabel, {2}, CArg("far")), KitItem(R::BootItem, C::GetLabel, {-1}, CArg("none")),
          KitItem(R::BootItem, C::GetLabel, {0}, CArg(3.0f)), KitItem(R::Options, C::GetCount, {}, CArg(9u))}) {
        m_mirror.Receive(item);
    }
    EXPECT_EQ(m_mirror.GetCount(), 2u);
    EXPECT_FALSE(m_mirror.GetFinished());
    EXPECT_EQ(m_mirror.GetItem(0)->GetLabel(), "");
    EXPECT_TRUE(Sent().empty());

    m_mirror.Receive(KitItem(R::BootManager, C::GetCount, {}, CArg(static_cast<unsigned>(-3))));
    EXPECT_EQ(m_mirror.GetCount(), 0u);
    EXPECT_TRUE(Sent().empty());
}

// A digest that differs from the mirror's asks for everything again; an
// equal one for nothing.
TEST_F(PrxBootManager, ADifferentDigestAsksForEverything) {
    m_boot->Add("a");
    Settle();
    m_mirror.Receive(KitItem(R::BootManager, C::ccDigest, {}, CArg(m_boot->GetDigest())));
    m_mirror.Receive(KitItem(R::BootItem, C::ccDigest, {0}, CArg(m_boot->GetItem(0)->GetDigest())));
    EXPECT_TRUE(Sent().empty());
    m_mirror.Receive(KitItem(R::BootManager, C::ccDigest, {}, CArg(CDigest())));
    EXPECT_EQ(Sent(), ItemTexts({KitItem(R::BootManager, C::GetCount), KitItem(R::BootManager, C::GetValue),
                                 KitItem(R::BootItem, C::GetLabel, {0})}));
    m_mirror.Receive(KitItem(R::BootItem, C::ccDigest, {0}, CArg(CDigest())));
    EXPECT_EQ(Sent(), ItemTexts({KitItem(R::BootItem, C::GetLabel, {0})}));
}

// A shrinking list drops its last items.
TEST_F(PrxBootManager, ShrinksFromTheEnd) {
    m_boot->Add("a");
    m_boot->Add("b");
    Settle();
    m_observer.TakeCodes();
    m_mirror.Receive(KitItem(R::BootManager, C::GetCount, {}, CArg(1u)));
    EXPECT_EQ(Labels(), std::vector<std::string>{"a"});
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_TRUE(Sent().empty());
}

} // namespace prx_boot_manager_test
