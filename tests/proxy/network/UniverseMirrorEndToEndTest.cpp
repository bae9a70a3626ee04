// The universe mirrors against a real engine root whose cycles the test
// runs by hand: levels that change every cycle, and a removal undone.

#include "engine/TestEngine.h"
#include "engine/core/FileManager.h"
#include "engine/core/Schedular.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace universe_mirror_end_to_end_test {

class UniverseMirrorEndToEnd : public testing::Test {
protected:
    UniverseMirrorEndToEnd()
        : m_root(&m_engine), m_schedular(
                                 40.0f, [] {}, [](uint32_t) {}) {
        m_engine.SetProxy(&m_root);
        m_engine.GetFileManager()->WaitForDocument();
    }
    ~UniverseMirrorEndToEnd() override { m_engine.SetProxy(nullptr); }

    CPrxUniverseManager* Mirrors() const { return m_root.GetUniverseManager(); }
    CUniverseManager* Universes() const { return m_engine.GetUniverseManager(); }

    // One engine cycle, whose levels `write` sets after the GUI's commands
    // are routed, then one GUI frame that takes the cycle's reports.
    template <class TWrite> void Cycle(TWrite&& write) {
        m_engine.GetFileManager()->WaitForDocument();
        m_engine.GetCommands();
        write();
        m_engine.Cycle(m_schedular, m_save_timer);
        m_engine.OnClockUi(0.0f);
    }
    void Cycle() {
        Cycle([] {});
    }
    // Until both queues are empty.
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            Cycle();
        }
        SettleMirrors(m_engine, m_root, 10);
    }

    CTestEngine m_engine;
    CProxyLantara m_root;
    CSchedular m_schedular;
    float m_save_timer = 0.0f;
};

// A chase runs over four universes; after every frame the mirrored levels
// are the engine's published ones, and an observer of one universe is told
// exactly the channels that changed in that cycle, including one that
// changed and changed back.
TEST_F(UniverseMirrorEndToEnd, MirroredLevelsFollowARunningChase) {
    Settle();
    while (Mirrors()->GetCount() < 4) {
        Mirrors()->Add();
        Settle();
    }
    ASSERT_EQ(Universes()->GetCount(), 4u);
    ASSERT_EQ(Mirrors()->GetCount(), 4u);

    CRecordingObserver observer;
    CPrxUniverse* watched = Mirrors()->GetItem(2u);
    watched->Attach(&observer);
    constexpr unsigned c_steps = 40;
    size_t total = 0;
    for (unsigned step = 0; step < c_steps; ++step) {
        std::set<unsigned> changed;
        Cycle([&] {
            for (unsigned u = 0; u < 4; ++u) {
                CUniverse* universe = Universes()->GetItem(u);
                auto set = [&](unsigned channel, unsigned char level) {
                    if (u == 2 && universe->GetChannel(channel) != level) {
                        changed.insert(channel);
                    }
                    universe->SetChannel(channel, level);
                };
                // Each universe's chase moves on by a stride of its own
                // and leaves a dimmed tail behind it.
                const unsigned head = (step * (u + 3) + 100 * u) % CUniverse::c_channels;
                const unsigned tail = (head + CUniverse::c_channels - (u + 3)) % CUniverse::c_channels;
                const unsigned gone = (tail + CUniverse::c_channels - (u + 3)) % CUniverse::c_channels;
                set(gone, 0);
                set(tail, 64);
                set(head, static_cast<unsigned char>(255 - step));
                if (step % 5 == 0) {
                    // Up and back within the cycle: still reported.
                    const unsigned char before = universe->GetChannel(500);
                    set(500, static_cast<unsigned char>(before + 1));
                    set(500, before);
                }
            }
        });
        std::set<unsigned> told;
        for (const auto& notice : observer.notices) {
            EXPECT_EQ(notice.subject, watched);
            EXPECT_GE(notice.code, static_cast<unsigned>(ncLevel));
            EXPECT_TRUE(told.insert(notice.code - ncLevel).second) << "told twice: " << notice.code;
        }
        observer.notices.clear();
        EXPECT_EQ(told, changed) << "step " << step;
        EXPECT_EQ(told.count(500), step % 5 == 0 ? 1u : 0u) << "step " << step;
        total += told.size();
        for (unsigned u = 0; u < 4; ++u) {
            std::array<unsigned char, CUniverse::c_channels> published{};
            Universes()->GetItem(u)->GetDmxValues(published.data());
            for (unsigned channel = 0; channel < CUniverse::c_channels; ++channel) {
                ASSERT_EQ(Mirrors()->GetItem(u)->GetChannel(channel), published[channel])
                    << "universe " << u << " channel " << channel << " step " << step;
            }
        }
    }
    // Three channels move each cycle once the chase is under way.
    EXPECT_GE(total, 3 * c_steps - 3);
    watched->Detach(&observer);
}

