/*
 * Writes colour and gobo libraries to disk, loads them, patches and selects five movers with
 * programmer values, and then places the console and opens the chosen dialog over that data. The
 * libraries come first because the dialogs are opened on entries from them, and the clocks run
 * before the console is placed so that the proxy has caught up with the engine. The show is static
 * and is shared with the returned function, which settles it again on request.
 */
#pragma once

// The "programmer-dialogs" page: the whole console at the size of a screen
// option, 5 (1024 x 768) or 14 (1920 x 1080), from LANTARA_GALLERY_SCREEN,
// with one programmer dialog open in it, from LANTARA_GALLERY_DIALOG: "fx",
// "colour", "fan" or "gobo". Included by GalleryMain.cpp after its helpers,
// outside their unnamed namespace.

#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/ColourManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/personality/PersModel.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/universe/UniverseManager.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/screens/console/AreaProgrammer.h"
#include "gui/screens/programmer/DialogFx.h"
#include "gui/screens/programmer/DialogGobo.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/screens/programmer/DialogProgrammerFan.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/fixture/PrxGoboManager.h"

// A ring picture of its own grey for the page's gobo library.
inline void GalleryGoboPicture(const std::filesystem::path& file, unsigned shade) {
    // Without a surface no file is written and the library simply has one picture fewer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return;
    }
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            // Squared distance from the centre, compared with squared radii to avoid a root. Shade
            // 1 gives ring 120, so pixels with d from 121 to 279 are lit, a band from about 11 to
            // 17 pixels out, and every sixth diagonal is lit as well. The two remainders repeat
            // together only after 35 shades, so the 28 pictures made below all get different
            // pairs.
            const int d = (x - 24) * (x - 24) + (y - 24) * (y - 24);
            const int ring = static_cast<int>(shade % 5) * 40 + 80;
            const uint32_t grey = (d > ring && d < ring + 160) || (x + y) % (int)(shade % 7 + 5) == 0 ? 240u : 20u;
            // The pitch is in bytes and may include padding, so it is divided by the four bytes of
            // a pixel instead of assuming rows of 48. The top byte keeps the pixel opaque: grey
            // 240 becomes 0xFFF0F0F0.
            pixels[y * (surface->pitch / 4) + x] = 0xFF000000u | grey << 16 | grey << 8 | grey;
        }
    }
    SDL_SaveBMP(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

// Two colour families and two gobo libraries in the page's folders.
inline void GalleryProgrammerLibraries(const std::filesystem::path& home, CEngine& engine, CProxyLantara& proxy) {
    {
        // The stream lives in its own block so that it is flushed and closed before LoadFile opens
        // the same path.
        std::ofstream xml(home / "colours.xml");
        xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<show><libraries>\n<library label=\"Standard\">\n";
        const char* names[] = {"White", "Red",    "Orange",  "Yellow", "Lime",  "Green", "Cyan",     "Sky",
                               "Blue",  "Violet", "Magenta", "Pink",   "Amber", "Straw", "Lavender", "Mint"};
        const char* values[] = {"0xFFFFFF", "0xFF0000", "0xFF8000", "0xFFFF00", "0x80FF00", "0x00FF00",
                                "0x00FFFF", "0x0080FF", "0x0000FF", "0x8000FF", "0xFF00FF", "0xFF60A0",
                                "0xFFB000", "0xFFF0A0", "0xE0D0FF", "0xC8FFD8"};
        for (int i = 0; i < 16; ++i) {
            xml << "<colour label=\"" << names[i] << "\">" << values[i] << "</colour>\n";
        }
        xml << "</library>\n<library label=\"Tints\">\n";
        for (int i = 0; i < 40; ++i) {
            char value[16];
            // All three parts stay within two hex digits, from 0xFFB478 at i = 0 to 138, 219 and
            // 237 at i = 39, so the text is ten characters at most and fits the buffer.
            std::snprintf(value, sizeof value, "0x%02X%02X%02X", 255 - i * 3, 180 + i, 120 + i * 3);
            xml << "<colour label=\"Tint " << i + 1 << "\">" << value << "</colour>\n";
        }
        xml << "</library>\n</libraries></show>\n";
    }
    engine.GetColourManager()->Clear();
    engine.GetColourManager()->LoadFile(home / "colours.xml");
    engine.GetColourManager()->Notify(ncList);
    const std::pair<const char*, const char*> libraries[] = {{"Standard", "STD_"}, {"Breakups", "BRK_"}};
    unsigned shade = 0;
    for (const auto& [name, prefix] : libraries) {
        const std::filesystem::path folder = home / "bin" / "glyphs" / "gobo" / name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "library.txt") << "prefix = \"" << prefix << "\"\nnotes = \"" << name << "\"\n";
        for (int i = 1; i <= 14; ++i) {
            // The file name takes the first five letters of the library name, giving "Stand 1.bmp"
            // and "Break 1.bmp". The shade counts on across both libraries, from 1 to 28.
            GalleryGoboPicture(folder / (std::string(name).substr(0, 5) + " " + std::to_string(i) + ".bmp"), ++shade);
        }
    }
    // Runs last, once the folders, the library.txt files and the pictures are all on disk.
    proxy.GetGoboManager()->Load();
}

