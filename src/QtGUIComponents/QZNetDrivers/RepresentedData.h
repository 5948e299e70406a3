#pragma once
// The positions of a stepped control: position i sends values[i] and shows
// texts[i]. The arrays belong to whoever made the record; several positions
// may carry the same value.
#include "Common/Qt/QZTypes.h"

class QString;

struct sRepresentedData {
    UWORD* values;
    QString* texts;
    UWORD count;
};
