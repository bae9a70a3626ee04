#pragma once

class CEngineRoot;
class CFixtureManager;
class CGridPanel;
class CGroupManager;
class CPaletteManager;
class CProgrammer;
class CProgrammerCues;
class CProgrammerPanel;
class CSelectionPalette;
class CSelectionPanel;

// What the parts of the programmer area are handed by the root, which makes and
// wires every part: their parent and the parts of this area and those below
// that they use. Filled once every part is made and again as the engine
// stops, when only the parts that answer during the shutdown stay.
struct SProgrammerContext {
    CEngineRoot* root = nullptr;
    CFixtureManager* fixtures = nullptr;
    CGroupManager* groups = nullptr;
    CPaletteManager* palettes = nullptr;
    CProgrammer* programmer = nullptr;
    CSelectionPalette* selection_palette = nullptr;
    // Filled in by the areas above: the cue manager and the dashboards.
    CProgrammerCues* cues = nullptr;
    CProgrammerPanel* programmer_panel = nullptr;
    CSelectionPanel* selection_panel = nullptr;
    CGridPanel* fixture_grid = nullptr;
    CGridPanel* group_grid = nullptr;
    CGridPanel* palette_grid = nullptr;
};
