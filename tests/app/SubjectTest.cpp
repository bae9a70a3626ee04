#include "app/Subject.h"
#include "app/Observer.h"
#include "app/SubjectThreaded.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records "name:code" for every notification into a shared log.
class CRecorder : public CObserver {
public:
    CRecorder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void UpdateObserver(CSubject* subject, unsigned code) override {
        m_log.push_back(m_name + ":" + std::to_string(code));
        if (m_reaction) {
            m_reaction(subject, code);
        }
    }
    std::function<void(CSubject*, unsigned)> m_reaction;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

class CCountingSubject : public CSubject {
public:
    CDigest CalculateDigest() const override {
        ++m_calculations;
        const unsigned words[5] = {1, 2, 3, 4, static_cast<unsigned>(m_calculations)};
        return CDigest(words);
    }
    mutable int m_calculations = 0;
};

// Moving the watch lets the old subject go, follows the new one once, and
// does nothing for the subject already held: a second attach would be told
// twice.
TEST(Subject, RewatchMovesTheWatchAndKeepsOneLink) {
    std::vector<std::string> log;
    CSubject first;
    CSubject second;
    CRecorder watcher("W", log);
    CSubject* held = nullptr;
    EXPECT_TRUE(watcher.Rewatch(held, &first));
    EXPECT_FALSE(watcher.Rewatch(held, &first));
    first.Notify(ncNotes);
    EXPECT_TRUE(watcher.Rewatch(held, &second));
    first.Notify(ncList);
    second.Notify(ncModified);
    EXPECT_TRUE(watcher.Rewatch(held, static_cast<CSubject*>(nullptr)));
    second.Notify(ncState);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"W:2", "W:4"}));
}

TEST(Subject, NotifiesLastAttachedFirst) {
    std::vector<std::string> log;
    CSubject subject;
    CRecorder a("A", log), b("B", log), c("C", log);
    a.AddSubject(&subject);
    b.AddSubject(&subject);
    c.AddSubject(&subject);
    subject.Notify(NotifyAttribute(atDimmer));
    EXPECT_EQ(log, (std::vector<std::string>{"C:503", "B:503", "A:503"}));
}

TEST(Subject, ObserversMayDetachOrAttachDuringNotification) {
    std::vector<std::string> log;
    CSubject subject;
    CRecorder a("A", log), b("B", log), late("L", log);
    a.AddSubject(&subject);
    b.AddSubject(&subject);
    // B leaves and brings in a newcomer, who is not told in this pass.
    b.m_reaction = [&](CSubject* s, unsigned) {
        b.RemoveSubject(s);
        late.AddSubject(s);
    };
    subject.Notify(ncList);
    EXPECT_EQ(log, (std::vector<std::string>{"B:3", "A:3"}));
    log.clear();
    subject.Notify(ncModified);
    EXPECT_EQ(log, (std::vector<std::string>{"L:4", "A:4"}));
}

TEST(Subject, DetachingOthersNeverReadsPastTheList) {
    std::vector<std::string> log;
    CSubject subject;
    CRecorder a("A", log), b("B", log), c("C", log);
    a.AddSubject(&subject);
    b.AddSubject(&subject);
    c.AddSubject(&subject);
    c.m_reaction = [&](CSubject* s, unsigned) {
        a.RemoveSubject(s);
        b.RemoveSubject(s);
        c.RemoveSubject(s);
    };
    subject.Notify(ncAll);
    EXPECT_EQ(log, (std::vector<std::string>{"C:0"}));
}

TEST(Subject, TwiceListedObserverIsToldTwiceAndDetachedWholly) {
    std::vector<std::string> log;
    CSubject subject;
    CRecorder a("A", log);
    a.AddSubject(&subject);
    a.AddSubject(&subject);
    subject.Notify(ncState);
    EXPECT_EQ(log.size(), 2u);
    subject.Detach(&a);
    log.clear();
    subject.Notify(ncState);
    EXPECT_TRUE(log.empty());
    subject.Attach(nullptr);
    subject.Detach(nullptr);
    a.AddSubject(nullptr);
    a.RemoveSubjectWithoutDetach(nullptr);
}

TEST(Subject, DestructionReleasesEveryObserverOnce) {
    std::vector<std::string> log;
    CRecorder a("A", log), b("B", log);
    {
        CSubject subject;
        a.AddSubject(&subject);
        b.AddSubject(&subject);
        // A answers the release by detaching itself, B relies on the unlink.
        a.m_reaction = [&](CSubject* s, unsigned code) {
            if (code == ncRelease) {
                a.RemoveSubject(s);
            }
        };
        EXPECT_TRUE(a.IsSubject(&subject));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"B:6", "A:6"}));
    // Both forgot the subject: destroying them later touches nothing (ASan checks).
}

