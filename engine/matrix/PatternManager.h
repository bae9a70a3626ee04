#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/matrix/BasePatternManager.h"
#include "engine/matrix/PatternPage.h"

#include <cstdint>
#include <string>
#include <unordered_map>

struct SMatrixContext;
class TiXmlElement;
class TiXmlNode;

// The show's patterns: an ordered list of pages, each of patterns with their
// parameters. The engine root hands it every item for recipients 137 to 140;
// the show-file manager saves, loads and clears it through the "patterns"
// section.
class CPatternManager : public CEnginePart, public CBasePatternManager {
public:
    // No pages; the context may lack the audio input.
    explicit CPatternManager(const SMatrixContext& context);
    // Deletes the pages as Clear does.
    ~CPatternManager() override;
    CPatternManager(const CPatternManager&) = delete;
    CPatternManager& operator=(const CPatternManager&) = delete;

    void SetManagers() {}
    void ClearManagers() {}

    unsigned GetCount() const { return m_pages.GetCount(); }
    CPatternPage* GetItem(unsigned index) const { return m_pages.GetItem(index); }
    // The first page of that label, ignoring case; null when none.
    CPatternPage* GetItem(const std::string& label) const;
    // The last page is tried first: a page being loaded reports from there.
    int IndexOf(const CPatternPage* page) const;

    // The manager's own flag or any page's.
    bool GetModified() const;
    // False clears every flag below too.
    void SetModified(bool modified);
    void Notify(unsigned code);

    // A new page labelled with the first free "PageNN", inserted before the
    // page at position, appended for any position outside the list. Unless
    // quiet it reports the list and marks the manager modified; with
    // defaults it holds one pattern of each kind.
    CPatternPage* Add(int position, bool quiet, bool withDefaults);
    // One pattern of each kind 0 to 30, then the page reports its list.
    void AddDefaultPatterns(CPatternPage* page);
    // Nothing for a page not in the list.
    void Remove(const CPatternPage* page);
    // Only one step either way moves anything.
    void Move(const CPatternPage* page, int offset);
    // Deletes the pages last first, then reports the list; nothing when
    // empty. No modified flag is set.
    void Clear();
    // One default page, modified.
    void New();

    // One "page" element per page into the section; clears every flag.
    void Save(TiXmlElement* section);
    // One page per child node of the section, or the default page when there
    // is none; clears every flag.
    void Load(TiXmlNode* section);

    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);

    // Told by a page of this manager when its label changed.
    void OnPageLabel(const std::string& previous, const std::string& label);

private:
    // The number n when the label is "Page" and n written as new labels
    // write it (at least two digits), ignoring case; 0 otherwise.
    static uint32_t LabelNumber(const std::string& label);
    void CountLabel(const std::string& label, int change);
    // The first number whose label no page has.
    uint32_t FreeLabelNumber();

    const SMatrixContext* m_context;
    COwningList<CPatternPage> m_pages;
    bool m_modified = false;
    // How many pages carry each numbered label, so that a new page's label
    // is found without comparing every candidate with every page (a loaded
    // show of many pages would otherwise cost a cube of its size).
    std::unordered_map<uint32_t, uint32_t> m_label_numbers;
    // No number below it is free.
    uint32_t m_free_hint = 1;
};
