#pragma once

#include "engine/device/CoreCommand.h"
#include "engine/device/CoreTypes.h"

#include <filesystem>
#include <string>
#include <vector>

class CCore;

// The offline model of one device's configuration and show. Only the
// operations the device object calls exist so far: every list is empty and
// the model loads and saves nothing; only the old Vennix3 firmware's backup
// text is written and read back as it is.
class CCoreBackup {
public:
    explicit CCoreBackup(CCore* owner) : m_owner(owner) {}

    // Reads the selected sections of a backup file; false when nothing was read.
    bool Load(const std::filesystem::path& path, unsigned flags, TCoreType type);
    // The commands that write the selected sections into the device.
    std::vector<CCoreCommand> GetRestoreCommands(unsigned flags);
    // Fills the model from one reply while a backup runs.
    void Feed(const CCoreCommand& reply);
    // Writes the backup file; false when it was not written.
    bool Save(const std::filesystem::path& path);
    // The requests whose replies fill the selected sections.
    std::vector<CCoreCommand> GetInitialCommands(unsigned sections);
    // The commands that reset the device's show to factory defaults.
    std::vector<CCoreCommand> GetFactoryDefaultsCommands();
    // The restore data old Vennix3 firmware takes, the byte count: a Vennix3
    // backup's text unchanged for a Vennix3 owner, no bytes for anything
    // else. 0 with `bytes` untouched when the file cannot be opened.
    unsigned LoadFile(const std::string& path, std::vector<unsigned char>& bytes);
    // Backup text a device sent (depth-checked, parsed, root "core" given
    // the owner's identity attributes) written to `path` through a
    // temporary file; false, nothing written, for text that is no backup.
    bool ParseAndSaveStringData(std::string& text, const std::filesystem::path& path);

    CCore* GetOwner() const { return m_owner; }
    unsigned GetFedCount() const { return m_fed; }
    // The device type the last Load read for; none before any.
    TCoreType GetLoadedType() const { return m_loaded_type; }
    unsigned GetLoadedFlags() const { return m_loaded_flags; }

private:
    CCore* m_owner;
    unsigned m_fed = 0;
    TCoreType m_loaded_type = dtNone;
    unsigned m_loaded_flags = 0;
};
