#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>

// The frame stream a recording device stores: each frame lists the selected
// channels whose level changed since the channel was last written, then
// 0xD0. Channels travel as a first byte with their upper three bits and a
// lower byte; runs of 2 to 32 share one header and runs of zeros carry no
// levels. Lower bytes and levels equal to one of the three markers (0xC0,
// 0xD0, 0xE0) are escaped with 0xC0. N is the device's channel count: 1024
// or 2048.
template <std::size_t N> class CFrameStream {
public:
    static_assert(N <= 2048, "channel numbers carry three upper bits");

    static constexpr unsigned char c_single = 0x10;
    static constexpr unsigned char c_single_zero = 0x20;
    static constexpr unsigned char c_block = 0x30;
    static constexpr unsigned char c_block_zero = 0x40;
    static constexpr unsigned char c_escape = 0xC0;
    static constexpr unsigned char c_etx = 0xD0;
    static constexpr unsigned char c_eof = 0xE0;
    static constexpr unsigned c_max_block = 32;

    explicit CFrameStream(std::deque<unsigned char>& out) : m_out(out) {}

    // A new recording: every channel counts as last written 0.
    void Reset() {
        for (unsigned char& value : m_last) {
            value = 0;
        }
    }

    // The change records of one frame of the levels (N bytes); no end byte.
    void WriteFrame(const unsigned char* levels, const std::bitset<N>& mask) {
        unsigned channel = 0;
        while (channel < N) {
            if (!Qualifies(levels, channel, mask)) {
                ++channel;
            } else if (channel + 1 < N && Qualifies(levels, channel + 1, mask)) {
                channel = WriteBlock(levels, channel, mask);
            } else {
                channel = WriteSingle(static_cast<unsigned short>(channel), levels[channel]);
            }
        }
    }

    // A run from channel on; the channel the scan continues at.
    unsigned WriteBlock(const unsigned char* levels, unsigned channel, const std::bitset<N>& mask) {
        if (channel >= N) {
            return channel;
        }
        unsigned end = channel + 1;
        bool zero = levels[channel] == 0;
        while (end < N && end - channel < c_max_block && Qualifies(levels, end, mask)) {
            zero = zero && levels[end] == 0;
            ++end;
        }
        const unsigned count = end - channel;
        WriteChannel(zero ? c_block_zero : c_block, channel);
        m_out.push_back(static_cast<unsigned char>(count));
        for (unsigned c = channel; c < end; ++c) {
            if (!zero) {
                WriteEscaped(levels[c]);
            }
            m_last[c] = levels[c];
        }
        return end;
    }

    unsigned short WriteSingle(unsigned short channel, unsigned char value) {
        if (channel >= N) {
            return channel;
        }
        WriteChannel(value != 0 ? c_single : c_single_zero, channel);
        if (value != 0) {
            WriteEscaped(value);
        }
        m_last[channel] = value;
        return static_cast<unsigned short>(channel + 1);
    }

    void WriteEtx() { m_out.push_back(c_etx); }
    void WriteEof() { m_out.push_back(c_eof); }

    unsigned char GetLastStored(unsigned channel) const { return channel < N ? m_last[channel] : 0; }

private:
    bool Qualifies(const unsigned char* levels, unsigned channel, const std::bitset<N>& mask) const {
        return mask.test(channel) && levels[channel] != m_last[channel];
    }

    void WriteChannel(unsigned char kind, unsigned channel) {
        m_out.push_back(static_cast<unsigned char>(kind + (channel >> 8)));
        WriteEscaped(static_cast<unsigned char>(channel & 0xFF));
    }

    void WriteEscaped(unsigned char byte) {
        if (byte == c_escape || byte == c_etx || byte == c_eof) {
            m_out.push_back(c_escape);
        }
        m_out.push_back(byte);
    }

    std::deque<unsigned char>& m_out;
    unsigned char m_last[N] = {};
};
