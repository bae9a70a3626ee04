#pragma once

#include "engine/device/BaseFirmware.h"

#include <filesystem>

class CCmdItem;
class CCmdMacro;
class CFirmwareManager;

// One firmware descriptor file of the library: an XML file whose root
// "firmware" names the device type, version and release date of the image it
// carries. A file that does not read as a descriptor still makes a record, so
// that the library lists every file it finds.
class CFirmware : public CBaseFirmware {
public:
    // The owner may be null. A regular file gives its size and is read at
    // once; any other path keeps the defaults.
    CFirmware(CFirmwareManager* owner, const std::filesystem::path& path);
    // Reports the release (code 6); the owner has unlisted the record by then.
    ~CFirmware();
    CFirmware(const CFirmware&) = delete;
    CFirmware& operator=(const CFirmware&) = delete;

    // Takes device, version and date from the file's attributes; what is
    // absent or does not read keeps its value. Deeply nested text is turned
    // away before the reader recurses into it.
    void Load();

    // Device type ascending, then the newest version first.
    bool operator<(const CFirmware& other) const;

    uint32_t GetSize() const { return m_size; }
    // The position in the owner's list; -1 without owner or when unlisted.
    int GetIndex() const;
    // Answers the mirror's get commands; other commands are ignored.
    void Receive(const CCmdItem& item);
    void Send(const CCmdMacro& macro);
    void Notify(unsigned code);

private:
    // Takes the eight digits of the "date" attribute; a text that is not a
    // calendar date leaves the date as it was.
    void LoadDate(const char* text);

    CFirmwareManager* m_owner;
};

// The library's sort order, for sorting lists of pointers.
bool SortLT(const CFirmware* a, const CFirmware* b);
