/*
 * Checks how the sync client mirror builds, shrinks and refreshes its list of changes, and what it
 * asks the engine for on the way. Items are handed to the client, which passes those meant for a
 * change to the one at their index; the requests end up in the recording engine. Macros and codes
 * must be taken between steps, or they count towards the next check. Two tests do without the
 * fixture: one shows that the full root delivers neither kind of item, the other in which order
 * observers hear of the destruction.
 */
#include "proxy/MirrorTestSupport.h"

#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxSyncChange.h"
#include "proxy/network/PrxSyncClient.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace prx_sync_client_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// Builds the expected requests in the order given, which matters because the lists are compared
// element by element. Index -1 is used for requests about the client itself.
std::vector<std::string> PrxSyncAsks(R recipient, int index, std::initializer_list<TCmdCommand> gets) {
    std::vector<std::string> texts;
    for (TCmdCommand get : gets) {
        texts.push_back(ItemText(KitItem(recipient, get, {index})));
    }
    return texts;
}

// The client is a member here and is fed directly, not through the root. It is declared after
// m_root, whose address it holds, so it is destroyed first.
class PrxSyncClient : public testing::Test {
protected:
    PrxSyncClient() : m_root(&m_engine), m_client(&m_root) { m_client.Attach(&m_observer); }
    ~PrxSyncClient() override { m_client.Detach(&m_observer); }

    CRecordingEngine m_engine;
    CProxy m_root;
    CPrxSyncClient m_client;
    CRecordingObserver m_observer;
};

TEST_F(PrxSyncClient, ACountReplyCreatesChangesThatAskForEverything) {
    EXPECT_EQ(KitFeed(m_client, m_observer, {KitItem(R::SyncClient, C::GetCount, {}, CArg(2u))}),
              std::vector<unsigned>{ncAll});
    ASSERT_EQ(m_client.GetCount(), 2u);
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    // Each new change sends its own macro with all five requests, so two changes make two macros.
    ASSERT_EQ(macros.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(ItemTexts(ItemsOf(macros[static_cast<size_t>(i)])),
                  PrxSyncAsks(R::SyncChange, i,
                              {C::GetLabel, C::ccGetCategory, C::ccGetAction, C::ccGetRevision, C::ccGetCheck}));
        EXPECT_EQ(m_client.GetItem(static_cast<unsigned>(i))->GetIndex(), i);
    }
    EXPECT_EQ(m_client.GetItem(2u), nullptr);
    EXPECT_FALSE(m_client.GetFinished());

    // Shrinking lets the first go; the same count tells nothing.
    CPrxSyncChange* second = m_client.GetItem(1u);
    // The change at the front goes, so the object that was at index 1 lives on at index 0 and the
    // pointer taken above stays valid.
    EXPECT_EQ(KitFeed(m_client, m_observer, {KitItem(R::SyncClient, C::GetCount, {}, CArg(1u))}),
              std::vector<unsigned>{ncAll});
    EXPECT_EQ(m_client.GetItem(0u), second);
    EXPECT_TRUE(KitFeed(m_client, m_observer, {KitItem(R::SyncClient, C::GetCount, {}, CArg(1u))}).empty());
    // One macro for each of the two count replies: the remaining change is asked about again even
    // when the count stays the same.
    EXPECT_EQ(m_engine.TakeMacros().size(), 2u);
}

