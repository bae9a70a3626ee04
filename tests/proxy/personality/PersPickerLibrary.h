// A small personality library written by the tests themselves for the
// personality picker and the personality selections: the user manufacturer
// "Zeta" and the factory manufacturers "Acme" and "Rondo". Rondo's models:
// "Bar" with modes of 8 and 16 channels, "Can" with two modes of 12,
// "Dot" with one mode without channels, "Eye" without modes and
// "Fan Ünï" with three modes of 1, 2 and 3 channels.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct SPersPickerModel {
    std::string label;
    std::vector<unsigned> modes; // channels of each mode
};

inline std::string PersPickerMode(const std::string& label, unsigned channels) {
    std::string text = "<mode label=\"" + label + "\">";
    // One part per channel: a part's ranges share one channel.
    for (unsigned offset = 0; offset < channels; ++offset) {
        text += "<part attribute=\"Custom\"><range function=\"Control\" offset=\"" + std::to_string(offset) +
                "\">0,255</range></part>";
    }
    return text + "</mode>";
}

inline std::string PersPickerFile(const std::string& label, const std::vector<SPersPickerModel>& models) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<personalities><manufacturer "
                       "label=\"" +
                       label + "\" revision=\"1\">";
    for (const SPersPickerModel& model : models) {
        text += "<model label=\"" + model.label + "\">";
        for (size_t i = 0; i < model.modes.size(); ++i) {
            text += PersPickerMode("Mode " + std::to_string(i + 1), model.modes[i]);
        }
        text += "</model>";
    }
    return text + "</manufacturer></personalities>\n";
}

// Writes the three files into the library folder (its "Factory" and "User").
inline void WritePersPickerLibrary(const std::filesystem::path& library) {
    std::filesystem::create_directories(library / "Factory");
    std::filesystem::create_directories(library / "User");
    std::ofstream(library / "User" / "Zeta.xml") << PersPickerFile("Zeta", {{"Alpha", {4}}, {"Beta", {}}});
    std::ofstream(library / "Factory" / "Acme.xml") << PersPickerFile("Acme", {{"Solo", {2}}});
    std::ofstream(library / "Factory" / "Rondo.xml") << PersPickerFile(
        "Rondo",
        {{"Bar", {8, 16}}, {"Can", {12, 12}}, {"Dot", {0}}, {"Eye", {}}, {"Fan \xc3\x9cn\xc3\xaf", {1, 2, 3}}});
}
