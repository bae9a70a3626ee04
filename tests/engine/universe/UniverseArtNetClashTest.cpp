// Universes that send Art-Net to one address: which pairs clash, and the
// one log line for each clash that begins.

#include "engine/universe/UniverseManager.h"

#include "app/AppTestSupport.h"
#include "base/IpAddress.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace universe_artnet_clash_test {

struct SOutput {
    bool enabled;
    const char* ip;
    unsigned char sub_uni;
};

struct SClashCase {
    const char* what;
    SOutput a;
    SOutput b;
    bool clash;
};

TEST(UniverseArtNetClash, ClashesAreOneSubUniverseTheSameNodeTakesTwice) {
    const SClashCase cases[] = {
        {"one unicast", {true, "10.0.0.5", 0x01}, {true, "10.0.0.5", 0x01}, true},
        {"the broadcast", {true, "255.255.255.255", 0x10}, {true, "255.255.255.255", 0x10}, true},
        {"a broadcast over a unicast", {true, "2.255.255.255", 0x01}, {true, "2.0.0.7", 0x01}, true},
        {"two nodes", {true, "10.0.0.5", 0x01}, {true, "10.0.0.6", 0x01}, false},
        {"two sub-universes", {true, "255.255.255.255", 0x01}, {true, "255.255.255.255", 0x02}, false},
        {"one switched off", {true, "255.255.255.255", 0x01}, {false, "255.255.255.255", 0x01}, false},
    };
    SUniverseContext context;
    for (const SClashCase& c : cases) {
        SCOPED_TRACE(c.what);
        CUniverseManager manager(context);
        CUniverse* a = manager.Add(false);
        CUniverse* b = manager.Add(false);
        for (const auto& [universe, output] : {std::pair{a, c.a}, std::pair{b, c.b}}) {
            universe->SetArtNetIP(CIpAddress(output.ip));
            universe->SetArtNetSubUni(output.sub_uni);
            universe->SetArtNetEnabled(output.enabled);
        }
        EXPECT_EQ(a->ArtNetClashesWith(*b), c.clash);
        EXPECT_EQ(b->ArtNetClashesWith(*a), c.clash);
        EXPECT_FALSE(a->ArtNetClashesWith(*a));
    }
}

class UniverseArtNetClashLog : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_logger = std::make_unique<CLogger>(2);
    }

    // The universe manager's messages since the last call.
    std::vector<std::string> NewLines() {
        CApp::i_logger->Save();
        std::vector<std::string> lines;
        const std::string head = "[UniverseManager] ";
        for (const std::string& line : ReadLines(LogFolder() / CApp::i_logger->GetFileName())) {
            if (const auto at = line.find(head); at != std::string::npos) {
                lines.push_back(line.substr(at + head.size()));
            }
        }
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(m_seen, lines.size())));
        m_seen += lines.size();
        return lines;
    }

    // As the engine does each cycle.
    void Cycles(unsigned n) {
        for (unsigned i = 0; i < n; ++i) {
            m_manager.OnClock(0.025f);
        }
    }

    static void Send(CUniverse* universe, unsigned char sub_uni) {
        universe->SetArtNetIP(CIpAddress("255.255.255.255"));
        universe->SetArtNetSubUni(sub_uni);
        universe->SetArtNetEnabled(true);
    }

    SUniverseContext m_context;
    CUniverseManager m_manager{m_context};
    std::size_t m_seen = 0;
};

TEST_F(UniverseArtNetClashLog, EachClashIsLoggedOnceWhenItBegins) {
    CUniverse* first = m_manager.Add(false);
    CUniverse* second = m_manager.Add(false);
    CUniverse* third = m_manager.Add(false);
    Send(first, 0x01);
    Send(second, 0x02);
    Cycles(3);
    EXPECT_TRUE(NewLines().empty());

    // The halfway states of one change log nothing: the second universe
    // passes the third's sub-universe on its way.
    Send(third, 0x03);
    second->SetArtNetSubUni(0x03);
    second->SetArtNetSubUni(0x01);
    Cycles(40);
    EXPECT_EQ(NewLines(),
              std::vector<std::string>{"Universes 1, 2 send Art-Net to one address: 255.255.255.255 @ 0.1"});

    // A third universe joining the clash is logged with all of it.
    third->SetArtNetSubUni(0x01);
    Cycles(40);
    EXPECT_EQ(NewLines(),
              std::vector<std::string>{"Universes 1, 2, 3 send Art-Net to one address: 255.255.255.255 @ 0.1"});

    // Ended, the clash is forgotten; back, it is logged again.
    second->SetArtNetEnabled(false);
    third->SetArtNetSubUni(0x05);
    Cycles(2);
    EXPECT_TRUE(NewLines().empty());
    second->SetArtNetEnabled(true);
    Cycles(2);
    EXPECT_EQ(NewLines(),
              std::vector<std::string>{"Universes 1, 2 send Art-Net to one address: 255.255.255.255 @ 0.1"});

    // A removed universe takes its part of the clash with it.
    m_manager.Remove(first);
    Cycles(2);
    EXPECT_TRUE(NewLines().empty());
    EXPECT_FALSE(second->ArtNetClashesWith(*third));
}

} // namespace universe_artnet_clash_test
