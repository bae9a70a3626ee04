#pragma once

// The personality library the show targets' seed shows patch, so that
// fixtures, groups, cells and cue targets are really built: a user
// manufacturer "Test" of a dimmer and a bar of two subs, and "Cells" of
// matrix models.

#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"

#include <filesystem>
#include <fstream>
#include <string>

inline const char* const c_fuzz_show_models = R"(<?xml version="1.0" ?>
<personalities><manufacturer label="Test" revision="1">
    <model label="Dim4" alias="Spot"><part attribute="Dimmer"><range function="Control" offset="3">0,255</range></part></model>
    <model label="Bar" alias="Bar"><mode label="Two">
        <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
        <sub><part attribute="Dimmer"><range function="Control" offset="1">0,255</range></part></sub>
        <sub><part attribute="Dimmer"><range function="Control" offset="2">0,255</range></part></sub>
    </mode></model>
</manufacturer></personalities>
)";

// Cell fixtures for the matrix members of the seed shows: six red-green-blue
// cells three wide in every mapping, three cells eight wide (a height of 0)
// and three grey cells.
inline std::string FuzzShowCellModels() {
    std::string models = "<?xml version=\"1.0\" ?>\n<personalities><manufacturer label=\"Cells\" revision=\"1\">";
    const auto model = [&models](const std::string& label, unsigned cells, unsigned width, const char* mapping,
                                 bool grey) {
        models += "<model label=\"" + label + "\" matrix_width=\"" + std::to_string(width) + "\" matrix_mapping=\"" +
                  mapping + "\">";
        for (unsigned c = 0; c < cells; ++c) {
            const unsigned at = grey ? c : c * 3;
            models += grey ? "<sub><part attribute=\"Dimmer\">" : "<sub><part attribute=\"Colour RGB\">";
            for (const char* function : {"Red", "Green", "Blue"}) {
                models += std::string("<range function=\"") + (grey ? "Control" : function) + "\" offset=\"" +
                          std::to_string(grey ? at
                                              : at + (function[0] == 'R'   ? 0
                                                      : function[0] == 'G' ? 1
                                                                           : 2)) +
                          "\">0,255</range>";
                if (grey) {
                    break;
                }
            }
            models += "</part></sub>";
        }
        models += "</model>";
    };
    for (const char* mapping : {"hlvt", "hrvt", "vbhr", "vbhl", "vthl", "cwtl", "cctl", "cwbr", "cwbl"}) {
        model(std::string("Six ") + mapping, 6, 3, mapping, false);
    }
    model("Wide", 3, 8, "vthl", false);
    model("Grey", 3, 3, "hlvt", true);
    return models + "</manufacturer></personalities>\n";
}

// Writes both manufacturers into the library's user folder and loads them.
inline void FuzzShowModels(CPersManager& library) {
    std::filesystem::create_directories(library.GetPath() / "User");
    std::ofstream(library.GetPath() / "User" / "Test.xml", std::ios::binary) << c_fuzz_show_models;
    library.Add("Test", true, true)->LoadBlocking();
    std::ofstream(library.GetPath() / "User" / "Cells.xml", std::ios::binary) << FuzzShowCellModels();
    library.Add("Cells", true, true)->LoadBlocking();
}
