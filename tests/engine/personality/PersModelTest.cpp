/*
 * Exercises a personality model and the tree below it: modes, sub-fixtures, wheels, ranges and
 * change entries. Most tests put two models under a manufacturer, send command items to the
 * manufacturer, which passes them down by index path, and read the replies and reports from the
 * recorder set as its parent. Other tests call a model without any parent directly. Setters and
 * list calls take a final flag: true builds quietly, while false reports the change and raises the
 * modified flags. The clock is shared by the whole application, so the fixture drops it after each
 * test.
 */
#include "engine/personality/PersModel.h"

#include "PersTestSupport.h"
#include "app/App.h"
#include "base/Clock.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersChange.h"
#include "engine/personality/PersManufacturer.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// An item addressed by a whole index path.
CCmdItem PathItem(TCmdRecepient kind, TCmdCommand command, std::vector<int> path, const CArg& arg1 = CArg(),
                  const CArg& arg2 = CArg()) {
    CCmdItem item(kind, command);
    // Entry i of the path becomes index level i. Levels beyond the end of the path stay as the
    // constructor left them.
    for (size_t i = 0; i < path.size(); ++i) {
        item.SetIndex(static_cast<unsigned>(i), path[i]);
    }
    item.SetArgument1(arg1);
    item.SetArgument2(arg2);
    return item;
}

std::vector<int> PathOf(const CCmdItem& item) {
    std::vector<int> path;
    for (unsigned level = 0; level < CCmdItem::c_index_levels; ++level) {
        path.push_back(ReadIndex(item, level));
    }
    // Trailing -1 levels are cut and inner ones kept: -1, 1, -1, -1 becomes -1, 1. A path that was
    // given with a -1 at its end therefore compares equal to the shorter one.
    while (!path.empty() && path.back() == -1) {
        path.pop_back();
    }
    return path;
}

// A wheel whose highest channel offset is count - 1.
CPersWheel* WheelOfChannels(CPersSub* sub, TPart part, unsigned count) {
    CPersWheel* wheel = sub->AddWheel(part, -1, true);
    // count must be at least 1, since the subtraction is unsigned and would wrap at 0. A count of
    // 3 gives offset 2, which the owner then counts as three channels.
    wheel->AddRange(CDmxRange(rtControl, count - 1, 0, 255), true);
    return wheel;
}

// A manufacturer outside any library (its own index is -1) holding two
// models; the second one is under test.
class ModelTree : public testing::Test {
protected:
    ModelTree() {
        // The parent is set before the models are added, and m_top outlives m_maker because it is
        // declared first. The manufacturer holds the models; m_model merely points to the second
        // one.
        m_maker.SetEnginePartParent(&m_top);
        m_maker.Add("First", -1, true);
        m_model = m_maker.Add("Second", -1, true);
    }
    // i_clock is static, so a clock set by one test would otherwise still be there for the next.
    ~ModelTree() override { CApp::i_clock.reset(); }

    // Every reply to one request, through the manufacturer.
    std::vector<CCmdItem> Ask(const CCmdItem& item) {
        // Clearing first drops reports from the setup, so the result holds what this one request
        // caused.
        m_top.Clear();
        m_maker.Receive(item);
        return m_top.Replies();
    }
    CCmdItem Command(TCmdCommand command, const CArg& arg1 = CArg(), const CArg& arg2 = CArg(), int position = -1) {
        // Index 1 at the second level picks the model under test. The third level is the place in
        // one of the model's lists, where -1 means no place, so additions go to the end.
        return PathItem(TCmdRecepient::PersModel, command, {-1, 1, position}, arg1, arg2);
    }
    std::vector<std::string> ModeLabels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_model->GetCount(); ++i) {
            labels.push_back(m_model->GetItem(i)->GetLabel());
        }
        return labels;
    }
    static void SetClock(const CDate& date, const CTime& time) {
        auto clock = std::make_unique<CClock>();
        clock->SetDate(date);
        clock->SetTime(time);
        // Assigning to the pointer destroys the clock installed before, so a test can call this
        // several times to let time pass.
        CApp::i_clock = std::move(clock);
    }

    CRecorder m_top;
    CPersManufacturer m_maker{nullptr, nullptr, nullptr, "xml"};
    CPersModel* m_model = nullptr;
};

