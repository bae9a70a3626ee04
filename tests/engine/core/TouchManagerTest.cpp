#include "engine/network/TouchManager.h"

#include "app/App.h"
#include "base/Hash.h"
#include "engine/action/ActionTask.h"
#include "engine/core/UdpTextTestSupport.h"
#include "engine/network/NetworkContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace touch_manager_test {

// Counts the runs of its action.
class CCountingTask : public CActionTask {
public:
    explicit CCountingTask(CAction* action) : CActionTask(action, nullptr, TCmdRecepient::ActionTask, attDmx) {}
    void InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const override {}
    void OnEvent(const CArg& /*value*/, unsigned /*depth*/) override { ++m_runs; }
    unsigned m_runs = 0;
};

// Two touch-panel lists with a MIDI list between them, so that the panels'
// numbering differs from the manager's.
class TouchPanel : public UdpTextTestBase, public testing::Test {
protected:
    void SetUp() override {
        m_main = Actions().Add(asPennant);
        m_main->SetLabel("Main");
        m_main->AddPage("Front");
        m_main->AddPage("Back");
        const char* labels[] = {"Go", "Fader", "Blackout"};
        const TActionTouchScreenType types[] = {tstButton, tstFader, tstButtonL};
        for (unsigned i = 0; i < 3; ++i) {
            CAction* action = m_main->Add();
            action->SetLabel(labels[i]);
            action->SetType(types[i]);
        }
        m_main->GetItem(1)->SetColour(CColour8(uint8_t{0x12}, uint8_t{0xAB}, uint8_t{0xFF}));
        m_main->GetItem(1)->SetConfirm(true);
        m_main->GetItem(1)->SetTrigger(CActionTrigger(attUnsigned, afChange));
        Actions().Add(asMidi)->SetLabel("Midi");
        m_second = Actions().Add(asPennant);
        m_second->SetLabel("Second");
        m_second->Add()->SetLabel("Only");
    }
    void TearDown() override { Touch().SetEnabled(false); }

    std::string Answer(const std::string& request) {
        bool client = false;
        return Touch().Answer(request, client);
    }

    // The answer to one request over loopback; empty when none came.
    std::string Ask(const CTestUdpSocket& client, const std::string& request, int timeoutMs = 2000) {
        client.SendTo(Touch().GetPort(), request);
        std::vector<unsigned char> data;
        return client.Receive(data, timeoutMs) ? Text(data) : std::string();
    }

    CActionlist* m_main = nullptr;
    CActionlist* m_second = nullptr;
};

TEST_F(TouchPanel, IdentifyIsAnsweredOnlyForTheWholeWord) {
    ASSERT_TRUE(Start(Touch()));
    CTestUdpSocket client;
    const std::string identify = Ask(client, "ORVEL_IDENTIFY");
    EXPECT_EQ(
        identify.rfind("<?xml version=\"1.0\" ?> <orvel_identify label=\"" + CApp::ApplicationToString() + "\">", 0),
        0u)
        << identify;
    EXPECT_NE(identify.find("<port>" + std::to_string(Touch().GetPort()) + "</port> </orvel_identify>"),
              std::string::npos);
    EXPECT_NE(identify.find("<os>" + CApp::OperatingSystemToString() + "</os>"), std::string::npos);
    EXPECT_EQ(Ask(client, "orvel_identify\n", 300), "");
    // Only "touch" requests make clients.
    EXPECT_TRUE(Touch().GetClients().empty());
}

TEST_F(TouchPanel, ATouchRequestIsAnsweredAndMakesItsSenderAClientOnce) {
    ASSERT_TRUE(Start(Touch()));
    CTestUdpSocket client;
    EXPECT_EQ(Ask(client, "touch getapplication"), "getapplication " + CApp::ApplicationToString());
    EXPECT_EQ(Ask(client, "touch getcount"), "action_manager count_touch 2");
    const auto clients = Touch().GetClients();
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0], CIpAddress("127.0.0.1:" + std::to_string(client.Port())));
    // Not answered, still a client.
    CTestUdpSocket silent;
    EXPECT_EQ(Ask(silent, "touch nothing", 300), "");
    EXPECT_EQ(Touch().GetClients().size(), 2u);
}

TEST_F(TouchPanel, ClientsKeepTheNewest) {
    for (unsigned port = 1; port <= CTouchManager::c_max_clients + 1; ++port) {
        CIpAddress client("127.0.0.1");
        client.SetPort(static_cast<uint16_t>(port));
        Touch().AddClient(client);
    }
    const auto clients = Touch().GetClients();
    ASSERT_EQ(clients.size(), CTouchManager::c_max_clients);
    EXPECT_EQ(clients.front().GetPort(), 2u);
    EXPECT_EQ(clients.back().GetPort(), CTouchManager::c_max_clients + 1);
}

