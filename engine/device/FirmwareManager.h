#pragma once

#include "app/VersionFile.h"
#include "base/OwningList.h"
#include "engine/device/Firmware.h"

#include <filesystem>
#include <string>

struct SDeviceContext;
class CCmdItem;
class CCmdMacro;
class CUnzipper;

// The engine's library of firmware descriptors. At construction it unpacks
// the shipped package "firmwares.zip" into "Firmware/Factory" of the common
// data folder when the program is newer than the one that last did, then
// lists every descriptor of "Factory" and "User" sorted by device type and
// newest version first. The GUI's library mirror (recipient 95) asks it to
// read the folders again and for the count; each record answers its own
// mirror (recipient 96). Not an engine part: it reports through the engine
// root. Main thread while the root is built, then the engine thread only.
class CFirmwareManager {
public:
    // Sandboxed, the descriptors are read from the shared resources'
    // "firmware" instead; the package is unpacked either way.
    CFirmwareManager(const SDeviceContext& context, bool sandboxed);
    // Deletes every record, then reports the release (code 6).
    ~CFirmwareManager();
    CFirmwareManager(const CFirmwareManager&) = delete;
    CFirmwareManager& operator=(const CFirmwareManager&) = delete;

    unsigned GetCount() const { return m_records.GetCount(); }
    // Null beyond the end.
    CFirmware* GetItem(unsigned index) const { return m_records.GetItem(index); }
    // The first record whose file name equals the label, ignoring letter case.
    CFirmware* GetItem(const std::string& label) const;
    int IndexOf(const CFirmware* firmware) const { return m_records.IndexOf(firmware); }

    // Reads the folders anew and sorts; reports code 3 for the clearing of a
    // non-empty list and again when done.
    void Load();
    // Deletes every record and reports code 3; nothing on an empty list.
    void Clear();

    // Empties "Factory" and makes the folders; records the running version.
    void CreateUserDirectory();
    // Unpacks the top-level file entries of the package into "Factory".
    // Names that would lead outside it are skipped and logged; an entry that
    // fails part-way is logged and its partial file removed.
    void CopyFiles();
    // Both, when the version file is out of date.
    void CopyToUserDir();

    // Append one record per "*.xml" file found; neither sorts nor reports.
    void LoadCommon(const std::filesystem::path& base);
    void LoadSandbox(const std::filesystem::path& base);
    void LoadFile(const std::filesystem::path& path);

    // Recipient 95 goes to Process, 96 to the record at the item's index;
    // anything else, and an index outside the list, is ignored.
    void Receive(const CCmdItem& item);
    // "GetCount" answers, "Clear" and "Refresh" act; other commands are the
    // mirror's own and get no answer.
    void Process(const CCmdItem& item);
    void Notify(unsigned code);

    // Reach the engine root of the context; nothing without one.
    void Send(const CCmdMacro& macro);
    void NotifyUpwards(const CCmdItem& item);

private:
    // "Firmware" below the common data folder.
    static std::filesystem::path GetPathLibrary();
    // Appends the records of the matching files directly in the folder.
    void LoadFolder(const std::filesystem::path& folder);
    // Copies one entry into "Factory"; false when it was not written whole.
    bool CopyEntry(CUnzipper& package, const std::string& name, const std::filesystem::path& factory);

    COwningList<CFirmware> m_records;
    const SDeviceContext* m_context;
    std::filesystem::path m_path_shared;
    CVersionFile m_version_file;
    bool m_sandboxed;
};
