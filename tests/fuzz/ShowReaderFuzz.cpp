// Feeds arbitrary bytes to the show reader alone: the text is parsed as a
// show file is (the nesting scan first), the sections a load empties are
// emptied, and every section of the show element is read into its manager,
// whole, in file order. No file, no cycles and no save: the show loader
// target covers those, at a fraction of this target's rate.

#include "base/XmlDepthScan.h"
#include "engine/action/ActionManager.h"
#include "engine/action/OscRemote.h"
#include "engine/core/Engine.h"
#include "engine/core/File.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/PatternManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/universe/UniverseManager.h"
#include "tests/fuzz/FuzzEngine.h"
#include "tests/fuzz/FuzzShowModels.h"

#include <tinyxml.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

CFuzzEngine* g_reader_engine = nullptr;

// The section an element names, read into its manager; one row a section.
struct SReaderSection {
    const char* name;
    void (*read)(CEngine& engine, TiXmlNode* section);
};

const SReaderSection c_reader_sections[] = {
    {"fixtures", [](CEngine& engine, TiXmlNode* section) { engine.GetFixtureManager()->Load(section); }},
    {"groups", [](CEngine& engine, TiXmlNode* section) { engine.GetGroupManager()->Load(section); }},
    {"matrix", [](CEngine& engine, TiXmlNode* section) { engine.GetMatrix()->Load(section); }},
    {"patterns", [](CEngine& engine, TiXmlNode* section) { engine.GetPatternManager()->Load(section); }},
    {"cuelists", [](CEngine& engine, TiXmlNode* section) { engine.GetCueManager()->Load(section); }},
    {"palettes", [](CEngine& engine, TiXmlNode* section) { engine.GetPaletteManager()->Load(section); }},
    {"playbacks", [](CEngine& engine, TiXmlNode* section) { engine.GetPlaybackManager()->Load(section); }},
    {"universes", [](CEngine& engine, TiXmlNode* section) { engine.GetUniverseManager()->Load(section); }},
    {"actions", [](CEngine& engine, TiXmlNode* section) { engine.GetActionManager()->Load(section); }},
};

// What a load of a whole show empties before it reads. The playbacks only
// when the last input changed them: their clear builds the banks anew, and
// each bank's page raises an event for every playback, which took most of
// a small input's time.
void ReaderClear(CEngine& engine) {
    engine.BeginBulkRemoval();
    engine.GetCueManager()->ForgetSubsUntilClear();
    engine.GetFixtureManager()->Clear();
    engine.GetGroupManager()->Clear();
    engine.GetCueManager()->Clear();
    if (engine.GetPlaybackManager()->GetModified()) {
        engine.GetPlaybackManager()->Clear();
        engine.GetPlaybackManager()->SetModified(false);
    }
    engine.GetActionManager()->Clear();
    engine.EndBulkRemoval();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzWithoutLeakChecksPerInput(argc, argv);
    FuzzPrepareProcess("show-reader");
    g_reader_engine = new CFuzzEngine;
    FuzzShowModels(*g_reader_engine->GetPersonalityManager());
    // The OSC remote's own lists answer every label and page event a read
    // raises, each matched against some hundreds of actions: they are no
    // part of the reader, and took half of the time of a patch's read.
    g_reader_engine->GetOscRemote()->ClearManagers();
    g_reader_engine->GetPlaybackManager()->SetModified(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    CXmlDepthScan::Prepare(text);
    if (!CXmlDepthScan::WithinDepth(text, CFile::c_max_nesting)) {
        return 0;
    }
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    TiXmlElement* show = document.Error() ? nullptr : document.FirstChildElement("show");
    if (show == nullptr) {
        return 0;
    }
    CEngine& engine = *g_reader_engine;
    ReaderClear(engine);
    for (TiXmlNode* node = show->FirstChild(); node != nullptr; node = node->NextSibling()) {
        if (node->ToElement() == nullptr) {
            continue;
        }
        for (const SReaderSection& section : c_reader_sections) {
            if (std::strcmp(node->Value(), section.name) == 0) {
                // A section that replaces its manager's content is a clear too.
                engine.BeginBulkRemoval();
                section.read(engine, node);
                engine.EndBulkRemoval();
                break;
            }
        }
    }
    // What the sections told the screens is let go, so that it never piles up.
    g_reader_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
