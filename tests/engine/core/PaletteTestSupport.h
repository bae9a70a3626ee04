/*
 * Gives palette tests short access to the engine's bank and programmer, and helpers that fill a
 * palette, list what a stream holds and collect the replies to a command. The accessors return
 * references to objects the engine owns.
 */
#pragma once

#include "engine/core/PatchTestSupport.h"
#include "engine/fixture/FixtureSub.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerStream.h"

#include <string>
#include <vector>

// The patch test engine with helpers for its palette bank.
class PaletteTest : public PatchTest {
protected:
    CPaletteManager& Palettes() { return *m_engine->GetPaletteManager(); }
    // The index must be below 256: past the bank GetItem gives null, which is dereferenced here
    // unchecked.
    CPalette& Slot(unsigned index) { return *Palettes().GetItem(index); }
    CProgrammer& Programmer() { return *m_engine->GetProgrammer(); }

    // A palette stream for that label holding these attributes, quietly.
    CPaletteStream* Stream(unsigned palette, const std::string& label, const std::vector<TAttribute>& attributes) {
        CPaletteStream* stream = Slot(palette).Add(label, -1, true);
        for (TAttribute attribute : attributes) {
            stream->Add(attribute, true)->SetArgument(CArg(0.5f));
        }
        return stream;
    }
    // A null stream gives an empty list, so a failed lookup shows up as a mismatch instead of a
    // crash.
    static std::vector<TAttribute> Attributes(const CPaletteStream* stream) {
        std::vector<TAttribute> attributes;
        for (unsigned i = 0; stream != nullptr && i < stream->GetCount(); ++i) {
            attributes.push_back(stream->GetItem(i)->GetAttribute());
        }
        return attributes;
    }
    // The items sent to the GUI by commands, after the item was routed.
    std::vector<CCmdItem> Command(const CCmdItem& item) {
        // Drops earlier messages so that the result belongs to this command alone.
        Reports();
        Palettes().Receive(item);
        std::vector<CCmdItem> replies;
        for (const CCmdItem& report : Reports()) {
            // Plain notifications are left out; the other commands count as replies.
            if (report.GetCommand() != TCmdCommand::Notify) {
                replies.push_back(report);
            }
        }
        return replies;
    }
};
