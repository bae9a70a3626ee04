/*
 * Represents one map of the library as a label and a path, and reads the file again when a slot is
 * given the map. Loading passes through one size-limited helper, which keeps either the whole
 * content or little more than the labels. CreateActions empties the slot, then hands it the
 * actionlists of the elements whose label matches. Notices look up the map's place in the
 * manager's list at the moment they are sent, so the index follows the sorting.
 */
#include "engine/input/MidiMap.h"

#include "base/Tvar.h"
#include "base/XmlDepthScan.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"

#include <tinyxml.h>

#include <algorithm>

CMidiMap::CMidiMap(CMidiManager* manager, const std::filesystem::path& path, bool user)
    : CEnginePart(manager, TCmdRecepient::MidiMap), m_manager(manager), m_path(path), m_user(user) {}

CMidiMap::~CMidiMap() {
    // The place is looked up during destruction, so a map already taken off the manager's list
    // reports -1.
    Notify(ncRelease);
}

void CMidiMap::Load(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    // Assigned directly instead of through SetLabel, so loading sends no ncLabel; without the
    // attribute the label stays as it was.
    if (const char* label = element->Attribute("label"); label != nullptr) {
        m_label = label;
    }
}

void CMidiMap::Receive(const CCmdItem& item) {
    if (item.GetCommand() == TCmdCommand::GetLabel) {
        CCmdItem reply(item);
        reply.SetArgument1(CArg(GetLabel()));
        SendItem(reply);
    }
}

void CMidiMap::Notify(unsigned code) {
    if (m_manager == nullptr) {
        return;
    }
    CCmdItem item(TCmdRecepient::MidiMap, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

std::string CMidiMap::GetLabel() const {
    return m_user ? c_user_prefix + m_label : m_label;
}

void CMidiMap::SetLabel(const std::string& label) {
    // Compares and stores the label without the prefix. GetLabel adds it on each call, so passing
    // "[USER]A" to a user map would display "[USER][USER]A".
    if (label == m_label) {
        return;
    }
    m_label = label;
    Notify(ncLabel);
}

int CMidiMap::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

namespace {

// Where a map file's "midimap" elements lie: "show", "midimaps", "midimap".
constexpr unsigned c_map_level = 3;

bool LoadMapFile(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason,
                 const CXmlDepthScan::SCuts& cuts) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The limit itself still passes: 16777216 bytes load, one more is refused as larger than 16
    // MB. When the size can't be read, the loader below decides.
    if (!error && size > CMidiMap::c_max_file_bytes) {
        reason = "File larger than " + std::to_string(CMidiMap::c_max_file_bytes >> 20) + " MB";
        return false;
    }
    // No row and column kept for each node: nobody reads them, and keeping
    // them is the reader's largest cost on a map file.
    document.SetTabSize(0);
    return CXmlDepthScan::LoadCut(file, document, reason, cuts);
}

} // namespace

bool CMidiMap::LoadDocument(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason) {
    return LoadMapFile(file, document, reason, CXmlDepthScan::SCuts{.blanks = true});
}

bool CMidiMap::LoadLabels(const std::filesystem::path& file, TiXmlDocument& document, std::string& reason) {
    return LoadMapFile(file, document, reason,
                       CXmlDepthScan::SCuts{.blanks = true, .texts = true, .outline = c_map_level});
}

void CMidiMap::CreateActions(CMidiDevice* slot) const {
    if (slot == nullptr) {
        return;
    }
    // Cleared before the file is looked at, so the early returns below can't leave the previous
    // map's lists in the slot.
    slot->ClearMidimap();
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_path, error)) {
        return;
    }
    TiXmlDocument document;
    if (std::string reason; !LoadDocument(m_path, document, reason)) {
        return;
    }
    TiXmlElement* show = document.FirstChildElement("show");
    if (show == nullptr) {
        return;
    }
    for (TiXmlElement* maps = show->FirstChildElement("midimaps"); maps != nullptr;
         maps = maps->NextSiblingElement("midimaps")) {
        for (TiXmlElement* map = maps->FirstChildElement("midimap"); map != nullptr;
             map = map->NextSiblingElement("midimap")) {
            const char* label = map->Attribute("label");
            // Matches the file's label, not the display label, since the prefix is never in the
            // file. A missing attribute counts as an empty label, and elements sharing a label all
            // add their lists.
            if (m_label == (label != nullptr ? label : "")) {
                ParseActions(slot, map);
            }
        }
    }
}

void CMidiMap::ParseActions(CMidiDevice* slot, TiXmlNode* midimap) {
    if (slot == nullptr || midimap == nullptr) {
        return;
    }
    for (TiXmlElement* list = midimap->FirstChildElement("actionlist"); list != nullptr;
         list = list->NextSiblingElement("actionlist")) {
        slot->AddMidimap(list);
    }
}

bool CMidiMap::operator<(const CMidiMap& other) const {
    if (m_user != other.m_user) {
        return m_user;
    }
    const std::string a = GetLabel();
    const std::string b = other.GetLabel();
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The unsigned casts put bytes above 127 after ASCII whether or not char is signed. "ab"
        // and "AB" are equivalent, and "ab" sorts before "ABC".
        return static_cast<unsigned char>(tvar::UpperAscii(x)) < static_cast<unsigned char>(tvar::UpperAscii(y));
    });
}

bool SortLT(const CMidiMap* a, const CMidiMap* b) {
    return *a < *b;
}
