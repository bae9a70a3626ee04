/*
 * Builds a large XML manufacturer file in a temporary folder, then times reading it into a
 * manufacturer and writing that manufacturer out again. Range and Model assemble the text,
 * CLibrary writes it and removes the folder afterwards, and its Make gives each benchmark a
 * manufacturer still to be loaded. Both report throughput from the generated file's size.
 */
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Loading and saving one large manufacturer of the personality library: 300
// models of about 10 kB each, with change logs, modes, sub-fixtures and
// wheels of every slot kind.
namespace {

namespace fs = std::filesystem;

constexpr unsigned c_models = 300;

// Nothing is escaped, so function must hold no XML special characters. Range("Closed", 6, 0, 7)
// gives offset 6 and the text 0,7.
std::string Range(const char* function, unsigned offset, unsigned min, unsigned max) {
    return "<range function=\"" + std::string(function) + "\" offset=\"" + std::to_string(offset) + "\">" +
           std::to_string(min) + "," + std::to_string(max) + "</range>";
}

// The number n goes only into the label, so models differ by name alone. Offsets 0 to 15 belong to
// the model itself, and each mode reuses 16 to 29 for its own parts.
std::string Model(unsigned n) {
    std::string xml = "<model label=\"Model " + std::to_string(n) + "\" class=\"Yoke spot\" angle_pan=\"540\">";
    xml += "<changelogs>";
    for (unsigned i = 0; i < 3; ++i) {
        xml += "<change username=\"user\" notes=\"Edit " + std::to_string(i) +
               "\" date=\"2024-03-05\" time=\"10-20-30-00\"/>";
    }
    xml += "</changelogs>";
    xml += "<part attribute=\"Position\">" + Range("Pan", 0, 0, 255) + Range("Pan LSB", 1, 0, 255) +
           Range("Tilt", 2, 0, 255) + Range("Tilt LSB", 3, 0, 255) + "</part>";
    xml += "<part attribute=\"Dimmer\">" + Range("Control", 4, 0, 255) + Range("Control LSB", 5, 0, 255) + "</part>";
    xml += "<part attribute=\"Shutter\">" + Range("Closed", 6, 0, 7) + Range("Linear", 6, 8, 131) +
           Range("Pulse", 6, 132, 199) + Range("Random", 6, 200, 255) + "</part>";
    xml += "<part attribute=\"Colour\">";
    for (unsigned i = 0; i < 20; ++i) {
        // The digits after 0x are decimal, but from 100000 to 100703 they keep six places and read
        // as distinct hexadecimal values. The last slot covers 190 to 199.
        xml += "<slot><colour>0x" + std::to_string(100000 + i * 37) + "</colour>" + Range("On", 7, i * 10, i * 10 + 9) +
               "</slot>";
    }
    xml += "</part><part attribute=\"Gobo\">" + Range("Rotate CW", 9, 128, 191);
    for (unsigned i = 0; i < 12; ++i) {
        // On ranges end at 119 and Shake ranges start at 128, so the two do not overlap on offset
        // 8: slot 11 has 110 to 119 and 238 to 247.
        xml += "<slot><gobo>STD_GOBO" + std::to_string(i) + "</gobo>" + Range("On", 8, i * 10, i * 10 + 9) +
               Range("Shake", 8, 128 + i * 10, 137 + i * 10) + "</slot>";
    }
    xml += "</part><part attribute=\"Prism\">";
    for (unsigned i = 0; i < 3; ++i) {
        xml += "<slot><prism>" + std::to_string(i + 3) + "</prism>" + Range("On", 10, i * 50, i * 50 + 49) + "</slot>";
    }
    xml += "</part><part attribute=\"Colour RGB\">" + Range("Red", 11, 0, 255) + Range("Green", 12, 0, 255) +
           Range("Blue", 13, 0, 255) + Range("White", 14, 0, 255) + "</part>";
    xml +=
        "<part attribute=\"Lamp\" time=\"3.0\">" + Range("On", 15, 200, 210) + Range("Off", 15, 220, 230) + "</part>";
    for (unsigned m = 0; m < 5; ++m) {
        xml += "<mode label=\"Mode " + std::to_string(m) + "\"><part attribute=\"Focus\">" +
               Range("Control", 16, 0, 255) + "</part><part attribute=\"Zoom\">" + Range("Control", 17, 0, 255) +
               "</part>";
        // Three offsets per sub-fixture: s = 0 takes 18 to 20, s = 3 takes 27 to 29.
        for (unsigned s = 0; s < 4; ++s) {
            xml += "<sub><part attribute=\"Colour RGB\">" + Range("Red", 18 + s * 3, 0, 255) +
                   Range("Green", 19 + s * 3, 0, 255) + Range("Blue", 20 + s * 3, 0, 255) + "</part></sub>";
        }
        xml += "</mode>";
    }
    return xml + "</model>";
}

// A library folder with the user file "Big.xml".
class CLibrary {
public:
    CLibrary() : m_manager(m_context) {
        std::string pattern = (fs::temp_directory_path() / "lantara-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs this writable buffer, and it makes a new
        // folder for each library.
        if (mkdtemp(pattern.data()) != nullptr) {
            m_folder = pattern;
        }
        m_manager.SetPath(m_folder);
        fs::create_directories(m_folder / "User");
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
                          "<personalities><manufacturer label=\"Big\" revision=\"1\">";
        for (unsigned n = 0; n < c_models; ++n) {
            xml += Model(n);
        }
        xml += "</manufacturer></personalities>\n";
        m_size = xml.size();
        // Binary mode keeps the file at exactly m_size bytes, and the temporary stream closes with
        // the statement, before any load.
        std::ofstream(m_folder / "User" / "Big.xml", std::ios::binary) << xml;
    }
    ~CLibrary() {
        std::error_code ignored;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        fs::remove_all(m_folder, ignored);
    }
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;

    // The caller owns the result and must delete it before the library goes, whose manager it was
    // given. The label and user flag match the file User/Big.xml.
    CPersManufacturer* Make() {
        auto* manufacturer = new CPersManufacturer(&m_manager, nullptr, nullptr, "xml");
        manufacturer->SetLabel("Big", true);
        manufacturer->SetUser(true, true);
        return manufacturer;
    }
    size_t GetSize() const { return m_size; }

private:
    fs::path m_folder;
    // Declared before m_manager, which is constructed from it.
    SPersonalityContext m_context;
    CPersManager m_manager;
    size_t m_size = 0;
};

void BM_LoadManufacturer(benchmark::State& state) {
    CLibrary library;
    for (auto _ : state) {
        // A new manufacturer each pass, so no load finds the models of an earlier one; its
        // construction is timed, its deletion is not.
        CPersManufacturer* manufacturer = library.Make();
        manufacturer->LoadBlocking();
        if (manufacturer->GetCount() != c_models) {
            state.SkipWithError("models missing");
        }
        state.PauseTiming();
        delete manufacturer;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * library.GetSize()));
    state.counters["file_bytes"] = static_cast<double>(library.GetSize());
}
BENCHMARK(BM_LoadManufacturer)->Unit(benchmark::kMillisecond);

void BM_SaveManufacturer(benchmark::State& state) {
    CLibrary library;
    CPersManufacturer* manufacturer = library.Make();
    // Loaded once outside the loop, so only saving is timed.
    manufacturer->LoadBlocking();
    for (auto _ : state) {
        if (!manufacturer->SaveToDefaultPath()) {
            state.SkipWithError("not saved");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * library.GetSize()));
    delete manufacturer;
}
BENCHMARK(BM_SaveManufacturer)->Unit(benchmark::kMillisecond);

} // namespace
