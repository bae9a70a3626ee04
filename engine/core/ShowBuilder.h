#pragma once

#include <array>
#include <chrono>
#include <memory>

class CActionManager;
class CCueManager;
class CFixtureManager;
class CGroupManager;
class CMatrix;
class CPaletteManager;
class CPatternManager;
class CPlaybackManager;
class CUniverseManager;
class TiXmlDocument;
class TiXmlElement;

// Builds the show document from the section managers a step at a time, so
// that a large show is captured over several engine cycles instead of
// stalling one: a step is a whole small section, or one fixture, or one
// cuelist's head or one of its cues, of the two sections that grow with the
// show. Engine thread only.
class CShowBuilder {
public:
    // The managers whose sections are written; a null one leaves its
    // section empty.
    struct SManagers {
        CUniverseManager* universes = nullptr;
        CFixtureManager* fixtures = nullptr;
        CGroupManager* groups = nullptr;
        CCueManager* cues = nullptr;
        CPaletteManager* palettes = nullptr;
        CPatternManager* patterns = nullptr;
        CMatrix* matrix = nullptr;
        CPlaybackManager* playbacks = nullptr;
        CActionManager* actions = nullptr;
    };

    // The sections in the order they are captured; stacklists stays empty.
    enum TSection {
        seUniverses,
        seFixtures,
        seGroups,
        seCuelists,
        sePalettes,
        sePatterns,
        seMatrix,
        sePlaybacks,
        seActions,
        seStacklists,
        seCount
    };

    // The document's head and its empty sections in file order.
    explicit CShowBuilder(const SManagers& managers);
    ~CShowBuilder();
    CShowBuilder(const CShowBuilder&) = delete;
    CShowBuilder& operator=(const CShowBuilder&) = delete;

    // Steps until the document is complete or `budget` is spent (at least
    // one step; zero: to the end). True when it is complete. Each section's
    // modified flags are cleared as its capture begins, so that what changes
    // after its capture is saved by the next save.
    bool Build(std::chrono::steady_clock::duration budget);
    bool IsComplete() const { return m_section >= seStacklists; }
    // The document, once complete; null after it was taken.
    std::unique_ptr<TiXmlDocument> Take();

    // A section the managers' table writes; public for the table.
    struct SRow;

private:
    // One step; true while anything is left.
    bool Step();
    void NextSection();

    SManagers m_managers;
    std::unique_ptr<TiXmlDocument> m_document;
    std::array<TiXmlElement*, seCount> m_sections{};
    int m_section = seUniverses;
    // Of the section captured item by item: whether it has begun, the next
    // item and its next part, and whether it is captured whole in one step,
    // as it is after it changed between two slices (which also keeps that
    // from repeating).
    bool m_begun = false;
    unsigned m_item = 0;
    unsigned m_part = 0;
    bool m_whole = false;
};
