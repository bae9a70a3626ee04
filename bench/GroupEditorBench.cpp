/*
 * Measures how long the group editor window takes to repaint and to switch groups. The scene's
 * constructor does all the setup in order: write and load a personality, patch fixtures, fill two
 * groups, bring the proxy's mirrors up to date, then show the window on the first group. With no
 * engine thread running, that constructor calls OnClock() and BenchSettle() itself to move changes
 * along. Both benchmarks build the scene outside the timed loop and skip with an error when
 * Ready() finds the grids not filled, so an empty window can't pass as a fast one.
 */
#include "BenchBudget.h"
#include "BenchScreenSetup.h"
#include "app/CmdMacro.h"
#include "engine/core/Engine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/group/WindowGroup.h"
#include "gui/toolkit/Area2.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

// The group editor filling a 1920 x 1080 screen over the real root proxy,
// its mirrors filled from an engine root without its thread: 512 fixtures of
// four parts each (2048 parts) and two groups of 100 members.
namespace {

constexpr unsigned c_group_bench_fixtures = 512;
constexpr unsigned c_group_bench_members = 100;

// The public default constructor lets the scene hold the engine as a plain member.
class CGroupBenchEngine : public CEngine {
public:
    CGroupBenchEngine() = default;
};

// A base class is built before the members of the class derived from it, so resources, home
// directory and network are set up before the engine member is constructed.
struct SGroupBenchHome {
    SGroupBenchHome() {
        BenchScreenResources();
        BenchScreenHome("lantara-group-editor-bench");
        BenchLoopbackNetwork();
    }
};

std::string GroupBenchModel() {
    std::string model = "<model label=\"Quad\" class=\"Led\"><part attribute=\"Dimmer\"><range function=\"Control\" "
                        "offset=\"0\">0,255</range></part>";
    for (unsigned i = 0; i < 4; ++i) {
        // The model's own part sits at offset 0, so the four sub-parts take offsets 1 to 4 and one
        // fixture spans five channels.
        model += "<sub><part attribute=\"Dimmer\"><range function=\"Control\" offset=\"" + std::to_string(1 + i) +
                 "\">0,255</range></part></sub>";
    }
    return model + "</model>";
}

struct SGroupBenchScreen : SGroupBenchHome {
    // Members are built in the order they are declared, whatever this list says: engine has to
    // stay declared ahead of root, which is given its address.
    SGroupBenchScreen() : root(&engine), top(nullptr, false, 1920u, 1080u) {
        CPersManager* library = engine.GetPersonalityManager();
        // An ofstream doesn't create missing directories; without this the file would not be
        // written and nothing would report it.
        std::filesystem::create_directories(library->GetPath() / "User");
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before LoadBlocking() runs.
        std::ofstream(library->GetPath() / "User" / "Bench.xml")
            << "<?xml version=\"1.0\"?><personalities><manufacturer label=\"Bench\" revision=\"1\">" +
                   GroupBenchModel() + "</manufacturer></personalities>";
        CPersManufacturer* maker = library->Add("Bench", true, true);
        maker->LoadBlocking();
        engine.SetProxy(&root);
        for (int u = 0; u < 8; ++u) {
            engine.GetUniverseManager()->Add(false);
        }
        CPersModel* type = maker->GetItem("Quad");
        for (unsigned f = 0; type != nullptr && f < c_group_bench_fixtures; ++f) {
            engine.GetFixtureManager()->Add(CPersonality(maker, type, nullptr), std::string(), -1, true);
        }
        engine.GetFixtureManager()->Notify(ncAll);
        // Group 0 the first 100 parts, group 1 the next 100.
        for (unsigned g = 0; g < 2; ++g) {
            CGroup* group = engine.GetGroupManager()->GetItem(g);
            for (unsigned m = 0; m < c_group_bench_members; ++m) {
                // The groups take neighbouring runs of parts: member 50 of group 1 is part 150,
                // which is sub-part 2 of fixture 37. Together they use parts 0 to 199, the first
                // 50 fixtures.
                const unsigned part = g * c_group_bench_members + m;
                group->Add(engine.GetFixtureManager()->GetItem(part / 4)->GetItem(part % 4)->GetLabel(), -1, true);
            }
            group->Notify(ncAll);
        }
        BenchSettle(engine, root, 1000);
        // The notification is built here and handed straight to the mirror's Receive(), in place
        // of one sent by the engine.
        root.GetPersonalityManager()->Receive([] {
            CCmdItem item(TCmdRecepient::PersManager, TCmdCommand::Notify);
            item.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
            return item;
        }());
        BenchSettle(engine, root, 1000);
        // The count comes from the mirror, so the settling above has to run first.
        for (unsigned m = 0; m < root.GetPersonalityManager()->GetCount(); ++m) {
            root.GetPersonalityManager()->GetItem(m)->Load();
        }
        // Each round clocks the engine, then the proxy, then settles, so an answer from one round
        // can be followed up in the next. Forty rounds of 0.04 s give the proxy 1.6 s of its own
        // time.
        for (int i = 0; i < 40; ++i) {
            engine.GetPersonalityManager()->OnClock();
            root.OnClock(0.04f);
            BenchSettle(engine, root, 1000);
        }
        top.SetVisible(true);
        window = new CWindowGroup(&top, &root);
        top.AddArea(window, false);
        CRect rect;
        rect.Init(0, 0, 1920, 1080);
        window->SetRect(rect);
        // Hidden and shown again so that showing comes as a change, after the window has its final
        // rectangle.
        window->SetVisible(false);
        window->SetVisible(true);
        window->SetGroup(Group(0));
        BenchSettle(engine, root, 1000);
        Paint();
    }
    // The areas go first, while root and engine still exist, and the engine lets go of the proxy
    // before root is destroyed.
    ~SGroupBenchScreen() {
        top.ClearAreas();
        engine.SetProxy(nullptr);
    }
    SGroupBenchScreen(const SGroupBenchScreen&) = delete;
    SGroupBenchScreen& operator=(const SGroupBenchScreen&) = delete;

