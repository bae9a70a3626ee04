#include "proxy/Proxy.h"

#include "MirrorTestSupport.h"
#include "app/App.h"
#include "base/Clock.h"
#include "engine/EngineTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace proxy_thread_test {

// The options answer this question with the asking item, index path and
// all, so each answer names the macro that asked.
constexpr TCmdRecepient c_echo_recipient = TCmdRecepient::Options;
constexpr TCmdCommand c_echo_command = TCmdCommand::ccGetCountForwardOsc;

// A root that keeps the index of every answer, in the order they arrive.
class CEchoRoot : public CProxy {
public:
    explicit CEchoRoot(CEngine* engine) : CProxy(engine) {}
    void SendToProxy(const CCmdMacro& macro) override {
        ++m_macros_received;
        for (unsigned i = 0; i < macro.GetCount(); ++i) {
            const CCmdItem& item = macro.GetItem(i);
            if (item.GetRecepient() == c_echo_recipient && item.GetCommand() == c_echo_command) {
                answers.push_back(item.GetIndex());
            }
        }
    }
    std::vector<int> answers;
};

// The GUI thread sends while the real engine thread takes the macros and
// answers; the GUI thread takes the answers once per round, as each frame
// does.
TEST(ProxyEngineThread, EveryMacroArrivesOnceAndInOrder) {
    constexpr int c_macros = 100000;
    // Bounds what waits in the queues, and so the memory the test takes.
    constexpr int c_in_flight = 4000;
    CApp::i_clock = std::make_unique<CClock>();
    CApp::RefreshClock();
    auto engine = std::make_unique<CEngine>(0, nullptr);
    CEchoRoot root(engine.get());
    engine->SetProxy(&root);

    int sent = 0;
    // Only a fault would wait this long; it then fails instead of hanging.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (root.answers.size() < static_cast<size_t>(c_macros) && std::chrono::steady_clock::now() < give_up) {
        for (; sent < c_macros && sent - static_cast<int>(root.answers.size()) < c_in_flight; ++sent) {
            const CCmdItem ask = KitItem(c_echo_recipient, c_echo_command, {sent});
            // Some take the undo road as well; the engine sees no difference.
            root.SendToEngine(sent % 10 == 0 ? KitMacro({ask}, {ask}) : KitMacro({ask}));
        }
        engine->OnClockUi(0.04f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine.reset();

    ASSERT_EQ(root.answers.size(), static_cast<size_t>(c_macros));
    int out_of_place = -1;
    for (int i = 0; i < c_macros && out_of_place < 0; ++i) {
        if (root.answers[static_cast<size_t>(i)] != i) {
            out_of_place = i;
        }
    }
    EXPECT_EQ(out_of_place, -1) << "answer " << out_of_place << " names macro " << root.answers[out_of_place];
    EXPECT_TRUE(root.CanUndo());
    CEngineTestEnvironment::SetClock(CDate(2024, 6, 1), CTime(12, 0, 0));
}

} // namespace proxy_thread_test
