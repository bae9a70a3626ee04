#include "engine/core/ShowBuilder.h"

#include "app/App.h"
#include "base/TimeBudget.h"
#include "base/Version.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/PatternManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/universe/UniverseManager.h"

#include <tinyxml.h>

#include <cstdio>

namespace {

using SBuilderManagers = CShowBuilder::SManagers;

constexpr std::array<const char*, CShowBuilder::seCount> c_section_names = {
    "universes", "fixtures", "groups",    "cuelists", "palettes",
    "patterns",  "matrix",   "playbacks", "actions",  "stacklists"};

// The order of the sections in the file, which is not the order of capture.
constexpr std::array<CShowBuilder::TSection, CShowBuilder::seCount> c_file_order = {
    CShowBuilder::seUniverses, CShowBuilder::seFixtures,   CShowBuilder::seMatrix,    CShowBuilder::sePalettes,
    CShowBuilder::seCuelists,  CShowBuilder::seStacklists, CShowBuilder::sePlaybacks, CShowBuilder::seActions,
    CShowBuilder::sePatterns,  CShowBuilder::seGroups};

void TraceCapture(const char* step) {
    if (CEngine::i_trace != nullptr) {
        CEngine::i_trace(step);
    }
}

} // namespace

// A section and how it is captured: whole by its manager's Save, or item by
// item (`save` null).
struct CShowBuilder::SRow {
    const char* trace = nullptr;
    // Of a section captured item by item, once its flags are cleared: the
    // clear notifies every item's listeners, and the capture after that is
    // its own step, not theirs.
    const char* items_trace = nullptr;
    bool (*present)(const SBuilderManagers&) = nullptr;
    void (*save)(const SBuilderManagers&, TiXmlElement*) = nullptr;
    unsigned (*count)(const SBuilderManagers&) = nullptr;
    // The steps of one item, and one of them.
    unsigned (*parts)(const SBuilderManagers&, unsigned) = nullptr;
    void (*save_part)(const SBuilderManagers&, unsigned, unsigned, TiXmlElement*) = nullptr;
    bool (*modified)(const SBuilderManagers&) = nullptr;
    void (*clear)(const SBuilderManagers&) = nullptr;
};

namespace {

template <auto TManager> constexpr CShowBuilder::SRow Whole(const char* trace) {
    return {.trace = trace,
            .present = [](const SBuilderManagers& m) { return m.*TManager != nullptr; },
            .save = [](const SBuilderManagers& m, TiXmlElement* section) { (m.*TManager)->Save(section); }};
}

template <auto TManager, auto TCount, auto TParts, auto TSavePart>
constexpr CShowBuilder::SRow ItemByItem(const char* trace, const char* items_trace) {
    return {trace,
            items_trace,
            [](const SBuilderManagers& m) { return m.*TManager != nullptr; },
            nullptr,
            [](const SBuilderManagers& m) { return ((m.*TManager)->*TCount)(); },
            [](const SBuilderManagers& m, unsigned index) { return TParts(*(m.*TManager), index); },
            [](const SBuilderManagers& m, unsigned index, unsigned part, TiXmlElement* section) {
                TSavePart(*(m.*TManager), index, part, section);
            },
            [](const SBuilderManagers& m) { return (m.*TManager)->GetModified(); },
            [](const SBuilderManagers& m) { (m.*TManager)->SetModified(false); }};
}

// A fixture is one step; a cuelist one, then one per cue, as a cuelist
// can hold thousands of changes.
unsigned FixtureParts(const CFixtureManager& /*fixtures*/, unsigned /*index*/) {
    return 1;
}

void SaveFixturePart(const CFixtureManager& fixtures, unsigned index, unsigned /*part*/, TiXmlElement* section) {
    fixtures.SaveFixture(index, section);
}

unsigned CuelistParts(const CCueManager& cues, unsigned index) {
    return cues.GetCuelistParts(index);
}

void SaveCuelistPart(const CCueManager& cues, unsigned index, unsigned part, TiXmlElement* section) {
    cues.SaveCuelistPart(index, part, section);
}

// Indexed by TSection, in the order of capture.
const std::array<CShowBuilder::SRow, CShowBuilder::seStacklists> c_rows = {
    Whole<&SBuilderManagers::universes>("file save UniverseManager"),
    ItemByItem<&SBuilderManagers::fixtures, &CFixtureManager::GetCountPatched, &FixtureParts, &SaveFixturePart>(
        "file save FixtureManager", "capture FixtureManager"),
    Whole<&SBuilderManagers::groups>("file save GroupManager"),
    ItemByItem<&SBuilderManagers::cues, &CCueManager::GetCount, &CuelistParts, &SaveCuelistPart>("file save CueManager",
                                                                                                 "capture CueManager"),
    Whole<&SBuilderManagers::palettes>("file save PaletteManager"),
    Whole<&SBuilderManagers::patterns>("file save PatternManager"),
    Whole<&SBuilderManagers::matrix>("file save Matrix"),
    Whole<&SBuilderManagers::playbacks>("file save PlaybackManager"),
    Whole<&SBuilderManagers::actions>("file save ActionManager"),
};

} // namespace

CShowBuilder::CShowBuilder(const SBuilderManagers& managers)
    : m_managers(managers), m_document(std::make_unique<TiXmlDocument>()) {
    m_document->LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* show = new TiXmlElement("show");
    m_document->LinkEndChild(show);
    show->SetAttribute("application", CApp::ApplicationToString().c_str());
    const CVersion version = CApp::GetVersion();
    char text[48];
    std::snprintf(text, sizeof(text), "%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
    show->SetAttribute("version", text);
    for (const TSection section : c_file_order) {
        m_sections[section] = new TiXmlElement(c_section_names[section]);
        show->LinkEndChild(m_sections[section]);
    }
}

CShowBuilder::~CShowBuilder() = default;

bool CShowBuilder::Build(std::chrono::steady_clock::duration budget) {
    if (IsComplete()) {
        return true;
    }
    // The show ran on since the last slice: a list half captured that
    // changed meanwhile could be missing or repeating an item.
    if (m_begun && c_rows[m_section].modified(m_managers)) {
        m_sections[m_section]->Clear();
        m_begun = false;
        m_item = 0;
        m_part = 0;
        m_whole = true;
    }
    return !time_budget::RunWithin(budget, [this] { return Step(); });
}

bool CShowBuilder::Step() {
    const SRow& row = c_rows[m_section];
    TiXmlElement* section = m_sections[m_section];
    if (!row.present(m_managers)) {
        NextSection();
    } else if (row.save != nullptr) {
        TraceCapture(row.trace);
        row.save(m_managers, section);
        NextSection();
    } else {
        if (!m_begun) {
            TraceCapture(row.trace);
            // What changes after this is saved by the next save.
            row.clear(m_managers);
            TraceCapture(row.items_trace);
            m_begun = true;
        }
        do {
            if (m_item < row.count(m_managers)) {
                row.save_part(m_managers, m_item, m_part, section);
                if (++m_part >= row.parts(m_managers, m_item)) {
                    m_part = 0;
                    ++m_item;
                }
            }
        } while (m_whole && m_item < row.count(m_managers));
        if (m_item >= row.count(m_managers)) {
            NextSection();
        }
    }
    return !IsComplete();
}

void CShowBuilder::NextSection() {
    ++m_section;
    m_begun = false;
    m_item = 0;
    m_part = 0;
    m_whole = false;
}

std::unique_ptr<TiXmlDocument> CShowBuilder::Take() {
    return IsComplete() ? std::move(m_document) : nullptr;
}
