// The personality snapshots as plain values: the items each paste appends,
// and the getters past their counts.

#include "proxy/MirrorTestSupport.h"
#include "proxy/clipboard/PrxClipManufacturer.h"
#include "proxy/clipboard/PrxClipModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace prx_clip_pers_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// Checks the command items that the personality snapshots append when pasted, and the defaults
// their getters return beyond the counts. It builds an expected item, writing one index per path
// level, and Pasted records what a SetCommands call really appends; both end up as texts that are
// compared in order. Parents are tested against the recorded pastes of their children, so those
// tests cover order and position, while ranges and change entries are spelled out item by item.
// The getter tests use the Text overloads instead, which turn a whole snapshot into one string.
CCmdItem It(R recipient, C command, std::vector<int> path, const CArg& first = CArg(), const CArg& second = CArg()) {
    CCmdItem item(recipient, command);
    for (size_t level = 0; level < path.size(); ++level) {
        item.SetIndex(static_cast<unsigned>(level), path[level]);
    }
    item.SetArgument1(first);
    item.SetArgument2(second);
    return item;
}

// Each call records into a macro of its own, so the result holds only the items of this one paste,
// and results can be put together with Joined.
std::vector<std::string> Pasted(const std::function<void(CCmdMacro&)>& paste) {
    CCmdMacro macro;
    paste(macro);
    return ItemTexts(ItemsOf(macro));
}

std::vector<int> With(std::vector<int> path, int last) {
    path.push_back(last);
    return path;
}

// One range class pastes to four kinds of slot, each with its own recipient and a path of five to
// seven indices. The indices count up from 1, so a swapped or missing level changes the text.
TEST(PrxClipPersPastes, SlotRangesGoToTheSlotsPathWithTheBoundsThatDiffer) {
    // Both bounds differ from the full 0 to 255, so offset, minimum and maximum are all expected,
    // in that order.
    const CPrxClipRange narrow(rtShake, 5, 10, 20);
    // Covers the whole 0 to 255, so only the offset is expected. Neither range pastes its type
    // here: the expected items hold no trace of rtShake or rtOn.
    const CPrxClipRange full(rtOn, 4, 0, 255);
    const struct {
        R kind;
        std::vector<int> path;
        // The lambda picks the method for the place and repeats the indices of path as arguments;
        // the two have to be kept equal by hand.
        std::function<void(const CPrxClipRange&, CCmdMacro&)> paste;
    } places[] = {
        {R::PersModelSlotRange,
         {1, 2, 3, 4, 5},
         [](const CPrxClipRange& c, CCmdMacro& m) { c.SetCommandsModelSlot(m, 1, 2, 3, 4, 5); }},
        {R::PersModeSlotRange,
         {1, 2, 3, 4, 5, 6},
         [](const CPrxClipRange& c, CCmdMacro& m) { c.SetCommandsModeSlot(m, 1, 2, 3, 4, 5, 6); }},
        {R::PersModelSubSlotRange,
         {1, 2, 3, 4, 5, 6},
         [](const CPrxClipRange& c, CCmdMacro& m) { c.SetCommandsModelSubSlot(m, 1, 2, 3, 4, 5, 6); }},
        {R::PersModeSubSlotRange,
         {1, 2, 3, 4, 5, 6, 7},
         [](const CPrxClipRange& c, CCmdMacro& m) { c.SetCommandsModeSubSlot(m, 1, 2, 3, 4, 5, 6, 7); }},
    };
    for (const auto& place : places) {
        EXPECT_EQ(Pasted([&](CCmdMacro& m) { place.paste(narrow, m); }),
                  ItemTexts({It(place.kind, C::ccSetOffset, place.path, CArg(5u)),
                             It(place.kind, C::ccSetMin, place.path, CArg(10u)),
                             It(place.kind, C::ccSetMax, place.path, CArg(20u))}))
            << static_cast<int>(place.kind);
        EXPECT_EQ(Pasted([&](CCmdMacro& m) { place.paste(full, m); }),
                  ItemTexts({It(place.kind, C::ccSetOffset, place.path, CArg(4u))}))
            << static_cast<int>(place.kind);
    }
}

