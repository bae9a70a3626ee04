// The model mirror on its own: change codes, value and count replies with
// their notices and the dirty flag, the routing table, the confirmation poll
// with its shared accumulator, the lookups and the digest.

#include "PrxPersWheelTestSupport.h"
#include "base/Hash.h"
#include "proxy/personality/PrxPersChange.h"

#include <cmath>
#include <limits>

namespace prx_pers_model_test {

using namespace prx_pers_wheel_kit;

// The base tree plus two shorthands for model messages. The poll accumulators are static, so they
// outlive each test's tree; they are zeroed on both sides of a test, or time left by one test
// would make a poll in the next come early.
class PrxPersModelKit : public PrxPersTree {
protected:
    void SetUp() override {
        PrxPersTree::SetUp();
        CPrxPersModel::i_poll_time = 0.0f;
        CPrxPersManufacturer::i_poll_time = 0.0f;
    }
    void TearDown() override {
        CPrxPersModel::i_poll_time = 0.0f;
        CPrxPersManufacturer::i_poll_time = 0.0f;
        PrxPersTree::TearDown();
    }

    // Both arguments default to an empty CArg, so a bare request and a reply with values come from
    // the same helper. The path is manufacturer 0, model 0, which is where m_model sits.
    static CCmdItem Model(C command, const CArg& first = CArg(), const CArg& second = CArg()) {
        return It(R::PersModel, command, {0, 0}, first, second);
    }
    // Gives the text form that Sent() is compared with. The commands keep their order, so a test
    // built on this checks the sequence of the requests as well as their presence.
    static std::vector<std::string> Asks(std::initializer_list<C> commands) {
        std::vector<CCmdItem> items;
        for (C command : commands) {
            items.push_back(Model(command));
        }
        return Texts(items);
    }
    // The engine confirms the mirror's digest: the dirty flag comes down.
    void Clean() {
        // Feeding the model its own digest plays a matching poll reply. On a dirty mirror that
        // also queues a ccSetLoaded, so the queue is emptied afterwards and the next Sent() sees
        // just what the test itself caused. The ASSERT below leaves this helper, not the calling
        // test.
        m_model->Receive(Model(C::ccGetLoop, CArg(m_model->GetDigest())));
        m_engine.TakeMacros();
        ASSERT_FALSE(m_model->GetDirty());
    }
};

// ---------------------------------------------------------------- requests

TEST_F(PrxPersModelKit, ChangeCodesAskForTheirValues) {
    // A full refresh is these ten requests in this order. The matrix comes with one combined
    // ccGetMatrix, while the single codes for mapping and width further down use their own
    // requests.
    const std::initializer_list<C> all = {C::ccGetModified, C::GetLabel,         C::GetCountMode, C::GetCountSub,
                                          C::GetCountWheel, C::ccGetCountChange, C::GetClass,     C::ccGetAlias,
                                          C::ccGetAngle,    C::ccGetMatrix};
    // A code with a request of its own asks for that value alone. ncList has none here and 12345
    // names nothing, and both fall back to the full refresh: one request too many is harmless to
    // the mirror, a missed change is not.
    const struct {
        unsigned code;
        std::initializer_list<C> asks;
    } cases[] = {
        {ncAll, all},
        {ncModified, {C::ccGetModified}},
        {ncListMode, {C::GetCountMode}},
        {ncClass, {C::GetClass}},
        {ncListSub, {C::GetCountSub}},
        {ncListWheel, {C::GetCountWheel}},
        {ncAlias, {C::ccGetAlias}},
        {ncAngle, {C::ccGetAngle}},
        {ncMatrixMapping, {C::ccGetMatrixMapping}},
        {ncMatrixWidth, {C::ccGetMatrixWidth}},
        {ncListChange, {C::ccGetCountChange}},
        {ncLabel, {C::GetLabel}},
        {ncList, all},
        {12345u, all},
    };
    CRecordingObserver observer;
    observer.AddSubject(m_model);
    for (const auto& c : cases) {
        m_model->Receive(Model(C::Notify, CArg(c.code)));
        EXPECT_EQ(Sent(), Asks(c.asks)) << c.code;
    }
    // Read once after the whole loop: a change code that leads to a request is not passed on to
    // observers. They hear of a change when the reply brings a value that differs.
    EXPECT_TRUE(observer.TakeCodes().empty());
    // Code 6 asks for nothing and is passed on.
    m_model->Receive(Model(C::Notify, CArg(static_cast<unsigned>(ncRelease))));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncRelease});
    // A digest of its own asks nothing; another asks everything.
    m_model->Receive(Model(C::ccDigest, CArg(m_model->GetDigest())));
    EXPECT_TRUE(Sent().empty());
    m_model->Receive(Model(C::ccDigest, CArg(CDigest())));
    EXPECT_EQ(Sent(), Asks(all));
    EXPECT_FALSE(m_model->GetDirty()) << "requests alone change nothing";
}

