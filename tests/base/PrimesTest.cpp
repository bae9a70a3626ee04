/*
 * Fixes the results of three unsigned helpers, Modulo, CheckPrime and NextPrime, at zero, at small
 * numbers and at the top of the 32-bit range.
 */
#include "base/Primes.h"

#include <gtest/gtest.h>

namespace {

TEST(Primes, Modulo) {
    EXPECT_EQ(Modulo(17, 5), 2u);
    EXPECT_EQ(Modulo(3, 5), 3u);
    EXPECT_EQ(Modulo(10, 5), 0u);
    EXPECT_EQ(Modulo(4294967295u, 1), 0u); // no subtraction loop
    EXPECT_EQ(Modulo(4294967295u, 4294967294u), 1u);
    EXPECT_EQ(Modulo(7, 0), 7u);
}

// Only odd divisors count, so powers of two such as 4 and 65536 are expected to pass, while 6
// fails on 3. The last case is the square of the prime 65521, so its first divisor turns up only
// at the square root.
TEST(Primes, CheckPrimeTriesOddDivisors) {
    const struct {
        unsigned n;
        bool prime;
    } cases[] = {{9, false},
                 {11, true},
                 {15, false},
                 {25, false},
                 {3, true},
                 {5, true},
                 {7, true},
                 {1, true},
                 {0, true},
                 {2, true},
                 {4, true},
                 {8, true},
                 {6, false},
                 {14, false},
                 {65536, true},
                 {4294967291u, true},
                 {4294967293u, false},
                 {4294967295u, false},
                 {2147483648u, true},
                 {4294967294u, false},
                 {65521u * 65521u, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(CheckPrime(c.n), c.prime) << c.n;
    }
}

// The results fit a search that lowers an even start by one and then steps by two: 8 becomes 7, 9
// is rejected, 11 is returned.
TEST(Primes, NextPrime) {
    const struct {
        unsigned b;
        unsigned next;
    } cases[] = {{2, 3},
                 {7, 11},
                 {8, 11},
                 {13, 17},
                 {1, 3},
                 {0, 1}, // lowered below 0, wraps round to 1
                 {4294967279u, 4294967291u},
                 // No larger 32-bit prime: the search wraps round to 1.
                 {4294967291u, 1},
                 {4294967295u, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(NextPrime(c.b), c.next) << c.b;
    }
}

} // namespace