// Shared by the snapshots and by ChangeItems, which takes no date or time of its own. A change
// entry compared with ChangeItems must therefore be built with these two constants.
const CDate c_date(2024, 3, 5);
const CTime c_time(10, 20, 30);

// The four items of one change entry in paste order: user, notes, date, time. The path is
// manufacturer, model, entry.
std::vector<CCmdItem> ChangeItems(std::vector<int> path, const std::string& user, const std::string& notes) {
    return {It(R::PersChange, C::SetUser, path, CArg(user)), It(R::PersChange, C::ccSetNotes, path, CArg(notes)),
            It(R::PersChange, C::ccSetDate, path, CArg(c_date)), It(R::PersChange, C::ccSetTime, path, CArg(c_time))};
}

TEST(PrxClipPersPastes, AChangeEntryPastesItsUserNotesDateAndTime) {
    // Quotes and bytes beyond ASCII travel as they are.
    const CPrxClipPersChange change("ann \"a\"", "Gr\xc3\xbcn", c_date, c_time);
    // The arguments 2, 7, 1 must come back as the path of all four items. The entry itself is not
    // added here; that is left to the model's paste.
    EXPECT_EQ(Pasted([&](CCmdMacro& m) { change.SetCommands(m, 2, 7, 1); }),
              ItemTexts(ChangeItems({2, 7, 1}, "ann \"a\"", "Gr\xc3\xbcn")));
}

// The counterpart of Pasted for expected lists: hand-written items and recorded child pastes are
// appended in the order given, and an empty part adds nothing.
std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The lists are expected as modes, sub-fixtures, wheels and changes, with the model's settings
// after them all. Each entry is added on the model's path first and then filled at its index.
TEST(PrxClipPersPastes, AModelFillsItsListsThenSetsItsSettings) {
    const CPrxClipWheel wheel(ptGobo, "Gobos", 5.0f, {CPrxClipSlot("STD_OPEN", 1, {}, {})}, {});
    const CPrxClipMode mode("Basic", mmHrvt, 2, {}, {});
    const CPrxClipSub sub({wheel});
    // Pan and tilt travel together as the two arguments of one angle item. The alias is empty and
    // no item is expected for it.
    const CPrxClipModel::SSettings settings{540.0f, 270.0f, fcUnknown, 0, mmCwtl, ""};
    const CPrxClipModel bare("Bare", {}, {}, {}, {}, settings);
    const CPrxClipModel full(
        "Full", {mode}, {sub}, {wheel},
        {CPrxClipPersChange("ann", "First", c_date, c_time), CPrxClipPersChange("bob", "", c_date, c_time)}, settings);
    // Manufacturer 2, model 7. The same two numbers are passed to each SetCommands call below,
    // followed by the child's index where there is one.
    const std::vector<int> at{2, 7};
    const CCmdItem angle = It(R::PersModel, C::ccSetAngle, at, CArg(540.0f), CArg(270.0f));
    // Both cases end with these items. For the bare model they are the whole paste: without change
    // entries of its own it does not remove the entry a new model starts with.
    const std::vector<std::string> closing = ItemTexts(
        {angle, It(R::PersModel, C::ccSetClass, at, CArg(18u)), It(R::PersModel, C::ccSetMatrixWidth, at, CArg(0u)),
         It(R::PersModel, C::ccSetMatrixMapping, at, CArg(static_cast<unsigned>(mmCwtl)))});
    // Two levels below the model: sub-fixture 0, then wheel 0 inside it.
    const std::vector<int> in_sub{2, 7, 0, 0};
    const struct {
        const char* name;
        // A reference to one of the models above, so those must outlive the table.
        const CPrxClipModel& model;
        // The parts for mode, sub-fixture and wheel are recorded from the children themselves, so
        // a change in what a child pastes does not break this test; a change in where or when the
        // model pastes it does.
        std::vector<std::string> expected;
    } cases[] = {
        {"no lists", bare, closing},
        {"one of each", full,
         Joined(
             {ItemTexts({It(R::PersModel, C::ccAddMode, at, CArg(std::string("Basic")))}),
              Pasted([&](CCmdMacro& m) { mode.SetCommands(m, 2, 7, 0); }),
              ItemTexts({It(R::PersModel, C::AddSub, at, CArg(1u))}),
              Pasted([&](CCmdMacro& m) { sub.SetCommands(m, 2, 7, 0); }),
              ItemTexts({It(R::PersModel, C::ccAddWheel, at, CArg(static_cast<unsigned>(ptGobo)), CArg(false))}),
              Pasted([&](CCmdMacro& m) { wheel.SetCommands(m, 2, 7, 0); }),
              // The new model's "Initial version" goes; each entry is
              // added with its user and notes, then given its own values.
              ItemTexts({It(R::PersModel, C::ccRemoveChange, at, CArg(0u)),
                         It(R::PersModel, C::ccAddChange, at, CArg(std::string("ann")), CArg(std::string("First")))}),
              ItemTexts(ChangeItems({2, 7, 0}, "ann", "First")),
              ItemTexts({It(R::PersModel, C::ccAddChange, at, CArg(std::string("bob")), CArg(std::string()))}),
              ItemTexts(ChangeItems({2, 7, 1}, "bob", "")), closing})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pasted([&](CCmdMacro& m) { c.model.SetCommands(m, 2, 7); }), c.expected) << c.name;
    }
    // The sub-fixture's paste was only compared with itself above, so its path is checked here
    // against a hand-written item. The second item has to be the wheel's label, addressed through
    // the sub-fixture and not as a wheel of the model.
    EXPECT_EQ(Pasted([&](CCmdMacro& m) { sub.SetCommands(m, 2, 7, 0); })[1],
              ItemText(It(R::PersModelSubWheel, C::SetLabel, in_sub, CArg(std::string("Gobos")))))
        << "the sub-fixture's wheel lands at the model's sub-fixture 0";
}

