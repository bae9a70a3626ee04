/*
 * Checks SHA1 in three ways: against known digests, against the sha1sum program on random data,
 * and for the state it keeps after Result. The parameterised tests run once per block routine,
 * which the fixture picks through a class-wide switch. Each message goes in through Input or <<,
 * and DigestOf then asks for the five words and formats them with CDigest. Bytes added after that
 * spoil the digest until Reset.
 */
#include "base/sha1.h"
#include "base/Digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace sha1_test {

// EXPECT is used because ASSERT needs a function that returns void.
std::string DigestOf(SHA1& sha) {
    unsigned words[5];
    EXPECT_TRUE(sha.Result(words));
    return CDigest(words).GetString();
}

// Both block paths: the processor's SHA instructions, where it has them,
// and the portable rounds.
class Sha1Paths : public ::testing::TestWithParam<bool> {
protected:
    // The switch answers with the setting now in force, so asking for true and getting false means
    // that the instructions are missing.
    void SetUp() override {
        if (SHA1::UseProcessorInstructions(GetParam()) != GetParam()) {
            GTEST_SKIP() << "this processor has no SHA instructions";
        }
    }
    // The setting outlives the fixture; without this, later tests would run on whichever routine
    // was picked last.
    void TearDown() override { SHA1::UseProcessorInstructions(true); }
};

INSTANTIATE_TEST_SUITE_P(Blocks, Sha1Paths, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Instructions" : "Portable"; });

TEST_P(Sha1Paths, PublishedValues) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {std::string(1000000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
    };
    // The 56-byte message leaves no room for the length in its first block, so the padding takes a
    // second one; the million letters exercise a long run of blocks.
    for (const auto& c : cases) {
        SHA1 sha;
        sha.Input(c.message.data(), static_cast<unsigned>(c.message.size()));
        EXPECT_EQ(DigestOf(sha), c.digest) << c.message.size();
    }
}

// Digest of `data` as coreutils computes it, in upper case.
std::string ReferenceDigest(const std::vector<unsigned char>& data) {
    // HOME must be set, and each call overwrites the same file.
    const std::string file = std::string(std::getenv("HOME")) + "/sha1-input.bin";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // sha1sum opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    FILE* pipe = popen(("sha1sum '" + file + "'").c_str(), "r");
    if (pipe == nullptr) {
        return "sha1sum failed";
    }
    char hex[41] = {};
    // sha1sum prints 40 hex digits first and then the file name; only the digits are wanted. A
    // short read gives a short string, which cannot match.
    const size_t read = fread(hex, 1, 40, pipe);
    pclose(pipe);
    std::string result(hex, read);
    for (char& c : result) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

// Feeds one chunk through one of the overloads, chosen by `way`.
void Feed(SHA1& sha, const unsigned char* p, size_t n, int way) {
    // Ways 0 and 1 pass the buffer whole, 2 to 5 go byte by byte, 6 and the rest use
    // zero-terminated text.
    const char* chars = reinterpret_cast<const char*>(p);
    const std::string text(chars, n);
    switch (way) {
    case 0:
        sha.Input(p, static_cast<unsigned>(n));
        break;
    case 1:
        sha.Input(chars, static_cast<unsigned>(n));
        break;
    case 2:
        for (size_t i = 0; i < n; ++i) {
            sha.Input(p[i]);
        }
        break;
    case 3:
        for (size_t i = 0; i < n; ++i) {
            sha.Input(chars[i]);
        }
        break;
    case 4:
        for (size_t i = 0; i < n; ++i) {
            sha << chars[i];
        }
        break;
    case 5:
        for (size_t i = 0; i < n; ++i) {
            sha << p[i];
        }
        break;
    default:
        // Zero-terminated forms stop at a zero byte: feed each run between
        // zeros as a string and the zeros one by one.
        size_t start = 0;
        // The round at i == n flushes the last run, and that test comes first so that p[n] is not
        // read. Bytes a, b, 0, c go in as "ab", a zero, then "c".
        for (size_t i = 0; i <= n; ++i) {
            if (i == n || p[i] == 0) {
                const std::string run(chars + start, i - start);
                if (way == 6) {
                    sha << run.c_str();
                } else {
                    sha << reinterpret_cast<const unsigned char*>(run.c_str());
                }
                if (i < n) {
                    sha << '\0';
                }
                start = i + 1;
            }
        }
        break;
    }
}

TEST_P(Sha1Paths, MatchesCoreutilsOnRandomChunks) {
    std::mt19937 random(20240611);
    // Sizes around the 55/56/64-byte padding edges first, then random ones.
    std::vector<size_t> sizes = {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128};
    while (sizes.size() < 40) {
        sizes.push_back(std::uniform_int_distribution<size_t>(0, 3000)(random));
    }
    for (size_t size : sizes) {
        std::vector<unsigned char> data(size);
        // Few distinct bytes so that zeros are common in every buffer.
        const int spread = std::uniform_int_distribution<int>(0, 1)(random) ? 255 : 3;
        for (unsigned char& byte : data) {
            byte = static_cast<unsigned char>(std::uniform_int_distribution<int>(0, spread)(random));
        }
        SHA1 sha;
        size_t at = 0;
        while (at < size) {
            // A chunk may be empty, which must leave the digest alone and only costs another
            // round.
            const size_t n = std::min(size - at, std::uniform_int_distribution<size_t>(0, 200)(random));
            Feed(sha, data.data() + at, n, std::uniform_int_distribution<int>(0, 7)(random));
            at += n;
        }
        EXPECT_EQ(DigestOf(sha), ReferenceDigest(data)) << "size " << size;
    }
}

TEST(Sha1, ResultLocksUntilReset) {
    SHA1 sha;
    sha << "abc";
    unsigned first[5];
    unsigned second[5];
    ASSERT_TRUE(sha.Result(first));
    ASSERT_TRUE(sha.Result(second));
    EXPECT_EQ(CDigest(first), CDigest(second));

    // Nothing is appended by empty or missing input, so the digest stays usable.
    sha.Input(static_cast<const char*>(nullptr), 5);
    sha.Input("x", 0);
    sha << static_cast<const char*>(nullptr) << "";
    EXPECT_TRUE(sha.Result(second));

    // This byte arrives after Result, so the digest is lost: Result now fails and leaves the
    // caller's array as it was, and more input does not bring it back.
    sha.Input('x');
    unsigned untouched[5] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(sha.Result(untouched));
    EXPECT_EQ(CDigest(untouched).GetString(), "0000000100000002000000030000000400000005");
    sha << "more";
    EXPECT_FALSE(sha.Result(untouched));
    EXPECT_FALSE(sha.Result(nullptr));

    sha.Reset();
    // One byte of each character type and a string must join up to plain "abc".
    sha << 'a' << static_cast<unsigned char>('b') << "c";
    EXPECT_EQ(DigestOf(sha), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

} // namespace sha1_test
