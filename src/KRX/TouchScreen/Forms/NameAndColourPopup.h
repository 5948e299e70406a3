#pragma once
// The popup that shows one channel's name on its colour, opened from the
// channel indication toolbar. It follows the channel it is given (the
// toolbar passes on the channel's name and colour changes) and is shown and
// closed by its owner; the editing of the name and the colour choice grow on
// this popup.
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"

#include <QColor>
#include <QString>
#include <QWidget>

class cChannel;
class cFormBase;
class cStyledPanel;
class cTextDisplay;

class cNameAndColourPopup : public QWidget
{
    Q_OBJECT
public:
    // The flag asks for the popup's own context help; kept for the owner.
    cNameAndColourPopup(QWidget* parent, bool ownHelp);

    void SetFormBase(cFormBase* form) { mFormBase = form; }
    bool HasOwnHelp() const { return mOwnHelp; }
    cFormBase* GetFormBase() const { return mFormBase; }
    void ChangeChannel(cChannel* channel);
    cChannel* GetChannel() const { return mChannel; }
    // Shows the popup for its channel; nothing without one.
    void Display();
    void Close();
    bool IsOpen() const { return mOpen; }
    QString GetShownName() const;
    QColor GetShownColour() const { return mColour; }

public slots:
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);

private:
    cFormBase* mFormBase = nullptr;
    cChannel* mChannel = nullptr;
    cStyledPanel* mPanel;
    cTextDisplay* mName;
    QColor mColour;
    bool mOwnHelp;
    bool mOpen = false;
};
