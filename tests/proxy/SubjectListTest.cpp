/*
 * Checks which subjects a bounded list holds after a rebuild and which of them its observer then
 * hears. One helper turns a string of digits into the pointers to visit, and two others turn the
 * outcome back into strings, so an expectation is a short literal. The list's calls take the
 * observer as an argument, so the tests also cover a null observer, one observer shared by two
 * lists, and a subject destroyed while it is listed.
 */
#include "proxy/SubjectList.h"

#include "MirrorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace subject_list_test {

// "0" to "4" name five subjects, "-" a null pointer.
class SubjectList : public testing::Test {
protected:
    // "3-3" becomes subject 3, null, subject 3. The digit is used as an index without a check, so
    // a name must stay within "0" to "4".
    std::vector<CSubject*> Visits(const std::string& names) {
        std::vector<CSubject*> visits;
        for (char name : names) {
            visits.push_back(name == '-' ? nullptr : &m_subjects[name - '0']);
        }
        return visits;
    }

    // Asks about the subjects in index order, so the result is ascending whatever the visiting
    // order was: visits "4321" with a limit of 2 keep 4 and 3 and read back as "34".
    std::string Listed(const CSubjectList<CSubject>& list) {
        std::string names;
        for (size_t i = 0; i < std::size(m_subjects); ++i) {
            if (list.IsListed(&m_subjects[i])) {
                names += static_cast<char>('0' + i);
            }
        }
        return names;
    }

    // How often the observer hears each subject's one notification.
    std::string Told(CRecordingObserver& observer) {
        // Drops notices from earlier calls, which would otherwise be counted again.
        observer.notices.clear();
        for (CSubject& subject : m_subjects) {
            subject.Notify(ncAll);
        }
        std::string told;
        for (const CSubject& subject : m_subjects) {
            // The count becomes a single digit, so a subject attached twice would show as '2'.
            // This holds for counts up to 9.
            told += static_cast<char>('0' + std::count_if(observer.notices.begin(), observer.notices.end(),
                                                          [&subject](const CRecordingObserver::SNotice& notice) {
                                                              return notice.subject == &subject;
                                                          }));
        }
        return told;
    }

    CSubject m_subjects[5];
};

struct SSubjectListCase {
    const char* name;
    uint64_t limit;
    const char* first;
    const char* second;
    const char* listed;
    const char* told;
};

TEST_F(SubjectList, ARebuildObservesEachVisitedSubjectOnce) {
    const SSubjectListCase cases[] = {
        {"another container", 8, "012", "23", "23", "00110"},
        // Detached and attached again: still told once each.
        {"the same container", 8, "01", "01", "01", "11000"},
        {"repeated and null items", 8, "4", "3-3", "3", "00010"},
        {"past the limit", 2, "", "4321", "34", "00011"},
        {"an empty container", 8, "012", "", "", "00000"},
    };
    for (const SSubjectListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Observer and list are new for each case, while the five subjects are shared by all
        // cases.
        CRecordingObserver observer;
        CSubjectList<CSubject> list(c.limit);
        list.Rebuild(&observer, Visits(c.first));
        list.Rebuild(&observer, Visits(c.second));
        EXPECT_EQ(Listed(list), c.listed);
        EXPECT_EQ(Told(observer), c.told);
    }
}

TEST_F(SubjectList, TheScreensLimitKeepsTheFirstVisited) {
    std::vector<std::unique_ptr<CSubject>> many;
    std::vector<CSubject*> visits;
    for (int i = 0; i < 8200; ++i) {
        many.push_back(std::make_unique<CSubject>());
        // The visits are plain pointers into objects that `many` owns, so `many` has to outlive
        // the rebuild and the checks below.
        visits.push_back(many.back().get());
    }
    CRecordingObserver observer;
    CSubjectList<CSubject> list;
    // An assertion that stops the test, because the indexes below rest on this number: 8192
    // subjects fit as 0 to 8191, and 8192 is the first one left out.
    ASSERT_EQ(list.GetLimit(), 8192u);
    list.Rebuild(&observer, visits);
    EXPECT_EQ(list.GetCount(), 8192u);
    EXPECT_TRUE(list.IsListed(many[8191].get()));
    EXPECT_FALSE(list.IsListed(many[8192].get()));
    EXPECT_TRUE(observer.IsSubject(many[8191].get()));
    EXPECT_FALSE(observer.IsSubject(many[8192].get()));
}

TEST_F(SubjectList, WithoutAnObserverTheListIsOnlyEmptied) {
    CRecordingObserver observer;
    CSubjectList<CSubject> list;
    list.Rebuild(&observer, Visits("01"));
    list.Rebuild(nullptr, Visits("234"));
    EXPECT_EQ(list.GetCount(), 0u);
    // Nothing attached to the new ones; the old ones cannot be reached.
    EXPECT_EQ(Told(observer), "11000");
}

// Two lists of one screen share subject 1: rebuilding or emptying one keeps
// the other's link, and the shared subject is told once.
TEST_F(SubjectList, AnObserverSharedByTwoListsKeepsBothLinks) {
    CRecordingObserver observer;
    CSubjectList<CSubject> first, second;
    first.Rebuild(&observer, Visits("01"));
    second.Rebuild(&observer, Visits("12"));
    EXPECT_EQ(Told(observer), "11100");
    first.Rebuild(&observer, Visits("3"));
    // Subject 0 was listed by `first` alone and falls silent. Subject 1 is still listed by
    // `second`, so it is heard.
    EXPECT_EQ(Told(observer), "01110");
    second.Remove(&observer, &m_subjects[1]);
    EXPECT_EQ(Told(observer), "00110");
    second.Restart(&observer);
    first.Restart(&observer);
    EXPECT_EQ(Told(observer), "00000");
}

// A screen stand-in that lets go of a listed subject reporting its release.
class CListingScreen : public CObserver {
public:
    void UpdateObserver(CSubject* subject, unsigned code) override {
        // The check skips a release from a subject that is observed but not listed.
        if (code == ncRelease && list.IsListed(subject)) {
            list.Remove(this, subject);
        }
    }
    CSubjectList<CSubject> list;
};

TEST_F(SubjectList, AReleasedSubjectLeavesTheList) {
    CListingScreen screen;
    auto going = std::make_unique<CSubject>();
    screen.list.Rebuild(&screen, std::vector<CSubject*>{&m_subjects[0], going.get()});
    // The destructor reports the release, and the screen removes the subject from within that
    // call.
    going.reset();
    EXPECT_EQ(screen.list.GetCount(), 1u);
    EXPECT_TRUE(screen.list.IsListed(&m_subjects[0]));
    // The next rebuild detaches only from subjects that still exist.
    screen.list.Rebuild(&screen, Visits("1"));
    EXPECT_EQ(Listed(screen.list), "1");
}

} // namespace subject_list_test
