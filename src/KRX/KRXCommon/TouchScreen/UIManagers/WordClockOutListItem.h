#pragma once
// A list entry naming one choice of what the word clock output carries.
#include "KRX/KRXCommon/Clock/WordClockOut.h"
#include "QtGUIComponents/Widgets/ListItems.h"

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
