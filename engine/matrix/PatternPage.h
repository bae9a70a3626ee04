#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/matrix/BasePattern.h"
#include "engine/matrix/BasePatternPage.h"
#include "engine/matrix/Pattern.h"

#include <string>

class CAudioSpectrum;
class CPatternManager;
class TiXmlElement;
class TiXmlNode;

// An ordered list of at most 32 patterns under the pattern manager. Layers
// address a pattern by the page's position and its own.
class CPatternPage : public CEnginePart, public CBasePatternPage {
public:
    // The label is given by the manager, which keeps its labels apart.
    CPatternPage(CPatternManager* manager, CAudioSpectrum* audio, const std::string& label = std::string());
    // Clears its patterns as Clear does.
    ~CPatternPage() override;
    CPatternPage(const CPatternPage&) = delete;
    CPatternPage& operator=(const CPatternPage&) = delete;

    CPatternManager* GetManager() const { return m_manager; }
    // Handed to every equalizer made here.
    CAudioSpectrum* GetAudioInManager() const { return m_audio; }
    // The position in the manager, -1 outside its list.
    int GetIndex() const;
    unsigned GetCount() const { return m_patterns.GetCount(); }
    CPattern* GetItem(unsigned index) const { return m_patterns.GetItem(index); }
    // The first pattern of that label, ignoring case; null when none.
    CPattern* GetItem(const std::string& label) const;
    int IndexOf(const CPattern* pattern) const { return m_patterns.IndexOf(pattern); }

    // The page's own flag or any pattern's.
    bool GetModified() const;
    // False clears every flag below too.
    void SetModified(bool modified);
    // A new label is announced (1100) and marks the page modified.
    void SetLabel(const std::string& label);
    void Notify(unsigned code);

    // A new pattern of the kind, at a position within the page (the undo of
    // a removal puts a pattern back where it stood) or else at the end; null
    // on a full page. Marks the page modified, quiet or not; reports the
    // list (3) unless quiet.
    CPattern* Add(TPatternType type, bool quiet, int position = -1);
    // Nothing for a pattern not in the page.
    void Remove(const CPattern* pattern);
    // Only one step either way moves anything.
    void Move(const CPattern* pattern, int offset);
    // Deletes the patterns last first, then reports the list; nothing when
    // empty. No modified flag is set.
    void Clear();

    // The "page" element, appended to the section; clears the flags below.
    void Save(TiXmlElement* section);
    // The label and one pattern per child element with a "type"; a pattern
    // beyond the 32nd is skipped.
    void Load(TiXmlNode* node);

    // Its own commands; those of patterns and parameters go to the pattern
    // at the item's sub-index.
    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);

private:
    CPatternManager* m_manager;
    CAudioSpectrum* m_audio;
    COwningList<CPattern> m_patterns;
    bool m_modified = false;
};