// Models are added and filled one by one: the Add for model 1 comes after all items of model 0.
// Each is filled at its position in the snapshot, counted from 0.
TEST(PrxClipPersPastes, AManufacturerAddsEachModelThenFillsIt) {
    const CPrxClipModel::SSettings settings{};
    const CPrxClipModel first("One", {}, {}, {}, {}, settings);
    // An empty label is still sent: the model gets its Add with an empty text, as leaving it out
    // would shift the index of the models after it.
    const CPrxClipModel second("", {}, {}, {}, {}, settings);
    const std::vector<std::string> none;
    // The manufacturer's label does not appear in its paste, so one without models appends nothing
    // at all, whatever it is called.
    EXPECT_EQ(Pasted([](CCmdMacro& m) { CPrxClipManufacturer("Empty", {}).SetCommands(m, 4); }), none);
    EXPECT_EQ(Pasted([&](CCmdMacro& m) {
                  CPrxClipManufacturer("Two", {first, second}).SetCommands(m, 4);
              }),
              Joined({ItemTexts({It(R::PersManufacturer, C::Add, {4}, CArg(std::string("One")))}),
                      Pasted([&](CCmdMacro& m) { first.SetCommands(m, 4, 0); }),
                      ItemTexts({It(R::PersManufacturer, C::Add, {4}, CArg(std::string("")))}),
                      Pasted([&](CCmdMacro& m) { second.SetCommands(m, 4, 1); })}));
}

// Each snapshot as one text of every field, lists through their children.
std::string Text(const CPrxClipRange& range) {
    // Type, offset, minimum, maximum. The Text overloads stand in order from the innermost
    // snapshot outwards, because each one calls those above it and a plain function has to be
    // declared before it is used.
    return std::to_string(range.GetType()) + "," + std::to_string(range.GetOffset()) + "," +
           std::to_string(range.GetMin()) + "," + std::to_string(range.GetMax());
}

