#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/programmer/BasePalette.h"
#include "proxy/PrxMirrored.h"
#include "proxy/programmer/PrxPaletteStream.h"

#include <string>
#include <utility>
#include <vector>

class CCmdMacro;
class CObserver;
class CPrxPaletteManager;
template <class T> class CSubjectList;

// The GUI-side mirror of one palette: its label and its streams, each
// position mirroring the engine's, with the distinct attributes and fixture
// labels of the streams kept for the screens. It changes only when the
// engine reports; an edit builds one macro with the undo items that restore
// the old state and sends it through the manager mirror. GUI thread only.
class CPrxPalette : public CSubject, public CBasePalette, public CPrxMirroredGathered<CPrxPalette> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::Palette;

    // Empty label, no streams: Empty() until the engine's label arrives.
    explicit CPrxPalette(CPrxPaletteManager* manager);
    // The streams go last first, each telling its observers 6.
    ~CPrxPalette() override;
    CPrxPalette(const CPrxPalette&) = delete;
    CPrxPalette& operator=(const CPrxPalette&) = delete;

    CPrxPaletteManager* GetManager() const { return m_manager; }
    // The position in the manager mirror; -1 without one.
    int GetIndex() const;
    const std::string& GetLabel() const { return m_label; }
    unsigned GetCount() const { return m_streams.GetCount(); }
    // Null at or beyond the count.
    CPrxPaletteStream* GetItem(unsigned index) const { return m_streams.GetItem(index); }
    int IndexOf(const CPrxPaletteStream* stream) const { return m_streams.IndexOf(stream); }
    // No label and no streams. The engine's unused label "Palette" counts
    // as content here, unlike the engine's own test.
    bool Empty() const { return m_label.empty() && m_streams.empty(); }
    // The value of the first stream, in order, with a change of that
    // attribute; an empty value when none has.
    CArg GetAttribute(TAttribute attribute) const;

    // The distinct attributes of the streams' attribute lists, stream by
    // stream, first occurrence kept; rebuilt here when stale. The length.
    unsigned GetCountAttribute();
    // The list as it stands (ask the count first); 60 out of range.
    TAttribute GetItemAttribute(unsigned index) const;
    std::vector<TAttribute> GetListAttribute() const { return m_attributes; }
    // The distinct stream labels in order of first occurrence; rebuilt here
    // when stale. The length.
    unsigned GetCountFixture();
    // The list as it stands; an empty text out of range.
    std::string GetItemFixture(unsigned index) const;
    // Marks the attribute list stale and tells 500, every time.
    void InvalidateAttributes();
    // Marks the fixture list stale; tells 15 when it was fresh.
    void InvalidateFixtures();

    // Recipient 142 and its own position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the manager mirror; nothing without one.
    void Send(const CCmdMacro& macro) const;
    // A re-created palette needs nothing of its own: adds nothing.
    void AddUndos(CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): recipient 142 from the rows of
    // CBasePalette, 143 and
    // 144 to the stream at index level 1; the requests they raise are sent
    // at once, or gathered by the second form. Change notices ask for the
    // count (code 3), the label (1100), both (any code but 4 and 6); count
    // replies resize the streams, label replies are stored and told when
    // they differ, those of another kind counted and dropped.
    // The streams' items, change notices and the count.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);

    // Only when the text differs (exact comparison); undone to the mirrored
    // label.
    void SetLabel(const std::string& label);
    // Every stream. The undo re-adds each stream by label and then each of
    // its changes with its value.
    void Clear();
    // A stream per sub-fixture mirror (anything with GetLabel()), named by
    // its label, a null entry by an empty one; the engine appends them, and
    // the undo removes the old count's position once per stream.
    template <class TSub> void Add(const std::vector<TSub*>& subs) {
        std::vector<std::string> labels;
        labels.reserve(subs.size());
        for (const TSub* sub : subs) {
            labels.push_back(sub != nullptr ? std::string(sub->GetLabel()) : std::string());
        }
        AddStreams(labels);
    }
    // By label, each stream of this palette once, in the order given;
    // nothing when none is. The undo re-adds each by label at the end and
    // gives it its changes back with their values.
    void Remove(const std::vector<CPrxPaletteStream*>& streams);
    // A change of the attribute in every stream, and the other way round.
    void Add(TAttribute attribute);
    void Remove(TAttribute attribute);

    // A screen's lists: the streams; every change, stream by stream; the
    // changes of one attribute, stream by stream. With no palette they are
    // only emptied.
    static void SubjectListBuild(const CPrxPalette* palette, CObserver* observer,
                                 CSubjectList<CPrxPaletteStream>* list);
    static void SubjectListBuild(const CPrxPalette* palette, CObserver* observer,
                                 CSubjectList<CPrxPaletteChange>* list);
    static void SubjectListBuild(const CPrxPalette* palette, CObserver* observer, CSubjectList<CPrxPaletteChange>* list,
                                 TAttribute attribute);

private:
    void AddStreams(const std::vector<std::string>& labels);
    void SendAttribute(TCmdCommand command, TCmdCommand undo, TAttribute attribute);
    void Resize(const CCmdItem& item, CCmdMacro& requests);
    // The undo items that bring the streams back: each appended by label,
    // the first at `first`, then given its changes.
    // Each stream back at its position, ascending.
    void AddUndosReAdd(CCmdMacro& macro,
                       const std::vector<std::pair<unsigned, const CPrxPaletteStream*>>& streams) const;

    CPrxPaletteManager* m_manager;
    COwningList<CPrxPaletteStream> m_streams;
    std::vector<TAttribute> m_attributes;
    std::vector<std::string> m_fixtures;
    bool m_attributes_stale = true;
    bool m_fixtures_stale = true;
};
