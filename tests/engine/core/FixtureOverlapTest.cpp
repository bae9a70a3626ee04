#include "engine/core/PatchTestSupport.h"
#include "engine/core/Schedular.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersWheel.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/Programmer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// Two bars in the first universe, each with its own part and cells at
// levels the programmer holds, run through whole engine cycles; the test is
// the engine thread.
class FixtureOverlap : public PatchTest {
protected:
    void SetUp() override {
        PatchTest::SetUp();
        Cycle();
        Reports();
    }

    // A bar in that mode at that channel of the first universe, its own
    // part and every cell at the level.
    CFixture* Bar(const std::string& mode, unsigned channel, float level) {
        CFixture* fixture = Fixtures().Add(Model("Bar", mode), std::string(), -1, true);
        fixture->SetAddress(Address(0, channel), true);
        m_engine->GetProgrammer()->SetAttribute(fixture, atDimmer, CArg(level));
        for (unsigned i = 0; i < fixture->GetCount(); ++i) {
            m_engine->GetProgrammer()->SetAttribute(fixture->GetItem(i), atDimmer, CArg(level));
        }
        return fixture;
    }
    void Command(const CCmdItem& item) {
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
        m_engine->GetCommands();
    }
    CCmdItem ToFixture(const CFixture* fixture, TCmdCommand command, const CArg& argument) {
        CCmdItem item(TCmdRecepient::Fixture, command);
        item.SetIndex(fixture->GetIndex());
        item.SetArgument1(argument);
        return item;
    }
    void MoveTo(const CFixture* fixture, unsigned channel) {
        Command(ToFixture(fixture, TCmdCommand::SetAddress, CArg(Address(0, channel))));
    }
    void Remode(const CFixture* fixture, const std::string& mode) {
        CCmdItem item = ToFixture(fixture, TCmdCommand::ccSetReload, CArg(Model("Bar", mode).ToString()));
        item.SetArgument2(CArg(true));
        Command(item);
    }
    void Cycle(unsigned count = 1) {
        for (unsigned i = 0; i < count; ++i) {
            m_engine->Cycle(m_schedular, m_save_timer);
        }
    }
    // The first universe's levels as the senders take them, channel 1 first.
    std::array<unsigned char, CUniverse::c_channels> Output() {
        std::array<unsigned char, CUniverse::c_channels> levels{};
        Universes().GetItem(0u)->GetDmxValues(levels.data());
        return levels;
    }
    // Channels first to last (from 1) of the output.
    std::vector<unsigned> Levels(unsigned first, unsigned last) {
        const std::array<unsigned char, CUniverse::c_channels> output = Output();
        return std::vector<unsigned>(output.begin() + first - 1, output.begin() + last);
    }

    CSchedular m_schedular{40.0f, [] {}, [](uint32_t) {}};
    float m_save_timer = 0.0f;
};

// A bar on 101 to 104 and a second one that comes onto, lies on or leaves
// some of its channels: once the second is off them, in the next cycle's
// output they carry the first bar's levels again, and the second's channels
// its own.
TEST_F(FixtureOverlap, ChannelsAFixtureStillOwnsCarryItsLevelsAfterAnOverlapEnds) {
    struct SCase {
        const char* name;
        // The second bar's mode and channel before the change.
        const char* mode;
        unsigned channel;
        std::function<void(CFixture*)> change;
        // The channels the second bar spans after it and keeps at its level;
        // 0 when it keeps none of the first bar's.
        unsigned first;
        unsigned last;
    };
    // The mode goes last: the library keeps it gone.
    const SCase cases[] = {
        {"readdressed onto the first and back", "Three", 201,
         [this](CFixture* second) {
             MoveTo(second, 103);
             Cycle();
             MoveTo(second, 201);
         },
         201, 204},
        {"readdressed from over the first to over its end", "Three", 99,
         [this](CFixture* second) { MoveTo(second, 104); }, 104, 107},
        {"re-moded to fewer channels", "Three", 99, [this](CFixture* second) { Remode(second, "One"); }, 0, 0},
        {"removed", "Three", 103,
         [this](CFixture* second) {
             CCmdItem remove(TCmdRecepient::FixtureManager, TCmdCommand::Remove);
             remove.SetArgument1(CArg(second->GetLabel()));
             Command(remove);
         },
         0, 0},
        {"left without its mode", "Two", 103,
         [this](CFixture*) {
             CPersModel* bar = Model("Bar").GetModel();
             bar->RemoveMode(bar->GetItem("Two"), false);
         },
         0, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixtures().Clear();
        Cycle();
        CFixture* first = Bar("Three", 101, 0.8f);
        Cycle();
        const std::vector<unsigned> alone = Levels(101, 104);
        ASSERT_EQ(alone.size(), 4u);
        for (unsigned level : alone) {
            ASSERT_GT(level, 0u);
        }
        CFixture* second = Bar(c.mode, c.channel, 0.4f);
        Cycle();
        const std::vector<unsigned> other = Levels(c.channel, c.channel + second->GetCountChannel() - 1);
        ASSERT_NE(other.front(), alone.front());

        c.change(second);
        Cycle();
        const std::array<unsigned char, CUniverse::c_channels> output = Output();
        for (unsigned channel = 101; channel <= 104; ++channel) {
            if (channel < c.first || channel > c.last) {
                EXPECT_EQ(output[channel - 1], alone[channel - 101]) << "channel " << channel;
            }
        }
        for (unsigned channel = c.first; c.first != 0 && channel <= c.last; ++channel) {
            EXPECT_EQ(output[channel - 1], other.front()) << "channel " << channel;
        }
        EXPECT_EQ(first->GetAddress(), Address(0, 101));
    }
}

} // namespace
