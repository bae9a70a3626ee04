// The subject-list builders over the colour and personality library mirrors,
// one table on the shipped factory files and the Acme test file mirrored from
// a real engine: visiting order, null arguments, items reached twice, the
// limit, what the screen ends observing, the per-wheel containers, and a
// screen that follows a mode removed by the engine.

#include "PersLibraryEndToEnd.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/SubjectListContainerRange.h"
#include "proxy/SubjectListContainerSlot.h"
#include "proxy/personality/PrxColourItem.h"
#include "proxy/personality/PrxColourLibrary.h"
#include "proxy/personality/PrxColourManager.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersWheel.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace subject_list_library_builders_test {

using TListed = std::set<const CSubject*>;

// After the first build: nothing, the same build again, or one with every
// container argument null.
enum class TThen { nothing, again, null_container };

// One builder with its arguments and the mirrors it must visit, in order,
// repeats included.
struct SLibraryCase {
    std::string name;
    // Builds into a fresh list of the limit, then as `then` says; calls
    // `probe` (when given) while the list still stands and returns what it
    // lists.
    std::function<TListed(CObserver*, uint64_t limit, TThen then, const std::function<void()>& probe)> build;
    // Calls the builder with its normal arguments but no list to fill.
    std::function<void(CObserver*)> null_list;
    // Repeats are kept so that the expected result for a limit can be derived by First, which
    // counts a mirror only the first time it is met.
    std::vector<CSubject*> visits;
    // A null container empties the list, rather than leaving it.
    bool empties = false;
};

// Several builders share one name and differ in their arguments. With T known from the visits and
// TArgs from the arguments, this pointer type picks the one overload that is meant.
template <class T, class... TArgs> using TLibraryBuilder = void (*)(CObserver*, CSubjectList<T>*, TArgs*...);

// Wraps one builder call in two closures, so that builders with different list types and argument
// counts fit one table. The argument pointers are captured by value, so the mirrors they point to
// must outlive the case.
template <class T, class... TArgs>
SLibraryCase LibraryCase(std::string name, TLibraryBuilder<T, TArgs...> builder, bool empties,
                         const std::vector<T*>& visits, TArgs*... args) {
    SLibraryCase c;
    c.name = std::move(name);
    c.empties = empties;
    c.build = [builder, args...](CObserver* observer, uint64_t limit, TThen then, const std::function<void()>& probe) {
        CSubjectList<T> list(limit);
        builder(observer, &list, args...);
        if (then == TThen::again) {
            builder(observer, &list, args...);
        } else if (then == TThen::null_container) {
            // Expands to one null per argument, so a builder taking model, mode and sub gets three
            // nulls at once.
            builder(observer, &list, static_cast<TArgs*>(nullptr)...);
        }
        // Copied before the list is emptied below. A set drops the visiting order, so order is
        // checked by building with growing limits instead.
        TListed listed(list.GetSubjects().begin(), list.GetSubjects().end());
        if (probe) {
            // Runs before the restart, because afterwards the observer no longer hears the listed
            // mirrors.
            probe();
        }
        // Takes the observer off the listed mirrors before the local list goes. The tests reuse a
        // screen after this call and expect it to hear nothing.
        list.Restart(observer);
        return listed;
    };
    c.null_list = [builder, args...](CObserver* observer) { builder(observer, nullptr, args...); };
    c.visits.assign(visits.begin(), visits.end());
    return c;
}

// Gives the first distinct mirrors up to the limit. For visits A, B, A, C, a limit of 2 gives A
// and B; a limit of 3 gives A, B and C, since the second A takes no place. A limit of 0 gives an
// empty set.
TListed First(const std::vector<CSubject*>& visits, size_t limit) {
    TListed first;
    for (const CSubject* subject : visits) {
        if (first.size() == limit) {
            break;
        }
        first.insert(subject);
    }
    return first;
}

