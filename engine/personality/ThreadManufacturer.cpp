/*
 * Loads the models of one manufacturer from its XML file in the background and hands them to the
 * engine thread. The constructor starts Execute, which fills and sorts a private list through
 * LoadXml and then sets the done flag. The engine thread calls PassProgress meanwhile and
 * PassPersonalities once GetDone is true. The list has no lock; the done flag alone marks the
 * point where it changes hands.
 */
#include "engine/personality/ThreadManufacturer.h"

#include "app/App.h"
#include "base/Tvar.h"
#include "base/XmlDepthScan.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"

#include <SDL.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>

// Compares the models and not their addresses, as the sorted list holds pointers.
bool SortLT(CPersModel* a, CPersModel* b) {
    return *a < *b;
}

bool SortLTThread(CPersModel* a, CPersModel* b) {
    return *a < *b;
}

TThreadManufacturer::TThreadManufacturer(CColourManager* colour_manager, CGoboManager* gobo_manager,
                                         const std::filesystem::path& path, CPersManufacturer* manufacturer,
                                         const std::string& label, unsigned expected)
    : m_manufacturer(manufacturer), m_colour_manager(colour_manager), m_gobo_manager(gobo_manager),
      m_expected(expected), m_path(path), m_label(label) {
    // Comes after all members are initialised, because the thread may use them before this call
    // returns.
    m_thread = SDL_CreateThread(ThreadHandler, "TThreadManufacturer", this);
    if (m_thread == nullptr) {
        CApp::Log("PersonalityManufacturer",
                  std::string("Could not start a loader thread, reading in place: ") + SDL_GetError(), 1);
        // Sets the done flag before the constructor returns; m_thread stays null, so the
        // destructor has nothing to wait for.
        Execute();
    }
}

TThreadManufacturer::~TThreadManufacturer() {
    // The order matters: the loader sees the request before its next model, the wait ends once it
    // has left, and only then may the list it was filling be deleted.
    m_stop.store(true, std::memory_order_release);
    if (m_thread != nullptr) {
        SDL_WaitThread(m_thread, nullptr);
    }
    DeleteModels();
}

int TThreadManufacturer::ThreadHandler(void* data) {
    static_cast<TThreadManufacturer*>(data)->Execute();
    return 0;
}

void TThreadManufacturer::DeleteModels() {
    m_models.ClearReverse();
}

void TThreadManufacturer::Execute() {
    DeleteModels();
    LoadXml();
    // A stopped load is never reported as done, so a partial list is not offered. A file that
    // cannot be read does count as done, with an empty list, so nobody waits for it forever.
    if (m_stop.load(std::memory_order_acquire)) {
        return;
    }
    // The release pairs with the acquire in GetDone: a thread that sees true also sees the
    // finished list.
    m_done.store(true, std::memory_order_release);
}

void TThreadManufacturer::LoadXml() {
    if (m_path.empty()) {
        return;
    }
    TiXmlDocument document(m_path.string().c_str());
    if (std::string reason; !CXmlDepthScan::LoadDocument(m_path, document, reason)) {
        return;
    }
    TiXmlElement* root = document.FirstChildElement("personalities");
    if (root == nullptr) {
        return;
    }
    TiXmlElement* manufacturer = nullptr;
    for (TiXmlElement* child = root->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const char* label = child->Attribute("label");
        if (label == nullptr) {
            // The label must match exactly and the first match ends the search, so later
            // manufacturers are not looked at.
            CApp::Log("PersonalityManufacturer", "Manufacturer without a label skipped in \"" + m_path.string() + "\"",
                      1);
        } else if (m_label == label) {
            manufacturer = child;
            break;
        }
    }
    if (manufacturer == nullptr) {
        return;
    }
    // A model without a label takes the first "ModelNN" that no model of the
    // file uses, so that the next save keeps it.
    const auto label_unused = [this, manufacturer](const std::string& candidate) {
        // Checks the models already read, which include names given out here, and then the labels
        // still ahead in the file. If the file has "Model01" and two models without labels, these
        // become "Model02" and "Model03".
        for (const CPersModel* model : m_models) {
            if (tvar::EqualsIC(model->GetLabel(), candidate)) {
                return false;
            }
        }
        for (const TiXmlElement* child = manufacturer->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            const char* label = child->Attribute("label");
            if (label != nullptr && tvar::EqualsIC(label, candidate)) {
                return false;
            }
        }
        return true;
    };
    for (TiXmlElement* child = manufacturer->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (m_stop.load(std::memory_order_acquire)) {
            return;
        }
        auto model = std::make_unique<CPersModel>(m_colour_manager, m_gobo_manager, m_manufacturer);
        // Nothing of the manufacturer may be touched from this thread.
        model->SetEnginePartParent(nullptr);
        if (const char* text = child->Attribute("label")) {
            model->SetLabel(text, true);
        } else {
            std::string label;
            // The empty label only forces the first pass. Numbers are padded to two digits but may
            // grow, as in "Model100".
            for (unsigned n = 1; label.empty() || !label_unused(label); ++n) {
                char text[24];
                std::snprintf(text, sizeof text, "Model%02u", n);
                label = text;
            }
            model->SetLabel(label, true);
            CApp::Log("PersonalityManufacturer",
                      "Model without a label in \"" + m_path.string() + "\" read as \"" + label + "\"", 1);
        }
        model->LoadXml(child);
        // A model with too many common sub-fixtures is left out and deleted with its pointer, yet
        // still counted below, so the progress can reach its end.
        if (model->GetCountSub(nullptr) <= CBasePersModel::c_max_subs) {
            m_models.Add(std::move(model));
        }
        // Relaxed order is enough, as the count only feeds the progress display and guards no
        // other data.
        m_loaded.fetch_add(1, std::memory_order_relaxed);
    }
    m_models.Sort(SortLTThread);
}

void TThreadManufacturer::PassProgress() {
    // An expected count of zero would divide by zero. The cap below covers a file with more models
    // than expected: 12 read of 10 gives 1.2, passed on as 1.0.
    const unsigned expected = m_expected == 0 ? 1 : m_expected;
    const float progress = static_cast<float>(m_loaded.load(std::memory_order_relaxed)) / static_cast<float>(expected);
    m_manufacturer->SetLoadingProgress(std::min(progress, 1.0f));
}

void TThreadManufacturer::PassPersonalities() {
    m_manufacturer->CopyList(m_models);
}
