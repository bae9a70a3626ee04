#include "engine/personality/PersManufacturer.h"

#include "app/App.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "base/Tvar.h"
#include "engine/personality/PersArgument.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersPath.h"
#include "engine/personality/PersXml.h"
#include "engine/personality/ThreadManufacturer.h"

#include <SDL.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const c_manufacturer_source = "PersonalityManufacturer";

void LogManufacturer(const std::string& message) {
    CApp::Log(c_manufacturer_source, message, 1);
}

bool EnsureManufacturerFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return true;
    }
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        LogManufacturer("Failed to create directory: " + folder.string());
        return false;
    }
    LogManufacturer("Created directory: " + folder.string());
    return true;
}

} // namespace

CPersManufacturer::CPersManufacturer(CPersManager* manager, CColourManager* colour_manager, CGoboManager* gobo_manager,
                                     const std::string& extension)
    : CEnginePart(manager, TCmdRecepient::PersManufacturer), CBasePersManufacturer(false), m_manager(manager),
      m_colour_manager(colour_manager), m_gobo_manager(gobo_manager), m_extension(extension) {}

CPersManufacturer::~CPersManufacturer() {
    if (m_loader != nullptr && m_manager != nullptr) {
        m_manager->ForgetLoader(this);
    }
    m_loader.reset();
    DeleteModels();
}

void CPersManufacturer::DeleteModels() {
    m_models.ClearReverse();
}

CPersManufacturer& CPersManufacturer::operator=(const CPersManufacturer& other) {
    if (this == &other) {
        return *this;
    }
    // The copy's models replace whatever a loader would still hand over.
    if (m_loader != nullptr) {
        if (m_manager != nullptr) {
            m_manager->ForgetLoader(this);
        }
        m_loader.reset();
    }
    SetUser(other.m_user, false);
    SetState(other.m_state);
    for (const CPersModel* model : m_models) {
        WillDelete(model);
    }
    DeleteModels();
    for (const CPersModel* source : other.m_models) {
        *Add(source->GetLabel(), -1, true) = *source;
    }
    InvalidateDigest();
    Notify(ncList);
    return *this;
}

// ---------------------------------------------------------------- properties

void CPersManufacturer::SetLabel(const std::string& label, bool silent) {
    if (label == m_label) {
        return;
    }
    if (silent) {
        m_label = label;
        InvalidateDigest();
        return;
    }
    const std::string unique = m_manager != nullptr ? m_manager->MakeLabel(label, m_user, this, true) : label;
    if (unique == m_label) {
        return;
    }
    if (m_user) {
        // The file is found by its label afterwards, so its models must be
        // in memory to be written under the new one.
        LoadBlocking();
        const fs::path from = GetPath(m_extension);
        const fs::path to = from.empty() ? fs::path() : from.parent_path() / (SafeFileName(unique) + "." + m_extension);
        std::error_code error;
        if (!from.empty() && from != to && fs::exists(from, error)) {
            if (!CheckFile(from, "rename")) {
                // Logged; the label changes all the same.
            } else if (!OwnsFile()) {
                LogManufacturer("Refused to rename \"" + from.string() +
                                "\": the file belongs to another manufacturer");
            } else if (fs::exists(to, error)) {
                LogManufacturer("Refused to rename \"" + from.string() + "\": \"" + to.string() + "\" exists");
            } else {
                fs::rename(from, to, error);
                if (error) {
                    LogManufacturer("Failed to rename \"" + from.string() + "\" to \"" + to.string() +
                                    "\": " + error.message());
                }
            }
        }
    }
    m_label = unique;
    InvalidateDigest();
    Notify(ncLabel);
    SetModified(true);
}

void CPersManufacturer::SetUser(bool user, bool silent) {
    if (user == m_user) {
        return;
    }
    m_user = user;
    InvalidateDigest();
    if (!silent) {
        Notify(ncUser);
    }
}

void CPersManufacturer::SetState(TPersManufacturerState state) {
    if (state == m_state) {
        return;
    }
    m_state = state;
    Notify(ncState);
}

void CPersManufacturer::SetLoadingProgress(float progress) {
    if (progress > 1.0f) {
        progress = 1.0f;
    }
    if (progress == m_loading_progress) {
        return;
    }
    m_loading_progress = progress;
    Notify(ncProgress);
}

// ---------------------------------------------------------------- models

CPersModel* CPersManufacturer::GetItem(unsigned index) const {
    return m_models.GetItem(index);
}

CPersModel* CPersManufacturer::GetItem(const std::string& label) const {
    const auto it = std::find_if(m_models.begin(), m_models.end(), [&label](const CPersModel* model) {
        return tvar::EqualsIC(model->GetLabel(), label);
    });
    return it == m_models.end() ? nullptr : *it;
}

