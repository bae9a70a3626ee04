// Writes the fuzz seeds of the firmware package reader into packages/ beside
// this file, with minizip's zip interface as the tests use it:
//   g++ -std=c++20 -I tests/device -I /usr/include/minizip \
//       tests/data/firmware/make_packages.cpp -lminizip -lz -o /tmp/make_packages
//   /tmp/make_packages tests/data/firmware/packages

#include "FirmwarePackage.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_packages FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string vennix = DescriptorText("Vennix3", "1.10.0", "20200315");
    const std::string pennant = DescriptorText("Pennant Touch", "2.0.0", "20190101");
    const struct {
        const char* file;
        std::vector<CPackageEntry> entries;
    } packages[] = {
        {"three.zip", {{"a.xml", vennix}, {"b.xml", pennant}, {"c.xml", DescriptorText("Ombra", "1.2", "")}}},
        {"folders.zip", {{"docs/", ""}, {"docs/b.xml", pennant}, {"a.xml", vennix}}},
        {"hostile.zip", {{"../x.xml", vennix}, {"/abs.xml", vennix}, {"a/../../x.xml", vennix}, {"good.xml", pennant}}},
        {"stored.zip", {{"s.xml", vennix, true, 0, vennix.size()}, {"empty.xml", ""}}},
        {"declared_huge.zip", {{"huge.xml", "tiny", true, 0, uint64_t(4) << 30}}},
    };
    for (const auto& package : packages) {
        if (!WritePackage(folder / package.file, package.entries)) {
            std::fprintf(stderr, "could not write %s\n", package.file);
            return 1;
        }
    }
    return 0;
}
