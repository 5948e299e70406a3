#pragma once
// A list of network values, each with the text that shows it (value i has text
// i), as a data representer offers it on a control.
#include "Common/Qt/QZTypes.h"

#include <QString>

struct sRepresentedData {
    const UWORD* mValues = nullptr;
    const QString* mTexts = nullptr;
    UWORD mCount = 0;

    bool IsEmpty() const { return mCount == 0 || !mValues || !mTexts; }
};
