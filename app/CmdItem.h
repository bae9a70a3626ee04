#pragma once

#include "app/Arg.h"
#include "base/CmdVocabulary.h"
#include "base/IpAddress.h"

#include <cstdint>
#include <string>

// One instruction or report between the GUI and the engine: whom it is for
// (recipient kind and an index path of up to seven levels, outermost first,
// -1 for an unused level), what to do, and up to two typed values.
class CCmdItem {
public:
    static constexpr unsigned c_index_levels = 7;

    // Not defaulted: a defaulted constructor would have every item made
    // fresh in place (a wave's requests, a slot's first item) zeroed whole
    // before its members are set.
    CCmdItem() noexcept {}
    CCmdItem(TCmdRecepient recepient, TCmdCommand command) : m_recepient(recepient), m_command(command) {}
    explicit CCmdItem(TCmdRecepient recepient) : m_recepient(recepient) {}
    explicit CCmdItem(TCmdCommand command) : m_command(command) {}

    TCmdRecepient GetRecepient() const { return m_recepient; }
    void SetRecepient(TCmdRecepient recepient) { m_recepient = recepient; }
    TCmdCommand GetCommand() const { return m_command; }
    void SetCommand(TCmdCommand command) { m_command = command; }

    // Every index level back to -1; nothing else changes.
    void Initialise();
    // Levels 0 to 6; any other position is ignored.
    void SetIndex(unsigned position, int value) {
        if (position < c_index_levels) {
            m_index[position] = value;
        }
    }

    int GetIndex() const { return m_index[0]; }
    void SetIndex(int value) { m_index[0] = value; }
    int GetIndexSub() const { return m_index[1]; }
    void SetIndexSub(int value) { m_index[1] = value; }
    int GetIndexSubSub() const { return m_index[2]; }
    void SetIndexSubSub(int value) { m_index[2] = value; }
    int GetIndexSubSubSub() const { return m_index[3]; }
    void SetIndexSubSubSub(int value) { m_index[3] = value; }
    int GetIndexSubSubSubSub() const { return m_index[4]; }
    void SetIndexSubSubSubSub(int value) { m_index[4] = value; }
    int GetIndexSubSubSubSubSub() const { return m_index[5]; }
    void SetIndexSubSubSubSubSub(int value) { m_index[5] = value; }
    int GetIndexSubSubSubSubSubSub() const { return m_index[6]; }
    void SetIndexSubSubSubSubSubSub(int value) { m_index[6] = value; }

    const CArg& GetArgument1() const { return m_argument1; }
    void SetArgument1(const CArg& argument) { m_argument1 = argument; }
    const CArg& GetArgument() const { return m_argument1; }
    void SetArgument(const CArg& argument) { m_argument1 = argument; }
    const CArg& GetArgument2() const { return m_argument2; }
    void SetArgument2(const CArg& argument) { m_argument2 = argument; }
    // Both arguments back to default values; the address stays.
    void ClearArguments();
    // Becomes the answer to `request`: its recipient, command, path and
    // return address, `answer` as the first value and a fresh second one.
    // Over any item it is that answer built afresh (CArg::AssignFresh),
    // the item's text blocks and pixels reused.
    void SetAnswer(const CCmdItem& request, const CArg& answer);
    // Becomes the answer to itself: `answer` as the first value and a fresh
    // second one, the path and address kept.
    void TakeAnswer(const CArg& answer) {
        m_argument1.AssignFresh(answer);
        m_argument2.BecomeFresh();
    }

    // Carried along only; nothing reads it.
    CIpAddress GetReturnAddress() const { return m_return_address; }
    void SetReturnAddress(const CIpAddress& address) { m_return_address = address; }

    // One line of thirteen fields, each followed by "|": recipient, command
    // (low 16 bits), the seven indices, then type name and storage text of
    // each argument (a byte block as a fresh value). The return address is
    // not written.
    std::string Marshal() const;
    // Reads that form. Empty text: false, nothing changes. Otherwise the item
    // starts fresh; a text that ends early keeps the remaining fields fresh
    // and still succeeds. A bad number gives false and keeps what was read
    // before it. An argument text holding "|" is cut there.
    bool Unmarshal(const std::string& text);

private:
    TCmdRecepient m_recepient = TCmdRecepient::Unset;
    TCmdCommand m_command = TCmdCommand::Unset;
    int32_t m_index[c_index_levels] = {-1, -1, -1, -1, -1, -1, -1};
    CArg m_argument1;
    CArg m_argument2;
    CIpAddress m_return_address;
};