template <class T> void Append(std::vector<T*>& to, const std::vector<T*>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The expected orders, walked here on their own.
std::vector<CPrxPersWheel*> OwnWheels(const CPrxPersSub* owner) {
    std::vector<CPrxPersWheel*> wheels;
    // The null test comes first in the condition, so a null owner yields an empty vector without
    // being asked for its count.
    for (unsigned w = 0; owner != nullptr && w < owner->GetCountWheel(); ++w) {
        wheels.push_back(owner->GetItemWheel(w));
    }
    return wheels;
}
// The mode's own wheels come first, then those of its sub-fixtures in index order.
std::vector<CPrxPersWheel*> ModeWheels(const CPrxPersMode* mode) {
    std::vector<CPrxPersWheel*> wheels = OwnWheels(mode);
    for (unsigned s = 0; s < mode->GetCountSub(); ++s) {
        Append(wheels, OwnWheels(mode->GetItemSub(s)));
    }
    return wheels;
}
// A model is itself a mode, so its own wheels and those of its own sub-fixtures come before those
// of its modes.
std::vector<CPrxPersWheel*> ModelWheels(const CPrxPersModel* model) {
    std::vector<CPrxPersWheel*> wheels = ModeWheels(model);
    for (unsigned d = 0; d < model->GetCountMode(); ++d) {
        Append(wheels, ModeWheels(model->GetItemMode(d)));
    }
    return wheels;
}
std::vector<CPrxPersSlot*> Slots(const std::vector<CPrxPersWheel*>& wheels) {
    std::vector<CPrxPersSlot*> slots;
    for (const CPrxPersWheel* wheel : wheels) {
        for (unsigned s = 0; s < wheel->GetCountSlot(); ++s) {
            slots.push_back(wheel->GetItemSlot(s));
        }
    }
    return slots;
}
// Keeps the ranges of one wheel together: its own first, then those of its slots. A wheel with 2
// ranges of its own and slots holding 1 and 3 gives 6 entries before the next wheel starts.
std::vector<CPrxPersRange*> Ranges(const std::vector<CPrxPersWheel*>& wheels) {
    std::vector<CPrxPersRange*> ranges;
    for (const CPrxPersWheel* wheel : wheels) {
        for (unsigned r = 0; r < wheel->GetCountRange(); ++r) {
            ranges.push_back(wheel->GetItemRange(r));
        }
        // The cast is needed only because Slots takes pointers to non-const wheels; nothing is
        // changed through it.
        for (const CPrxPersSlot* slot : Slots({const_cast<CPrxPersWheel*>(wheel)})) {
            for (unsigned r = 0; r < slot->GetCountRange(); ++r) {
                ranges.push_back(slot->GetItemRange(r));
            }
        }
    }
    return ranges;
}

// Mirrors that the builders must reach, and everything a screen could
// wrongly end up observing.
class SubjectListLibraryBuilders : public CPersLibraryEndToEnd {
protected:
    // The shipped colour files too, in the data folder's factory colours.
    void BeforeEngine() override {
        // Must precede the next line, which asks for the common data path that these paths
        // determine.
        m_platform->DeterminePaths(m_home.string(), TestDataPath("../../resources/LantaraPro"), "LantaraPro");
        const std::filesystem::path factory = CApp::GetPathCommonData() / "Colours" / "Factory";
        std::filesystem::create_directories(factory);
        for (const std::filesystem::directory_entry& file :
             std::filesystem::directory_iterator(TestDataPath("../../resources/colours"))) {
            // Called without options, copy_file throws when the target already exists, so the
            // factory folder must not yet hold these names.
            std::filesystem::copy_file(file.path(), factory / file.path().filename());
        }
    }
    // Every manufacturer mirrored, all loaded but the last.
    void SetUp() override {
        CPersLibraryEndToEnd::SetUp();
        // The mirror is set up before the engine starts, and Run then brings over the
        // manufacturers counted below.
        StartMirror();
        m_engine->StartUp();
        Run();
        ASSERT_GE(Mirror()->GetCount(), 2u);
        // Leaves out the last manufacturer. With the minimum of two asserted above, at least one
        // is loaded and one is not, so the builders also meet a manufacturer without models.
        for (unsigned m = 0; m + 1 < Mirror()->GetCount(); ++m) {
            Load(m);
        }
        ASSERT_EQ(Mirror()->GetItem(Mirror()->GetCount() - 1)->GetCount(), 0u);
    }

    CPrxColourManager* Colours() const { return m_root->GetColourManager(); }

    // The manufacturer left unloaded adds nothing here, though it still counts as a manufacturer.
    std::vector<CPrxPersModel*> Models() const {
        std::vector<CPrxPersModel*> models;
        for (unsigned i = 0; i < Mirror()->GetCount(); ++i) {
            for (unsigned m = 0; m < Mirror()->GetItem(i)->GetCount(); ++m) {
                models.push_back(Mirror()->GetItem(i)->GetItem(m));
            }
        }
        return models;
    }
    std::vector<CPrxPersWheel*> LibraryWheels() const {
        std::vector<CPrxPersWheel*> wheels;
        for (const CPrxPersModel* model : Models()) {
            Append(wheels, ModelWheels(model));
        }
        return wheels;
    }
    // Every mirror of the libraries.
    std::vector<CSubject*> Universe() const {
        // A mirror must be entered only once: Heard notifies through each entry, so a second entry
        // would count as a second observation and break the comparisons with 1.
        std::vector<CSubject*> all;
        for (unsigned i = 0; i < Colours()->GetCount(); ++i) {
            all.push_back(Colours()->GetItem(i));
            for (unsigned c = 0; c < Colours()->GetItem(i)->GetCount(); ++c) {
                all.push_back(Colours()->GetItem(i)->GetItem(c));
            }
        }
        for (unsigned i = 0; i < Mirror()->GetCount(); ++i) {
            all.push_back(Mirror()->GetItem(i));
        }
        for (CPrxPersModel* model : Models()) {
            all.push_back(model);
            // The model stands among the modes here so that its own sub-fixtures are gathered too.
            // It was already entered above, which is why the loop over this vector adds only the
            // sub-fixtures.
            std::vector<CPrxPersMode*> modes = {model};
            for (unsigned d = 0; d < model->GetCountMode(); ++d) {
                all.push_back(model->GetItemMode(d));
                modes.push_back(model->GetItemMode(d));
            }
            for (const CPrxPersMode* mode : modes) {
                for (unsigned s = 0; s < mode->GetCountSub(); ++s) {
                    all.push_back(mode->GetItemSub(s));
                }
            }
            const std::vector<CPrxPersWheel*> wheels = ModelWheels(model);
            all.insert(all.end(), wheels.begin(), wheels.end());
            for (CPrxPersSlot* slot : Slots(wheels)) {
                all.push_back(slot);
                for (unsigned c = 0; c < slot->GetCountColour(); ++c) {
                    all.push_back(slot->GetItemColour(c));
                }
            }
            for (CPrxPersRange* range : Ranges(wheels)) {
                all.push_back(range);
            }
        }
        return all;
    }
    // How often the screen hears each mirror of the libraries.
    std::map<const CSubject*, int> Heard(CRecordingObserver& screen) const {
        // Notices left from earlier work are dropped, so that only those sent by the loop below
        // are counted.
        screen.notices.clear();
        for (CSubject* subject : Universe()) {
            subject->Notify(ncModified);
        }
        std::map<const CSubject*, int> heard;
        for (const auto& notice : screen.notices) {
            // A mirror the screen does not observe gets no key at all. Comparing the whole map
            // therefore proves both that the expected mirrors are heard and that no others in the
            // universe are.
            ++heard[notice.subject];
        }
        screen.notices.clear();
        return heard;
    }

    // The first model whose modes hold sub-fixtures with wheels, and
    // beside its own wheels; the first wheel with slots and slot
    // colours.
    CPrxPersModel* RichModel() const {
        for (CPrxPersModel* model : Models()) {
            for (unsigned d = 0; d < model->GetCountMode(); ++d) {
                const CPrxPersMode* mode = model->GetItemMode(d);
                // The mode needs wheels of its own and more below it: with 2 own wheels, the total
                // including sub-fixtures must be at least 3. This gives the cases for mode and
                // sub-fixture something to list from both.
                if (!OwnWheels(mode).empty() && ModeWheels(mode).size() > OwnWheels(mode).size()) {
                    return model;
                }
            }
        }
        return nullptr;
    }
    CPrxPersWheel* RichWheel() const {
        for (CPrxPersWheel* wheel : LibraryWheels()) {
            unsigned colours = 0;
            for (const CPrxPersSlot* slot : Slots({wheel})) {
                colours += slot->GetCountColour();
            }
            // Colours are summed over the slots, so one slot with two colours is enough, provided
            // the wheel has another slot.
            if (wheel->GetCountSlot() > 1 && colours > 1) {
                return wheel;
            }
        }
        return nullptr;
    }

    // Uses the results of RichModel and RichWheel without testing them for null, so a caller must
    // have made sure that both exist. The expected visits are gathered with the plain walks above
    // rather than through the builders under test.
    std::vector<SLibraryCase> Cases() const {
        CPrxColourManager* colours = Colours();
        std::vector<CPrxColourLibrary*> libraries;
        std::vector<CPrxColourItem*> colour_items;
        for (unsigned i = 0; i < colours->GetCount(); ++i) {
            libraries.push_back(colours->GetItem(i));
            for (unsigned c = 0; c < colours->GetItem(i)->GetCount(); ++c) {
                colour_items.push_back(colours->GetItem(i)->GetItem(c));
            }
        }
        CPrxPersManager* manager = Mirror();
        std::vector<CPrxPersManufacturer*> makers;
        for (unsigned i = 0; i < manager->GetCount(); ++i) {
            makers.push_back(manager->GetItem(i));
        }
        CPrxPersManufacturer* acme = manager->GetItemFactory("Acme");
        std::vector<CPrxPersModel*> acme_models;
        for (unsigned m = 0; m < acme->GetCount(); ++m) {
            acme_models.push_back(acme->GetItem(m));
        }
        const std::vector<CPrxPersModel*> models = Models();
        std::vector<CPrxPersMode*> all_modes;
        std::vector<CPrxPersSub*> all_subs;
        for (const CPrxPersModel* each : models) {
            // Order matters: the model's own sub-fixtures come first, then those of its modes,
            // mode by mode.
            std::vector<CPrxPersSub*> subs;
            for (unsigned s = 0; s < each->GetCountSub(); ++s) {
                subs.push_back(each->GetItemSub(s));
            }
            for (unsigned d = 0; d < each->GetCountMode(); ++d) {
                all_modes.push_back(each->GetItemMode(d));
                for (unsigned s = 0; s < each->GetItemMode(d)->GetCountSub(); ++s) {
                    subs.push_back(each->GetItemMode(d)->GetItemSub(s));
                }
            }
            Append(all_subs, subs);
        }
        CPrxPersModel* model = RichModel();
        std::vector<CPrxPersMode*> modes;
        std::vector<CPrxPersSub*> subs;
        for (unsigned s = 0; s < model->GetCountSub(); ++s) {
            subs.push_back(model->GetItemSub(s));
        }
        CPrxPersMode* mode = nullptr;
        for (unsigned d = 0; d < model->GetCountMode(); ++d) {
            modes.push_back(model->GetItemMode(d));
            for (unsigned s = 0; s < model->GetItemMode(d)->GetCountSub(); ++s) {
                subs.push_back(model->GetItemMode(d)->GetItemSub(s));
            }
            // Takes the first mode whose sub-fixtures have wheels. RichModel returned this model
            // because it has such a mode, so the search succeeds.
            if (mode == nullptr && ModeWheels(modes.back()).size() > OwnWheels(modes.back()).size()) {
                mode = modes.back();
            }
        }
        CPrxPersSub* sub = nullptr;
        // Stops at the first sub-fixture with wheels. There is one, since the mode was chosen for
        // having more wheels in total than of its own.
        for (unsigned s = 0; s < mode->GetCountSub() && sub == nullptr; ++s) {
            if (mode->GetItemSub(s)->GetCountWheel() != 0) {
                sub = mode->GetItemSub(s);
            }
        }
        CPrxPersWheel* wheel = RichWheel();
        std::vector<CPrxPersSlotColour*> slot_colours;
        for (const CPrxPersSlot* slot : Slots({wheel})) {
            for (unsigned c = 0; c < slot->GetCountColour(); ++c) {
                slot_colours.push_back(slot->GetItemColour(c));
            }
        }
        // The model, the mode and the sub-fixture in each position.
        std::vector<CPrxPersWheel*> model_mode_sub = OwnWheels(model);
        // Only the own wheels of each argument are expected when model, mode and sub are passed
        // together, unlike the builder given a model alone, which also goes down into its modes
        // and sub-fixtures.
        Append(model_mode_sub, OwnWheels(mode));
        Append(model_mode_sub, OwnWheels(sub));
        std::vector<CPrxPersWheel*> mode_sub = OwnWheels(mode);
        Append(mode_sub, OwnWheels(sub));
        std::vector<CPrxPersWheel*> model_sub = OwnWheels(model);
        Append(model_sub, OwnWheels(sub));
        // The model is a mode and a sub-fixture: its wheels reached three
        // times.
        std::vector<CPrxPersWheel*> thrice = OwnWheels(model);
        // A model with 2 own wheels gives 6 visits but only 2 distinct mirrors, so this case shows
        // that a repeat neither is listed twice nor uses up the limit.
        Append(thrice, OwnWheels(model));
        Append(thrice, OwnWheels(model));
        // Typed nulls, since the argument types are deduced and a bare nullptr would not select
        // the overload taking model, mode and sub.
        CPrxPersModel* no_model = nullptr;
        CPrxPersMode* no_mode = nullptr;
        CPrxPersSub* no_sub = nullptr;
        const std::vector<CPrxPersWheel*> library = LibraryWheels();
        // The flag after the builder states what null arguments do to a filled list, and it
        // differs even under one name: the modes of the manager stay listed, while the modes of a
        // model are emptied.
        return {
            LibraryCase("colour libraries", &SubjectListBuildColourLibrary, false, libraries, colours),
            LibraryCase("colours", &SubjectListBuildColourItem, false, colour_items, colours),
            LibraryCase("manufacturers", &SubjectListBuildManufacturer, false, makers, manager),
            LibraryCase("models of the manager", &SubjectListBuildModel, false, models, manager),
            LibraryCase("models of a manufacturer", &SubjectListBuildModel, false, acme_models, acme),
            LibraryCase("modes of the manager", &SubjectListBuildMode, false, all_modes, manager),
            LibraryCase("modes of a model", &SubjectListBuildMode, true, modes, model),
            LibraryCase("sub-fixtures of a model", &SubjectListBuildSub, true, subs, model),
            LibraryCase("sub-fixtures of the manager", &SubjectListBuildSub, true, all_subs, manager),
            LibraryCase("wheels of a model", &SubjectListBuildWheel, true, ModelWheels(model), model),
            LibraryCase("wheels of the manager", &SubjectListBuildWheel, true, library, manager),
            LibraryCase("wheels of model, mode, sub", &SubjectListBuildWheel, true, model_mode_sub, model, mode, sub),
            LibraryCase("wheels of mode, sub", &SubjectListBuildWheel, true, mode_sub, no_model, mode, sub),
            LibraryCase("wheels of the model thrice", &SubjectListBuildWheel, true, thrice, model,
                        static_cast<CPrxPersMode*>(model), static_cast<CPrxPersSub*>(model)),
            LibraryCase("wheels of nothing", &SubjectListBuildWheel, true, std::vector<CPrxPersWheel*>(), no_model,
                        no_mode, no_sub),
            LibraryCase("slots of a wheel", &SubjectListBuildSlot, true, Slots({wheel}), wheel),
            LibraryCase("slots of the manager", &SubjectListBuildSlot, true, Slots(library), manager),
            LibraryCase("slots of model, mode, sub", &SubjectListBuildSlot, true, Slots(model_mode_sub), model, mode,
                        sub),
            LibraryCase("slots of model, sub", &SubjectListBuildSlot, true, Slots(model_sub), model, no_mode, sub),
            LibraryCase("ranges of model, mode, sub", &SubjectListBuildRange, true, Ranges(model_mode_sub), model, mode,
                        sub),
            LibraryCase("ranges of mode, sub", &SubjectListBuildRange, true, Ranges(mode_sub), no_model, mode, sub),
            LibraryCase("slot colours of a wheel", &SubjectListBuildSlotColour, true, slot_colours, wheel),
        };
    }
};

// Up to 64 every limit, then some 40 more spread to the end.
std::vector<size_t> Limits(size_t count) {
    std::vector<size_t> limits;
    // For a count of 200 this gives 0 to 64 one by one, then steps of 5 from 69 to 199. The count
    // itself is added after the loop so that the full list is tested; it may then appear twice,
    // which only repeats a build.
    for (size_t limit = 0; limit <= count; limit += limit < 64 ? 1 : std::max<size_t>(1, count / 40)) {
        limits.push_back(limit);
    }
    limits.push_back(count);
    return limits;
}

TEST_F(SubjectListLibraryBuilders, EveryBuilderFollowsTheRebuildRule) {
    // These checks must stand before the call to Cases, which dereferences both results.
    ASSERT_NE(RichModel(), nullptr) << "a shipped model has a mode with sub-fixture wheels";
    ASSERT_NE(RichWheel(), nullptr) << "a shipped wheel has slots with colours";
    ASSERT_GT(Colours()->GetCount(), 0u);
    for (const SLibraryCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (CSubject* subject : c.visits) {
            ASSERT_NE(subject, nullptr);
        }
        // With the limit set to the number of visits nothing is cut off, leaving all the distinct
        // mirrors.
        const TListed all = First(c.visits, c.visits.size());
        for (size_t limit : Limits(all.size())) {
            CRecordingObserver screen;
            // This is where the visiting order is proved although sets are compared: a limit of 1
            // must give the first mirror, a limit of 2 the first two, and so on, so two swapped
            // mirrors would differ at some tested limit.
            ASSERT_EQ(c.build(&screen, limit, TThen::nothing, nullptr), First(c.visits, limit)) << limit;
        }
        // Built twice, the screen hears each listed mirror once and nothing
        // else of the libraries.
        CRecordingObserver twice;
        std::map<const CSubject*, int> expected;
        for (const CSubject* subject : all) {
            // One notice each, even for mirrors visited several times and built twice. This holds
            // only while the distinct mirrors fit within the screen limit used below.
            expected[subject] = 1;
        }
        // The check runs as the probe, inside build, because the observations are gone by the time
        // build returns.
        c.build(&twice, CSubjectList<CSubject>::c_screen_limit, TThen::again,
                [&] { EXPECT_EQ(Heard(twice), expected); });
        // A null container leaves the list or empties it; a null observer
        // empties it; a null list is no fault.
        CRecordingObserver screen;
        EXPECT_EQ(c.build(&screen, CSubjectList<CSubject>::c_screen_limit, TThen::null_container, nullptr),
                  c.empties ? TListed() : all);
        // Without an observer the list stays empty, although the arguments are valid.
        EXPECT_TRUE(c.build(nullptr, CSubjectList<CSubject>::c_screen_limit, TThen::nothing, nullptr).empty());
        c.null_list(&screen);
        // Covers both earlier calls on this screen: the build with null arguments must have been
        // cleaned up, and the call with a null list must have observed nothing.
        EXPECT_TRUE(Heard(screen).empty());
    }
}

// The per-wheel containers: one entry per wheel in the library's wheel
// order, each with the wheel's slots or its own ranges and then each slot's;
// rebuilt and destroyed without an observation left behind.
TEST_F(SubjectListLibraryBuilders, PerWheelContainersHoldOneEntryPerWheel) {
    const std::vector<CPrxPersWheel*> library = LibraryWheels();
    // With a single wheel the comparison of entry order below would prove nothing.
    ASSERT_GT(library.size(), 1u);
    CRecordingObserver screen;
    // Declared outside the block, like the screen, because the screen has to outlive the
    // containers for the last check.
    std::map<const CSubject*, int> expected;
    {
        auto slots = std::make_unique<CSubjectListContainerSlot>();
        auto ranges = std::make_unique<CSubjectListContainerRange>();
        // The second round rebuilds filled containers. Entries must be replaced and not appended,
        // so the count stays at the number of wheels instead of doubling.
        for (int round = 0; round < 2; ++round) {
            SubjectListBuildSlot(&screen, slots.get(), Mirror());
            SubjectListBuildRange(&screen, ranges.get(), Mirror());
        }
        ASSERT_EQ(slots->GetCount(), library.size());
        ASSERT_EQ(ranges->GetCount(), library.size());
        for (unsigned i = 0; i < library.size(); ++i) {
            SCOPED_TRACE(i);
            CSubjectListSlotsPerWheel* slot_entry = slots->GetItem(i);
            CSubjectListRangesPerWheel* range_entry = ranges->GetItem(i);
            // Compared by position, so this checks the order of the entries as well as their
            // wheels.
            EXPECT_EQ(slot_entry->GetWheel(), library[i]);
            EXPECT_EQ(range_entry->GetWheel(), library[i]);
            EXPECT_EQ(slot_entry->GetObserver(), &screen);
            EXPECT_EQ(slot_entry->GetList()->GetLimit(), CSubjectList<CSubject>::c_screen_limit);
            const std::vector<CPrxPersSlot*> wheel_slots = Slots({library[i]});
            const std::vector<CPrxPersRange*> wheel_ranges = Ranges({library[i]});
            // A wheel without slots still has its entry, with an empty list. The order inside an
            // entry is not checked, as sets are compared.
            EXPECT_EQ(TListed(slot_entry->GetList()->GetSubjects().begin(), slot_entry->GetList()->GetSubjects().end()),
                      TListed(wheel_slots.begin(), wheel_slots.end()));
            EXPECT_EQ(
                TListed(range_entry->GetList()->GetSubjects().begin(), range_entry->GetList()->GetSubjects().end()),
                TListed(wheel_ranges.begin(), wheel_ranges.end()));
            for (const CSubject* subject : wheel_slots) {
                expected[subject] = 1;
            }
            for (const CSubject* subject : wheel_ranges) {
                expected[subject] = 1;
            }
        }
        // Slots and ranges are told apart by address in one map, so both containers can share the
        // screen and each mirror must still be heard once.
        EXPECT_EQ(Heard(screen), expected);

        // A null container or manager changes nothing.
        CSubjectListSlotsPerWheel* first = slots->GetItem(0);
        SubjectListBuildSlot(&screen, slots.get(), nullptr);
        SubjectListBuildRange(&screen, ranges.get(), nullptr);
        // The cast names the container type, because a bare null could not tell the container
        // overload from the one taking a list.
        SubjectListBuildSlot(&screen, static_cast<CSubjectListContainerSlot*>(nullptr), Mirror());
        SubjectListBuildRange(&screen, static_cast<CSubjectListContainerRange*>(nullptr), Mirror());
        EXPECT_EQ(slots->GetItem(0), first);
        EXPECT_EQ(slots->GetCount(), library.size());
        EXPECT_EQ(Heard(screen), expected);

        // Without an observer: an entry per wheel, each empty, and the old
        // observations gone.
        CRecordingObserver other;
        CSubjectListContainerSlot unobserved;
        // Filled with an observer first, so that the next build has observations to take away.
        SubjectListBuildSlot(&other, &unobserved, Mirror());
        SubjectListBuildSlot(nullptr, &unobserved, Mirror());
        ASSERT_EQ(unobserved.GetCount(), library.size());
        for (unsigned i = 0; i < unobserved.GetCount(); ++i) {
            EXPECT_EQ(unobserved.GetItem(i)->GetList()->GetCount(), 0u);
        }
        EXPECT_TRUE(Heard(other).empty());
        // The containers of the first screen observe the same mirrors and must not be disturbed by
        // the other container.
        EXPECT_EQ(Heard(screen), expected);
    }
    // Both containers were destroyed at the end of the block, and their destruction alone has to
    // release the screen; no restart is called for them.
    EXPECT_TRUE(Heard(screen).empty());
}

// Over every loaded manufacturer the builders reach as many wheels, slots
// and ranges as the engine's library holds.
TEST_F(SubjectListLibraryBuilders, CountsEqualTheEngineLibrary) {
    unsigned wheels = 0, slots = 0, ranges = 0;
    // Counts one owner's wheels with their slots, and adds to the ranges both the wheel's own and
    // those of its slots, the same sum the range container is expected to hold.
    auto tally = [&](const CPersSub* owner) {
        for (unsigned w = 0; w < owner->GetCountWheel(); ++w) {
            const CPersWheel* wheel = owner->GetItemWheel(w);
            ++wheels;
            slots += wheel->GetCountSlot();
            ranges += wheel->GetCountRange();
            for (unsigned s = 0; s < wheel->GetCountSlot(); ++s) {
                ranges += wheel->GetItemSlot(s)->GetCountRange();
            }
        }
    };
    auto tally_mode = [&](const CPersMode* mode) {
        tally(mode);
        for (unsigned s = 0; s < mode->GetCountSub(); ++s) {
            tally(mode->GetItemSub(s));
        }
    };
    for (unsigned i = 0; i < Engine()->GetCount(); ++i) {
        for (unsigned m = 0; m < Engine()->GetItem(i)->GetCount(); ++m) {
            const CPersModel* model = Engine()->GetItem(i)->GetItem(m);
            // The model is tallied as a mode first, for its own wheels and sub-fixtures, and then
            // its modes follow, matching what the mirror builders walk.
            tally_mode(model);
            // On the engine side a model's plain count and items are its modes; the mirror offers
            // them as GetCountMode and GetItemMode.
            for (unsigned d = 0; d < model->GetCount(); ++d) {
                tally_mode(model->GetItem(d));
            }
        }
    }
    // Keeps the comparison of ranges from passing on an empty library.
    ASSERT_GT(ranges, 0u);
    CRecordingObserver screen;
    // The lists keep their default limit, so the counts can agree only while the library's wheels
    // and slots fit within it.
    CSubjectList<CPrxPersWheel> wheel_list;
    CSubjectList<CPrxPersSlot> slot_list;
    CSubjectListContainerRange range_container;
    SubjectListBuildWheel(&screen, &wheel_list, Mirror());
    SubjectListBuildSlot(&screen, &slot_list, Mirror());
    SubjectListBuildRange(&screen, &range_container, Mirror());
    // The container counts wheels, not ranges, so the ranges have to be summed over its entries.
    unsigned listed_ranges = 0;
    for (unsigned i = 0; i < range_container.GetCount(); ++i) {
        listed_ranges += static_cast<unsigned>(range_container.GetItem(i)->GetList()->GetCount());
    }
    EXPECT_EQ(wheel_list.GetCount(), wheels);
    EXPECT_EQ(slot_list.GetCount(), slots);
    EXPECT_EQ(listed_ranges, ranges);
    // The two plain lists are emptied by hand while the screen still stands. The range container
    // needs no such call, as it releases its observations when destroyed.
    wheel_list.Restart(&screen);
    slot_list.Restart(&screen);
}

// A screen that rebuilds its modes on the model's list code and lets go of
// a released mode.
class CModeScreen : public CObserver {
public:
    explicit CModeScreen(CPrxPersModel* model) : m_model(model) {
        // The model is observed in addition to its modes, since the code for a changed mode list
        // comes from the model.
        AddSubject(model);
        SubjectListBuildMode(this, &m_modes, m_model);
    }
    // The list is given this observer to let go of, so it must be emptied while the screen is
    // still there.
    ~CModeScreen() override { m_modes.Restart(this); }
    // Handles two codes. A changed mode list rebuilds everything from the model, while a released
    // subject is only taken out of the list, so that no pointer to a destroyed mode stays behind.
    void UpdateObserver(CSubject* subject, unsigned code) override {
        if (subject == m_model && code == ncListMode) {
            SubjectListBuildMode(this, &m_modes, m_model);
        } else if (code == ncRelease) {
            // Already a bare subject while it goes: found by address.
            for (CPrxPersMode* mode : m_modes.GetSubjects()) {
                // The listed pointer is converted to its base, not the subject to a mode: the mode
                // part of a subject being released may already be gone, so only the address can be
                // compared.
                if (static_cast<CSubject*>(mode) == subject) {
                    m_modes.Remove(this, mode);
                    // Remove changes the list being looped over, so the loop must end here and not
                    // advance.
                    break;
                }
            }
        }
    }
    CSubjectList<CPrxPersMode> m_modes;

private:
    // Not owned. The model has to outlive the screen's use of it, as a rebuild reads its modes
    // through this pointer.
    CPrxPersModel* m_model;
};

TEST_F(SubjectListLibraryBuilders, AScreenFollowsAModeRemovedByTheEngine) {
    CPersManufacturer* acme = Engine()->GetItemFactory("Acme");
    ASSERT_NE(acme, nullptr);
    // The engine's model and its mirror are taken by the same index, and the equal mode counts
    // asserted below support the pairing.
    CPersModel* twin = acme->GetItem(0u);
    CPrxPersModel* mirror = Mirror()->GetItemFactory("Acme")->GetItem(0u);
    // At least two, so that a mode is left after the removal and the final loop has something to
    // notify.
    ASSERT_GE(twin->GetCount(), 2u);
    CModeScreen screen(mirror);
    ASSERT_EQ(screen.m_modes.GetCount(), twin->GetCount());
    twin->RemoveMode(twin->GetItem(0u), false);
    // The removal happens in the engine alone; the mirror, and through it the screen, learns of it
    // while the pump runs.
    Run();
    ASSERT_EQ(mirror->GetCountMode(), twin->GetCount());
    std::set<const CPrxPersMode*> remaining;
    for (unsigned d = 0; d < mirror->GetCountMode(); ++d) {
        remaining.insert(mirror->GetItemMode(d));
    }
    // A mode still listed after its release, or one missing after the rebuild, would make the sets
    // differ. Their order is not compared.
    EXPECT_EQ(std::set<const CPrxPersMode*>(screen.m_modes.GetSubjects().begin(), screen.m_modes.GetSubjects().end()),
              remaining);
    // Every listed mode still notifies the screen, which ASan would catch
    // for a released one.
    for (CPrxPersMode* listed : screen.m_modes.GetSubjects()) {
        listed->Notify(ncModified);
    }
}

} // namespace subject_list_library_builders_test