TEST_F(ModelTree, EveryKindIsReachedByItsPathAndReportsIt) {
    // Siblings at index 0 are there on purpose: with a second mode, sub-fixture, change or wheel
    // ahead of the target, a lookup that drops or swaps an index level lands on the wrong object
    // and gives another answer.
    m_model->AcquireWheel(ptDimmer)->SetLabel("model wheel", true);
    m_model->AddSub(TCmdRecepient::PersModelSub, -1, true);
    CPersSub* model_sub = m_model->AddSub(TCmdRecepient::PersModelSub, -1, true);
    model_sub->AcquireWheel(ptShutter)->SetLabel("model sub wheel", true);
    m_model->AddChange("ann", "first", -1, true);
    CPersChange* change = m_model->AddChange("bob", "second", -1, true);
    m_model->AddMode("Basic", -1, true);
    CPersMode* mode = m_model->AddMode("Extended", -1, true);
    mode->AcquireWheel(ptDimmer);
    mode->AcquireWheel(ptGobo)->SetLabel("mode wheel", true);
    mode->AddSub(TCmdRecepient::PersModeSub, -1, true);
    CPersSub* mode_sub = mode->AddSub(TCmdRecepient::PersModeSub, -1, true);
    mode_sub->AcquireWheel(ptFog);
    CPersWheel* deep = mode_sub->AcquireWheel(ptLamp);
    deep->SetLabel("mode sub wheel", true);
    deep->AddRange(CDmxRange(rtOn, 0, 10, 20), true);

    struct Case {
        TCmdRecepient kind;
        TCmdCommand command;
        std::vector<int> path;
        CArg answer;
    };
    // Paths grow by one level per step down. In -1, 1, 1, 1, 1, 0 the manufacturer has no index of
    // its own, then come model 1, mode 1, sub-fixture 1, wheel 1 and range 0, whose minimum is 10.
    const Case cases[] = {
        {TCmdRecepient::PersModel, TCmdCommand::GetLabel, {-1, 1}, CArg("Second")},
        {TCmdRecepient::PersModelWheel, TCmdCommand::GetLabel, {-1, 1, 0}, CArg("model wheel")},
        {TCmdRecepient::PersModelSub, TCmdCommand::GetCountWheel, {-1, 1, 1}, CArg(1u)},
        {TCmdRecepient::PersModelSubWheel, TCmdCommand::GetLabel, {-1, 1, 1, 0}, CArg("model sub wheel")},
        {TCmdRecepient::PersChange, TCmdCommand::GetUser, {-1, 1, 1}, CArg("bob")},
        {TCmdRecepient::PersMode, TCmdCommand::GetLabel, {-1, 1, 1}, CArg("Extended")},
        {TCmdRecepient::PersModeWheel, TCmdCommand::GetLabel, {-1, 1, 1, 1}, CArg("mode wheel")},
        {TCmdRecepient::PersModeSub, TCmdCommand::GetCountWheel, {-1, 1, 1, 1}, CArg(2u)},
        {TCmdRecepient::PersModeSubWheel, TCmdCommand::GetLabel, {-1, 1, 1, 1, 1}, CArg("mode sub wheel")},
        {TCmdRecepient::PersModeSubRange, TCmdCommand::ccGetMin, {-1, 1, 1, 1, 1, 0}, CArg(10u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const std::vector<CCmdItem> replies = Ask(PathItem(c.kind, c.command, c.path));
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetArgument1(), c.answer);
        // A reply names the object that answered by the same path the request used, so a client
        // can match the two.
        EXPECT_EQ(PathOf(replies[0]), c.path);
    }

    // Reports carry the same paths; the model's travel in a macro of their own.
    m_top.Clear();
    m_model->SetAlias("Alias", false);
    ASSERT_EQ(m_top.macros.size(), 1u);
    EXPECT_EQ(PathOf(m_top.macros[0].GetItem(0)), (std::vector<int>{-1, 1}));
    EXPECT_EQ(m_top.macros[0].GetItem(0).GetArgument1(), CArg(ncAlias));

    m_top.Clear();
    // These five calls must stay in the order of the reports table, because the comparison below
    // goes by position. The new wheel is appended, which raises the count from 2 to 3 and leaves
    // the wheel behind deep at index 1 for the report after it.
    mode->SetMatrixWidth(4, false);
    mode_sub->AddWheel(ptPosition, -1, false);
    mode_sub->Notify(ncList);
    deep->SetLabel("renamed", false);
    change->SetNotes("changed", false);
    const struct {
        TCmdRecepient kind;
        TCmdCommand command;
        std::vector<int> path;
        CArg value;
    } reports[] = {
        {TCmdRecepient::PersMode, TCmdCommand::Notify, {-1, 1, 1}, CArg(ncMatrixWidth)},
        {TCmdRecepient::PersModeSub, TCmdCommand::GetCountWheel, {-1, 1, 1, 1}, CArg(3u)},
        {TCmdRecepient::PersModeSub, TCmdCommand::Notify, {-1, 1, 1, 1}, CArg(ncList)},
        {TCmdRecepient::PersModeSubWheel, TCmdCommand::GetLabel, {-1, 1, 1, 1, 1}, CArg("renamed")},
        {TCmdRecepient::PersChange, TCmdCommand::Notify, {-1, 1, 1}, CArg(ncNotes)},
    };
    std::vector<CCmdItem> items;
    for (const CCmdItem& item : m_top.items) {
        // Raising the modified flag also sends items for the manufacturer. They are left out here
        // because ModifiedFlagsRiseOnceAndClearDownwards checks them.
        if (item.GetRecepient() != TCmdRecepient::PersManufacturer) {
            items.push_back(item);
        }
    }
    // A fatal check, since the loop indexes reports by the position in items.
    ASSERT_EQ(items.size(), std::size(reports));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].GetRecepient(), reports[i].kind) << i;
        EXPECT_EQ(items[i].GetCommand(), reports[i].command) << i;
        EXPECT_EQ(PathOf(items[i]), reports[i].path) << i;
        EXPECT_EQ(items[i].GetArgument1(), reports[i].value) << i;
    }
}

TEST_F(ModelTree, PositionsPastTheEndAndForeignKindsReachNobody) {
    // The model gets one mode and nothing else, so mode index 1 is already one past the end and
    // index 0 finds no wheel, sub-fixture or change. An index of -1 is no wildcard: it reaches
    // nobody either. The last two items carry kinds that do not belong below a model.
    m_model->AddMode("Basic", -1, true);
    const CCmdItem items[] = {
        PathItem(TCmdRecepient::PersModel, TCmdCommand::GetLabel, {-1, 2}),
        PathItem(TCmdRecepient::PersModel, TCmdCommand::GetLabel, {-1, -1}),
        PathItem(TCmdRecepient::PersMode, TCmdCommand::GetLabel, {-1, 1, 1}),
        PathItem(TCmdRecepient::PersMode, TCmdCommand::GetLabel, {-1, 1, -1}),
        PathItem(TCmdRecepient::PersModelWheel, TCmdCommand::GetLabel, {-1, 1, 0}),
        PathItem(TCmdRecepient::PersModelSub, TCmdCommand::GetCountWheel, {-1, 1, 0}),
        PathItem(TCmdRecepient::PersChange, TCmdCommand::GetUser, {-1, 1, 0}),
        PathItem(TCmdRecepient::PersModeSub, TCmdCommand::GetCountWheel, {-1, 1, 0, 0}),
        PathItem(TCmdRecepient::PersModeWheel, TCmdCommand::GetLabel, {-1, 1, 0, 0}),
        PathItem(TCmdRecepient::FixtureSub, TCmdCommand::GetLabel, {-1, 1, 0}),
        PathItem(TCmdRecepient::PersManager, TCmdCommand::GetCount, {-1, 1, 0}),
    };
    for (const CCmdItem& item : items) {
        EXPECT_TRUE(Ask(item).empty()) << static_cast<int>(item.GetRecepient());
    }
}