// Gobo, facet and part, then the colours, then the ranges. A colour with red 1, blue 3 and the
// label "Mine" reads "|1.3Mine", and the range 5, 10, 20 ends its part with ",5,10,20".
std::string Text(const CPrxClipSlot& slot) {
    std::string text = slot.GetGobo() + "," + std::to_string(slot.GetFacet()) + "," + std::to_string(slot.GetPart());
    for (const CPrxClipSlotColour& colour : slot.GetColours()) {
        text += "|" + std::to_string(colour.GetColour().GetRed()) + "." + std::to_string(colour.GetColour().GetBlue()) +
                colour.GetLabel();
    }
    for (const CPrxClipRange& range : slot.GetRanges()) {
        text += "|" + Text(range);
    }
    return text;
}

// Times go through std::to_string, which prints six decimals: 2.5 becomes "2.500000". The default
// wheel therefore reads "0,,0.000000", with nothing between the commas for its empty label.
std::string Text(const CPrxClipWheel& wheel) {
    std::string text = std::to_string(wheel.GetPart()) + "," + wheel.GetLabel() + "," + std::to_string(wheel.GetTime());
    for (const CPrxClipSlot& slot : wheel.GetSlots()) {
        text += "[" + Text(slot) + "]";
    }
    for (const CPrxClipRange& range : wheel.GetRanges()) {
        text += "|" + Text(range);
    }
    return text;
}

// A sub-fixture has only its wheels to show, so the fixed word keeps an empty one from turning
// into an empty text.
std::string Text(const CPrxClipSub& sub) {
    std::string text = "sub";
    for (const CPrxClipWheel& wheel : sub.GetWheels()) {
        text += "{" + Text(wheel) + "}";
    }
    return text;
}

// Sub-fixtures stand in round brackets and wheels in braces, so a wheel of the mode cannot be
// taken for one inside a sub-fixture.
std::string Text(const CPrxClipMode& mode) {
    std::string text =
        mode.GetLabel() + "," + std::to_string(mode.GetMatrixWidth()) + "," + std::to_string(mode.GetMatrixMapping());
    for (const CPrxClipSub& sub : mode.GetSubs()) {
        text += "(" + Text(sub) + ")";
    }
    for (const CPrxClipWheel& wheel : mode.GetWheels()) {
        text += "{" + Text(wheel) + "}";
    }
    return text;
}

std::string Text(const CPrxClipPersChange& change) {
    return change.GetUserName() + "," + change.GetNotes() + "," + change.GetDate().Save() + "," +
           change.GetTime().GetString();
}

std::string Text(const CPrxClipModel& model) {
    const CPrxClipModel::SSettings& s = model.GetSettings();
    // With nothing set this gives ",0.000000,0.000000,0,0,0,": the label before the first comma
    // and the alias after the last are both empty.
    std::string text = model.GetLabel() + "," + std::to_string(s.pan) + "," + std::to_string(s.tilt) + "," +
                       std::to_string(s.force) + "," + std::to_string(s.width) + "," + std::to_string(s.mapping) + "," +
                       s.alias;
    // The four lists are read by count and index, which also runs the getters under test; each
    // list has its own marks, and "#" starts a change entry.
    for (unsigned i = 0; i < model.GetCountMode(); ++i) {
        text += "<" + Text(model.GetItemMode(i)) + ">";
    }
    for (unsigned i = 0; i < model.GetCountSub(); ++i) {
        text += "(" + Text(model.GetItemSub(i)) + ")";
    }
    for (unsigned i = 0; i < model.GetCountWheel(); ++i) {
        text += "{" + Text(model.GetItemWheel(i)) + "}";
    }
    for (unsigned i = 0; i < model.GetCountChange(); ++i) {
        text += "#" + Text(model.GetItemChange(i));
    }
    return text;
}

