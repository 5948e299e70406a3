#pragma once
// The delay editors of every channel of some strip types, in a grid inside a
// kinetic scroll area. It follows the selected channel (scrolling to its
// editor and giving it the surface's assignable rotary), passes the delay unit
// and the air temperature on, and blocks editing for users without the delay
// permission.
#include "KRX/KRXCommon/Configuration/ChannelStripType.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"

#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QSize>
#include <QWidget>

class cChannel;
class cChannelDelayWidget;
class cFlickableScrollArea;
class cFormBase;
class cPermissionBlockingWidget;
class QGridLayout;

class cChannelDelayWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    cChannelDelayWidgetContainer(QRect Geometry, QList<eChannelStripType> Types, QSize EditorSize, UBYTE Columns,
                                 cFormBase* Parent);

    void CurrentlyShowing(bool Showing) { mShowing = Showing; }
    void DelayUnitsChanged(UBYTE Unit);
    void SetTemperature(float Celsius);
    eUserPermissions GetUserPermission() const;
    bool SelectedChannelIsValid(cChannel* Channel) const;

    const QList<cChannelDelayWidget*>& GetEditors() const { return mEditors; }
    const QList<cChannel*>& GetChannels() const { return mChannels; }
    cFlickableScrollArea* GetScrollArea() const { return mScrollArea; }
    QWidget* GetContent() const { return mContent; }
    QGridLayout* GetGrid() const { return mGrid; }
    cChannel* GetCurrentChannel() const { return mCurrentChannel; }
    cPermissionBlockingWidget* GetBlockingOverlay() const { return mBlocking; }
    // The form whose layer shows the refusal of a blocked touch: the
    // container's own form unless a page that shows while that form is not
    // told it shows takes it (a form not showing parks what goes on its layer).
    void SetPopupForm(cFormBase* Form);
    cChannelDelayWidget* EditorOf(cChannel* Channel) const;

public slots:
    void ConfigurationChanged();
    void ChangeChannel(cChannel* Channel);
    void PermissionChanged();
    void PermissionBlocked();

private:
    void CreateUI();
    void ScrollToChannel();
    void ConnectUnitField();
    bool UserHasPermission() const;

    cFormBase* const mForm;
    cFormBase* mPopupForm = nullptr;
    cFlickableScrollArea* mScrollArea = nullptr;
    QList<cChannelDelayWidget*> mEditors;
    QList<cChannel*> mChannels;
    const UBYTE mColumns;
    const QSize mEditorSize;
    const QList<eChannelStripType> mTypes;
    QWidget* mContent = nullptr;
    QGridLayout* mGrid = nullptr;
    cPermissionBlockingWidget* mBlocking = nullptr;
    cChannel* mCurrentChannel = nullptr;
    bool mShowing = true;
    const UBYTE mHorizontalSpacing;
    const UBYTE mVerticalSpacing;
};