TEST_F(ModelTree, ChannelCountsFollowTheWheelsUpTheTree) {
    CPersMode* mode = m_model->AddMode("Basic", -1, true);
    CPersSub* sub = mode->AddSub(TCmdRecepient::PersModeSub, -1, true);
    // Channel counts are the highest offset plus one, not a sum: wheels of 3, 1 and 5 channels
    // make 5.
    WheelOfChannels(sub, ptDimmer, 3);
    WheelOfChannels(sub, ptShutter, 1);
    CPersWheel* wide = WheelOfChannels(sub, ptGobo, 5);
    WheelOfChannels(m_model, ptPosition, 2);
    EXPECT_EQ(sub->GetCountChannel(), 5u);
    EXPECT_EQ(mode->GetCountChannel(), 5u);
    // The model's own wheels need 2 channels and the mode 5; together they need the larger number.
    // With a null mode the 2 of the model remain.
    EXPECT_EQ(m_model->GetCountChannel(mode), 5u);
    EXPECT_EQ(m_model->GetCountChannel(nullptr), 2u);
    EXPECT_EQ(m_model->GetCountChannelsMax(), 5u);

    sub->RemoveWheel(wide, false);
    // With the widest wheel gone the count falls back to the next one, 3, so it must not be kept
    // from an earlier call.
    EXPECT_EQ(mode->GetCountChannel(), 3u);
    EXPECT_EQ(m_model->GetCountChannel(mode), 3u);

    // A sub-fixture of the model counts for the model.
    CPersSub* own = m_model->AddSub(TCmdRecepient::PersModelSub, -1, true);
    CPersWheel* own_wheel = WheelOfChannels(own, ptFog, 7);
    EXPECT_EQ(m_model->GetCountChannel(), 7u);
    own->RemoveWheel(own_wheel, true);
    EXPECT_EQ(m_model->GetCountChannel(), 2u);

    m_model->AddMode("Small", -1, true);
    // The empty mode gives 0 although the model's own position wheel needs 2 channels, so the
    // minimum is taken over the modes alone.
    EXPECT_EQ(m_model->GetCountChannelsMin(), 0u);
    EXPECT_EQ(m_model->GetCountChannelsMax(), 3u);
}

TEST_F(ModelTree, ModifiedFlagsRiseOnceAndClearDownwards) {
    CPersMode* mode = m_model->AddMode("Basic", -1, true);
    CPersSub* sub = mode->AddSub(TCmdRecepient::PersModeSub, -1, true);
    CPersWheel* wheel = sub->AddWheel(ptDimmer, -1, true);
    CPersChange* change = m_model->AddChange("ann", "", -1, true);
    // Everything so far was added with the quiet flag, and that leaves the modified flags down.
    EXPECT_FALSE(m_maker.GetModified());

    const auto modified_reports = [this] {
        return std::count_if(m_top.items.begin(), m_top.items.end(), [](const CCmdItem& item) {
            // Counts the items that tell the manufacturer's listeners about its modified flag; 4
            // is the code they carry.
            return item.GetRecepient() == TCmdRecepient::PersManufacturer && item.GetArgument1() == CArg(4u);
        });
    };
    m_top.Clear();
    wheel->SetLabel("x", false);
    wheel->SetLabel("y", false);
    EXPECT_TRUE(sub->GetModified());
    EXPECT_TRUE(mode->GetModified());
    EXPECT_TRUE(m_model->GetModified());
    EXPECT_TRUE(m_maker.GetModified());
    // Two label changes give one report: the first raises the flags up to the manufacturer, the
    // second finds them raised already. The other model, a sibling and not a parent, stays
    // unmodified.
    EXPECT_EQ(modified_reports(), 1);
    EXPECT_FALSE(m_maker.GetItem(0u)->GetModified());

    m_maker.SetModified(false);
    EXPECT_FALSE(wheel->GetModified());
    EXPECT_FALSE(m_maker.GetModified());
    // The recorder was not cleared in between, so this is the one report of raising plus one of
    // clearing. Clearing at the manufacturer also reaches the wheel four levels below.
    EXPECT_EQ(modified_reports(), 2);

    change->SetDate(CDate(2020, 5, 6), false);
    EXPECT_TRUE(m_maker.GetModified());
    // Clearing can start at the model too, and it covers the change entries as well as the wheels.
    m_model->SetModified(false);
    EXPECT_FALSE(change->GetModified());
    EXPECT_FALSE(m_model->GetModified());
    // The angle setters have no quiet flag and mark the model modified whenever the value changes.
    m_model->SetAnglePan(200.0f);
    EXPECT_TRUE(m_model->GetModified());
}

TEST_F(ModelTree, SubFixturesAndLayoutInAMode) {
    CPersMode* mode = m_model->AddMode("Basic", -1, true);
    m_model->AddSub(TCmdRecepient::PersModelSub, -1, true);
    m_model->AddSub(TCmdRecepient::PersModelSub, -1, true);
    for (int i = 0; i < 3; ++i) {
        mode->AddSub(TCmdRecepient::PersModeSub, -1, true);
    }
    CPersModel* other = m_maker.GetItem(0u);
    CPersMode* foreign = other->AddMode("Foreign", -1, true);
    foreign->AddSub(TCmdRecepient::PersModeSub, -1, true);

    // Model and mode share one numbering, the model's sub-fixtures first: 2 plus 3 make 5, index 1
    // is still the model's second and index 2 is the mode's first. Index 5 is past the end.
    EXPECT_EQ(m_model->GetCountSub(mode), 5u);
    EXPECT_EQ(m_model->GetItemSub(mode, 2), mode->GetItemSub(0));
    EXPECT_EQ(m_model->GetItemSub(mode, 1), m_model->GetItemSub(1u));
    EXPECT_EQ(m_model->GetItemSub(mode, 5), nullptr);
    EXPECT_EQ(m_model->GetCountSub(nullptr), 2u);
    // A mode that belongs to another model adds nothing, exactly as a null mode does.
    EXPECT_EQ(m_model->GetCountSub(foreign), 2u);
    EXPECT_EQ(m_model->GetItemSub(foreign, 2), nullptr);
    EXPECT_EQ(mode->GetItemSub(1)->GetIndex(), 1);
    EXPECT_EQ(mode->GetItemSub(1)->GetModelHandle(), m_model);
    EXPECT_EQ(mode->GetModelHandle(), m_model);
    EXPECT_EQ(m_model->GetModelHandle(), m_model);

    // Matrix width: the mode's, the model's, the model's sub-fixture count, 1.
    EXPECT_EQ(m_model->GetMatrixWidth(mode), 2u);
    EXPECT_EQ(other->GetMatrixWidth(nullptr), 1u);
    m_model->SetMatrixWidth(6, true);
    EXPECT_EQ(m_model->GetMatrixWidth(mode), 6u);
    mode->SetMatrixWidth(3, true);
    EXPECT_EQ(m_model->GetMatrixWidth(mode), 3u);
    // The foreign mode has no say here, so the width is the model's 6 and not the 3 of this
    // model's mode.
    EXPECT_EQ(m_model->GetMatrixWidth(foreign), 6u);
    // 513 is refused and the old 3 stays. 512 is still accepted, as AnswersAndSetters shows.
    mode->SetMatrixWidth(513, false);
    EXPECT_EQ(mode->GetMatrixWidth(), 3u);

    // The mode's mapping wins, Unknown included.
    m_model->SetMatrixMapping(mmCwbl, true);
    // The mode has no mapping of its own, yet its Unknown hides the model's mapping. Width works
    // differently: there an unset mode falls through to the model.
    EXPECT_EQ(m_model->GetMatrixMapping(mode), mmUnknown);
    EXPECT_EQ(m_model->GetMatrixMapping(foreign), mmCwbl);
    mode->SetMatrixMappingMethod(mmVbhr, true);
    EXPECT_EQ(m_model->GetMatrixMapping(mode), mmVbhr);
}

