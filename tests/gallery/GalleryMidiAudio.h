/*
 * Builds two option windows over a fresh engine and proxy whose MIDI ports and audio devices are
 * fakes. The fakes go in first, then the map files are written and loaded, the engine's slots and
 * audio device are set, and the proxy's mirrors are notified and settled before the windows are
 * created. The show is a function static, so the windows can go on using its proxy after the
 * function returns.
 */
#pragma once

// The "midi-audio" page: the MIDI page over two fake input and output ports
// and the maps None, Generic and a user map, slot 1 on the second input and
// the generic map, and under it the audio page over three fake devices, the
// second chosen. Included by GalleryMain.cpp.

#include "../support/FakeAudioBackend.h"
#include "../support/FakeMidiBackend.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "gui/screens/options/WindowOptionsCommAudio.h"
#include "gui/screens/options/WindowOptionsCommMidi.h"
#include "proxy/device/PrxAudioInManager.h"
#include "proxy/device/PrxMidiManager.h"

#include <fstream>

inline std::function<void()> GalleryMidiAudio(CArea2& root) {
    GalleryLoadPages();
    const std::filesystem::path home = GalleryEngineHome();
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
    CFakeMidiBackend::Reset({{.name = "Fake In", .input = true},
                             {.name = "Fake In 2", .input = true},
                             {.name = "Fake Out", .output = true},
                             {.name = "Fake Out 2", .output = true}});
    CFakeAudioBackend::Reset({{.name = "Mic"}, {.name = "Line"}, {.name = "Duplex", .inputs = 4, .outputs = 4}});
    static std::unique_ptr<SGalleryFiles> show;
    show = std::make_unique<SGalleryFiles>();
    CMidiManager& midi = *show->engine.GetMidiManager();
    const std::filesystem::path maps = midi.GetMapFolder();
    // Each stream is a temporary that closes at the end of its statement, so User/Mixer.xml and
    // Factory/Generic.xml are complete on disk before LoadMidiMaps runs.
    for (const auto& [folder, label] : {std::pair<const char*, const char*>{"User", "Mixer"}, {"Factory", "Generic"}}) {
        std::filesystem::create_directories(maps / folder);
        std::ofstream(maps / folder / (std::string(label) + ".xml"))
            << "<?xml version=\"1.0\" ?>\n<show><midimaps><midimap label=\"" << label
            << "\"></midimap></midimaps></show>\n";
    }
    midi.LoadMidiMaps();
    midi.Refresh();
    midi.GetItem(0)->SetInput("Fake In 2");
    midi.GetItem(0)->SetOutput("Fake Out");
    midi.GetItem(0)->SetMap("Generic");
    // The map from the User folder is named with the [USER] prefix, the Factory one above by its
    // bare label.
    midi.GetItem(1)->SetMap("[USER]Mixer");
    // Counted from zero, so 1 is the fake named Line.
    show->engine.GetAudioInManager()->SetDevice(1);
    CProxyLantara* proxy = &show->proxy;
    CCmdItem report(TCmdRecepient::MidiManager, TCmdCommand::Notify);
    report.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    proxy->GetMidiManager()->Receive(report);
    CCmdItem audio(TCmdRecepient::AudioInManager, TCmdCommand::Notify);
    audio.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    proxy->GetAudioInManager()->Receive(audio);
    CCmdItem options(TCmdRecepient::Options, TCmdCommand::Notify);
    options.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
    proxy->GetOptions()->Receive(options);
    show->Settle();
    auto* page = new CWindowOptionsCommMidi(&root, proxy);
    root.AddArea(page, false);
    page->SetRect(GalleryRect(10, 10, 1900, 640));
    page->SetVisible(true);
    auto* sound = new CWindowOptionsCommAudio(&root, proxy);
    root.AddArea(sound, false);
    // Starts at 660, ten below the MIDI page, which ends at 10 + 640 = 650.
    sound->SetRect(GalleryRect(10, 660, 1900, 410));
    sound->SetVisible(true);
    show->Settle();
    // An empty std::function: calling it would throw, so the caller has to test it first.
    return {};
}