TEST_F(TouchPanel, WithoutActionManagerTheCountIsZeroAndListsAreUnknown) {
    const SNetworkContext none;
    CTouchManager alone(none, FreeUdpPort());
    bool client = false;
    EXPECT_EQ(alone.Answer("touch getcount", client), "action_manager count_touch 0");
    EXPECT_TRUE(client);
    EXPECT_EQ(alone.Answer("action_list_touch 0 get label", client), "");
    EXPECT_EQ(alone.Answer("action_touch 0 0 get label", client), "");
    EXPECT_EQ(alone.Answer("touch digest", client), "digest " + CHash().Get().GetString());
}

TEST_F(TouchPanel, GetRequestsAnswerFromTheTouchPanelLists) {
    const std::string version = std::to_string(CApp::GetVersion().GetMajor()) + "." +
                                std::to_string(CApp::GetVersion().GetMinor()) + "." +
                                std::to_string(CApp::GetVersion().GetBuild());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"touch getos", "getos " + CApp::OperatingSystemToString()},
        {"touch getversion", "getversion " + version},
        {"touch digest", "digest " + Touch().CalculateDigest().GetString()},
        {"action_list_touch 0 get label", "action_list_touch 0 label Main"},
        {"action_list_touch 1 get label", "action_list_touch 1 label Second"},
        {"action_list_touch 0x1 get label", "action_list_touch 1 label Second"},
        {"action_list_touch 01 get label", "action_list_touch 1 label Second"},
        {"action_list_touch 0 get count_page_label", "action_list_touch 0 count_page_label 2"},
        {"action_list_touch 0 get count", "action_list_touch 0 count 3"},
        {"action_list_touch 0 get digest", "action_list_touch 0 digest " + m_main->CalculateDigest().GetString()},
        {"action_list_touch 0 get page_label 1", "action_list_touch 0 page_label 1 \"Back\""},
        {"action_list_touch 0 get page_label 5", "action_list_touch 0 page_label 5 \"\""},
        {"action_list_touch 0 get page_label -1", "action_list_touch 0 page_label -1 \"\""},
        {"action_touch 0 1 get label", "action_touch 0 1 label Fader"},
        {"touch action 0 1 get label", "action_touch 0 1 label Fader"},
        {"action_touch 0 1 get show_label", "action_touch 0 1 show_label true"},
        {"action_touch 0 1 get image_present", "action_touch 0 1 image_present false"},
        {"action_touch 0 1 get show_image", "action_touch 0 1 show_image false"},
        {"action_touch 0 1 get type", "action_touch 0 1 type Fader"},
        {"action_touch 0 2 get type", "action_touch 0 2 type Button L"},
        {"action_touch 0 1 get colour", "action_touch 0 1 colour 0x12ABFF"},
        {"action_touch 0 1 get confirm", "action_touch 0 1 confirmation true"},
        {"action_touch 0 0 get confirm", "action_touch 0 0 confirmation false"},
        {"action_touch 1 0 get label", "action_touch 1 0 label Only"},
    };
    for (const auto& [request, answer] : cases) {
        EXPECT_EQ(Answer(request), answer) << request;
    }
}

TEST_F(TouchPanel, RequestsThatDoNotParseOrNameNothingGetNoAnswer) {
    const std::vector<std::string> requests = {
        "",
        "x",
        "hello",
        "touch",
        "touch unknown",
        "touch action",
        "TOUCH getos",
        "\x01touch getos",
        "action_list_touch",
        "action_list_touch 2 get label",
        "action_list_touch 7 get label",
        "action_list_touch -1 get label",
        "action_list_touch 4294967296 get label",
        "action_list_touch 99999999999999999999999 get label",
        "action_list_touch 0xZZ get label",
        "action_list_touch zero get label",
        "action_list_touch 0get label",
        "action_list_touch 0 got label",
        "action_list_touch 0 get",
        "action_list_touch 0 get nothing",
        "action_list_touch 0 get page_label",
        "action_list_touch 0 get page_label x",
        "action_list_touch 0 get la\x01"
        "bel",
        "action_touch",
        "action_touch 0",
        "action_touch 0 1",
        "action_touch 0 1get label",
        "action_touch 0 3 get label",
        "action_touch 0 -1 get label",
        "action_touch -1 0 get label",
        "action_touch 2 0 get label",
        "action_touch 2147483648 0 get label",
        "action_touch 0 0x get label",
        "action_touch 0 1 get",
        "action_touch 0 1 get nothing",
        "action_touch 0 1 perform",
        "action_touch 0 1 perform Bool",
        "action_touch 0 1 perform Float 1",
    };
    for (const std::string& request : requests) {
        EXPECT_EQ(Answer(request), "") << testing::PrintToString(request);
    }
}