TEST(PersModel, MatrixWidthWithoutWidthsIsTheSubFixtureCount) {
    // The three null arguments leave the model without a parent, which these tests can do because
    // they call it directly and need no reports.
    CPersModel model(nullptr, nullptr, nullptr);
    CPersMode* mode = model.AddMode("", -1, true);
    EXPECT_EQ(model.GetMatrixWidth(mode), 1u);
    for (int i = 0; i < 4; ++i) {
        model.AddSub(TCmdRecepient::PersModelSub, -1, true);
    }
    EXPECT_EQ(model.GetMatrixWidth(mode), 4u);
}

TEST(PersModel, ClassIsDerivedFromTheWheels) {
    struct Case {
        const char* name;
        // Parts of the wheels placed in the model itself and in its one mode; the class is derived
        // from both together.
        std::vector<TPart> model;
        std::vector<TPart> mode;
        float pan;
        float tilt;
        TFixtureClass expected;
        const char* label;
    };
    // Order decides where several parts match: barrel beats position, fog and shutter beat dimmer.
    // With a position wheel the angles choose between yoke and scanner: 540 by 270 is a yoke, 300
    // by 270 a scanner. A gobo in the mode then turns a yoke wash into a yoke spot. The label is
    // the default name that goes with the class.
    const Case cases[] = {
        {"nothing", {}, {}, 180, 90, fcUnknown, "fixture"},
        {"yoke spot", {ptPosition}, {ptGobo}, 540, 270, fcYokeSpot, "yoke"},
        {"yoke wash", {ptPosition}, {}, 540, 270, fcYokeWash, "yoke"},
        {"scanner", {ptPosition, ptGobo}, {}, 300, 270, fcScanner, "scanner"},
        {"position in a mode", {}, {ptPosition}, 180, 90, fcScanner, "scanner"},
        {"barrel first", {ptBarrel, ptPosition}, {}, 540, 270, fcBarrel, "barrel"},
        {"fog", {ptFog, ptDimmer}, {}, 180, 90, fcFog, "fog"},
        {"colour wheel", {ptColourFix, ptShutter}, {}, 180, 90, fcColourChanger, "colour"},
        {"mode mixes colour", {ptShutter}, {ptColourMix}, 180, 90, fcColourChanger, "colour"},
        {"strobe", {ptShutter, ptDimmer}, {}, 180, 90, fcStrobe, "strobe"},
        {"dimmer", {ptDimmer}, {}, 180, 90, fcDimmer, "dimmer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPersModel model(nullptr, nullptr, nullptr);
        CPersMode* mode = model.AddMode("Basic", -1, true);
        for (TPart part : c.model) {
            model.AddWheel(part, -1, true);
        }
        for (TPart part : c.mode) {
            mode->AddWheel(part, -1, true);
        }
        model.SetAnglePan(c.pan);
        model.SetAngleTilt(c.tilt);
        // Nothing is forced here, so the derived class and the class in effect have to agree.
        EXPECT_EQ(model.DetermineClass(), c.expected);
        EXPECT_EQ(model.GetClass(), c.expected);
        EXPECT_EQ(model.GetLabelDefault(), c.label);
    }

    // Colour from ranges: RGB in a mode makes an LED, CMY in the model a colour changer.
    CPersModel led(nullptr, nullptr, nullptr);
    // A colour mixing wheel without ranges counts as a colour changer, as in the table above, so
    // these two models need ranges to show the difference: green leads to an LED, cyan does not.
    led.AddMode("Basic", -1, true)->AddWheel(ptColourMix, -1, true)->AddRange(CDmxRange(rtGreen, 0, 0, 255), true);
    EXPECT_EQ(led.GetClass(), fcLed);
    CPersModel cmy(nullptr, nullptr, nullptr);
    cmy.AddWheel(ptColourMix, -1, true)->AddRange(CDmxRange(rtCyan, 0, 0, 255), true);
    EXPECT_EQ(cmy.GetClass(), fcColourChanger);

    // The first own sub-fixture decides; without a verdict the model's
    // position wheel is not asked.
    const struct {
        TPart part;
        TFixtureClass expected;
    } subs[] = {{ptColourMix, fcPanel}, {ptDimmer, fcDimmer}, {ptShutter, fcSwitchpack}, {ptGobo, fcUnknown}};
    // Each model also has a position wheel, which would make it a yoke or a scanner if it were
    // asked. The gobo case proves that it is not, since the class stays unknown.
    for (const auto& s : subs) {
        CPersModel model(nullptr, nullptr, nullptr);
        model.AddWheel(ptPosition, -1, true);
        model.AddSub(TCmdRecepient::PersModelSub, -1, true)->AddWheel(s.part, -1, true);
        EXPECT_EQ(model.GetClass(), s.expected) << static_cast<int>(s.part);
    }

    // A forced class and an alias win.
    CPersModel forced(nullptr, nullptr, nullptr);
    forced.AddWheel(ptDimmer, -1, true);
    forced.SetForcedClass(fcFlower);
    EXPECT_EQ(forced.GetClass(), fcFlower);
    // Forcing replaces what GetClass returns and leaves the derivation alone: the dimmer wheel
    // still yields a dimmer. The default label follows the forced class until an alias is set.
    EXPECT_EQ(forced.DetermineClass(), fcDimmer);
    EXPECT_EQ(forced.GetLabelDefault(), "flower");
    EXPECT_TRUE(forced.GetSupportsLenses());
    forced.SetAlias("Bloom", true);
    EXPECT_EQ(forced.GetLabelDefault(), "Bloom");
    forced.SetForcedClass(fcLaser);
    EXPECT_FALSE(forced.GetSupportsLenses());
    // No lens was added and a laser supports none, yet index 0 still answers, with 10.
    EXPECT_EQ(forced.GetItemLens(0), 10.0f);
}

TEST(PersModel, HasSubsAndOrder) {
    CPersModel model(nullptr, nullptr, nullptr);
    EXPECT_FALSE(model.HasSubs());
    CPersMode* a = model.AddMode("A", -1, true);
    CPersMode* b = model.AddMode("B", -1, true);
    a->AddSub(TCmdRecepient::PersModeSub, -1, true);
    // One mode with sub-fixtures is not enough while another has none. The answer turns true once
    // both have one, false again when no mode is left, and a sub-fixture of the model itself makes
    // it true without modes.
    EXPECT_FALSE(model.HasSubs());
    b->AddSub(TCmdRecepient::PersModeSub, -1, true);
    EXPECT_TRUE(model.HasSubs());
    model.RemoveMode(b, true);
    model.RemoveMode(a, true);
    EXPECT_FALSE(model.HasSubs());
    model.AddSub(TCmdRecepient::PersModelSub, -1, true);
    EXPECT_TRUE(model.HasSubs());

    // Picked to separate comparison rules. Case is ignored, so beam comes before Beam 2 and
    // BEAMER, with the space sorting ahead of the e. The second label starts with an A umlaut in
    // UTF-8; compared by bytes it would land after zeta, but it has to sort with the letter A.
    const char* labels[] = {"BEAMER", "\xC3\x84ra", "beam", "Beam 2", "", "zeta"};
    std::vector<std::unique_ptr<CPersModel>> models;
    for (const char* label : labels) {
        models.push_back(std::make_unique<CPersModel>(nullptr, nullptr, nullptr));
        models.back()->SetLabel(label, true);
    }
    // The sort swaps the owning pointers, so the models themselves stay where they are and are not
    // copied.
    std::sort(models.begin(), models.end(), [](const auto& x, const auto& y) { return *x < *y; });
    std::vector<std::string> sorted;
    for (const auto& m : models) {
        sorted.push_back(m->GetLabel());
    }
    EXPECT_EQ(sorted, (std::vector<std::string>{"", "\xC3\x84ra", "beam", "Beam 2", "BEAMER", "zeta"}));
    // std::sort needs a strict order, in which nothing is less than itself.
    EXPECT_FALSE(*models[2] < *models[2]);
}

TEST_F(ModelTree, ModesGetUniqueLabelsAndMove) {
    m_model->AddMode("Basic", -1, true);
    m_model->AddMode("basic", -1, true);
    m_model->AddMode("BASIC", -1, true);
    m_model->AddMode("", -1, true);
    m_model->AddMode("", 0, true);
    // Labels are compared without case. The second basic gets the suffix Copy, and the third finds
    // that name taken as well and becomes Copy (2). An empty label becomes the first free number:
    // 01 although three modes already exist, then 02, which stands in front because it was
    // inserted at position 0.
    EXPECT_EQ(ModeLabels(), (std::vector<std::string>{"02", "Basic", "basic - Copy", "BASIC - Copy (2)", "01"}));

    // A rename to a taken label follows the same rule; its own label is free.
    CPersMode* second = m_model->GetItem(1u);
    m_model->GetItem(2u)->SetLabel("01", false);
    // Basic differs from BASIC in case alone, and the one clash is with the mode itself, so the
    // new spelling is taken without a suffix.
    second->SetLabel("BASIC", false);
    EXPECT_EQ(ModeLabels(), (std::vector<std::string>{"02", "BASIC", "01 - Copy", "BASIC - Copy (2)", "01"}));
    Ask(PathItem(TCmdRecepient::PersMode, TCmdCommand::SetLabel, {-1, 1, 0}, CArg("basic - copy (2)")));
    // The wanted label is already taken by BASIC - Copy (2). The suffix goes behind the whole
    // label; the number inside it is not counted up.
    EXPECT_EQ(m_model->GetItem(0u)->GetLabel(), "basic - copy (2) - Copy");

    // Moving: by -5 the second of three goes to the front, past an end nothing.
    CPersModel model(nullptr, nullptr, nullptr);
    CPersMode* a = model.AddMode("A", -1, true);
    CPersMode* b = model.AddMode("B", -1, true);
    CPersMode* c = model.AddMode("C", -1, true);
    // None of these four calls may move a mode or raise the modified flag: C is already last, a
    // step of 0 leads nowhere and null is no mode. A step of 512 is ignored although B has room
    // behind it, whereas a step of 5 in ModeCommandsEditTheList stops at the last place.
    model.MoveMode(c, 2);
    model.MoveMode(b, 512);
    model.MoveMode(b, 0);
    model.MoveMode(nullptr, 1);
    EXPECT_FALSE(model.GetModified());
    model.MoveMode(b, -5);
    EXPECT_EQ(model.IndexOf(b), 0);
    EXPECT_EQ(model.IndexOf(a), 1);
    EXPECT_TRUE(model.GetModified());
    CPersModel stranger(nullptr, nullptr, nullptr);
    // The mode to remove is found by identity: this one is also labelled A but belongs to another
    // model, so all three modes remain.
    model.RemoveMode(stranger.AddMode("A", -1, true), false);
    EXPECT_EQ(model.GetCount(), 3u);
}

TEST_F(ModelTree, ModeCommandsEditTheList) {
    m_top.Clear();
    m_maker.Receive(Command(TCmdCommand::ccAddMode, CArg("Basic")));
    m_maker.Receive(Command(TCmdCommand::ccAddMode, CArg("Extended")));
    m_maker.Receive(Command(TCmdCommand::ccAddMode, CArg("Front"), CArg(), 0));
    // A label has to be a string. The number is refused without a report, which is why four
    // commands give three macros.
    m_maker.Receive(Command(TCmdCommand::ccAddMode, CArg(3u)));
    EXPECT_EQ(ModeLabels(), (std::vector<std::string>{"Front", "Basic", "Extended"}));
    // The plain items hold a single code for three additions, because the modified flag rises
    // once.
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{4}));
    ASSERT_EQ(m_top.macros.size(), 3u);
    EXPECT_EQ(m_top.macros[0].GetItem(0).GetArgument1(), CArg(33u));

    // Command 60 moves, then removal by position, by label in any case, and
    // nothing for other argument types.
    m_maker.Receive(Command(TCmdCommand::ccMoveMode, CArg(5.0f), CArg(0u)));
    EXPECT_EQ(ModeLabels(), (std::vector<std::string>{"Basic", "Extended", "Front"}));
    // The argument's type selects the way of removal: an unsigned number is an index and a string
    // a label. The float fits neither, 7 is past the end and no mode is called missing, so all
    // three modes stay.
    m_maker.Receive(Command(TCmdCommand::ccRemoveMode, CArg(1.0f)));
    m_maker.Receive(Command(TCmdCommand::ccRemoveMode, CArg(7u)));
    m_maker.Receive(Command(TCmdCommand::ccRemoveMode, CArg("missing")));
    EXPECT_EQ(m_model->GetCount(), 3u);
    m_maker.Receive(Command(TCmdCommand::ccRemoveMode, CArg("FRONT")));
    // Front is gone by now, so index 0 is Basic and Extended remains.
    m_maker.Receive(Command(TCmdCommand::ccRemoveMode, CArg(0u)));
    EXPECT_EQ(ModeLabels(), (std::vector<std::string>{"Extended"}));
}