// ---------------------------------------------------------------- replies

TEST_F(PrxPersModelKit, ValueRepliesTellWhatChangedAndMarkTheMirrorDirty) {
    // The starting values matter below: the first angle reply keeps the pan of 180 and changes
    // only the tilt, from 90 to 45, and still counts as a change.
    EXPECT_EQ(m_model->GetAnglePan(), CPrxPersModel::c_default_angle_pan);
    EXPECT_EQ(m_model->GetAngleTilt(), CPrxPersModel::c_default_angle_tilt);
    EXPECT_EQ(CPrxPersModel::c_default_angle_pan, 180.0f);
    EXPECT_EQ(CPrxPersModel::c_default_angle_tilt, 90.0f);
    EXPECT_EQ(m_model->GetClassForce(), fcUnknown);
    EXPECT_TRUE(m_model->GetModified());
    // NaN compares unequal even to itself, so an equality test on the angle cannot see a repeated
    // NaN as unchanged. That is why the same NaN reply appears twice in the table and is told both
    // times.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CRecordingObserver observer;
    observer.AddSubject(m_model);
    // The rows run in order on one model, and each builds on the values left by those before it.
    // Matrix example: 2 and 5 are stored, then mapping 3 is new, width 5 is already held and tells
    // nothing, width 6 is new. The dirty column is true for label, alias, class and angle, the
    // fields that enter the digest; the modified flag and the matrix settings are told but need no
    // confirmation.
    const struct {
        CCmdItem reply;
        std::vector<unsigned> codes;
        bool dirty;
    } cases[] = {
        {Model(C::GetLabel, CArg("Beam")), {ncLabel}, true},
        {Model(C::GetLabel, CArg("Beam")), {}, false},
        {Model(C::ccGetAlias, CArg("B7")), {ncAlias}, true},
        {Model(C::GetClass, CArg(3u)), {ncClass}, true},
        {Model(C::GetClass, CArg(3u)), {}, false},
        {Model(C::ccGetAngle, CArg(180.0f), CArg(45.0f)), {ncAngle}, true},
        {Model(C::ccGetAngle, CArg(180.0f), CArg(45.0f)), {}, false},
        {Model(C::ccGetAngle, CArg(nan), CArg(45.0f)), {ncAngle}, true},
        {Model(C::ccGetAngle, CArg(nan), CArg(45.0f)), {ncAngle}, true},
        {Model(C::ccGetModified, CArg(false)), {ncModified}, false},
        {Model(C::ccGetModified, CArg(false)), {}, false},
        {Model(C::ccGetMatrix, CArg(9u), CArg(4u)), {ncMatrixWidth}, false},
        {Model(C::ccGetMatrix, CArg(2u), CArg(5u)), {ncMatrixMapping, ncMatrixWidth}, false},
        {Model(C::ccGetMatrixMapping, CArg(3u)), {ncMatrixMapping}, false},
        {Model(C::ccGetMatrixWidth, CArg(5u)), {}, false},
        {Model(C::ccGetMatrixWidth, CArg(6u)), {ncMatrixWidth}, false},
        // Another type reads as the type's default.
        {Model(C::ccGetAngle, CArg("x"), CArg("y")), {ncAngle}, true},
        {Model(C::GetLabel, CArg(7u)), {ncLabel}, true},
        // Edits and unknown commands are not replies.
        {Model(C::SetLabel, CArg("Other")), {}, false},
        {Model(C::ccSetLoaded), {}, false},
    };
    for (const auto& c : cases) {
        // Takes down only the dirty flag and keeps the stored values, so the flag read below
        // belongs to this row alone.
        Clean();
        EXPECT_EQ(KitFeed(*m_model, observer, {c.reply}), c.codes) << ItemText(c.reply);
        EXPECT_EQ(m_model->GetDirty(), c.dirty) << ItemText(c.reply);
        EXPECT_TRUE(Sent().empty()) << ItemText(c.reply);
    }
    EXPECT_EQ(m_model->GetLabel(), "");
    EXPECT_EQ(m_model->GetAlias(), "B7");
    EXPECT_EQ(m_model->GetClassForce(), static_cast<TFixtureClass>(3));
    // The last angle reply carried two texts, and each was read as the float default 0. The
    // model's own starting angles of 180 and 90 are not restored by such a reply.
    EXPECT_EQ(m_model->GetAnglePan(), 0.0f);
    EXPECT_EQ(m_model->GetAngleTilt(), 0.0f);
    EXPECT_FALSE(m_model->GetModified());
    EXPECT_EQ(m_model->GetMatrixMapping(), static_cast<TMatrixMapping>(3));
    EXPECT_EQ(m_model->GetMatrixWidth(), 6u);
}

