#pragma once
// Bounded string copy and append with the BSD semantics: at most size - 1
// characters and a NUL are written; the result is the length that was tried.
#include "Common/Qt/QZTypes.h"

UINT strlcpy(char* destination, const char* source, UINT size);
UINT strlcat(char* destination, const char* source, UINT size);
