.pragma library
// Gain codes (0x8000 = 0 dB, 0 = off) and gains in 1/256 dB.
var MINUS_INFINITY = -0x7FFF;

function uwordToGain(code) {
    return code === 0 ? MINUS_INFINITY : code - 0x8000;
}

function gainToUWORD(gain) {
    return gain === MINUS_INFINITY ? 0 : gain + 0x8000;
}