// An alias or class of another kind stores nothing, tells nobody and
// leaves the mirror clean; a code that is no number asks nothing; each is
// counted, as is a command the model does not know.
TEST_F(PrxPersModelKit, RowRepliesOfAnotherKindAreCounted) {
    CRecordingObserver observer;
    observer.AddSubject(m_model);
    const struct {
        CCmdItem item;
        unsigned wrong_kind;
        unsigned unknown;
    } cases[] = {
        {Model(C::ccGetAlias, CArg(5u)), 1, 0},
        {Model(C::GetClass, CArg("Spot")), 1, 0},
        {Model(C::Notify, CArg("all")), 1, 0},
        {Model(C::ccSetLoaded), 0, 1},
    };
    for (const auto& c : cases) {
        Clean();
        // A copy, taken after Clean, so the differences below count this row alone however many
        // rows ran before it. The counters run on through the whole test and are not reset.
        const SMirrorCounters before = m_model->GetCounters();
        EXPECT_TRUE(KitFeed(*m_model, observer, {c.item}).empty()) << ItemText(c.item);
        EXPECT_EQ(m_model->GetCounters().wrong_kind - before.wrong_kind, c.wrong_kind) << ItemText(c.item);
        EXPECT_EQ(m_model->GetCounters().unknown - before.unknown, c.unknown) << ItemText(c.item);
        EXPECT_FALSE(m_model->GetDirty()) << ItemText(c.item);
        EXPECT_TRUE(Sent().empty()) << ItemText(c.item);
    }
    // Both fields still hold what a new model starts with. This is unlike the label and the angle,
    // where a reply of another type is read as a default and stored.
    EXPECT_EQ(m_model->GetAlias(), "");
    EXPECT_EQ(m_model->GetClassForce(), fcUnknown);
}

