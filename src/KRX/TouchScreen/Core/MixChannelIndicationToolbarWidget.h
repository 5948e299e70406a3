#pragma once
// The touch screen's north-east corner: the mix the surface works on, by
// name and type on a panel in its colour, or a plain "Main" for a main mix.
// Follows the holder's mix selection and the shown mix's own changes; hidden
// while there is no mix. GUI thread only.
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"

#include <QColor>
#include <QString>
#include <QWidget>

class cChannel;
class cColouredWidget;
class cStyledPanel;
class cTextDisplay;

class cMixChannelIndicationToolbarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cMixChannelIndicationToolbarWidget(QWidget* parent);

    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cTextDisplay* GetMainLabel() const { return mMainLabel; }
    cTextDisplay* GetNameLabel() const { return mNameLabel; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cColouredWidget* GetMainUnderlay() const { return mMainUnderlay; }
    cColouredWidget* GetNameUnderlay() const { return mNameUnderlay; }
    cColouredWidget* GetTypeUnderlay() const { return mTypeUnderlay; }

public slots:
    void ChangeMixChannel(cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NumberString);
    void ChannelNameChanged(QString ChannelName, cChannel* Channel);

private:
    void SetUIFromChannel(cChannel* channel);
    void SetTextUnderlayGeometry();
    void ConnectChannelSignalSlots();
    void DisconnectChannelSignalSlots();

    cChannel* mChannel = nullptr;
    cStyledPanel* mPanel;
    cColouredWidget* mMainUnderlay;
    cColouredWidget* mNameUnderlay;
    cColouredWidget* mTypeUnderlay;
    cTextDisplay* mMainLabel;
    cTextDisplay* mNameLabel;
    cTextDisplay* mTypeLabel;
};
