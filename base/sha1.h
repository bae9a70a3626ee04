#pragma once

// SHA-1 (FIPS 180-1) over a message fed in pieces.
class SHA1 {
public:
    SHA1();
    virtual ~SHA1() = default;

    void Reset();

    void Input(const unsigned char* data, unsigned length);
    void Input(const char* data, unsigned length);
    void Input(unsigned char byte);
    void Input(char byte);

    // Zero-terminated strings, without the terminator.
    SHA1& operator<<(const char* text);
    SHA1& operator<<(const unsigned char* text);
    SHA1& operator<<(char byte);
    SHA1& operator<<(unsigned char byte);

    // Writes H0 to H4 into `words`; false when the object is corrupted (input
    // after the result, or a message longer than 2^64 bits).
    bool Result(unsigned* words);

    // Whether blocks go through the processor's SHA instructions (the default
    // where it has them) or the portable rounds; both give the same digests.
    // Returns whether the instructions are now used. Any thread.
    static bool UseProcessorInstructions(bool use);

private:
    void ProcessBlock();
    void PadMessage();

    unsigned m_h[5];
    unsigned m_length_low;
    unsigned m_length_high;
    unsigned char m_block[64];
    int m_block_index;
    bool m_computed;
    bool m_corrupted;
};
