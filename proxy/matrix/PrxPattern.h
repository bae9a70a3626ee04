#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/matrix/BasePattern.h"
#include "proxy/PrxMirrored.h"
#include "proxy/matrix/PrxPatternParameter.h"

#include <string>

class CCmdMacro;
class CObserver;
class CPrxPatternPage;
template <class T> class CSubjectList;

// The GUI-side mirror of one pattern: kind, label and parameters, each
// parameter position mirroring the engine's. A new mirror has kind 31, an
// empty label and no parameters until the engine reports. GUI thread only.
class CPrxPattern : public CSubject, public CBasePattern, public CPrxMirrored<CPrxPattern> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::Pattern;

    explicit CPrxPattern(CPrxPatternPage* page);
    ~CPrxPattern() override;
    CPrxPattern(const CPrxPattern&) = delete;
    CPrxPattern& operator=(const CPrxPattern&) = delete;

    CPrxPatternPage* GetPage() const { return m_page; }
    // The position in the page mirror; -1 without one.
    int GetIndex() const;
    unsigned GetCount() const { return m_parameters.GetCount(); }
    // Null at or beyond the count.
    CPrxPatternParameter* GetItem(unsigned index) const { return m_parameters.GetItem(index); }
    // The first parameter of that label, ignoring case; null when none.
    CPrxPatternParameter* GetItem(const std::string& label) const;
    int IndexOf(const CPrxPatternParameter* parameter) const { return m_parameters.IndexOf(parameter); }

    // Recipient 139, the page's position and the pattern's; nothing without
    // a page.
    void InitializeCommand(CCmdItem& item) const;
    // Through the page mirror; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Only when the text differs (exact comparison).
    void SetLabel(const std::string& label);
    // Undo items that restore label and parameter values of a pattern
    // re-created at this one's position.
    void AddUndos(CCmdMacro& macro) const;
    // The same for one re-created at another position of the page at page.
    void AddUndosAt(CCmdMacro& macro, int page, int position) const;

    // Receive (CPrxMirrored): recipient 139 from the rows, 140 to the
    // parameter at index level 2. Change notices ask for label, count and
    // kind as their code concerns (4 and 6 nothing, a code of none all);
    // replies store what differs and tell its code, those of another kind
    // counted and dropped.
    // The parameters' items, notices and counts.
    bool TakeOwn(const CCmdItem& item);

    // A screen's list: the pattern's parameters; with no pattern it is only
    // emptied.
    static void SubjectListBuild(const CPrxPattern* pattern, CObserver* observer,
                                 CSubjectList<CPrxPatternParameter>* list);

private:
    CPrxPatternPage* m_page;
    COwningList<CPrxPatternParameter> m_parameters;
};