    CPrxGroup* Group(unsigned index) { return root.GetGroupManager()->GetItem(index); }
    void Paint() {
        CTextureAdapter adapter(screen);
        top.PaintRecursive(adapter, CPoint(), false);
    }
    bool Ready() const {
        return window->GetFixtureGrid()->GetRows() == c_group_bench_fixtures &&
               window->GetPartGrid()->GetRows() == 4 * c_group_bench_fixtures &&
               window->GetMemberGrid()->GetRows() == c_group_bench_members &&
               window->GetMemberList().GetCount() == c_group_bench_members;
    }

    CGroupBenchEngine engine;
    CProxyLantara root;
    CArea2 top;
    COrvelImage screen{1920, 1080, CColour8(0, 0, 0, 255)};
    CWindowGroup* window = nullptr;
};

// Every grid invalidated and the whole window painted on the software path.
// Budget: 10 ms.
void BM_GroupEditorRepaint(benchmark::State& state) {
    SetBudget(state, 10e-3);
    SGroupBenchScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("the group is not shown");
        return;
    }
    for (auto _ : state) {
        screen.window->Invalidate();
        // The casts give the list a single element type, which the three grids' own pointer types
        // may not share.
        for (CAreaGrid* grid : {static_cast<CAreaGrid*>(screen.window->GetMemberGrid()),
                                static_cast<CAreaGrid*>(screen.window->GetFixtureGrid()),
                                static_cast<CAreaGrid*>(screen.window->GetPartGrid())}) {
            grid->Invalidate();
        }
        screen.Paint();
    }
}
BENCHMARK(BM_GroupEditorRepaint)->Unit(benchmark::kMillisecond);

// Switching between the two groups of 100 members: the member subject list
// rebuilt, the grids invalidated, nothing painted. Budget: 1 ms.
void BM_GroupEditorSwitchGroup(benchmark::State& state) {
    SetBudget(state, 1e-3);
    SGroupBenchScreen screen;
    if (!screen.Ready()) {
        state.SkipWithError("the group is not shown");
        return;
    }
    // The scene opens on group 0, so starting at 1 makes the first pass a real switch.
    unsigned next = 1;
    for (auto _ : state) {
        screen.window->SetGroup(screen.Group(next));
        next = 1 - next;
    }
    state.counters["members"] = static_cast<double>(screen.window->GetMemberList().GetCount());
}
BENCHMARK(BM_GroupEditorSwitchGroup)->Unit(benchmark::kMicrosecond);

} // namespace