CPersModel* CPersManufacturer::GetItemFirst(const std::string& text) const {
    for (CPersModel* model : m_models) {
        if (tvar::LabelNotBelow(model->GetLabel(), text)) {
            return model;
        }
    }
    return m_models.empty() ? nullptr : m_models.back();
}

int CPersManufacturer::IndexOf(const CPersModel* model) const {
    if (model == nullptr) {
        return -1;
    }
    return m_models.IndexOf(model);
}

int CPersManufacturer::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

bool CPersManufacturer::SetIndex(CCmdItem& item) const {
    item.SetIndex(GetIndex());
    return true;
}

CPersModel* CPersManufacturer::GetItemWithLoad(unsigned index) {
    LoadBlocking();
    return GetItem(index);
}

CPersModel* CPersManufacturer::GetItemWithLoad(const std::string& label) {
    LoadBlocking();
    return GetItem(label);
}

unsigned CPersManufacturer::GetCountModes() {
    LoadBlocking();
    unsigned count = 0;
    for (const CPersModel* model : m_models) {
        count += std::max(model->GetCount(), 1u);
    }
    return count;
}

std::string CPersManufacturer::MakeModelLabel(const std::string& label, const CPersModel* except) const {
    const auto taken = [this, except](const std::string& candidate) {
        return std::any_of(m_models.begin(), m_models.end(), [&](const CPersModel* model) {
            return model != except && tvar::EqualsIC(model->GetLabel(), candidate);
        });
    };
    return tvar::MakeFreeLabel(label, "Model", [&](const std::string& candidate) { return !taken(candidate); });
}

CPersModel* CPersManufacturer::Add(const std::string& label, int position, bool silent) {
    auto made = std::make_unique<CPersModel>(m_colour_manager, m_gobo_manager, this);
    CPersModel* model = made.get();
    model->SetLabel(MakeModelLabel(label, nullptr), true);
    if (position >= 0 && static_cast<size_t>(position) <= m_models.size()) {
        m_models.Insert(static_cast<size_t>(position), std::move(made));
    } else {
        m_models.Add(std::move(made));
    }
    InvalidateDigest();
    if (!silent) {
        SetModified(true);
        Notify(ncList);
    }
    return model;
}

void CPersManufacturer::Remove(const CPersModel* model) {
    const int position = IndexOf(model);
    if (position < 0) {
        return;
    }
    WillDelete(model);
    m_models.RemoveAt(static_cast<size_t>(position));
    InvalidateDigest();
    Notify(ncList);
    SetModified(true);
}

void CPersManufacturer::Clear() {
    // Models still to come from the file would return after the clearing.
    LoadBlocking();
    for (const CPersModel* model : m_models) {
        WillDelete(model);
    }
    DeleteModels();
    InvalidateDigest();
    Notify(ncList);
    SetModified(true);
}

// ---------------------------------------------------------------- loading

void CPersManufacturer::StartLoader() {
    const fs::path path = GetPath(m_extension);
    CheckFile(path, "read");
    m_loader = std::make_unique<TThreadManufacturer>(m_colour_manager, m_gobo_manager, path, this, m_label, GetCount());
}

void CPersManufacturer::LoadNonBlocking() {
    if (m_state != pmsNotLoaded || m_loader != nullptr) {
        return;
    }
    StartLoader();
    if (m_manager != nullptr) {
        m_manager->WatchLoader(this);
    }
}

void CPersManufacturer::LoadBlocking() {
    if (m_state == pmsLoaded) {
        return;
    }
    if (m_loader == nullptr) {
        StartLoader();
    }
    while (!m_loader->GetDone()) {
        SDL_Delay(10);
    }
    if (m_manager != nullptr) {
        m_manager->ForgetLoader(this);
    }
    m_loader->PassPersonalities();
    m_loader.reset();
    m_state = pmsLoaded;
    Notify(ncState);
}

bool CPersManufacturer::CheckLoader() {
    if (m_loader == nullptr) {
        return false;
    }
    m_loader->PassProgress();
    if (!m_loader->GetDone()) {
        return true;
    }
    m_loader->PassPersonalities();
    m_loader.reset();
    return false;
}

void CPersManufacturer::CopyList(COwningList<CPersModel>& list) {
    // Models added while the file was read stay beside the loaded ones.
    for (CPersModel* model : list) {
        model->SetEnginePartParent(this);
    }
    m_models.AddAll(list);
    // Called through a lambda: SortLT has overloads for other types in other
    // headers, which a batch of sources may see together.
    m_models.Sort([](CPersModel* a, CPersModel* b) { return SortLT(a, b); });
    InvalidateDigest();
    Notify(ncList);
    m_state = pmsLoaded;
    Notify(ncState);
}

