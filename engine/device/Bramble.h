#pragma once

#include "engine/device/Core.h"
#include "engine/device/SingleUniverseOutput.h"

#include <string>

// The engine object of one Bramble I/O device, type 1 or 9 as discovery
// passes it: the common device object plus its one DMX port, its eight
// general-purpose outputs and its serial port, whose lines reach the serial
// monitor and the "Serial" action triggers. Engine thread only.
class CBramble : public CCore {
public:
    static constexpr const char* c_production_template = "Production Test";
    static constexpr const char* c_production_direction = "Input";
    // A longer serial line is reported at this length and a new one begins,
    // so that a device that never ends a line cannot grow the buffer.
    static constexpr std::size_t c_max_serial_line = 4096;
    static constexpr std::size_t c_gpo_pattern = 8;

    // Starts the link thread "BrambleThread" once the whole object is built.
    CBramble(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type);
    // Stops the link first: the thread must never meet a half-destroyed object.
    ~CBramble() override;
    CBramble(const CBramble&) = delete;
    CBramble& operator=(const CBramble&) = delete;

    // Input ports 316, abort 394, backup 412, restore 413, outputs 420, 421,
    // 500 and 501, production test 422; the rest to the device object.
    void Receive(const CCmdItem& item) override;
    // The common cycle, then the port's levels when they are due.
    void OnClock(float delta) override;
    // Any output number is the one port.
    void SetUniverseOut(unsigned output, unsigned char* levels) override;
    // DMX input, the port's direction and serial input; the rest to the
    // device object.
    void ParseIncomingData(const CCoreCommand& reply) override;

    // Queue 170 GpoToggle for that output.
    void ToggleGpoPort(unsigned port);
    // Queue 168 GpoSetIndividual with 1 or 0.
    void SetGpoPort(unsigned port, bool on);
    // Eight characters, the last for output 0: '0' off, '1' on, anything else
    // unchanged. Any other length sends nothing.
    void SetGpoBinary(const std::string& pattern);
    // The text and CR LF, cut to 249 bytes, to the serial port; the text
    // itself to the serial output monitor.
    void SendSerialData(const std::string& text);
    // Raw bytes, at most 249, to the serial port; nothing to the monitor.
    void SendSerialData(const unsigned char* data, short length);

    // Production test: the variant's brand and label, the template, the port
    // set as an input.
    void StartProductionTest();
    void AnswerInputPorts(const CCmdItem& item);
    void AnswerGpo(const CCmdItem& item);

    const CSingleUniverseOutput& GetPort() const { return m_port; }
    const std::string& GetSerialLine() const { return m_serial_line; }

private:
    // Printable bytes join the line; NUL, LF or CR end a line that is not empty.
    void ReceiveSerial(const CCoreCommand& reply);
    void EndSerialLine();
    // Engine layer: the "Serial" action event of one line.
    void RaiseSerialEvent(const std::string& line);

    CSingleUniverseOutput m_port;
    std::string m_serial_line;
};