// Every setting of three universes, the middle one removed through the
// mirror and the removal undone: the re-added universe gets its place and
// its settings back.
TEST_F(UniverseMirrorEndToEnd, UndoingARemovalRestoresEverySetting) {
    Settle();
    while (Mirrors()->GetCount() < 3) {
        Mirrors()->Add();
        Settle();
    }
    while (Mirrors()->GetCount() > 3) {
        Mirrors()->Remove(Mirrors()->GetItem(Mirrors()->GetCount() - 1));
        Settle();
    }
    for (unsigned u = 0; u < 3; ++u) {
        CPrxUniverse* mirror = Mirrors()->GetItem(u);
        mirror->SetLabel("Stage " + std::to_string(u));
        mirror->SetArtNetIp(CIpAddress("127.0.0." + std::to_string(10 + u)));
        mirror->SetArtNetSubUni(u + 1, u + 4);
        mirror->SetArtNetEnabled(u != 0);
        mirror->SetsAcnEnabled(u != 2);
        mirror->SetsAcnUniverse(20 + u);
        mirror->SetMaster(u == 0);
    }
    Settle();
    struct SSettings {
        std::string label;
        CIpAddress ip;
        unsigned sub_uni;
        bool artnet;
        bool sacn;
        unsigned sacn_universe;
        bool master;
        bool operator==(const SSettings&) const = default;
    };
    auto engine_settings = [&](unsigned u) {
        const CUniverse* e = Universes()->GetItem(u);
        return SSettings{e->GetLabel(),       e->GetArtNetIp(),     e->GetArtNetSubUni(), e->GetArtNetEnabled(),
                         e->GetsAcnEnabled(), e->GetsAcnUniverse(), e->GetMaster()};
    };
    auto mirror_settings = [&](unsigned u) {
        const CPrxUniverse* m = Mirrors()->GetItem(u);
        return SSettings{m->GetLabel(),       m->GetArtNetIp(),     m->GetArtNetSubUni(), m->GetArtNetEnabled(),
                         m->GetsAcnEnabled(), m->GetsAcnUniverse(), m->GetMaster()};
    };
    std::vector<SSettings> before;
    for (unsigned u = 0; u < 3; ++u) {
        before.push_back(engine_settings(u));
        EXPECT_EQ(mirror_settings(u), before.back()) << u;
    }
    EXPECT_EQ(before[1].label, "Stage 1");
    EXPECT_EQ(before[1].sub_uni, 0x25u);
    EXPECT_FALSE(before[1].master);

    Mirrors()->Remove(Mirrors()->GetItem(1u));
    Settle();
    ASSERT_EQ(Universes()->GetCount(), 2u);
    ASSERT_EQ(Mirrors()->GetCount(), 2u);
    EXPECT_EQ(Mirrors()->GetItem(1u)->GetLabel(), "Stage 2");

    m_root.Undo();
    Settle();
    ASSERT_EQ(Universes()->GetCount(), 3u);
    ASSERT_EQ(Mirrors()->GetCount(), 3u);
    for (unsigned u = 0; u < 3; ++u) {
        EXPECT_EQ(engine_settings(u), before[u]) << u;
        EXPECT_EQ(mirror_settings(u), before[u]) << u;
    }
}