TEST_F(ModelTree, SubFixtureCommandsAddAndRemove) {
    CPersMode* mode = m_model->AddMode("Basic", -1, true);
    const struct {
        CArg count;
        // A count of 0 still adds one sub-fixture, the same as 1. Floats and strings are refused,
        // even when they spell a number.
        unsigned added;
    } cases[] = {{CArg(0u), 1}, {CArg(1u), 1}, {CArg(3u), 3}, {CArg(2.0f), 0}, {CArg("2"), 0}};
    unsigned expected = 0;
    for (const auto& c : cases) {
        m_maker.Receive(Command(TCmdCommand::AddSub, c.count));
        expected += c.added;
        EXPECT_EQ(m_model->GetCountSub(), expected);
    }
    EXPECT_EQ(m_model->GetItemSub(0u)->GetRecipient(), TCmdRecepient::PersModelSub);

    // A mode inserts at the fourth index.
    mode->AddSub(TCmdRecepient::PersModeSub, -1, true)->AddWheel(ptDimmer, -1, true);
    // Two new ones go in at position 0 and push the marked one to index 2, where its wheel is
    // found.
    m_maker.Receive(PathItem(TCmdRecepient::PersMode, TCmdCommand::AddSub, {-1, 1, 0, 0}, CArg(2u)));
    ASSERT_EQ(mode->GetCountSub(), 3u);
    EXPECT_EQ(mode->GetItemSub(2)->GetCountWheel(), 1u);
    EXPECT_EQ(mode->GetItemSub(0)->GetRecipient(), TCmdRecepient::PersModeSub);
    // Removes the marked sub-fixture at index 2; index 9 is past the end and changes nothing.
    m_maker.Receive(PathItem(TCmdRecepient::PersMode, TCmdCommand::ccRemoveSub, {-1, 1, 0}, CArg(2u)));
    m_maker.Receive(PathItem(TCmdRecepient::PersMode, TCmdCommand::ccRemoveSub, {-1, 1, 0}, CArg(9u)));
    EXPECT_EQ(mode->GetCountSub(), 2u);
    m_maker.Receive(Command(TCmdCommand::ccRemoveSub, CArg(0u)));
    EXPECT_EQ(m_model->GetCountSub(), 4u);

    // Level 2 inserts, past the end appends: a removal's undo puts the
    // sub-fixture back in place.
    m_model->GetItemSub(1u)->AddWheel(ptDimmer, -1, true);
    m_maker.Receive(Command(TCmdCommand::AddSub, CArg(1u), CArg(), 1));
    ASSERT_EQ(m_model->GetCountSub(), 5u);
    EXPECT_EQ(m_model->GetItemSub(1u)->GetCountWheel(), 0u);
    EXPECT_EQ(m_model->GetItemSub(2u)->GetCountWheel(), 1u);
    m_maker.Receive(Command(TCmdCommand::AddSub, CArg(1u), CArg(), 9));
    ASSERT_EQ(m_model->GetCountSub(), 6u);
    EXPECT_EQ(m_model->GetItemSub(2u)->GetCountWheel(), 1u);

    // The model keeps at most 192 sub-fixtures of its own; the rest is refused.
    m_maker.Receive(Command(TCmdCommand::AddSub, CArg(1000u)));
    EXPECT_EQ(m_model->GetCountSub(), 192u);
    m_maker.Receive(Command(TCmdCommand::AddSub, CArg(1u)));
    EXPECT_EQ(m_model->GetCountSub(), 192u);
    // The fourth level is -1, so this appends. The count is beyond what a signed 32-bit number can
    // hold, and the list must still end at exactly the limit.
    m_maker.Receive(PathItem(TCmdRecepient::PersMode, TCmdCommand::AddSub, {-1, 1, 0, -1}, CArg(4000000000u)));
    EXPECT_EQ(mode->GetCountSub(), CBasePersonalityMode::c_max_subs);
}

