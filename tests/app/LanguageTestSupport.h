/*
 * Shared ground for the language tests: sample files, an observer that records its notifications,
 * and a fixture that points CApp at folders of the test's own. The fixture leaves constructing the
 * manager to the test, because files have to be written first.
 */
#pragma once

#include "app/AppTestSupport.h"
#include "app/Language.h"
#include "app/LanguageManager.h"
#include "app/Observer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace language_test {

// The line break and blanks around "Speichern unter" are there for the tests that expect them
// reduced to a single blank.
const char* const c_german = R"(<?xml version="1.0" encoding="UTF-8"?>
<show>
  <languages>
    <language label="Deutsch">
      <phrase ref="Open">Öffnen</phrase>
      <phrase ref="Save As">   Speichern
         unter  </phrase>
    </language>
  </languages>
</show>
)";

// The elements are called l and p here, language and phrase above; both samples load alike.
const char* const c_english = R"(<show><languages><l label="English"><p ref="Open">Open</p></l></languages></show>)";

class CRecordingObserver : public CObserver {
public:
    void UpdateObserver(CSubject*, unsigned code) override { codes.push_back(code); }
    std::vector<unsigned> codes;
};

// Shipped languages below a resources folder of the test's own, data below its home.
class LanguageManager : public CAppEnvironment {
protected:
    // The base class sets up first, since the platform and home folder used here are its members.
    // The log's name is noted at once because a logger can move on to another file.
    void SetUp() override {
        CAppEnvironment::SetUp();
        m_platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
        CApp::i_version = CVersion(1, 2, 3);
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_log = LogFolder() / CApp::i_logger->GetFileName();
    }
    // These CApp members are static and would carry over into the next test. Null after the delete
    // keeps a dead manager from being used or deleted again.
    void TearDown() override {
        delete CApp::i_language_man;
        CApp::i_language_man = nullptr;
        CApp::i_main_thread = std::thread::id();
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    fs::path Shipped() const { return m_home / "bin" / "languages"; }
    fs::path Languages() const { return CApp::GetPathCommonData() / "Languages"; }
    fs::path Factory() const { return Languages() / "Factory"; }
    fs::path User() const { return Languages() / "User"; }

    // Creates missing parent folders, so a test can write before any manager has run. Binary mode
    // keeps the bytes as given, and the temporary stream closes the file at the end of its
    // statement.
    static void Write(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Folder iteration has no defined order, so the names are sorted for comparison.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Keeps the manager's order, which lets the tests check its sorting.
    static std::vector<std::string> Labels(const CLanguageManager& manager) {
        std::vector<std::string> labels;
        for (const CLanguage* language : manager.GetList()) {
            labels.push_back(language->GetLabel() + "/" + language->GetIconLabel());
        }
        return labels;
    }

    // The log's lines from the language manager, without their time.
    std::vector<std::string> LogLines() const {
        // Entries wait in the logger's buffer, so the file is brought up to date before it is
        // read.
        CApp::i_logger->Save();
        std::vector<std::string> lines;
        for (const std::string& line : ReadLines(m_log)) {
            const std::size_t source = line.find("] [Language");
            if (source != std::string::npos) {
                // In "[09:41:07] [LanguageManager] x" the match is at 9, and 3 more skip "] [",
                // leaving "LanguageManager] x".
                lines.push_back(line.substr(source + 3));
            }
        }
        return lines;
    }

    fs::path m_log;
};

} // namespace language_test
