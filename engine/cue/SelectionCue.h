#pragma once

#include "app/EnginePart.h"

#include <cstdint>
#include <vector>

class CCue;
class CCuelist;
class CCueManager;
struct SCueContext;

// The selected cues. Unlike the other selections it tells its mirror the
// count with a reply-shaped item sent straight to the GUI.
class CSelectionCue : public CEnginePart {
public:
    explicit CSelectionCue(const SCueContext& context);
    ~CSelectionCue() override;
    CSelectionCue(const CSelectionCue&) = delete;
    CSelectionCue& operator=(const CSelectionCue&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    // Null out of range.
    CCue* GetItem(unsigned index) const;
    unsigned GetCount() const { return static_cast<unsigned>(m_cues.size()); }
    bool IsSelected(const CCue* cue) const { return IndexOf(cue) >= 0; }
    int IndexOf(const CCue* cue) const;
    std::vector<CCue*> GetList() const { return m_cues; }
    uint32_t GetMaximum() const { return m_maximum; }
    // In the order they were selected.
    std::vector<CCue*>& GetCues() { return m_cues; }

    // Nothing is told when `quiet`.
    void Add(CCue* cue, bool quiet);
    // The first entry of the cue leaves the list.
    void Remove(const CCue* cue);
    void Clear();
    // Sends the count twice when the list was not empty: emptied, then set.
    void Set(CCue* cue);
    void Toggle(CCue* cue);
    void All(const CCuelist* cuelist);
    void Next(const CCuelist* cuelist);
    void Previous(const CCuelist* cuelist);
    void Notify(unsigned code);
    void SendCommandList();

private:
    void Step(const CCuelist* cuelist, bool forward);
    CCuelist* CuelistAt(int index) const;

    const SCueContext* m_context;
    CCueManager* m_manager = nullptr;
    // Cues of the cuelists, which own them.
    std::vector<CCue*> m_cues;
    uint32_t m_maximum;
};
