#pragma once
// The home screen's panel of the system's units: one device status panel for
// the mix rack, one for the surface and one for each I/O expander port's
// expander. What the event logs report lands on the panel of its unit.
#include "KRX/KRXCommon/EventLog/EventLogSources.h"
#include "KRX/KRXQtGUIComponents/ScreenState.h"

#include <QList>
#include <QWidget>

class cCorvelDeviceStatusWidget;
class cDeviceStatusWidget;
class cFormHolder;

class cSystemInfoPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* kMixRackPLLName = "PLL Locked Source";
    static constexpr const char* kSurfacePLLName = "Surface PLL Locked";

    explicit cSystemInfoPanel(QWidget* parent);

    // An error in the unit's log: the unit's panel shows an error line
    // with the error's text.
    void ErrorReported(eEventLogSources source, const QString& reason = QString());
    // A notification in the unit's log, with the screen a tap on it opens.
    void NotificationReported(eEventLogSources source, QString text, eScreenState screenState);

    // The home screen's show and hide hooks, and its holder, which the forms
    // the panel opens on its layers need.
    void AboutToShowForm() { mShown = true; }
    void AboutToHideForm() { mShown = false; }
    void SetFormHolder(cFormHolder* holder) { mFormHolder = holder; }
    cFormHolder* GetFormHolder() const { return mFormHolder; }
    bool IsShown() const { return mShown; }

    cDeviceStatusWidget* GetMixRackStatus() const { return mMixRack; }
    cDeviceStatusWidget* GetSurfaceStatus() const { return mSurface; }
    const QList<cCorvelDeviceStatusWidget*>& GetExpanderStatus() const { return mExpanders; }

private:
    // The mix rack's sources, or else the surface with its touch screens.
    cDeviceStatusWidget* PanelOf(eEventLogSources source) const;

    cDeviceStatusWidget* mMixRack;
    cDeviceStatusWidget* mSurface;
    QList<cCorvelDeviceStatusWidget*> mExpanders;
    cFormHolder* mFormHolder = nullptr;
    bool mShown = false;
};