TEST_F(PrxPersModelKit, PanAndTiltAreStoredTogetherAndToldOnce) {
    CRecordingObserver observer;
    observer.AddSubject(m_model);
    // Pan 180 is the starting value, so only the tilt moves, from 90 to 120, and one ncAngle is
    // told. In the next reply both halves change and there is still one notice, not one for each
    // half.
    EXPECT_EQ(KitFeed(*m_model, observer, {Model(C::ccGetAngle, CArg(180.0f), CArg(120.0f))}),
              std::vector<unsigned>{ncAngle});
    EXPECT_EQ(m_model->GetAnglePan(), 180.0f);
    EXPECT_EQ(m_model->GetAngleTilt(), 120.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(KitFeed(*m_model, observer, {Model(C::ccGetAngle, CArg(540.0f), CArg(nan))}),
              std::vector<unsigned>{ncAngle});
    EXPECT_EQ(m_model->GetAnglePan(), 540.0f);
    // An equality check would fail here even with the right value stored, because NaN equals
    // nothing.
    EXPECT_TRUE(std::isnan(m_model->GetAngleTilt()));
}

TEST_F(PrxPersModelKit, CountRepliesKeepTheLowerChildrenAndAskEachForItsDigest) {
    // The grown codes are expected for a shrink too. The three kinds of children that carry wheels
    // also make the channel count stale; the change list does not touch it. The order of the codes
    // is part of the check, and it differs: modes tell their own list code first, wheels and
    // sub-fixtures tell it last.
    const struct {
        C reply;
        R child;
        std::vector<unsigned> grown;
    } cases[] = {
        {C::ccGetCountChange, R::PersChange, {ncListChange}},
        {C::GetCountWheel, R::PersModelWheel, {ncChannelsStale, ncLevel, ncListWheel}},
        {C::GetCountMode, R::PersMode, {ncListMode, ncChannelsStale, ncLevel}},
        {C::GetCountSub, R::PersModelSub, {ncChannelsStale, ncLevel, ncListSub}},
    };
    // Builds the expected digest requests, one for each child position at level two of the path,
    // in rising order.
    const auto digests = [](R kind, std::initializer_list<int> positions) {
        std::vector<CCmdItem> items;
        for (int position : positions) {
            items.push_back(It(kind, C::ccDigest, {0, 0, position}));
        }
        return Texts(items);
    };
    // The four child classes differ, so the explicit return type brings them to their common
    // CSubject. It looks the child up afresh on each call, which lets the test compare the object
    // in the list before and after a count reply.
    const auto first = [this](R kind) -> CSubject* {
        switch (kind) {
        case R::PersChange:
            return m_model->GetItemChange(0);
        case R::PersModelWheel:
            return m_model->GetItemWheel(0);
        case R::PersMode:
            return m_model->GetItemMode(0);
        default:
            return m_model->GetItemSub(0);
        }
    };
    CRecordingObserver observer;
    observer.AddSubject(m_model);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reply));
        Clean();
        // Reading the channel count fills the model's cache. The stale codes in the table are
        // about dropping that cached number, so it is read again before each reply that is
        // expected to tell them.
        m_model->GetCountChannel();
        EXPECT_EQ(KitFeed(*m_model, observer, {Model(c.reply, CArg(3u))}), c.grown);
        EXPECT_TRUE(m_model->GetDirty());
        EXPECT_EQ(Sent(), digests(c.child, {0, 1, 2}));
        CSubject* kept = first(c.reply == C::ccGetCountChange ? R::PersChange : c.child);
        // Watches the first child itself. It stays silent as long as that object lives and hears
        // ncRelease when it goes.
        CRecordingObserver on_kept;
        on_kept.AddSubject(kept);

        // An equal count asks every child again, tells nobody, stays clean.
        Clean();
        // An equal count says nothing about the children's content, so each is asked for its
        // digest again. The list is unchanged, so there is no notice and nothing to confirm.
        EXPECT_TRUE(KitFeed(*m_model, observer, {Model(c.reply, CArg(3u))}).empty());
        EXPECT_FALSE(m_model->GetDirty());
        EXPECT_EQ(Sent(), digests(c.child, {0, 1, 2}));

        // A shrink deletes from the end; the first keeps its observers.
        m_model->GetCountChannel();
        // No Clean is needed before this reply: the flag was just seen to be down, so the dirty
        // state checked below comes from the shrink.
        EXPECT_EQ(KitFeed(*m_model, observer, {Model(c.reply, CArg(1u))}), c.grown);
        EXPECT_TRUE(m_model->GetDirty());
        EXPECT_EQ(Sent(), digests(c.child, {0}));
        // The same address proves that the child was kept and not built anew, which matters to
        // anyone who holds a pointer or observes it.
        EXPECT_EQ(first(c.reply == C::ccGetCountChange ? R::PersChange : c.child), kept);
        EXPECT_TRUE(on_kept.Codes().empty());

        // All ones counts as none.
        m_model->GetCountChannel();
        // Taken as a number, this would ask for 4294967295 children. It is read as zero, so the
        // last child goes as well; from here on kept points to a deleted object and only its
        // observer may be read.
        EXPECT_EQ(KitFeed(*m_model, observer, {Model(c.reply, CArg(0xFFFFFFFFu))}), c.grown);
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(on_kept.Codes(), std::vector<unsigned>{ncRelease});
    }
}

// ---------------------------------------------------------------- routing

