#pragma once

#include "device/CoreCommand.h"
#include "device/CoreTypes.h"

#include <filesystem>
#include <string>
#include <vector>

class CCore;

// The offline model of one device's configuration and show. Only the
// operations the device object calls exist so far, and they hold nothing:
// every list is empty and nothing loads or saves.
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
    // The restore data old Vennix3 firmware takes; the byte count.
    unsigned LoadFile(const std::string& path, std::vector<unsigned char>& bytes);
    // Writes backup text a device sent as a backup file; false when not written.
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
