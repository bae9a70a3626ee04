#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/core/BaseFileBrowser.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

class CEngine;
class CFile;

// Lists one folder for the GUI's file dialogs and tells show files apart.
class CFileBrowser : public CEnginePart, public CBaseFileBrowser {
public:
    explicit CFileBrowser(CEngine* engine);
    ~CFileBrowser() override;
    CFileBrowser(const CFileBrowser&) = delete;
    CFileBrowser& operator=(const CFileBrowser&) = delete;

    // Rebuilds the listing; the selection stays.
    void Refresh();
    // An existing folder other than the current one: lists it with no selection.
    void SetPath(const std::filesystem::path& folder);
    void SetFilterExtension(const std::string& extension);
    // The first entry of that label, compared without regard to case.
    void SetSelection(const std::string& label);

    CFile* GetItem(unsigned index) const;
    CFile* GetItem(const std::string& label) const;
    int IndexOf(const CFile* file) const;
    unsigned GetCount() const { return m_entries.GetCount(); }
    int GetSelection() const { return m_selection; }

    const std::filesystem::path& GetFilename() const { return m_filename; }
    const std::string& GetFilterExtension() const { return m_filter_extension; }
    // The first "show%02i.xml" that no listed entry carries; the listing
    // must be current.
    std::filesystem::path GetUniqueFilename() const;

    void Notify(unsigned code);
    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);

    // The result of an earlier validation of the same file, while its size
    // and write time are unchanged.
    bool FindValidation(const std::filesystem::path& path, uintmax_t size, std::filesystem::file_time_type written,
                        bool& valid, bool& readOnly);
    void KeepValidation(const std::filesystem::path& path, uintmax_t size, std::filesystem::file_time_type written,
                        bool valid, bool readOnly);
    // A show file this program has just written (valid, not read-only): the
    // next listing takes that instead of reading the file back.
    void KnowShowFile(const std::filesystem::path& path, uintmax_t size, std::filesystem::file_time_type written);

private:
    struct SValidation {
        uintmax_t size;
        std::filesystem::file_time_type written;
        bool valid;
        bool read_only;
    };
    using TValidations = std::unordered_map<std::string, SValidation>;

    void DeleteEntries();
    void Select(int index);
    void Reply(const CCmdItem& item, const CArg& value);

    COwningList<CFile, olgNamed> m_entries;
    CEngine* m_engine;
    std::filesystem::path m_filename;
    std::string m_filter_extension = "xml";
    int m_selection = -1;
    // Results of the last listing, and those of the listing being built; a
    // refresh keeps only what is still listed.
    TValidations m_validations;
    TValidations m_validations_next;
};
