// Feeds arbitrary bytes to the matrix's member list import: each input is
// written to a file and imported into the matrix of an engine without its
// thread, exported again and read back, then the members go.

#include "engine/matrix/Matrix.h"
#include "tests/fuzz/FuzzEngine.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

struct SMatrixImportState {
    std::unique_ptr<CFuzzEngine> engine;
    std::filesystem::path input;
    std::filesystem::path exported;
};

SMatrixImportState* g_matrix_import = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzPrepareProcess("fuzz-matrix");
    g_matrix_import = new SMatrixImportState;
    g_matrix_import->engine = std::make_unique<CFuzzEngine>();
    g_matrix_import->input = CApp::GetPathApplicationData() / "members.csv";
    g_matrix_import->exported = CApp::GetPathApplicationData() / "exported.csv";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(g_matrix_import->input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CMatrix* matrix = g_matrix_import->engine->GetMatrix();
    matrix->Import(g_matrix_import->input);
    if (matrix->GetCountMember() > CBaseMatrix::c_max_members) {
        std::abort();
    }
    // Whatever was read is written and read again.
    matrix->Export(g_matrix_import->exported);
    matrix->Import(g_matrix_import->exported);
    matrix->ClearMembers();
    g_matrix_import->engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