TEST_F(TouchPanel, LongAnswersAreCutToThePacket) {
    m_main->SetLabel(std::string(3000, 'L'));
    const std::string answer = Answer("action_list_touch 0 get label");
    EXPECT_EQ(answer.size(), 2047u);
    EXPECT_EQ(answer.rfind("action_list_touch 0 label LLL", 0), 0u);
}

TEST_F(TouchPanel, PerformQueuesAtTheActionAsItsTriggerMatches) {
    CAction* fader = m_main->GetItem(1);
    struct SCase {
        const char* request;
        unsigned queued;
    };
    const SCase cases[] = {
        {"action_touch 0 1 perform Bool true", 2},   {"action_touch 0 1 perform bool false", 2},
        {"action_touch 0 1 perform Float 0.5", 1},   {"touch action 0 1 perform Unsigned 7", 1},
        {"action_touch 0 1 perform Foo 3", 0},       {"action_touch 0 1 perform Bool", 0},
        {"action_touch 0 1 perform Float  junk", 1},
    };
    for (const SCase& c : cases) {
        const unsigned before = fader->GetCountQueued();
        EXPECT_EQ(Answer(c.request), "") << c.request;
        EXPECT_EQ(fader->GetCountQueued() - before, c.queued) << c.request;
    }
    // The engine thread runs them, at depth 0, and empties the queue.
    const unsigned queued = fader->GetCountQueued();
    auto* runs = static_cast<CCountingTask*>(fader->Add(std::make_unique<CCountingTask>(fader)));
    Actions().OnClock(0.025f);
    EXPECT_EQ(runs->m_runs, queued);
    EXPECT_EQ(fader->GetCountQueued(), 0u);

    // A trigger on the down edge takes only the second event of a Bool, and
    // only when the value reads as on (the argument's reader takes "on").
    CAction* go = m_main->GetItem(0);
    Answer("action_touch 0 0 perform Bool on");
    EXPECT_EQ(go->GetCountQueued(), 1u);
    Answer("action_touch 0 0 perform Bool off");
    EXPECT_EQ(go->GetCountQueued(), 1u);

    m_main->SetEnabled(false);
    Answer("action_touch 0 1 perform Bool true");
    EXPECT_EQ(fader->GetCountQueued(), 0u);
}

TEST_F(TouchPanel, OnlyTouchPanelActionsQueue) {
    CAction* midi = Actions().GetItem(asMidi, 0)->Add();
    midi->SetTrigger(CActionTrigger(attUnsigned, afChange));
    midi->QueEvent(CActionTrigger(attUnsigned, afChange), CArg(1u));
    EXPECT_EQ(midi->GetCountQueued(), 0u);
}

