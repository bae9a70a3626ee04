#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/programmer/BaseProgrammer.h"
#include "proxy/PrxMirrored.h"
#include "proxy/programmer/PrxProgrammerStream.h"

#include <vector>

class CCmdMacro;
class CProxyCue;
class CPrxFixtureSub;

// The GUI-side mirror of the programmer: one stream per fixture or cell that
// holds programmer values, and the attributes in use over all of them,
// worked out when read. It also sends the programmer-wide commands. GUI
// thread only.
class CPrxProgrammer : public CSubject, public CBaseProgrammer, public CPrxMirrored<CPrxProgrammer> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::Programmer;

    // No streams until the engine's first count reply; sends nothing.
    explicit CPrxProgrammer(CProxyCue* root);
    // The streams go last first.
    ~CPrxProgrammer() override;
    CPrxProgrammer(const CPrxProgrammer&) = delete;
    CPrxProgrammer& operator=(const CPrxProgrammer&) = delete;

    unsigned GetCount() const { return m_streams.GetCount(); }
    // Null at or beyond the count.
    CPrxProgrammerStream* GetItem(unsigned index) const { return m_streams.GetItem(index); }
    int IndexOf(const CPrxProgrammerStream* stream) const { return m_streams.IndexOf(stream); }
    // The first stream of the cell; null or -1 when none.
    CPrxProgrammerStream* GetItem(const CPrxFixtureSub* sub) const;
    int IndexOf(const CPrxFixtureSub* sub) const;
    // Whether any of the cells has a stream.
    bool Contains(const std::vector<CPrxFixtureSub*>& subs) const;

    // The distinct attributes of every change, streams and changes in
    // order; worked out again here when stale. The length.
    unsigned GetCountAttribute();
    // The list as it stands (ask the count first); 60 out of range.
    TAttribute GetItemAttribute(unsigned index) const;
    void CalculateAttributes(std::vector<TAttribute>& attributes) const;
    // Marks the list stale, telling 500 only when it was not already.
    void InvalidateAttributes();

    // Every stream of the cell forgets it, so none keeps a deleted mirror.
    void Release(const CPrxFixtureSub* sub);
    // The undo item for a macro that sends a value of the attribute for the
    // cell: its stream's (the value back, or the attribute removed), or,
    // without a stream, the removal of the cell from the programmer.
    // Nothing for a null cell.
    void SetAttributeUndo(CCmdMacro& macro, const CPrxFixtureSub* sub, TAttribute attribute) const;

    // To the engine through the root; nothing without one.
    void Send(const CCmdMacro& macro) const;
    // Receive (CPrxMirrored): recipient 57 from the shared count's row; 58
    // and 59 to the stream at the first index. Change report 6 is passed on
    // to the observers and asks for nothing; any other asks for the count. A
    // count reply resizes from the front and has every stream ask for its
    // count and cell; one of no number kind is counted and changes nothing.
    // The streams' items, code 6 and the count.
    bool TakeOwn(const CCmdItem& item);

    // The selected cells' positions point the same way from the other side.
    // Not undoable.
    void FlipPosition();
    // Removes the attribute (60: every attribute) from the selected cells'
    // streams. Not undoable.
    void Clear(TAttribute attribute);

private:
    void Resize(const CCmdItem& item, CCmdMacro& requests);
    void SendProgrammer(TCmdCommand command, const CArg& argument);

    CProxyCue* m_root;
    COwningList<CPrxProgrammerStream> m_streams;
    std::vector<TAttribute> m_attributes;
    bool m_attributes_dirty = true;
};

// From the greatest to the least.
bool SortGT(unsigned a, unsigned b);
