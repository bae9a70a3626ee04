#include "base/Primes.h"

#include <cstdint>

unsigned int Modulo(unsigned int a, unsigned int b) {
    return b == 0 ? a : a % b;
}

bool CheckPrime(unsigned int n) {
    if (n % 2 == 0) {
        // Its odd part divides it unless the odd part is 1.
        return (n & (n - 1)) == 0;
    }
    // An odd composite has an odd divisor no larger than its square root.
    for (uint64_t i = 3; i * i <= n; i += 2) {
        if (n % i == 0) {
            return false;
        }
    }
    return true;
}

unsigned int NextPrime(unsigned int b) {
    if (b % 2 == 0) {
        --b;
    }
    do {
        b += 2;
    } while (!CheckPrime(b));
    return b;
}