// Past the count each getter gives the default snapshot (zero fields, empty
// lists and texts, no gobo) and the snapshot stays as it was.
TEST(PrxClipPersValues, GettersPastTheCountGiveTheDefaultSnapshot) {
    // Each snapshot is placed in the next one, from the range up to the manufacturer, and every
    // list read below gets exactly one entry. Index 0 is then the only valid one and 1 the first
    // beyond the count.
    const CPrxClipRange range(rtShake, 5, 10, 20);
    const CPrxClipSlot slot("STD_OPEN", 3, {CPrxClipSlotColour(CColour8(1, 2, 3, 255), "Mine")}, {range});
    const CPrxClipWheel wheel(ptGobo, "Gobos", 2.5f, {slot}, {range});
    const CPrxClipSub sub({wheel});
    const CPrxClipMode mode("Basic", mmHrvt, 2, {sub}, {wheel});
    const CPrxClipModel model("Beam", {mode}, {sub}, {wheel}, {CPrxClipPersChange("ann", "x", c_date, c_time)},
                              {1.0f, 2.0f, fcUnknown, 4, mmCwtl, "beam"});
    const CPrxClipManufacturer maker("Acme", {model});
    // Written out by hand, as are most fallbacks, so that a wrong default is noticed. Where the
    // default snapshot itself is used instead, only its agreement with the getter is checked.
    const std::string zero_range = "0,0,0,0";
    const struct {
        const char* getter;
        unsigned count;
        std::function<std::string(unsigned)> at;
        std::string fallback;
        // The text of the snapshot that owns the list, taken before and after the calls. For the
        // manufacturer it is the text of its one model.
        std::function<std::string()> whole;
    } cases[] = {
        {"slot range", slot.GetCountRange(), [&](unsigned i) { return Text(slot.GetItemRange(i)); }, zero_range,
         [&] { return Text(slot); }},
        {"wheel slot", wheel.GetCountSlot(), [&](unsigned i) { return Text(wheel.GetItemSlot(i)); },
         Text(CPrxClipSlot()), [&] { return Text(wheel); }},
        {"wheel range", wheel.GetCountRange(), [&](unsigned i) { return Text(wheel.GetItemRange(i)); }, zero_range,
         [&] { return Text(wheel); }},
        {"sub wheel", sub.GetCount(), [&](unsigned i) { return Text(sub.GetItem(i)); }, "0,,0.000000",
         [&] { return Text(sub); }},
        {"mode sub", mode.GetCountSub(), [&](unsigned i) { return Text(mode.GetItemSub(i)); }, "sub",
         [&] { return Text(mode); }},
        {"mode wheel", mode.GetCountWheel(), [&](unsigned i) { return Text(mode.GetItemWheel(i)); }, "0,,0.000000",
         [&] { return Text(mode); }},
        {"model mode", model.GetCountMode(), [&](unsigned i) { return Text(model.GetItemMode(i)); }, ",0,0",
         [&] { return Text(model); }},
        {"model change", model.GetCountChange(), [&](unsigned i) { return Text(model.GetItemChange(i)); },
         Text(CPrxClipPersChange()), [&] { return Text(model); }},
        {"manufacturer model", maker.GetCount(), [&](unsigned i) { return Text(maker.GetItem(i)); },
         ",0.000000,0.000000,0,0,0,", [&] { return Text(maker.GetItem(0)); }},
    };
    // The slot's default differs from the other ones in that its facet is 1 and not 0, so its
    // fallback is checked by itself before the table relies on it.
    EXPECT_EQ(Text(CPrxClipSlot()), ",1,0") << "one facet pastes as nothing";
    for (const auto& c : cases) {
        // Everything after this assumes a single entry: with none, index 0 would already give the
        // fallback, and with two, index 1 would be a real entry.
        ASSERT_EQ(c.count, 1u) << c.getter;
        const std::string before = c.whole();
        // The real entry has to differ from the fallback; otherwise a getter that returned the
        // default for any index would pass the two checks below.
        EXPECT_NE(c.at(0), c.fallback) << c.getter;
        EXPECT_EQ(c.at(1), c.fallback) << c.getter;
        // An index far outside the list, in case only the one directly after the end is handled.
        EXPECT_EQ(c.at(1000), c.fallback) << c.getter;
        EXPECT_EQ(c.whole(), before) << c.getter;
    }
}

} // namespace prx_clip_pers_test
