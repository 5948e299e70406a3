#pragma once
// The touch screen's north-west corner: the selected channel's name and type
// on a panel in its colour. Touching it opens the name and colour popup of
// that channel, unless the user lacks the permission for that kind of
// channel. Follows the holder's selection and the shown channel's own
// changes; hidden while nothing is selected. GUI thread only.
#include "KRX/KRXCommon/Names/LCDBacklightColours.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

#include <QColor>
#include <QString>
#include <QWidget>

class cChannel;
class cColouredWidget;
class cFormBase;
class cNameAndColourPopup;
class cPermissionBlockingWidget;
class cStyledPanel;
class cTextDisplay;

class cChannelIndicationToolbarWidget : public QWidget
{
    Q_OBJECT
public:
    // The permission that guards renaming a channel of this strip type; false
    // for types nobody is refused (type 9, unknown types).
    static bool PermissionForChannelType(int stripType, eUserPermissions& permission);

    explicit cChannelIndicationToolbarWidget(cFormBase* form);

    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cTextDisplay* GetNameLabel() const { return mNameLabel; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cColouredWidget* GetNameUnderlay() const { return mNameUnderlay; }
    cColouredWidget* GetTypeUnderlay() const { return mTypeUnderlay; }
    cNameAndColourPopup* GetNameAndColourPopup() const { return mPopup; }
    cPermissionBlockingWidget* GetPermissionBlockingWidget() const { return mBlocking; }

public slots:
    void ShowNameAndColourPopup();
    void ChangeChannel(cChannel* Channel);
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NumberString);

protected:
    // A press stops here; the release opens the popup.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetUIFromChannel(cChannel* channel);
    void SetTextUnderlayGeometry();
    void ChangePermissionsBlockChannel(cChannel* channel);
    void ChangeNameAndColourPopupChannel(cChannel* channel);
    void ConnectChannelSignalSlots();
    void DisconnectChannelSignalSlots();

    cFormBase* mForm;
    cChannel* mChannel = nullptr;
    cStyledPanel* mPanel;
    cColouredWidget* mNameUnderlay;
    cColouredWidget* mTypeUnderlay;
    cTextDisplay* mNameLabel;
    cTextDisplay* mTypeLabel;
    cNameAndColourPopup* mPopup;
    cPermissionBlockingWidget* mBlocking;
};
