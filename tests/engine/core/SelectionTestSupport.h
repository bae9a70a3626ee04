#pragma once

#include "engine/core/CueTestSupport.h"
#include "engine/core/Engine.h"

#include <initializer_list>
#include <string>
#include <vector>

// Sends command items to a selection through the engine's queue and reads
// what reaches the GUI queue for that selection, written as text:
// "count N" (a count, replied or announced), "code N" (a notification) and
// "at P: a b" (a position's reply with its levels after level 0, trailing
// unused levels left out).
class SelectionTest : public CueTest {
protected:
    std::vector<std::string> Command(TCmdRecepient recipient, TCmdCommand command, std::initializer_list<int> levels) {
        Drain(recipient);
        CCmdItem item(recipient, command);
        unsigned level = 0;
        for (int value : levels) {
            item.SetIndex(level++, value);
        }
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
        m_engine->GetCommands();
        return Drain(recipient);
    }
    std::vector<std::string> Drain(TCmdRecepient recipient) {
        std::vector<std::string> out;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() != recipient) {
                continue;
            }
            if (item.GetCommand() == TCmdCommand::GetCount) {
                out.push_back("count " + std::to_string(item.GetArgument1().GetUnsigned()));
            } else if (item.GetCommand() == TCmdCommand::Notify) {
                out.push_back("code " + std::to_string(item.GetArgument1().GetUnsigned()));
            } else if (item.GetCommand() == TCmdCommand::ccGetIndex) {
                std::vector<int> levels = {item.GetIndexSub(), item.GetIndexSubSub(), item.GetIndexSubSubSub(),
                                           item.GetIndexSubSubSubSub()};
                while (!levels.empty() && levels.back() == -1) {
                    levels.pop_back();
                }
                std::string text = "at " + std::to_string(item.GetIndex()) + ":";
                for (int level : levels) {
                    text += " " + std::to_string(level);
                }
                out.push_back(text);
            } else {
                out.push_back("command " + std::to_string(static_cast<unsigned>(item.GetCommand())));
            }
        }
        return out;
    }
};
