#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

// Reads one zip archive: lists its file and folder entries and copies one
// entry at a time into a stream. It never writes archives.
class CUnzipper {
public:
    CUnzipper() = default;
    ~CUnzipper();
    CUnzipper(const CUnzipper&) = delete;
    CUnzipper& operator=(const CUnzipper&) = delete;

    // Closes what is open, then opens the archive and lists its entries;
    // true when it is open.
    bool open(const char* path);
    // Forgets the lists and closes the entry and the archive, if open.
    void close();
    bool isOpen() const { return m_archive != nullptr; }

    // Names as the archive's directory gives them, folder parts included, in
    // its order; a name ending in "/" or "\" is a folder.
    const std::vector<std::string>& getFilenames() const { return m_files; }
    const std::vector<std::string>& getFolders() const { return m_folders; }

    // Closes the open entry, then opens the first one of exactly that name
    // (letter case counts). Without an archive the entry state stays.
    bool openEntry(const char* name);
    void closeEntry();
    bool isOpenEntry() const { return m_entry_open; }
    // The open entry's declared uncompressed size (low 32 bits); 0 when none.
    uint32_t getEntrySize() const;

    // Copies the rest of the open entry into `out` in bounded pieces until
    // the archive reports its end, whatever size the entry declares, and
    // flushes. A read error stops the copy and sets the failbit of `out`;
    // what was read before stays written. The entry stays open.
    CUnzipper& operator>>(std::ostream& out);

    // Lists the entries afresh; a directory record that cannot be read ends
    // the lists there.
    void readEntries();

private:
    // Where an entry's record lies in the directory, so that opening by name
    // needs no walk of the whole directory.
    struct CEntryPlace {
        uint64_t directory_offset;
        uint64_t number;
    };

    void* m_archive = nullptr;
    bool m_entry_open = false;
    std::vector<std::string> m_files;
    std::vector<std::string> m_folders;
    // The first entry of each name.
    std::unordered_map<std::string, CEntryPlace> m_places;
};
