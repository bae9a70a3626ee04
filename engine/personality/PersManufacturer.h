#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/personality/BasePersManufacturer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CColourManager;
class CGoboManager;
class CPersManager;
class CPersModel;
class TThreadManufacturer;
class TiXmlElement;

// One manufacturer of the personality library, standing for one file; it
// owns its models, which are read on demand by a loader thread.
class CPersManufacturer : public CEnginePart, public CBasePersManufacturer {
public:
    CPersManufacturer(CPersManager* manager, CColourManager* colour_manager, CGoboManager* gobo_manager,
                      const std::string& extension);
    // Waits for a running loader before the models go.
    ~CPersManufacturer() override;
    CPersManufacturer(const CPersManufacturer&) = delete;
    // Takes user flag, loading state and copies of the models; label and
    // revision stay.
    CPersManufacturer& operator=(const CPersManufacturer& other);

    // Items for the models and everything below them go to the model at the
    // second index.
    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;

    // A user manufacturer's file is renamed with it; the label is made unique
    // within its library, file name included.
    void SetLabel(const std::string& label, bool silent);
    void SetUser(bool user, bool silent);
    TPersManufacturerState GetState() const { return m_state; }
    void SetState(TPersManufacturerState state);
    unsigned GetRevision() const { return m_revision; }
    void SetRevision(unsigned revision) { m_revision = revision; }
    float GetLoadingProgress() const { return m_loading_progress; }
    void SetLoadingProgress(float progress);

    unsigned GetCount() const { return m_models.GetCount(); }
    CPersModel* GetItem(unsigned index) const;
    // The first model of that label in any letter case.
    CPersModel* GetItem(const std::string& label) const;
    // Type-ahead: the first model not below the text, else the last.
    CPersModel* GetItemFirst(const std::string& text) const;
    int IndexOf(const CPersModel* model) const;
    // Position in the library, -1 without one.
    int GetIndex() const;
    // Writes the first index of the items of this manufacturer and below.
    bool SetIndex(CCmdItem& item) const;

    // These load first and wait for the models.
    CPersModel* GetItemWithLoad(unsigned index);
    CPersModel* GetItemWithLoad(const std::string& label);
    // A model without modes counts as one.
    unsigned GetCountModes();

    // Starts a loader unless the models are loaded or one runs already.
    void LoadNonBlocking();
    // Waits for the models; returns at once once loaded.
    void LoadBlocking();
    // Engine thread: passes a running loader's progress on and takes its
    // models when it is done. True while a loader remains.
    bool CheckLoader();
    // Takes the models of the list, which is left empty.
    void CopyList(COwningList<CPersModel>& list);

    // A free label is kept, a taken one gets " - Copy"; an empty one gives
    // "Model01", "Model02", ... Positions outside the list append.
    CPersModel* Add(const std::string& label, int position, bool silent);
    void Remove(const CPersModel* model);
    void Clear();
    // The label itself when no model but `except` has it in any case, else
    // the first free " - Copy" form.
    std::string MakeModelLabel(const std::string& label, const CPersModel* except) const;

    // The file: library folder / "User" or "Factory" / label.extension, with
    // characters a file name cannot hold replaced; empty when the label gives
    // no usable name or there is no library folder.
    std::filesystem::path GetPath(const std::string& extension) const;
    // The label as a file name; empty for "." and "..".
    static std::string SafeFileName(const std::string& label);
    // False when an earlier manufacturer of the library has the same file.
    bool OwnsFile() const;
    bool SaveToDefaultPath();
    // The controller's form of the models into a "manufacturer" element;
    // loads the models first.
    void Export(TiXmlElement* element);
    // Writes every model, or only `model`, through a temporary file; the
    // modified flags are cleared only when the file was written.
    bool SaveToCustomPath(const std::filesystem::path& path, const CPersModel* model);
    // Deletes the manufacturer's own file; a missing file is no failure.
    bool DeleteFile();

    bool GetModified() const;
    void SetModified(bool modified);
    void Notify(unsigned code);

    CPersManager* GetManager() const { return m_manager; }
    // Tells the library that an object of this manufacturer's tree goes.
    void WillDelete(const CEnginePart* object) const;

    // User manufacturers first; then labels compared upper-cased, bytes as
    // signed characters, a prefix first.
    bool operator<(const CPersManufacturer& other) const;

private:
    void Process(const CCmdItem& item);
    void DeleteModels();
    void StartLoader();
    // Logs the refusal of `action` on the manufacturer's file; false when
    // the file is not usable.
    bool CheckFile(const std::filesystem::path& path, const char* action) const;

    CPersManager* m_manager;
    CColourManager* m_colour_manager;
    CGoboManager* m_gobo_manager;
    std::unique_ptr<TThreadManufacturer> m_loader;
    COwningList<CPersModel, olgNamed> m_models;
    std::string m_extension;
    float m_loading_progress = 0.0f;
    unsigned m_revision = 1;
};
