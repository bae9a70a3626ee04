#pragma once

#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "engine/core/GuiHost.h"

#include <cstdint>
#include <deque>

class CEngine;

// The root of the GUI-side mirror tree and the only road from the GUI thread
// to the engine: every change a mirror or a screen wants made is handed to
// SendToEngine as a command macro. It also keeps undo and redo for the whole
// application and tells its observers code 0 whenever either list changes.
// GUI thread only; the engine's queue is the one shared thing, and the engine
// guards it.
class CProxy : public CSubject, public CGuiHost {
public:
    // Undoable macros kept; the oldest goes when a newer one would pass it.
    static constexpr size_t c_undo_limit = 16;
    // A gathered macro's most items (unless one macro handed over has more):
    // large enough that a queue slot carries many requests, small enough
    // that the macro kept here and a slot's storage stay about 37 KB.
    static constexpr unsigned c_gathered_limit = 128;

    // The engine is not owned; without one nothing is sent and undo and redo
    // do nothing.
    explicit CProxy(CEngine* engine);
    // Logs how many engine macros reached the root.
    ~CProxy() override;
    CProxy(const CProxy&) = delete;
    CProxy& operator=(const CProxy&) = delete;

    // The root takes no part in digest checks, so the marking of stale
    // digests that climbs up from a mirror ends here.
    void InvalidateDigest() override {}

    // Asks every mirror for its whole state again; the base has none.
    virtual void Refresh() {}
    // Routes the engine's macro to the mirrors it names; the base has none.
    void SendToProxy(const CCmdMacro& macro) override;
    // Once per GUI frame.
    virtual void OnClock(float delta);

    // Queues the macro for the engine. An undoable one is kept first, at the
    // front of the undo list, and empties the redo list; observers hear of it
    // before the engine gets it. A macro without items is dropped whole.
    void SendToEngine(const CCmdMacro& macro);
    // The same, the macro's items taken over instead of copied into the
    // engine's queue (an undoable one is still kept as a copy).
    void SendToEngine(CCmdMacro&& macro);
    // Sends the newest kept macro's undo items, in the order they were added,
    // and moves it to the redo list.
    void Undo();
    // Sends the newest undone macro's items again and moves it back.
    void Redo();
    // While the GUI handles one drain of the engine's macros (Begin to End),
    // macros without undo items handed to SendGathered join larger ones,
    // sent in the order given at End or sooner: the personality library
    // mirrors answer each reply with a request or two, and a large library
    // would otherwise queue a macro per reply. Any other send, undo and redo
    // send what was gathered first, so the engine gets every item in the
    // order the mirrors produced them. Outside a drain SendGathered is
    // SendToEngine.
    void BeginGathering() override { m_gathering = true; }
    void EndGathering() override;
    void SendGathered(const CCmdMacro& macro);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // A new show starts: nothing before it can be taken back.
    void ClearUndoAndRedo();

protected:
    // Engine-to-GUI macros handed to the routing root, counted by it.
    uint64_t m_macros_received = 0;

private:
    // What both sends do before the engine gets the macro: false when it is
    // not sent; an undoable one is kept and the redo list emptied.
    bool PrepareSend(const CCmdMacro& macro);
    void SendGatheredNow();
    // Undo and redo: the newest macro of one list goes to the front of the
    // other with items and undo items exchanged, and is sent.
    void Exchange(std::deque<CCmdMacro>& from, std::deque<CCmdMacro>& to);

    CEngine* m_engine;
    // Newest first. A kept macro holds its forward items as items; once
    // undone, the two lists are exchanged, so the redo list holds the
    // restoring items as items.
    std::deque<CCmdMacro> m_undo;
    std::deque<CCmdMacro> m_redo;
    bool m_gathering = false;
    // Requests not sent yet; its storage is kept for the next drain.
    CCmdMacro m_gathered;
};
