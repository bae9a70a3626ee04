#pragma once

#include "app/MirrorTable.h"

#include <filesystem>
#include <utility>

// What the file browser shares with its GUI mirror beyond the list of
// entries and the selection, which the mirror keeps as lists do: the folder
// it lists.
class CBaseFileBrowser {
public:
    explicit CBaseFileBrowser(std::filesystem::path folder = {}) : m_folder(std::move(folder)) {}

    const std::filesystem::path& GetPath() const { return m_folder; }

    // The folder travels as its text and is compared as a path, so that a
    // doubled separator changes nothing.
    static const CMirrorTable<CBaseFileBrowser>& MirrorTable() {
        using B = CBaseFileBrowser;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncFolder, TCmdCommand::ccGetPath, SMirrorRow::c_no_set, arString},
             [](const B& browser) { return CArg(browser.m_folder.string()); },
             [](B& browser, const CArg& value) {
                 return MirrorStoreChanged(browser.m_folder, std::filesystem::path(value.GetString()));
             }},
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

protected:
    std::filesystem::path m_folder;
};