TEST_F(PrxSyncClient, ClientReportsAskForCountStatusOrBoth) {
    // ncLabel means nothing special to the client, so it falls back to asking for both, just as
    // ncAll does.
    const struct {
        unsigned code;
        std::vector<std::string> asks;
    } cases[] = {
        {ncList, PrxSyncAsks(R::SyncClient, -1, {C::GetCount})},
        {ncSyncStatus, PrxSyncAsks(R::SyncClient, -1, {C::ccGetStatus})},
        {ncAll, PrxSyncAsks(R::SyncClient, -1, {C::GetCount, C::ccGetStatus})},
        {ncLabel, PrxSyncAsks(R::SyncClient, -1, {C::GetCount, C::ccGetStatus})},
    };
    for (const auto& c : cases) {
        m_client.Receive(KitReport(R::SyncClient, {}, c.code));
        EXPECT_EQ(ItemTexts(m_engine.TakeItems()), c.asks) << c.code;
    }
    // The second, equal status is silent, so two replies give one code.
    EXPECT_EQ(KitFeed(m_client, m_observer,
                      {KitItem(R::SyncClient, C::ccGetStatus, {}, CArg(3u)),
                       KitItem(R::SyncClient, C::ccGetStatus, {}, CArg(3u))}),
              std::vector<unsigned>{ncSyncStatus});
    EXPECT_EQ(m_client.GetStatus(), 3u);
    // A status of another kind stores nothing and is counted.
    EXPECT_TRUE(KitFeed(m_client, m_observer, {KitItem(R::SyncClient, C::ccGetStatus, {}, CArg("4"))}).empty());
    EXPECT_EQ(m_client.GetStatus(), 3u);
    EXPECT_EQ(m_client.GetCounters().wrong_kind, 1u);
}

TEST_F(PrxSyncClient, ChangesAskForWhatTheirCodeNamesAndStoreReplies) {
    m_client.Receive(KitItem(R::SyncClient, C::GetCount, {}, CArg(2u)));
    m_engine.TakeMacros();
    CPrxSyncChange* change = m_client.GetItem(1u);
    // Attached to the change alone, so the codes fed back below are the change's own and not the
    // client's.
    CRecordingObserver observer;
    change->Attach(&observer);

    // ncModified names no single property, so it asks for all five like ncAll.
    const struct {
        unsigned code;
        std::vector<TCmdCommand> asks;
    } reports[] = {
        {ncSyncAction, {C::ccGetAction}},
        {ncSyncCategory, {C::ccGetCategory}},
        {ncSyncRevision, {C::ccGetRevision}},
        {ncSyncCheck, {C::ccGetCheck}},
        {ncLabel, {C::GetLabel}},
        {ncAll, {C::GetLabel, C::ccGetCategory, C::ccGetAction, C::ccGetRevision, C::ccGetCheck}},
        {ncModified, {C::GetLabel, C::ccGetCategory, C::ccGetAction, C::ccGetRevision, C::ccGetCheck}},
    };
    for (const auto& r : reports) {
        m_client.Receive(KitReport(R::SyncChange, {1}, r.code));
        std::vector<std::string> expected;
        for (TCmdCommand get : r.asks) {
            expected.push_back(ItemText(KitItem(R::SyncChange, get, {1})));
        }
        EXPECT_EQ(ItemTexts(m_engine.TakeItems()), expected) << r.code;
    }
    // Code 6 is passed on and asks for nothing.
    EXPECT_EQ(KitFeed(m_client, observer, {KitReport(R::SyncChange, {1}, ncRelease)}),
              std::vector<unsigned>{ncRelease});
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    const struct {
        CCmdItem reply;
        unsigned code;
    } replies[] = {
        {KitItem(R::SyncChange, C::GetLabel, {1}, CArg("show.xml")), ncLabel},
        {KitItem(R::SyncChange, C::ccGetCategory, {1}, CArg(2u)), ncSyncCategory},
        {KitItem(R::SyncChange, C::ccGetAction, {1}, CArg(3u)), ncSyncAction},
        {KitItem(R::SyncChange, C::ccGetRevision, {1}, CArg(4u)), ncSyncRevision},
        {KitItem(R::SyncChange, C::ccGetCheck, {1}, CArg(true)), ncSyncCheck},
    };
    for (const auto& r : replies) {
        // Each reply is fed twice: the first stores the value and tells its code, the second finds
        // it unchanged and stays silent.
        EXPECT_EQ(KitFeed(m_client, observer, {r.reply, r.reply}), std::vector<unsigned>{r.code}) << ItemText(r.reply);
    }
    EXPECT_EQ(change->GetLabel(), "show.xml");
    EXPECT_EQ(change->GetCatagory(), 2u);
    EXPECT_EQ(change->GetAction(), 3u);
    EXPECT_EQ(change->GetRevision(), 4u);
    EXPECT_TRUE(change->GetCheck());
    // The replies carried index 1, so the change at index 0 must be untouched.
    EXPECT_EQ(m_client.GetItem(0u)->GetLabel(), "");

    // SetCheck leaves the stored value as it was and sends nothing; the value seen here came from
    // the ccGetCheck reply.
    change->SetCheck(false);
    EXPECT_TRUE(change->GetCheck());
    m_client.GetItem(0u)->SetCheck(true);
    EXPECT_FALSE(m_client.GetItem(0u)->GetCheck());
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    // Out of range, or of another kind: dropped.
    EXPECT_TRUE(KitFeed(m_client, observer,
                        {KitItem(R::SyncChange, C::GetLabel, {2}, CArg("x")),
                         KitItem(R::SyncChange, C::GetLabel, {-1}, CArg("x")),
                         KitItem(R::Universe, C::GetLabel, {1}, CArg("x"))})
                    .empty());
    // A property of another kind is counted and stores nothing.
    EXPECT_TRUE(KitFeed(m_client, observer,
                        {KitItem(R::SyncChange, C::ccGetRevision, {1}, CArg("5")),
                         KitItem(R::SyncChange, C::ccGetCheck, {1}, CArg(0u))})
                    .empty());
    EXPECT_EQ(change->GetRevision(), 4u);
    EXPECT_TRUE(change->GetCheck());
    EXPECT_EQ(change->GetCounters().wrong_kind, 2u);
    // The observer is local and dies before the fixture's client, so it has to leave the change
    // first.
    change->Detach(&observer);
}

