/* 3 icons of 8 x 8 pixels, the top row the most significant byte */
#pragma once
#include <stdint.h>

#define WIDE_COUNT 3

const uint64_t wide[3] = {
    0x003C7E7E7E7E3C00ULL, /* Ball */
    0xFF818181818181FFULL, /* K */
    0x0000000000000000ULL, /* L */
};
