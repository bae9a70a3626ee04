#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/matrix/BasePattern.h"
#include "engine/matrix/BasePatternPage.h"
#include "proxy/PrxMirrored.h"
#include "proxy/matrix/PrxPattern.h"

#include <string>
#include <vector>

class CCmdMacro;
class CObserver;
class CPrxClipboard;
class CPrxPatternManager;
template <class T> class CSubjectList;

// The GUI-side mirror of one pattern page: its label and its patterns, each
// position mirroring the engine's. Edits go as undoable macros through the
// manager mirror; the page changes only when the engine reports. GUI thread
// only.
class CPrxPatternPage : public CSubject, public CBasePatternPage, public CPrxMirrored<CPrxPatternPage> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::PatternPage;

    // Empty label, no patterns.
    explicit CPrxPatternPage(CPrxPatternManager* manager);
    ~CPrxPatternPage() override;
    CPrxPatternPage(const CPrxPatternPage&) = delete;
    CPrxPatternPage& operator=(const CPrxPatternPage&) = delete;

    CPrxPatternManager* GetManager() const { return m_manager; }
    // The position in the manager mirror; -1 without one.
    int GetIndex() const;
    unsigned GetCount() const { return m_patterns.GetCount(); }
    // Null at or beyond the count.
    CPrxPattern* GetItem(unsigned index) const { return m_patterns.GetItem(index); }
    // The first pattern of that label, ignoring case; null when none.
    CPrxPattern* GetItem(const std::string& label) const;
    int IndexOf(const CPrxPattern* pattern) const { return m_patterns.IndexOf(pattern); }

    // Recipient 138 and the page's position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the manager mirror; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Undo items that fill a plain page re-created at this page's position:
    // its label, then each pattern re-added by kind with its own undo items.
    void AddUndos(CCmdMacro& macro) const;

    // Receive (CPrxMirrored): recipient 138 from the rows; 139 and 140 to
    // the pattern at index level 1. Change notices ask for label and count
    // as their code concerns (4 and 6 nothing; 6 is passed on); replies of
    // the count resize the patterns, of the label store it; one of another
    // kind is counted and dropped.
    // The patterns' items, notices and counts.
    bool TakeOwn(const CCmdItem& item);

    // Only when the text differs (exact comparison).
    void SetLabel(const std::string& label);
    // The engine appends whatever the position; undone by removing the
    // position where it lands.
    void Add(TPatternType type, int position);
    // A pattern per pattern snapshot of the clipboard, appended and filled
    // from the snapshot; undone by removing the first new position once per
    // pattern.
    void Add(const CPrxClipboard* clipboard);
    // By position, highest first, whatever order the list has; each pattern
    // once. The undo re-adds them lowest first; the engine appends them, so
    // each comes back at the end of the page with its label and values.
    void Remove(const std::vector<CPrxPattern*>& patterns);
    // One step either way moves a pattern; the engine refuses anything else.
    void Move(const CPrxPattern* pattern, int steps);
    // Every pattern; the undo re-creates them in order.
    void Clear();

    // A screen's list: the page's patterns; with no page it is only emptied.
    static void SubjectListBuild(const CPrxPatternPage* page, CObserver* observer, CSubjectList<CPrxPattern>* list);

private:
    CPrxPatternManager* m_manager;
    COwningList<CPrxPattern> m_patterns;
};