// One mode, one common wheel, one common sub-fixture and one change entry,
// each with one wheel where it has wheels: every kind the model routes whose
// target exists answers under its own kind.
TEST_F(PrxPersModelKit, OneTableRoutesEveryKindByLevelTwo) {
    for (C count : {C::GetCountMode, C::GetCountWheel, C::GetCountSub, C::ccGetCountChange}) {
        m_model->Receive(Model(count, CArg(1u)));
    }
    Wheels(m_model->GetItemMode(0), 1);
    Wheels(m_model->GetItemSub(0), 1);
    CCmdMacro requests;
    // The mode's sub-fixture list is grown by a direct call, not by a message. The requests it
    // makes for the new child land in a local macro that is not sent.
    m_model->GetItemMode(0)->SetCountSub(1, requests);
    Wheels(m_model->GetItemMode(0)->GetItemSub(0), 1);
    // The loop below treats everything in the queue as an answer to its own message, so what the
    // set-up caused must go first.
    m_engine.TakeMacros();
    // The kinds that reach a mirror of their own kind in this tree.
    const std::set<int> answered = {6, 7, 8, 10, 12, 13, 15, 16, 17};
    // Raw numbers are cast, so the sweep also covers values the mirrors have no route for. Notify
    // with code 0 makes a mirror ask for its content, and the recipient of the first request shows
    // which kind of mirror the message reached. The path holds seven zeros so that every level a
    // deeper kind reads has a valid position.
    for (int kind = 0; kind <= 40; ++kind) {
        const CCmdItem item = It(static_cast<R>(kind), C::Notify, {0, 0, 0, 0, 0, 0, 0}, CArg(0u));
        m_model->Receive(item);
        const std::vector<CCmdItem> sent = m_engine.TakeItems();
        if (answered.count(kind) != 0) {
            ASSERT_FALSE(sent.empty()) << kind;
            EXPECT_EQ(static_cast<int>(sent.front().GetRecepient()), kind);
        } else {
            EXPECT_TRUE(sent.empty()) << kind;
        }
        // Past every list, or no position at all: dropped at the model.
        for (int position : {1, -1}) {
            if (kind == 6) {
                continue;
            }
            m_model->Receive(It(static_cast<R>(kind), C::Notify, {0, 0, position, 0, 0, 0, 0}, CArg(0u)));
            EXPECT_TRUE(m_engine.TakeItems().empty()) << kind << " at " << position;
        }
    }
    // A model position that does not exist is dropped at the manufacturer.
    for (int model : {1, 99, -1}) {
        m_root->GetPersonalityManager()->Receive(It(R::PersModel, C::Notify, {0, model}, CArg(0u)));
        m_root->GetPersonalityManager()->Receive(It(R::PersMode, C::Notify, {0, model, 0}, CArg(0u)));
        EXPECT_TRUE(m_engine.TakeItems().empty()) << model;
    }
    m_root->GetPersonalityManager()->Receive(It(R::PersModel, C::Notify, {0, 0}, CArg(0u)));
    // Ten is the length of the full refresh that a model sends on code 0.
    EXPECT_EQ(m_engine.TakeItems().size(), 10u) << "the manufacturer's own model answers";
}

// ---------------------------------------------------------------- confirmation