// Nothing routes to these mirrors: the root drops both kinds.
TEST(PrxSyncRouting, TheRootRoutesNeitherKind) {
    // The trace hook gets a lambda without captures, which can still reach a static. Being static,
    // the list outlives one run and is cleared for the next.
    static std::vector<std::string> steps;
    steps.clear();
    CRecordingEngine engine;
    {
        CProxyLantara root(&engine);
        // Set after the root is built and removed before it is destroyed, so only steps taken
        // during SendToProxy are recorded.
        CProxyPersonality::i_trace = [](const char* step) { steps.emplace_back(step); };
        root.SendToProxy(
            KitMacro({KitReport(R::SyncClient, {}, ncAll), KitItem(R::SyncClient, C::GetCount, {}, CArg(2u)),
                      KitReport(R::SyncChange, {0}, ncAll)}));
        CProxyPersonality::i_trace = nullptr;
        engine.TakeMacros();
    }
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(engine.TakeMacros().empty());
}

TEST(PrxSyncRelease, TheClientIsToldOnceBeforeItsChanges) {
    auto client = std::make_unique<CPrxSyncClient>(nullptr);
    client->Receive(KitItem(R::SyncClient, C::GetCount, {}, CArg(2u)));
    CRecordingObserver screen;
    // After the reset these are addresses of destroyed objects, used only to compare who sent each
    // notice.
    const CSubject* subjects[] = {client.get(), client->GetItem(0u), client->GetItem(1u)};
    for (const CSubject* subject : subjects) {
        const_cast<CSubject*>(subject)->Attach(&screen);
    }
    client.reset();
    // The client tells first, then its changes from the last to the first: index 1 before index 0.
    EXPECT_EQ(screen.notices, (std::vector<CRecordingObserver::SNotice>{
                                  {subjects[0], ncRelease}, {subjects[2], ncRelease}, {subjects[1], ncRelease}}));
}

} // namespace prx_sync_client_test