// ---------------------------------------------------------------- file

std::string CPersManufacturer::SafeFileName(const std::string& label) {
    if (label.empty() || label == "." || label == "..") {
        return std::string();
    }
    std::string name = label;
    for (char& c : name) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) {
            c = '_';
        }
    }
    return name;
}

fs::path CPersManufacturer::GetPath(const std::string& extension) const {
    const std::string name = SafeFileName(m_label);
    if (m_manager == nullptr || m_manager->GetPath().empty() || name.empty()) {
        return fs::path();
    }
    return m_manager->GetPath() / (m_user ? "User" : "Factory") / (name + "." + extension);
}

bool CPersManufacturer::OwnsFile() const {
    if (m_manager == nullptr) {
        return true;
    }
    const std::string name = SafeFileName(m_label);
    for (unsigned i = 0; i < m_manager->GetCount(); ++i) {
        const CPersManufacturer* other = m_manager->GetItem(i);
        if (other->m_user == m_user && SafeFileName(other->m_label) == name) {
            return other == this;
        }
    }
    return true;
}

bool CPersManufacturer::CheckFile(const fs::path& path, const char* action) const {
    if (path.empty()) {
        LogManufacturer(std::string("Refused to ") + action + " the file of \"" + m_label + "\": no usable file name");
        return false;
    }
    // The path is built from a name without separators, "." or "..", so it
    // lies directly in the library's folder.
    const fs::path folder = m_manager->GetPath() / (m_user ? "User" : "Factory");
    const std::string name = path.filename().string();
    if (path.parent_path() != folder || name.empty() || name == "." || name == "..") {
        LogManufacturer(std::string("Refused to ") + action + " \"" + path.string() + "\": outside \"" +
                        folder.string() + "\"");
        return false;
    }
    return true;
}

bool CPersManufacturer::SaveToDefaultPath() {
    const fs::path path = GetPath(m_extension);
    if (!CheckFile(path, "save")) {
        return false;
    }
    if (!OwnsFile()) {
        LogManufacturer("Refused to save \"" + path.string() + "\": the file belongs to another manufacturer");
        return false;
    }
    // The whole file is rewritten: models not read yet would be lost.
    LoadBlocking();
    // Start-up makes the folder only when it refreshes the factory files, so
    // one deleted since is made again here rather than failing every save.
    if (!EnsureManufacturerFolder(path.parent_path())) {
        return false;
    }
    return SaveToCustomPath(path, nullptr);
}

bool CPersManufacturer::SaveToCustomPath(const fs::path& path, const CPersModel* model) {
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "no"));
    auto* root = new TiXmlElement("personalities");
    document.LinkEndChild(root);
    auto* manufacturer = new TiXmlElement("manufacturer");
    root->LinkEndChild(manufacturer);
    manufacturer->SetAttribute("label", m_label);
    char revision[16];
    std::snprintf(revision, sizeof revision, "%u", m_revision);
    manufacturer->SetAttribute("revision", revision);
    for (CPersModel* item : m_models) {
        if (model == nullptr || model == item) {
            auto* element = new TiXmlElement("model");
            manufacturer->LinkEndChild(element);
            item->Save(element);
        }
    }
    // Written beside the file and renamed over it, so that a failed write
    // leaves the previous file whole.
    fs::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    bool saved = WriteXmlFile(document, temporary);
    if (saved) {
        fs::rename(temporary, path, error);
        saved = !error;
    }
    if (!saved) {
        fs::remove(temporary, error);
        LogManufacturer("Failed to save " + path.string());
        return false;
    }
    SetModified(false);
    return true;
}

void CPersManufacturer::Export(TiXmlElement* element) {
    LoadBlocking();
    element->SetAttribute("label", m_label);
    for (CPersModel* model : m_models) {
        if (!model->HasSubs()) {
            auto* child = new TiXmlElement("model");
            element->LinkEndChild(child);
            model->Export(child);
        }
    }
}

