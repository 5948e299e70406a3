#pragma once
// The interface's vocabulary and shared helpers.
#include "Common/Qt/QZTypes.h"

#include <QString>

class cProjectUIUtility
{
public:
    // The scrambled code of a typed password: padded with blanks to 16
    // characters, in the local 8-bit encoding. More than 16 characters is
    // refused: logged, and 0 returned. The password itself is never logged.
    static ULONG EncryptPassword(const QString& password);
};
