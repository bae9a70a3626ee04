#pragma once

#include "base/OwningList.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

class CColourManager;
class CGoboManager;
class CPersManufacturer;
class CPersModel;
struct SDL_Thread;

// Reads the models of one manufacturer's file on a thread of its own. The
// models stay private to the loader, without an engine parent, until the
// engine thread takes them over; meanwhile the thread only looks colours and
// gobos up and logs.
class TThreadManufacturer {
public:
    // Starts the thread at once; when it cannot be started the file is read
    // before the constructor returns.
    TThreadManufacturer(CColourManager* colour_manager, CGoboManager* gobo_manager, const std::filesystem::path& path,
                        CPersManufacturer* manufacturer, const std::string& label, unsigned expected);
    // Asks the thread to stop, waits for it and deletes the models it kept.
    ~TThreadManufacturer();
    TThreadManufacturer(const TThreadManufacturer&) = delete;
    TThreadManufacturer& operator=(const TThreadManufacturer&) = delete;

    void Execute();
    void LoadXml();

    bool GetDone() const { return m_done.load(std::memory_order_acquire); }
    // Engine thread: the share of model elements read so far.
    void PassProgress();
    // Engine thread, once done: hands the models to the manufacturer.
    void PassPersonalities();

private:
    static int ThreadHandler(void* data);
    void DeleteModels();

    CPersManufacturer* m_manufacturer;
    CColourManager* m_colour_manager;
    CGoboManager* m_gobo_manager;
    COwningList<CPersModel> m_models;
    unsigned m_expected;
    std::atomic<unsigned> m_loaded{0};
    std::filesystem::path m_path;
    std::string m_label;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    SDL_Thread* m_thread = nullptr;
};

// The model order: labels compared upper-cased, a prefix first.
bool SortLT(CPersModel* a, CPersModel* b);
bool SortLTThread(CPersModel* a, CPersModel* b);