// Universes that share a label: the one asked for goes, the others stay,
// and the undo puts it back in its place.
TEST_F(UniverseMirrorEndToEnd, OfUniversesWithOneLabelTheOneAskedForGoes) {
    Settle();
    while (Mirrors()->GetCount() < 4) {
        Mirrors()->Add();
        Settle();
    }
    while (Mirrors()->GetCount() > 4) {
        Mirrors()->Remove(Mirrors()->GetItem(Mirrors()->GetCount() - 1));
        Settle();
    }
    // Told apart by their sACN universes.
    const char* const labels[] = {"Same", "Other", "Same", "Same"};
    for (unsigned u = 0; u < 4; ++u) {
        Mirrors()->GetItem(u)->SetLabel(labels[u]);
        Mirrors()->GetItem(u)->SetsAcnUniverse(30 + u);
    }
    Settle();
    const auto engine_order = [&] {
        std::vector<unsigned> order;
        for (unsigned u = 0; u < Universes()->GetCount(); ++u) {
            order.push_back(Universes()->GetItem(u)->GetsAcnUniverse());
        }
        return order;
    };
    const auto mirror_order = [&] {
        std::vector<unsigned> order;
        for (unsigned u = 0; u < Mirrors()->GetCount(); ++u) {
            order.push_back(Mirrors()->GetItem(u)->GetsAcnUniverse());
        }
        return order;
    };
    const std::vector<unsigned> all = {30, 31, 32, 33};
    ASSERT_EQ(engine_order(), all);
    const struct {
        std::vector<unsigned> removed;
        std::vector<unsigned> left;
    } cases[] = {{{2}, {30, 31, 33}}, {{3}, {30, 31, 32}}, {{3, 0}, {31, 32}}, {{0, 2, 3}, {31}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.removed));
        std::vector<CPrxUniverse*> going;
        for (unsigned u : c.removed) {
            going.push_back(Mirrors()->GetItem(u));
        }
        Mirrors()->Remove(going);
        Settle();
        EXPECT_EQ(engine_order(), c.left);
        EXPECT_EQ(mirror_order(), c.left);
        m_root.Undo();
        Settle();
        EXPECT_EQ(engine_order(), all);
        EXPECT_EQ(mirror_order(), all);
        for (unsigned u = 0; u < 4; ++u) {
            EXPECT_EQ(Universes()->GetItem(u)->GetLabel(), labels[u]) << u;
        }
    }
}

// The settings' rows against the engine's universe, with values away from
// the defaults.
TEST_F(UniverseMirrorEndToEnd, TheUniverseRowsAgreeWithTheEngine) {
    Settle();
    if (Mirrors()->GetCount() == 0) {
        Mirrors()->Add();
        Settle();
    }
    ASSERT_GE(Universes()->GetCount(), 1u);
    CUniverse& universe = *Universes()->GetItem(0u);
    universe.SetLabel("Stage left");
    universe.SetMaster(false);
    universe.SetsAcnUniverse(9);
    universe.SetArtNetSubUni(0x21);
    Settle();
    CCmdItem address(TCmdRecepient::Universe, TCmdCommand::Notify);
    address.SetIndex(0);
    ExpectMirrorEntriesAgree(m_engine, m_root, CBaseUniverse::MirrorTable(), address, universe,
                             *Mirrors()->GetItem(0u));
    EXPECT_EQ(Mirrors()->GetItem(0u)->GetLabel(), "Stage left");
    EXPECT_FALSE(Mirrors()->GetItem(0u)->GetMaster());
    EXPECT_EQ(Mirrors()->GetItem(0u)->GetsAcnUniverse(), 9u);
    EXPECT_EQ(Mirrors()->GetItem(0u)->GetCounters().wrong_kind, 0u);
}

// The list's count row against the engine's manager, with more universes
// than a new show has: its code asks for it, the manager answers once with
// the row's kind, and the mirror ends with as many universes.
TEST_F(UniverseMirrorEndToEnd, TheManagerRowsAgreeWithTheEngine) {
    Settle();
    while (Universes()->GetCount() < unsigned{CBaseUniverseManager::c_default_universes} + 2) {
        Universes()->Add(false);
    }
    Settle();
    ExpectMirrorOwnRowsAnswered(m_engine, m_root, CPrxUniverseManager::MirrorTable(),
                                CCmdItem(TCmdRecepient::UniverseManager, TCmdCommand::Notify));
    EXPECT_EQ(Mirrors()->GetCount(), Universes()->GetCount());
    EXPECT_EQ(Mirrors()->GetCounters().wrong_kind + Mirrors()->GetCounters().unknown, 0u);
}

} // namespace universe_mirror_end_to_end_test
