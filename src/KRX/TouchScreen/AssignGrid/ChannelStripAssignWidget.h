/*
 * Declares a tile bound for its whole life to one channel and one name orientation, both const
 * members. Switch state, channel name and channel colour come in through the slots; StateChanged
 * and MainsChannelSelectedSignal carry news out to whoever is connected. The child widgets and the
 * switch driver are raw pointers that begin null, and the getters hand them out unchecked.
 */
#pragma once
// One on-off tile of the channel assignment grid: a mix, lit while the switch
// parameter that sends the source to it is on. Touching it turns the
// parameter over; turning on a Main can wait for the page's confirmation.
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"

#include "Common/Qt/QZTypes.h"

#include <QColor>
#include <QString>
#include <QWidget>

class cChannel;
class cColouredWidget;
class cHighlightWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

class cChannelStripAssignWidget : public QWidget
{
    Q_OBJECT

public:
    cChannelStripAssignWidget(QSize Size, cChannel* Channel, Qt::Orientation NameOrientation,
                              QWidget* Parent = nullptr);

    void CreateSwitchDriver(const char* Name);
    // Stores the flag and nothing more, so a confirmation already pending is not cleared by it.
    void SetWarningForMains(bool Warning) { mWarningForMains = Warning; }
    void UpdateChannelText();

    cChannel* GetChannel() const { return mChannel; }
    cHighlightWidget* GetHighlight() const { return mHighlight; }
    cColouredWidget* GetLED() const { return mLED; }
    cTextDisplay* GetTypeText() const { return mTypeText; }
    cTextDisplay* GetNameText() const { return mNameText; }
    cSwitchWidget* GetSwitch() const { return mSwitch; }
    cSwitchControlDriverWrapper* GetSwitchDriver() const { return mSwitchDriver; }
    bool IsLit() const;
    bool IsAwaitingMainsConfirmation() const { return mAwaitingMainsConfirmation; }

signals:
    void StateChanged(UBYTE State);
    void MainsChannelSelectedSignal();

public slots:
    void SwitchStateChanged(UBYTE State);
    void MainsChannelSelectedConfirmSlot(UBYTE State);
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void Pressed();

private:
    bool IsMain() const;
    void ApplyColour(QColor Colour);
    void ApplyFonts();

    // The pointer itself is const, so a tile cannot be moved to another channel: showing a
    // different one takes a new tile.
    cChannel* const mChannel;
    const Qt::Orientation mNameOrientation;
    cHighlightWidget* mHighlight = nullptr;
    cColouredWidget* mLED = nullptr;
    cTextDisplay* mTypeText = nullptr;
    cTextDisplay* mNameText = nullptr;
    cSwitchWidget* mSwitch = nullptr;
    // Null from the start, so GetSwitchDriver can return null on a tile that has no driver yet.
    cSwitchControlDriverWrapper* mSwitchDriver = nullptr;
    bool mWarningForMains = true;
    bool mAwaitingMainsConfirmation = false;
    bool mSelected = false;
};
