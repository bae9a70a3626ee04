#pragma once

#include "app/EnginePart.h"

#include <cstdint>
#include <filesystem>
#include <string>

class CMidiDevice;
class CMidiManager;
class TiXmlDocument;
class TiXmlNode;

// One map of the MIDI map library: a label and the file it was found in.
// The map's actionlists are not kept here; a slot that chooses the map has
// them read from the file again (CreateActions), so an edited file counts
// the next time it is chosen. Owned by the MIDI manager; engine thread only.
class CMidiMap : public CEnginePart {
public:
    // The marker before the label of a map from the user's own folder.
    static constexpr const char* c_user_prefix = "[USER]";
    // Largest map file read (the shipped Generic map has 120 KB): the
    // library is read at every start, and the reader takes seconds and
    // gigabytes for a file of tens of megabytes.
    static constexpr std::uintmax_t c_max_file_bytes = 16u << 20;

    // Reads a map file through the depth check, turning away one larger
    // than c_max_file_bytes; on failure `reason` tells why. The indentation
    // between tags does not reach the reader.
    static bool LoadDocument(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason);
    // LoadDocument for the library, which reads the "midimap" elements'
    // labels only: their content does not reach the reader where it is of
    // the plain form the reader reads without fault (SCuts::outline), as the
    // shipped maps are. Loads and fails as LoadDocument does.
    static bool LoadLabels(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason);

    CMidiMap(CMidiManager* manager, const std::filesystem::path& path, bool user);
    // Tells the mirror the map is gone (6).
    ~CMidiMap() override;
    CMidiMap(const CMidiMap&) = delete;
    CMidiMap& operator=(const CMidiMap&) = delete;

    // Takes the "label" attribute when the node is an element that has one.
    void Load(TiXmlNode* node);
    // GetLabel is answered with the display label; the rest is ignored.
    void Receive(const CCmdItem& item) override;
    // A report of recipient MidiMap at the map's place in the library.
    void Notify(unsigned code);

    // The display label: "[USER]" and the label for a user map.
    std::string GetLabel() const;
    // The label as the file holds it.
    const std::string& GetFileLabel() const { return m_label; }
    // Notifies 1100 on a change.
    void SetLabel(const std::string& label);
    const std::filesystem::path& GetPath() const { return m_path; }
    bool GetUser() const { return m_user; }
    // The place in the manager's library; -1 without a manager or unlisted.
    int GetIndex() const;

    // Replaces the slot's actionlists by those of every "midimap" of the
    // file labelled as this map, in file order. A file that has gone or
    // does not load leaves the slot without lists.
    void CreateActions(CMidiDevice* slot) const;
    // Each "actionlist" child of one "midimap" element to the slot.
    static void ParseActions(CMidiDevice* slot, TiXmlNode* midimap);

    // User maps first, then display labels upper-cased byte by byte, a
    // label that begins the other first.
    bool operator<(const CMidiMap& other) const;

private:
    CMidiManager* m_manager;
    std::string m_label;
    std::filesystem::path m_path;
    bool m_user;
};

// Compares the maps pointed to.
bool SortLT(const CMidiMap* a, const CMidiMap* b);