TEST_F(PrxPersModelKit, DirtyModelsShareOnePollClockApartFromTheManufacturers) {
    // Brings the manufacturer to three models. The requests this causes are dropped so that the
    // polls below stand alone in the queue.
    m_root->GetPersonalityManager()->Receive(It(R::PersManufacturer, C::GetCount, {0}, CArg(3u)));
    m_engine.TakeMacros();
    CPrxPersManufacturer* maker = m_root->GetPersonalityManager()->GetItem(0u);
    CPrxPersModel* a = maker->GetItem(0u);
    CPrxPersModel* b = maker->GetItem(1u);
    CPrxPersModel* c = maker->GetItem(2u);
    ASSERT_FALSE(a->GetDirty() || b->GetDirty() || c->GetDirty()) << "new models start clean";
    a->SetDirty();
    c->SetDirty();
    // The first call brings the shared time to 0.6. The clean b adds nothing; had it counted, 1.2
    // would be reached one call too early. Model c brings it to 1.2, passes the limit and asks for
    // itself alone, although a has waited just as long. The time then restarts at zero, without
    // carrying over a rest.
    a->OnClock(0.6f);
    b->OnClock(0.6f);
    EXPECT_TRUE(Sent().empty()) << "a clean model adds nothing";
    c->OnClock(0.6f);
    EXPECT_EQ(Sent(), Texts({It(R::PersModel, C::ccGetLoop, {0, 2})}));
    EXPECT_EQ(CPrxPersModel::i_poll_time, 0.0f);
    EXPECT_EQ(CPrxPersManufacturer::i_poll_time, 0.0f);
    // Through the manufacturer's frame: its own accumulator stays apart.
    maker->OnClock(0.5f);
    maker->OnClock(0.5f);
    EXPECT_EQ(Sent(), Texts({It(R::PersModel, C::ccGetLoop, {0, 0})}));
    EXPECT_EQ(CPrxPersManufacturer::i_poll_time, 0.0f) << "the manufacturer is clean";

    // Another digest: nothing; its own: clean, 69, one 469.
    CRecordingObserver observer;
    observer.AddSubject(c);
    // A digest that does not match is not answered with new requests. The model stays dirty, so a
    // later poll will ask again.
    c->Receive(It(R::PersModel, C::ccGetLoop, {0, 2}, CArg(CDigest())));
    EXPECT_TRUE(c->GetDirty());
    EXPECT_TRUE(Sent().empty());
    c->Receive(It(R::PersModel, C::ccGetLoop, {0, 2}, CArg(c->GetDigest())));
    EXPECT_FALSE(c->GetDirty());
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncModelComplete});
    EXPECT_EQ(Sent(), Texts({It(R::PersModel, C::ccSetLoaded, {0, 2})}));
    // The match acts only on a dirty model. Without that condition each repeated reply would send
    // another ccSetLoaded and another notice.
    c->Receive(It(R::PersModel, C::ccGetLoop, {0, 2}, CArg(c->GetDigest())));
    EXPECT_TRUE(Sent().empty()) << "confirmed once";
    EXPECT_TRUE(observer.TakeCodes().empty());
    // Four seconds in small steps, far beyond the limit seen above.
    for (int i = 0; i < 100; ++i) {
        c->OnClock(0.04f);
    }
    EXPECT_TRUE(Sent().empty()) << "a clean model never polls";
}

// ---------------------------------------------------------------- lookups and digest