TEST_F(ModelTree, WheelCommandsUseTheObjectsLevel) {
    CPersMode* mode = m_model->AddMode("Basic", -1, true);
    m_maker.Receive(Command(TCmdCommand::ccAddWheel, CArg(unsigned(ptDimmer))));
    m_maker.Receive(Command(TCmdCommand::ccAddWheel, CArg(unsigned(ptShutter)), CArg(), 0));
    // The shutter is there already, and a second wheel of the same part is refused, so the count
    // stays at 2.
    m_maker.Receive(Command(TCmdCommand::ccAddWheel, CArg(unsigned(ptShutter))));
    ASSERT_EQ(m_model->GetCountWheel(), 2u);
    EXPECT_EQ(m_model->GetItemWheel(0)->GetPart(), ptShutter);
    // Moves the wheel at index 0 by one place, which puts the shutter behind the dimmer. Removing
    // index 0 then takes the dimmer.
    m_maker.Receive(Command(TCmdCommand::ccMoveWheel, CArg(1.0f), CArg(0u)));
    EXPECT_EQ(m_model->GetItemWheel(1)->GetPart(), ptShutter);
    m_maker.Receive(Command(TCmdCommand::ccRemoveWheel, CArg(0u)));
    EXPECT_EQ(m_model->GetItemWheel(0)->GetPart(), ptShutter);

    // For a mode the place in its list is one level deeper than for the model. The default path
    // stops at the mode and so appends; a fourth index of 0 puts the lamp ahead of the fog.
    const auto mode_item = [](TCmdCommand command, const CArg& arg1, std::vector<int> path = {-1, 1, 0}) {
        return PathItem(TCmdRecepient::PersMode, command, path, arg1);
    };
    m_maker.Receive(mode_item(TCmdCommand::ccAddWheel, CArg(unsigned(ptFog))));
    m_maker.Receive(mode_item(TCmdCommand::ccAddWheel, CArg(unsigned(ptLamp)), {-1, 1, 0, 0}));
    ASSERT_EQ(mode->GetCountWheel(), 2u);
    EXPECT_EQ(mode->GetItemWheel(0)->GetPart(), ptLamp);
    // The wheel takes its kind from its owner: the same command sent to the model makes a model
    // wheel.
    EXPECT_EQ(mode->GetItemWheel(0)->GetRecipient(), TCmdRecepient::PersModeWheel);
    m_maker.Receive(mode_item(TCmdCommand::ccRemoveWheel, CArg(1u)));
    EXPECT_EQ(mode->GetCountWheel(), 1u);
}