// A subject whose observers read what it is when it goes: counters before the
// subject base, as the mirrors lay theirs out, and a destructor that tells its
// own release as some mirrors do.
struct SCounted {
    int counted = 7;
};
class CNamedSubject : public SCounted, public CSubject {
public:
    ~CNamedSubject() override { Notify(ncRelease); }
    virtual std::string Name() const { return "named"; }
    void Detach(CObserver* observer) override {
        ++m_detaches;
        CSubject::Detach(observer);
    }
    int m_detaches = 0;
};

TEST(Subject, DeletedSubjectIsWholeWhileItsObserversHearTheRelease) {
    std::vector<std::string> log;
    CRecorder a("A", log), b("B", log);
    auto subject = std::make_unique<CNamedSubject>();
    a.AddSubject(subject.get());
    b.AddSubject(subject.get());
    std::string seen;
    int detaches = -1;
    // A screen casts the subject to its mirror type, asks it and detaches:
    // the vptr check of the sanitizer fails a cast to a half-destroyed one.
    a.m_reaction = [&](CSubject* s, unsigned code) {
        if (code == ncRelease) {
            auto* named = static_cast<CNamedSubject*>(s);
            seen = named->Name() + ":" + std::to_string(named->counted);
            a.RemoveSubject(s);
            detaches = named->m_detaches;
        }
    };
    subject.reset();
    EXPECT_EQ(seen, "named:7");
    EXPECT_EQ(detaches, 1);
    // Told once, although the derived destructor tells it too.
    EXPECT_EQ(log, (std::vector<std::string>{"B:6", "A:6"}));
    EXPECT_FALSE(b.IsSubject(nullptr));
}

TEST(Subject, DestroyedObserverLeavesNoSubjectList) {
    std::vector<std::string> log;
    CSubject first, second;
    {
        CRecorder a("A", log);
        a.AddSubject(&first);
        a.AddSubject(&second);
    }
    first.Notify(ncList);
    second.Notify(ncList);
    EXPECT_TRUE(log.empty());
}

TEST(Subject, CopiesStartWithoutObservers) {
    std::vector<std::string> log;
    CSubject subject;
    CRecorder a("A", log);
    a.AddSubject(&subject);
    CSubject copy(subject);
    copy.Notify(ncList);
    EXPECT_TRUE(log.empty());
    CSubject other;
    subject = other; // assignment keeps the observers
    subject.Notify(ncNotes);
    EXPECT_EQ(log, (std::vector<std::string>{"A:2"}));
}

TEST(Subject, DigestIsCachedUntilTheNextChange) {
    CSubject plain;
    EXPECT_EQ(plain.GetDigest(), CDigest());

    CCountingSubject subject;
    const CDigest first = subject.GetDigest();
    EXPECT_EQ(subject.GetDigest(), first);
    EXPECT_EQ(subject.m_calculations, 1);
    subject.Notify(ncAll);
    EXPECT_NE(subject.GetDigest(), first);
    EXPECT_EQ(subject.m_calculations, 2);
    subject.InvalidateDigest();
    subject.GetDigest();
    EXPECT_EQ(subject.m_calculations, 3);
}

TEST(SubjectThreaded, QueuesDistinctCodesAndDeliversInOrder) {
    std::vector<std::string> log;
    auto subject = std::make_unique<CSubjectThreaded>();
    CRecorder a("A", log), b("B", log);
    a.AddSubject(subject.get());
    b.AddSubject(subject.get());
    subject->Notify(ncModified);
    subject->Notify(ncState);
    subject->Notify(ncModified);
    EXPECT_TRUE(log.empty());
    subject->SendNotifies();
    EXPECT_EQ(log, (std::vector<std::string>{"B:4", "A:4", "B:7", "A:7"}));
    log.clear();
    subject->SendNotifies();
    EXPECT_TRUE(log.empty());

    // Release is told once, by the delete, before the threaded subject's
    // destructor would tell it again.
    subject.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"B:6", "A:6"}));
    EXPECT_FALSE(a.IsSubject(nullptr));
}

TEST(NotifyToString, NamesAndDigits) {
    const struct {
        unsigned code;
        const char* text;
    } cases[] = {{0, "NOTIFY_UNKNOWN"},
                 {1, "1"},
                 {3, "NOTIFY_LIST"},
                 {6, "NOTIFY_RELEASE"},
                 {163, "NOTIFY_INSERT"},
                 {502, "502"},
                 {538, "NOTIFY_PRISM_SHAKE"},
                 {1100, "NOTIFY_LABEL"},
                 {1101, "1101"},
                 {4294967295u, "4294967295"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NotifyToString(c.code), c.text) << c.code;
    }
}

} // namespace