inline std::function<void()> GalleryProgrammerDialogs(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    const char* screen = std::getenv("LANTARA_GALLERY_SCREEN");
    // The null test comes first because a std::string must not be built from a null pointer.
    // Anything but "5", including an unset variable, gives the large screen.
    const bool large = screen == nullptr || std::string(screen) != "5";
    const char* chosen = std::getenv("LANTARA_GALLERY_DIALOG");
    const std::string dialog = chosen != nullptr ? chosen : "colour";
    const unsigned width = large ? 1920 : 1024;
    const unsigned height = large ? 1080 : 768;

    // The fixtures point into the manufacturer: it goes after the show.
    static CPersManufacturer manufacturer{nullptr, nullptr, nullptr, "xml"};
    // Statics are destroyed in reverse order of construction, so this line has to stay below the
    // manufacturer.
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CProxyLantara* proxy = &show->proxy;
    GalleryProgrammerLibraries(home, show->engine, *proxy);
    // Five movers fanned a little, selected, for the fan dialog.
    CPersModel* model = manufacturer.Add("Mover", -1, true);
    CPersWheel* position = model->AddWheel(ptPosition, -1, true);
    position->AddRange(CDmxRange(rtControl, 0, 0, 255), true);
    position->AddRange(CDmxRange(rtControl, 1, 0, 255), true);
    show->engine.GetUniverseManager()->Add(false);
    std::vector<CFixtureSub*> movers;
    for (int i = 0; i < 5; ++i) {
        movers.push_back(
            show->engine.GetFixtureManager()->Add(CPersonality(&manufacturer, model, nullptr), "", -1, true));
    }
    show->engine.GetFixtureManager()->Notify(ncAll);
    show->Settle();
    for (int i = 0; i < 5; ++i) {
        // The first coordinate runs -0.1, 0, 0.1, 0.2, 0.3 over the five movers while the second
        // stays at 0.3, so the fan dialog opens on values that are already spread.
        show->engine.GetProgrammer()
            ->GetOrAdd(movers[static_cast<size_t>(i)])
            ->Add(atPosition, CArg(CCoordinate(0.1f * static_cast<float>(i) - 0.1f, 0.3f)));
    }
    show->engine.GetSelectionFixture()->Set(movers);
    // The option has to match the width and height given to the console below: 14 goes with 1920 x
    // 1080, 5 with 1024 x 768.
    proxy->GetOptions()->SetScreenSize(static_cast<TScreenSize>(large ? 14 : 5));
    // Ten rounds advance the engine by 0.25 and the proxy by 0.4 in all, settling after each step.
    for (int i = 0; i < 10; ++i) {
        show->engine.OnClock(0.025);
        proxy->OnClock(0.04f);
        show->Settle();
    }

    CAreaMain* console = GalleryPlaceConsole(root, width, height, proxy);
    show->Settle();
    CArea2* programmer = console->GetProgrammer();
    if (dialog == "fx") {
        std::vector<CArg> list;
        for (int i = 0; i < 4; ++i) {
            CFx fx;
            fx.SetShape(shSinus);
            fx.SetSize(0.6f);
            fx.SetSpeed(0.3f);
            // The four effects differ in phase alone: 0.125, 0.25, 0.375 and 0.5.
            fx.SetPhase(0.125f * static_cast<float>(i + 1));
            list.emplace_back(fx);
        }
        programmer->AddPopup(new CDialogFx(programmer, proxy->GetOptions(), atIntensityFx, list), true);
    } else if (dialog == "fan") {
        programmer->AddPopup(new CDialogProgrammerFan(programmer, proxy), true);
    } else if (dialog == "gobo") {
        // Unlike the other three dialogs, this one belongs to the display area and not to the
        // programmer area.
        auto* gobo = new CDialogGobo(console->GetDisplay(), proxy);
        // Names a picture written above: the prefix of the Breakups library, then the file name
        // "Break 5" in capitals. A change to either there has to be repeated here.
        gobo->Set("BRK_BREAK 5");
        console->GetDisplay()->AddPopup(gobo, true);
    } else {
        // Also reached by a dialog name that matches none of the above. The first three colour
        // values are those of the Orange entry, 0xFF8000.
        auto* colour = new CDialogProgrammerColour(programmer, proxy);
        colour->Set(CColour16(static_cast<unsigned char>(255), 128, 0, 255));
        programmer->AddPopup(colour, true);
    }
    show->Settle();
    // Captures nothing, because show is static and stays reachable after the return.
    return [] { show->Settle(); };
}