TEST_F(ModelTree, AnswersAndSetters) {
    CPersMode* mode = m_model->AddMode("Basic", -1, true);
    CPersMode* extra = m_model->AddMode("Extra", -1, true);
    m_model->AddChange("ann", "", -1, true);
    m_model->AddWheel(ptDimmer, -1, true);

    // The initial answer sets, bare and full.
    const auto commands = [](const std::vector<CCmdItem>& replies) {
        std::vector<TCmdCommand> list;
        for (const CCmdItem& item : replies) {
            list.push_back(item.GetCommand());
        }
        return list;
    };
    CPersModel* bare = m_maker.GetItem(0u);
    m_top.Clear();
    // Sent straight to the model, not through the manufacturer; the reply still arrives at m_top
    // through the parents. A bare model answers with its label alone, since empty lists and unset
    // values are left out.
    bare->Receive(PathItem(TCmdRecepient::PersModel, TCmdCommand::ccGetInitialInfo, {-1, 0}));
    EXPECT_EQ(commands(m_top.Replies()), (std::vector<TCmdCommand>{TCmdCommand::GetLabel}));
    EXPECT_EQ(commands(Ask(PathItem(TCmdRecepient::PersMode, TCmdCommand::ccGetInitialInfo, {-1, 1, 1}))),
              (std::vector<TCmdCommand>{TCmdCommand::GetLabel}));

    m_model->AddSub(TCmdRecepient::PersModelSub, -1, true);
    m_model->SetAlias("Alias", true);
    m_model->SetForcedClass(fcFan);
    m_model->SetAngleTilt(91.0f);
    mode->AddSub(TCmdRecepient::PersModeSub, -1, true);
    mode->AddWheel(ptGobo, -1, true);
    const std::vector<CCmdItem> full = Ask(Command(TCmdCommand::ccGetInitialInfo));
    // The order of the replies is fixed as well. One tilt that was changed is enough to bring in
    // the angles, and the list of changes is not announced although it has an entry.
    EXPECT_EQ(commands(full),
              (std::vector<TCmdCommand>{TCmdCommand::GetLabel, TCmdCommand::ccGetAlias, TCmdCommand::GetCountMode,
                                        TCmdCommand::GetCountSub, TCmdCommand::GetCountWheel, TCmdCommand::GetClass,
                                        TCmdCommand::ccGetAngle}));
    ASSERT_EQ(full.size(), 7u);
    EXPECT_EQ(full[2].GetArgument1(), CArg(2u));
    EXPECT_EQ(full[6].GetArgument2(), CArg(91.0f));
    EXPECT_EQ(commands(Ask(PathItem(TCmdRecepient::PersMode, TCmdCommand::ccGetInitialInfo, {-1, 1, 0}))),
              (std::vector<TCmdCommand>{TCmdCommand::GetLabel, TCmdCommand::GetCountSub, TCmdCommand::GetCountWheel}));

    // Setters by command, with their notification codes.
    struct Set {
        CCmdItem item;
        unsigned code;
    };
    // The rows run in this order on one model, and later checks build on what they leave behind.
    // Bob's change is appended behind Ann's, and removing index 0 then takes Ann's.
    const Set sets[] = {
        {Command(TCmdCommand::SetLabel, CArg("Renamed")), ncLabel},
        {Command(TCmdCommand::ccSetAlias, CArg("Other")), ncAlias},
        {Command(TCmdCommand::ccSetClass, CArg(unsigned(fcStrobe))), ncClass},
        {Command(TCmdCommand::ccSetAngle, CArg(540.0f), CArg(91.0f)), ncAngle},
        {Command(TCmdCommand::ccSetMatrixMapping, CArg(unsigned(mmCctl))), ncMatrixMapping},
        {Command(TCmdCommand::ccSetMatrixWidth, CArg(512u)), ncMatrixWidth},
        {Command(TCmdCommand::ccAddChange, CArg("bob"), CArg("notes")), ncListChange},
        {Command(TCmdCommand::ccRemoveChange, CArg(0u)), ncListChange},
    };
    for (const Set& s : sets) {
        SCOPED_TRACE(static_cast<int>(s.item.GetCommand()));
        // The flag is lowered before each command, so the check below proves that this very
        // command raised it. It comes before the recorder is cleared, which also drops the report
        // of lowering.
        m_model->SetModified(false);
        m_top.Clear();
        m_maker.Receive(s.item);
        ASSERT_EQ(m_top.macros.size(), 1u);
        EXPECT_EQ(m_top.macros[0].GetItem(0).GetArgument1(), CArg(s.code));
        EXPECT_TRUE(m_model->GetModified());
        // The same value again, or a value out of range, changes nothing.
        m_top.Clear();
        // The list commands are not repeated, because a second run would add or remove one more
        // entry instead of meeting the same value.
        if (s.code != ncListChange) {
            m_maker.Receive(s.item);
        }
        EXPECT_TRUE(m_top.macros.empty());
    }
    // Each has the right command but an unusable argument: numbers out of range, an infinite
    // angle, a change without notes and a label that is no string. 513 is the first width above
    // the 512 accepted earlier.
    const CCmdItem refused[] = {
        Command(TCmdCommand::ccSetClass, CArg(19u)),
        Command(TCmdCommand::ccSetMatrixMapping, CArg(10u)),
        Command(TCmdCommand::ccSetMatrixWidth, CArg(513u)),
        Command(TCmdCommand::ccSetAngle, CArg(std::numeric_limits<float>::infinity())),
        Command(TCmdCommand::ccAddChange, CArg("bob")),
        Command(TCmdCommand::SetLabel, CArg(7u)),
    };
    for (const CCmdItem& item : refused) {
        m_top.Clear();
        m_maker.Receive(item);
        EXPECT_TRUE(m_top.macros.empty()) << static_cast<int>(item.GetCommand());
    }

    // Plain answers.
    const struct {
        CCmdItem item;
        CArg answer;
    } answers[] = {
        {Command(TCmdCommand::GetLabel), CArg("Renamed")},
        {Command(TCmdCommand::ccGetAlias), CArg("Other")},
        {Command(TCmdCommand::GetClass), CArg(unsigned(fcStrobe))},
        {Command(TCmdCommand::ccGetAngle), CArg(540.0f)},
        {Command(TCmdCommand::GetCountMode), CArg(2u)},
        {Command(TCmdCommand::GetCountSub), CArg(1u)},
        {Command(TCmdCommand::GetCountWheel), CArg(1u)},
        {Command(TCmdCommand::ccGetCountChange), CArg(1u)},
        {Command(TCmdCommand::ccGetMatrixMapping), CArg(unsigned(mmCctl))},
        {Command(TCmdCommand::ccGetMatrix), CArg(unsigned(mmCctl))},
        {Command(TCmdCommand::ccGetMatrixWidth), CArg(512u)},
        {Command(TCmdCommand::ccGetModified), CArg(true)},
        {Command(TCmdCommand::ccDigest), CArg(m_model->GetDigest())},
        {Command(TCmdCommand::ccGetLoop), CArg(m_model->GetDigest())},
        {PathItem(TCmdRecepient::PersMode, TCmdCommand::GetCountSub, {-1, 1, 0}), CArg(1u)},
        {PathItem(TCmdRecepient::PersMode, TCmdCommand::ccDigest, {-1, 1, 1}), CArg(extra->GetDigest())},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(static_cast<int>(a.item.GetCommand()));
        const std::vector<CCmdItem> replies = Ask(a.item);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].GetCommand(), a.item.GetCommand());
        EXPECT_EQ(replies[0].GetArgument1(), a.answer);
    }
    // Ann's entry was at index 0 and is gone, so Bob's has moved up.
    EXPECT_EQ(m_model->GetItemChange(0)->GetUserName(), "bob");
}

