#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "engine/programmer/BasePaletteStream.h"
#include "proxy/PrxChangeList.h"
#include "proxy/PrxMirrored.h"
#include "proxy/programmer/PrxPaletteChange.h"

#include <string>
#include <vector>

class CCmdMacro;
class CPrxPalette;

// The GUI-side mirror of one stream of a palette: its label (the fixture
// sub it is bound to) and its changes, each position mirroring the engine's.
// It changes only when the engine reports; edits go through the palette
// mirror. GUI thread only.
class CPrxPaletteStream : public CSubject,
                          public CBasePaletteStream,
                          public CPrxChangeList<CPrxPaletteChange>,
                          public CPrxMirroredGathered<CPrxPaletteStream> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::PaletteStream;

    // Empty label, no changes.
    explicit CPrxPaletteStream(CPrxPalette* palette);
    // The changes go last first, each telling its observers 6.
    ~CPrxPaletteStream() override;
    CPrxPaletteStream(const CPrxPaletteStream&) = delete;
    CPrxPaletteStream& operator=(const CPrxPaletteStream&) = delete;

    CPrxPalette* GetPalette() const { return m_palette; }
    // The position in the palette mirror; -1 without one.
    int GetIndex() const;
    const std::string& GetLabel() const { return m_label; }
    // GetCount, GetItem, IndexOf and GetItemByAttribute (CPrxChangeList).

    // The distinct attributes of the changes in order of first occurrence,
    // rebuilt here when stale; the length.
    unsigned GetCountAttribute();
    // The list as it stands (ask the count first); 60 out of range.
    TAttribute GetItemAttribute(unsigned index) const;
    // Marks the attribute list stale (telling 500 when it was fresh) and
    // the palette's.
    void InvalidateAttributes();

    // Recipient 143 with the palette's and its own position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the palette mirror; nothing without one.
    void Send(const CCmdMacro& macro) const;
    // A re-created stream needs nothing of its own: adds nothing.
    void AddUndos(CCmdMacro& macro) const;
    // Undo items that give a stream re-created at `position` of palette
    // `palette` this stream's changes back, each with its value.
    void AddUndosChanges(CCmdMacro& macro, int palette, int position) const;

    // Receive (CPrxMirroredGathered): recipient 143 from the rows of
    // CBasePaletteStream, 144 to
    // the change at index level 2; the requests they raise are sent at
    // once, or gathered by the second form. Change notices ask for the
    // count (code 3), the label (1100), both (any code but 4 and 6); count
    // replies resize the changes, label replies are stored and told when
    // they differ (the palette's fixture list going stale), those of
    // another kind counted and dropped.
    // The changes' items, change notices and the count.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);

    // Only when the text differs (exact comparison); undone to the mirrored
    // label.
    void SetLabel(const std::string& label);
    // The change of that attribute, when there is one, gets the value
    // (undoable); otherwise the engine adds a change with the value, which
    // cannot be undone.
    void Add(TAttribute attribute, const CArg& value);

private:
    // The palette's fixture list follows.
    void OnLabelStored() override;
    void Resize(const CCmdItem& item, CCmdMacro& requests);

    CPrxPalette* m_palette;
    std::vector<TAttribute> m_attributes;
    bool m_attributes_stale = true;
};