bool CPersManufacturer::DeleteFile() {
    const fs::path path = GetPath(m_extension);
    if (!CheckFile(path, "delete")) {
        return false;
    }
    if (!OwnsFile()) {
        LogManufacturer("Refused to delete \"" + path.string() + "\": the file belongs to another manufacturer");
        return false;
    }
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        LogManufacturer("Failed to delete " + path.string() + ": " + error.message());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- state

bool CPersManufacturer::GetModified() const {
    return m_modified || std::any_of(m_models.begin(), m_models.end(), [](auto* m) { return m->GetModified(); });
}

void CPersManufacturer::SetModified(bool modified) {
    if (modified != m_modified) {
        m_modified = modified;
        Notify(ncModified);
    }
    if (!modified) {
        for (CPersModel* model : m_models) {
            model->SetModified(false);
        }
    }
}

void CPersManufacturer::WillDelete(const CEnginePart* object) const {
    if (m_manager != nullptr) {
        m_manager->WillDelete(object);
    }
}

void CPersManufacturer::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::PersManufacturer, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

CDigest CPersManufacturer::CalculateDigest() const {
    CHash hash;
    hash.Input(m_label);
    hash.Input(m_user);
    for (CPersModel* model : m_models) {
        hash.Input(model->GetDigest());
    }
    return hash.Get();
}

bool CPersManufacturer::operator<(const CPersManufacturer& other) const {
    if (m_user != other.m_user) {
        return m_user;
    }
    const size_t common = std::min(m_label.size(), other.m_label.size());
    for (size_t i = 0; i < common; ++i) {
        const int a = tvar::LabelSortKey(m_label[i]);
        const int b = tvar::LabelSortKey(other.m_label[i]);
        if (a != b) {
            return a < b;
        }
    }
    return m_label.size() < other.m_label.size();
}

// ---------------------------------------------------------------- commands

void CPersManufacturer::Receive(const CCmdItem& item) {
    const int kind = static_cast<int>(item.GetRecepient());
    if (item.GetRecepient() == TCmdRecepient::PersManufacturer) {
        Process(item);
        return;
    }
    const bool below = (kind >= static_cast<int>(TCmdRecepient::PersModel) &&
                        kind <= static_cast<int>(TCmdRecepient::PersModeSubSlot)) ||
                       (kind >= static_cast<int>(TCmdRecepient::PersModelRange) &&
                        kind <= static_cast<int>(TCmdRecepient::PersModeSubSlotColour));
    const int position = item.GetIndexSub();
    if (below && position >= 0) {
        if (CPersModel* model = GetItem(static_cast<unsigned>(position))) {
            model->Receive(item);
        }
    }
}

void CPersManufacturer::Process(const CCmdItem& item) {
    CCmdMacro replies;
    CCmdItem reply = item;
    const auto answer = [&](TCmdCommand command, const CArg& value) {
        reply.SetCommand(command);
        reply.SetArgument1(value);
        replies.Add(reply);
    };
    const CArg arg1 = item.GetArgument1();
    const CArg arg2 = item.GetArgument2();
    unsigned number = 0;
    std::string text;
    if (item.GetCommand() == TCmdCommand::ccSave) {
        SaveToDefaultPath();
        return;
    }
    if (item.GetCommand() == TCmdCommand::ccSetLoaded) {
        // The mirror is in step only now: fixtures refreshed before it would
        // name a manufacturer the GUI could not yet resolve.
        if (m_manager != nullptr) {
            m_manager->SetLoaded(this);
        }
        return;
    }
    if (MirrorTable().Answer(*this, item, reply)) {
        replies.Add(reply);
        SendReplies(replies);
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::GetCount:
        answer(item.GetCommand(), CArg(GetCount()));
        break;
    case TCmdCommand::Clear:
        Clear();
        break;
    case TCmdCommand::Load:
        LoadNonBlocking();
        break;
    case TCmdCommand::SetLabel:
        if (ReadArgString(arg1, text)) {
            SetLabel(text, false);
        }
        break;
    case TCmdCommand::Add:
        if (ReadArgString(arg1, text)) {
            std::string user;
            ReadArgString(arg2, user);
            CPersModel* model = Add(text, item.GetIndexSub(), false);
            model->AddChange(user, "Initial version", -1, false);
        }
        break;
    case TCmdCommand::Remove:
        if (ReadArgUnsigned(arg1, number)) {
            Remove(GetItem(number));
        } else if (ReadArgString(arg1, text)) {
            Remove(GetItem(text));
        }
        break;
    case TCmdCommand::Copy: {
        unsigned model_index = 0;
        if (m_manager != nullptr && ReadArgUnsigned(arg1, number) && ReadArgUnsigned(arg2, model_index)) {
            const CPersManufacturer* source = m_manager->GetItem(number);
            const CPersModel* model = source != nullptr ? source->GetItem(model_index) : nullptr;
            if (model != nullptr) {
                *Add(model->GetLabel(), -1, false) = *model;
            }
        }
        break;
    }
    case TCmdCommand::ccGetInitialInfo:
        answer(TCmdCommand::GetLabel, CArg(m_label));
        if (m_state != pmsNotLoaded) {
            answer(TCmdCommand::GetState, CArg(static_cast<unsigned>(m_state)));
        }
        if (m_user) {
            answer(TCmdCommand::GetUser, CArg(true));
        }
        break;
    default:
        AnswerStoredState(*this, item, replies);
        break;
    }
    SendRepliesAndDigest(item, replies);
}
