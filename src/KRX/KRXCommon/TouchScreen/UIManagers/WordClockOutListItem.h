#pragma once
// A list entry naming one choice of what the word clock output carries.
#include "QtGUIComponents/Widgets/ListItems.h"

enum eWordClockOut : int {
    eWordClockOutOff = 0,
    eWordClockOut44k1 = 1,
    eWordClockOut48k = 2,
    eWordClockOut96kInternal = 3,
};

class cWordClockOutListItem : public cTextListItem
{
    Q_OBJECT
public:
    cWordClockOutListItem(eWordClockOut WordClockOut, QObject* parent = nullptr);

    eWordClockOut GetWordClockOut() const { return mWordClockOut; }
    // Translated; empty for a value without a name.
    static QString CreateDescription(eWordClockOut WordClockOut);

private:
    eWordClockOut mWordClockOut;
};
