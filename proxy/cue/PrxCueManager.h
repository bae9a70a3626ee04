#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/cue/BaseCuelistManager.h"
#include "proxy/PrxMirrored.h"
#include "proxy/cue/PrxCuelist.h"

#include <string>
#include <vector>

class CCmdMacro;
class CProxy;
class CPrxClipCueList;

// The GUI-side mirror of the cuelist manager: one cuelist mirror per
// cuelist of the show, in the engine's order, each standing for whatever
// cuelist is at its position. It routes the whole cue family's messages
// down and offers the edits of the list. GUI thread only.
class CPrxCueManager : public CSubject, public CBaseCuelistManager, public CPrxMirrored<CPrxCueManager> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::CueManager;

    // Empty until the engine's first count reply.
    explicit CPrxCueManager(CProxy* root);
    // Observers hear 6 once, then the cuelists go last first.
    ~CPrxCueManager() override;

    unsigned GetCount() const { return m_cuelists.GetCount(); }
    // Null at or beyond the count.
    CPrxCuelist* GetItem(unsigned index) const { return m_cuelists.GetItem(index); }
    // The first cuelist whose label equals the text, ASCII case aside.
    CPrxCuelist* GetItem(const std::string& label) const;
    int IndexOf(const CPrxCuelist* cuelist) const { return m_cuelists.IndexOf(cuelist); }
    // The first of CueList01, CueList02, ... that no cuelist bears.
    std::string CreateUniqueLabel() const;

    // To the engine through the root; nothing without one or without items.
    void Send(const CCmdMacro& macro) const;
    // Its one row, the cuelist count, which every code asks for; the engine
    // manager answers it from its list.
    static const CMirrorTable<CPrxCueManager>& MirrorTable();

    // Receive (CPrxMirrored): recipient 46 from the row; 47 to 51, 147 and
    // 148 to the cuelist at the first index; anything else is dropped.
    // Change reports 113 (removes the mirror at the index), 6 (passed on)
    // and 4 (asks nothing), and count replies, which delete from the front
    // and make every cuelist ask for everything.
    bool TakeOwn(const CCmdItem& item);
    // Takes the mirror out and deletes it; tells 3. Nothing for a stranger.
    void RemoveDirect(const CPrxCuelist* cuelist);

    // A new cuelist at the position (the engine appends for -1, 0 and past
    // the end); undone by removing it where it landed.
    void Add(int index, const std::string& label);
    // A new cuelist after the last with the programmer recorded into it.
    void AddAndStore(const std::string& label);
    // Copied cuelists from the position on, each with its settings, targets
    // and cues; undone by removing them, last first.
    void Add(int index, const std::vector<CPrxClipCueList>& snapshots);
    // Removed by label; undo brings them back, lowest old position first,
    // with their settings, targets and cues.
    void Remove(const std::vector<CPrxCuelist*>& cuelists);
    // Each by the offset, the one moving ahead first so that none overtakes
    // another; undo takes every step back in reverse. Nulls are skipped.
    void Move(const std::vector<CPrxCuelist*>& cuelists, int offset);
    void Move(const CPrxCuelist* cuelist, int offset);
    void Clear();
    // Not undoable.
    void ReleaseAll();
    void GenerateTest();
    void GenerateChase();

private:
    // Where the engine puts a cuelist added at `index`: there when it lies
    // inside the list past the first, else after the last.
    unsigned Landing(int index, unsigned count) const;
    void Resize(const CCmdItem& item, CCmdMacro& requests);
    void SendCommand(TCmdCommand command, const CArg& value) const;
    // Moves the cuelists at the positions (distinct, in the list).
    void MovePositions(std::vector<int> positions, int offset);

    COwningList<CPrxCuelist> m_cuelists;
    CProxy* m_root;
};
