#pragma once

// Integer helpers of the geometry code.

// a mod b; a divisor of 0 gives a.
unsigned int Modulo(unsigned int a, unsigned int b);

// True unless an odd number from 3 up to n / 2 divides n. Only odd divisors
// are tried, so an even n counts when it is a power of two; 0 and 1 count.
bool CheckPrime(unsigned int n);

// The next number above b (an even b first lowered by 1) that CheckPrime
// accepts, searched in odd steps. Past the largest 32-bit prime the search
// wraps round and gives 1.
unsigned int NextPrime(unsigned int b);