TEST_F(TouchPanel, DatagramsOfThePacketSizeAreIgnored) {
    ASSERT_TRUE(Start(Touch()));
    CTestUdpSocket client;
    std::string request = "touch getapplication";
    request.resize(2048, ' ');
    EXPECT_EQ(Ask(client, request, 300), "");
    EXPECT_TRUE(Touch().GetClients().empty());
    request.resize(2047);
    EXPECT_EQ(Ask(client, request), "getapplication " + CApp::ApplicationToString());
    // Empty, one byte and a zero inside: nothing breaks, the text ends at the zero.
    EXPECT_EQ(Ask(client, "", 300), "");
    EXPECT_EQ(Ask(client, "t", 300), "");
    EXPECT_EQ(Ask(client, std::string("touch getos\0junk", 16)), "getos " + CApp::OperatingSystemToString());
    std::string noise;
    for (int b = 0; b < 256; ++b) {
        noise.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(Ask(client, "action_touch 0 1 perform String " + noise, 300), "");
}

TEST_F(TouchPanel, PageCountsGoToTheClientsOrElseToThePushAddress) {
    CTestUdpSocket broadcast(0, false, INADDR_ANY);
    Touch().SetPushAddress(CIpAddress("255.255.255.255:" + std::to_string(broadcast.Port())));
    ASSERT_TRUE(Start(Touch()));
    std::vector<unsigned char> data;

    m_second->AddPage("Extra");
    ASSERT_TRUE(broadcast.Receive(data));
    EXPECT_EQ(Text(data), "action_list_touch 1 count_page_label 1");

    CTestUdpSocket client;
    ASSERT_NE(Ask(client, "touch getos"), "");
    m_main->SetPage(0, "Renamed");
    ASSERT_TRUE(client.Receive(data));
    EXPECT_EQ(Text(data), "action_list_touch 0 count_page_label 2");
    m_main->RemovePage(1);
    ASSERT_TRUE(client.Receive(data));
    EXPECT_EQ(Text(data), "action_list_touch 0 count_page_label 1");
    EXPECT_FALSE(broadcast.Receive(data, 200));

    // Unchanged and out-of-range pages and lists of other sources tell nobody.
    m_main->SetPage(0, "Renamed");
    m_main->RemovePage(5);
    Actions().GetItem(asMidi, 0)->AddPage("Midi page");
    EXPECT_FALSE(client.Receive(data, 200));
    m_main->NotifyOrvelTouch();
    ASSERT_TRUE(client.Receive(data));
    EXPECT_EQ(Text(data), "action_list_touch 0 count_page_label 1");
}

TEST_F(TouchPanel, TheDigestFollowsLabelsColoursAndTypes) {
    const CDigest start = Touch().CalculateDigest();
    EXPECT_EQ(Touch().CalculateDigest(), start);
    CAction* go = m_main->GetItem(0);
    go->SetLabel("Went");
    const CDigest labelled = Touch().CalculateDigest();
    EXPECT_NE(labelled, start);
    go->SetColour(CColour8(uint8_t{1}, uint8_t{2}, uint8_t{3}));
    const CDigest coloured = Touch().CalculateDigest();
    EXPECT_NE(coloured, labelled);
    go->SetType(tstClock);
    const CDigest typed = Touch().CalculateDigest();
    EXPECT_NE(typed, coloured);
    m_second->SetLabel("Other");
    EXPECT_NE(Touch().CalculateDigest(), typed);
    // Lists of other sources do not count.
    const CDigest now = Touch().CalculateDigest();
    Actions().GetItem(asMidi, 0)->SetLabel("Renamed");
    EXPECT_EQ(Touch().CalculateDigest(), now);
}

// The engine thread edits lists, actions and pages while a panel keeps
// asking; every answer must be whole.
TEST_F(TouchPanel, EditsAndRequestsTogether) {
    ASSERT_TRUE(Start(Touch()));
    std::atomic<bool> stop{false};
    std::atomic<unsigned> answers{0};
    std::atomic<unsigned> broken{0};
    const uint16_t port = Touch().GetPort();
    std::thread panel([&] {
        CTestUdpSocket client;
        const char* requests[] = {"touch digest",
                                  "touch getcount",
                                  "action_list_touch 0 get label",
                                  "action_list_touch 1 get count",
                                  "action_list_touch 0 get digest",
                                  "action_list_touch 0 get page_label 0",
                                  "action_touch 0 0 get label",
                                  "action_touch 0 1 get colour",
                                  "action_touch 1 0 get type",
                                  "action_touch 0 1 perform Bool true",
                                  "touch action 0 2 perform Float 0.5"};
        std::vector<unsigned char> data;
        for (unsigned n = 0; !stop.load(); ++n) {
            client.SendTo(port, requests[n % std::size(requests)]);
            while (client.Receive(data, 0)) {
                const std::string text = Text(data);
                const bool whole = text.rfind("digest ", 0) == 0 || text.rfind("action_", 0) == 0;
                broken += whole ? 0 : 1;
                ++answers;
            }
            if (n % 64 == 0) {
                std::this_thread::yield();
            }
        }
    });
    for (unsigned round = 0; round < 400; ++round) {
        CActionlist* list = Actions().Add(asPennant);
        list->SetLabel("Round " + std::to_string(round));
        for (unsigned a = 0; a < 4; ++a) {
            CAction* action = list->Add();
            action->SetLabel("A" + std::to_string(a));
            action->SetType(static_cast<TActionTouchScreenType>(a));
            action->SetColour(CColour8(static_cast<uint8_t>(round), static_cast<uint8_t>(a), uint8_t{7}));
            action->SetTrigger(CActionTrigger(attUnsigned, afChange));
        }
        m_main->AddPage("P" + std::to_string(round));
        m_main->SetPage(0, "Q" + std::to_string(round));
        if (m_main->GetCountPages() > 8) {
            m_main->RemovePage(0);
        }
        m_main->SetEnabled(round % 2 == 0);
        m_main->GetItem(0)->SetLabel("L" + std::to_string(round));
        Actions().OnClock(0.025f);
        if (round % 50 == 49) {
            Actions().Clear();
            m_main = Actions().Add(asPennant);
            m_main->Add()->SetLabel("Fresh");
            m_main->Add();
            m_main->Add();
        }
        if (round % 8 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The panel goes on until it has been answered a few times at least.
    WaitUntil([&] { return answers.load() >= 20; });
    stop = true;
    panel.join();
    EXPECT_GE(answers.load(), 20u);
    EXPECT_EQ(broken.load(), 0u);
}

} // namespace touch_manager_test
