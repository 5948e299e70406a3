.pragma library
// Gains in 1/256 dB, as the console carries them.
var MINUS_INFINITY = -0x7FFF;
var PLUS_INFINITY = 0x7FFF;
var ZERO_DB = 0;
var PLUS_10_DB = 10 * 256;
var PLUS_12_DB = 12 * 256;
var PLUS_18_DB = 18 * 256;
var PLUS_20_DB = 20 * 256;
var PLUS_60_DB = 60 * 256;
var MINUS_72_DB = -72 * 256;
var MINUS_1_POINT_5_DB = -1.5 * 256;
var MINUS_20_DB = -20 * 256;
var MINUS_25_DB = -25 * 256;
var MINUS_30_DB = -30 * 256;
// Gain codes of the preamp's range: offset binary, 0x8000 = 0 dB.
var PLUS_5_DB_OFFSET_B = 0x8000 + 5 * 256;
var PLUS_60_DB_OFFSET_B = 0x8000 + 60 * 256;