TEST_F(ModelTree, DigestsFollowTheTree) {
    CPersMode* mode = m_model->AddMode("Basic", -1, true);
    CPersSub* sub = mode->AddSub(TCmdRecepient::PersModeSub, -1, true);
    CPersWheel* wheel = sub->AddWheel(ptDimmer, -1, true);
    const CDigest model_before = m_model->GetDigest();
    const CDigest mode_before = mode->GetDigest();
    // The wheel sits in a sub-fixture of the mode. Its label has to reach the digest of the mode
    // and that of the model, which shows that digests are built from everything below.
    wheel->SetLabel("changed", false);
    EXPECT_NE(mode->GetDigest(), mode_before);
    EXPECT_NE(m_model->GetDigest(), model_before);
    const CDigest model_after = m_model->GetDigest();
    // Change entries are part of the model's digest, even when added quietly.
    m_model->AddChange("ann", "", -1, true);
    EXPECT_NE(m_model->GetDigest(), model_after);
    const CDigest mode_after = mode->GetDigest();
    mode->SetMatrixMappingMethod(mmHlvt, true);
    EXPECT_NE(mode->GetDigest(), mode_after);
}

TEST_F(ModelTree, ChangesAreStampedAndCopiesTakeEverythingButTheLabel) {
    // Set before the command, because the new change takes its date and time from this clock.
    SetClock(CDate(2024, 2, 29), CTime(13, 14, 15));
    m_top.Clear();
    m_maker.Receive(Command(TCmdCommand::ccAddChange, CArg("ann"), CArg("Initial version")));
    ASSERT_EQ(m_model->GetCountChange(), 1u);
    CPersChange* first = m_model->GetItemChange(0);
    EXPECT_EQ(first->GetDate(), CDate(2024, 2, 29));
    EXPECT_EQ(first->GetTime(), CTime(13, 14, 15));
    EXPECT_EQ(first->GetIndex(), 0);
    // The stamp belongs to creating the entry and does not count as an edit of it.
    EXPECT_FALSE(first->GetModified());
    // Gives the second change a date that no clock in this test has, so a copy that stamps its
    // entries afresh cannot match it.
    m_model->AddChange("bob", "second", -1, true)->SetDate(CDate(2025, 1, 2), true);

    CPersMode* mode = m_model->AddMode("Basic", -1, true);
    mode->SetMatrixWidth(8, true);
    mode->AddSub(TCmdRecepient::PersModeSub, -1, true)->AddWheel(ptGobo, -1, true);
    m_model->AddMode("Extended", -1, true);
    m_model->AddWheel(ptPosition, -1, true);
    m_model->AddSub(TCmdRecepient::PersModelSub, -1, true);
    m_model->SetAlias("Alias", true);
    m_model->SetAnglePan(540.0f);
    m_model->SetAngleTilt(270.0f);
    m_model->SetForcedClass(fcLaser);

    // The time moves on before the copy is made. Copied changes must keep the dates of the source
    // and not show 2030.
    SetClock(CDate(2030, 1, 1), CTime(1, 2, 3));
    CPersModel* copy = m_maker.GetItem(0u);
    // Has to vanish in the assignment: the copy ends with the two modes of the source, not three.
    copy->AddMode("Old", -1, true);
    *copy = *m_model;
    EXPECT_EQ(copy->GetLabel(), "First");
    EXPECT_EQ(copy->GetAlias(), "Alias");
    EXPECT_EQ(copy->GetAnglePan(), 540.0f);
    EXPECT_EQ(copy->GetAngleTilt(), 270.0f);
    EXPECT_EQ(copy->GetForcedClass(), fcLaser);
    ASSERT_EQ(copy->GetCount(), 2u);
    EXPECT_EQ(copy->GetItem(0u)->GetLabel(), "Basic");
    EXPECT_EQ(copy->GetItem(1u)->GetLabel(), "Extended");
    EXPECT_EQ(copy->GetItem(0u)->GetMatrixWidth(), 8u);
    EXPECT_EQ(copy->GetItem(0u)->GetItemSub(0)->GetCountWheel(), 1u);
    // The copied modes must point to their new owner. A pointer taken over from the source would
    // lead their lookups to the wrong model.
    EXPECT_EQ(copy->GetItem(0u)->GetModel(), copy);
    EXPECT_EQ(copy->GetCountWheel(), 1u);
    EXPECT_EQ(copy->GetCountSub(), 1u);
    ASSERT_EQ(copy->GetCountChange(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        const CPersChange* source = m_model->GetItemChange(i);
        const CPersChange* target = copy->GetItemChange(i);
        // Date and time are compared on their own as well, so the check does not depend on what
        // the comparison operator covers.
        EXPECT_TRUE(*source == *target);
        EXPECT_EQ(target->GetDate(), source->GetDate());
        EXPECT_EQ(target->GetTime(), source->GetTime());
    }
    EXPECT_TRUE(copy->GetModified());
}

} // namespace