TEST_F(PrxPersModelKit, LookupsAndTheDigestOfTheModelsOwnFields) {
    m_model->Receive(Model(C::GetCountMode, CArg(2u)));
    m_model->Receive(Model(C::GetCountSub, CArg(1u)));
    m_model->Receive(Model(C::ccGetCountChange, CArg(1u)));
    m_model->GetItemMode(0)->Receive(It(R::PersMode, C::GetLabel, {0, 0, 0}, CArg("Basic")));
    m_model->GetItemMode(1)->Receive(It(R::PersMode, C::GetLabel, {0, 0, 1}, CArg("Extended")));
    ModelWheel(ptDimmer, 1);
    m_engine.TakeMacros();
    // The lookup ignores case but needs the whole name: "extended" finds the second mode, while
    // the beginning "Ext" finds none.
    EXPECT_EQ(m_model->GetItemMode("extended"), m_model->GetItemMode(1));
    EXPECT_EQ(m_model->GetItemMode("BASIC"), m_model->GetItemMode(0));
    EXPECT_EQ(m_model->GetItemMode("Ext"), nullptr);
    EXPECT_EQ(m_model->GetItemMode(""), nullptr);
    // Exists is overloaded by child type, so a plain nullptr would not say which one is meant.
    EXPECT_FALSE(m_model->Exists(static_cast<const CPrxPersMode*>(nullptr)));
    EXPECT_FALSE(m_model->Exists(static_cast<const CPrxPersSub*>(nullptr)));
    EXPECT_TRUE(m_model->Exists(m_model->GetItemMode(1)));
    EXPECT_FALSE(m_model->Exists(m_mode.get())) << "the kit's mode is outside the list";
    EXPECT_TRUE(m_model->Exists(m_model->GetItemSub(0)));
    EXPECT_FALSE(m_model->Exists(m_model_sub.get()));
    EXPECT_EQ(m_model->GetCountWheel(), 1u);
    EXPECT_EQ(m_model->GetCountWheel(ptDimmer), 1u);
    EXPECT_EQ(m_model->GetManufacturer(), m_root->GetPersonalityManager()->GetItem(0u));

    m_model->Receive(Model(C::GetLabel, CArg("Beam 700")));
    m_model->Receive(Model(C::ccGetAlias, CArg("B7")));
    m_model->Receive(Model(C::GetClass, CArg(1u)));
    m_model->Receive(Model(C::ccGetAngle, CArg(540.0f), CArg(270.0f)));
    // Rebuilds the digest outside the model. The order is part of the result: label, alias, class,
    // pan, tilt, then the digests of modes, sub-fixtures, wheels and change entries. Being a
    // lambda, it reads the children again on each call and serves after a change too. A field
    // added to the model's digest has to be added here at the same place.
    const auto by_hand = [this] {
        CHash hash;
        hash.Input(std::string("Beam 700"));
        hash.Input(std::string("B7"));
        hash.Input(static_cast<TFixtureClass>(1));
        hash.Input(540.0f);
        hash.Input(270.0f);
        hash.Input(m_model->GetItemMode(0)->GetDigest());
        hash.Input(m_model->GetItemMode(1)->GetDigest());
        hash.Input(m_model->GetItemSub(0)->GetDigest());
        hash.Input(m_model->GetItemWheel(0)->GetDigest());
        hash.Input(m_model->GetItemChange(0)->GetDigest());
        return hash.Get();
    };
    EXPECT_EQ(m_model->GetDigest(), by_hand());
    // The matrix settings stay outside; a child's change reaches it.
    const CDigest before = m_model->GetDigest();
    // This agrees with the replies test, where matrix replies leave the mirror clean: what is
    // outside the digest cannot be confirmed by it.
    m_model->Receive(Model(C::ccGetMatrix, CArg(2u), CArg(8u)));
    EXPECT_EQ(m_model->GetDigest(), before);
    // The message goes straight to the mode, past the model, and the model's digest must still
    // follow. A digest kept from the earlier call would fail here.
    m_model->GetItemMode(0)->Receive(It(R::PersMode, C::GetLabel, {0, 0, 0}, CArg("Basic 2")));
    EXPECT_NE(m_model->GetDigest(), before);
    EXPECT_EQ(m_model->GetDigest(), by_hand());
}

TEST_F(PrxPersModelKit, ChannelCountsJoinCommonWheelsSubFixturesAndModes) {
    // With nothing to count the result is one channel, not zero.
    EXPECT_EQ(m_model->GetCountChannelMax(), 1u) << "without any wheel";
    EXPECT_EQ(m_model->GetCountChannelMin(), 1u);
    CPrxPersWheel* wheel = ModelWheel(ptDimmer, 3);
    // The count is the highest offset plus one, not the number of ranges: offsets 0, 1 and 5 make
    // 6 channels. The wheel belongs to the model, so this holds for every mode.
    Fill(wheel->GetItemRange(0), rtControl, 0);
    Fill(wheel->GetItemRange(1), rtControl, 1);
    Fill(wheel->GetItemRange(2), rtControl, 5);
    m_model->Receive(Model(C::GetCountMode, CArg(2u)));
    CPrxPersMode* wide = m_model->GetItemMode(0);
    Wheels(wide, 1);
    Reply(*wide->GetItemWheel(0), C::ccGetPart, CArg(static_cast<unsigned>(ptShutter)));
    Reply(*wide->GetItemWheel(0), C::ccGetCountRange, CArg(1u));
    // Offset 7 in the first mode gives it 8 channels, more than the 6 of the common wheel. The
    // second mode has no wheel of its own and stays at 6, so the model's maximum is 8 and its
    // minimum 6.
    Fill(wide->GetItemWheel(0)->GetItemRange(0), rtOn, 7);
    m_engine.TakeMacros();
    EXPECT_EQ(m_model->GetCountChannelMax(), 8u);
    EXPECT_EQ(m_model->GetCountChannel(wide), 8u);
    EXPECT_EQ(m_model->GetCountChannel(m_model->GetItemMode(1)), 6u);
    EXPECT_EQ(m_model->GetCountChannelMin(), 6u);
    // A range moved in a mode reaches the model's cache.
    Fill(wide->GetItemWheel(0)->GetItemRange(0), rtOn, 9);
    EXPECT_EQ(m_model->GetCountChannelMax(), 10u);
}

} // namespace prx_pers_model_test
