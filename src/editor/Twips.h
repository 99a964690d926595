#pragma once

// Window layouts are drawn in twips; 15 twips make one logical pixel (at 96 dots per inch).
// Qt scales logical pixels for high-density screens by itself.
constexpr int TwipsPerPixel = 15;

constexpr int twips(int value) {
    return value / TwipsPerPixel;
}
