// Feeds arbitrary bytes, as a fixture type's reference text from a show file
// the engine read, to the GUI's reference against a small mirrored library,
// then asks what the fixture and patch screens ask of it.

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersonality.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class CPersonalityTextFuzzEngine : public CEngine {
public:
    CPersonalityTextFuzzEngine() = default;
};

// Each entry of path becomes the index at its own level, so {1, 0, 1} addresses manufacturer 1,
// model 0, mode 1. An empty path sets no index, as for the library's own count.
CCmdItem PersonalityTextFuzzItem(TCmdRecepient recipient, TCmdCommand command, std::vector<int> path,
                                 const CArg& value) {
    CCmdItem item(recipient, command);
    for (size_t level = 0; level < path.size(); ++level) {
        item.SetIndex(static_cast<unsigned>(level), path[level]);
    }
    item.SetArgument1(value);
    return item;
}

// Factory "Acme" with "Beam 700" (modes "Basic" with one cell of its own and
// "Full"; two common cells) and user "Lumirow" with "Bar 8 RGB" (8 cells).
struct SPersonalityTextFuzzLibrary {
    // Must stay declared before root: the proxy is built from this engine's address, and reverse
    // destruction lets the engine outlive it.
    CPersonalityTextFuzzEngine engine;
    std::unique_ptr<CProxyLantara> root = std::make_unique<CProxyLantara>(&engine);

    SPersonalityTextFuzzLibrary() {
        using R = TCmdRecepient;
        using C = TCmdCommand;
        CPrxPersManager* library = root->GetPersonalityManager();
        // Counts go in before anything addresses the children: manufacturers 0 and 1 come from
        // this one, and the loop below gives each the single model that GetItem(0u) then
        // dereferences unchecked.
        library->Receive(PersonalityTextFuzzItem(R::PersManager, C::GetCount, {}, CArg(2u)));
        library->Receive(PersonalityTextFuzzItem(R::PersManufacturer, C::GetLabel, {0}, CArg("Lumirow")));
        library->Receive(PersonalityTextFuzzItem(R::PersManufacturer, C::GetUser, {0}, CArg(true)));
        library->Receive(PersonalityTextFuzzItem(R::PersManufacturer, C::GetLabel, {1}, CArg("Acme")));
        for (int m : {0, 1}) {
            library->Receive(PersonalityTextFuzzItem(R::PersManufacturer, C::GetCount, {m}, CArg(1u)));
        }
        // Taken by the count setters but never sent on, so the mirror holds just what this
        // constructor puts in.
        CCmdMacro requests;
        CPrxPersModel* bar = library->GetItem(0u)->GetItem(0u);
        bar->Receive(PersonalityTextFuzzItem(R::PersModel, C::GetLabel, {0, 0}, CArg("Bar 8 RGB")));
        bar->SetCountSub(8, requests);
        CPrxPersModel* beam = library->GetItem(1u)->GetItem(0u);
        beam->Receive(PersonalityTextFuzzItem(R::PersModel, C::GetLabel, {1, 0}, CArg("Beam 700")));
        beam->SetCountMode(2, requests);
        beam->SetCountSub(2, requests);
        beam->GetItemMode(0)->Receive(PersonalityTextFuzzItem(R::PersMode, C::GetLabel, {1, 0, 0}, CArg("Basic")));
        beam->GetItemMode(1)->Receive(PersonalityTextFuzzItem(R::PersMode, C::GetLabel, {1, 0, 1}, CArg("Full")));
        beam->GetItemMode(0)->SetCountSub(1, requests);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and shared by all later ones; the references under test are locals
    // of the loop.
    static SPersonalityTextFuzzLibrary library;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (bool user : {false, true}) {
        CPrxPersonality personality;
        // The result must agree with IsValid for refused text too, so the check runs on both
        // outcomes.
        const bool valid = personality.Parse(text, library.root->GetPersonalityManager(), user);
        if (valid != personality.IsValid()) {
            std::abort();
        }
        // What resolved writes itself back and reads as the same reference.
        const std::string written = personality.ToString();
        CPrxPersonality reread;
        reread.Parse(written, library.root->GetPersonalityManager(), user);
        // Both references resolve in the same library, so comparing pointers is enough. Text that
        // resolved to nothing is held to this as well.
        if (reread.GetModel() != personality.GetModel() || reread.GetMode() != personality.GetMode() ||
            reread.GetSub() != personality.GetSub()) {
            std::abort();
        }
        const unsigned cells = personality.GetCountSub();
        for (unsigned i = 0; i < cells; ++i) {
            // A copy takes the index, so the parsed reference keeps its own cell while the loop
            // runs. Each index below the count must yield a cell, and a single cell must report
            // matrix height 0.
            CPrxPersonality cell = personality;
            cell.SetSub(static_cast<int>(i));
            if (cell.GetSub() == nullptr || cell.GetMatrixHeight() != 0) {
                std::abort();
            }
        }
        // The input's length picks the index, reaching both sides of the range: an empty input
        // gives -3, 3 bytes give 0, and 11 bytes give 8, one past the last cell of "Bar 8 RGB".
        // The getters after it are called for their run alone; their results are not checked.
        personality.SetSub(static_cast<int>(size) - 3);
        personality.GetCountChannel();
        personality.GetMatrixHeight();
        personality.GetClass();
    }
    return 0;
}
