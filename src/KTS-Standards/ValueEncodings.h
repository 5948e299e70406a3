#pragma once
// The shared packing of booleans, gains, frequencies and times into message
// bytes and words, and two sleep helpers.
#include "Common/Qt/QZTypes.h"

bool UBYTEToBool(UBYTE value);
UBYTE BoolToUBYTE(bool value);

GAIN UWORDToGain(UWORD wire);
UWORD GainToUWORD(GAIN gain);

double UWORDToFreq(UWORD wire);
UWORD FreqToUWORD(double hertz);

double UWORDToTime(UWORD wire);
UWORD TimeToUWORD(double seconds);

void Wait(int milliseconds);
void Wait_u(int microseconds);
