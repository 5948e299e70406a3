#pragma once
// What the two kinds of south band panel share: a panel in the band's colour
// with the band's title, a title row that starts with the small EQ type icon,
// a body below it, and the band, mode and name the view id gives it. The LF
// and HF panels learn the band's type and let the kind decide what it hides.
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthBandTypeSwitch.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QByteArray>
#include <QString>

class QHBoxLayout;
class QVBoxLayout;
class cSwitchWidget;

class cSouthBandPanel : public cStyledPanel
{
    Q_OBJECT
public:
    static constexpr int kWidth = 308;
    static constexpr int kHeight = 276;

    UBYTE GetBand() const { return mBand; }
    int GetMode() const { return mMode; }
    int GetEQType() const { return mEQType; }
    const QByteArray& GetPanelName() const { return mPanelName; }
    QString GetPanelStyle() const { return mPanelStyle; }
    cSwitchWidget* GetBandTypeSwitch() const { return mBandTypeSwitch; }
    const cSouthBandTypeSwitch& GetTypeDrivers() const { return mTypeDrivers; }

public slots:
    void UpdateEQType(int type);

protected:
    cSouthBandPanel(const char* name, QWidget* parent);

    // Mode 9 to 12 is the band LF to HF; any other mode is LF unstyled.
    // Names, styles and titles the panel.
    void InitBand(int viewId, int mode, const QString& title);
    // The type icon and, on LF and HF, its drivers, linked to the selector.
    void InitBandType(const char* selector);
    // What the band's type shows and hides.
    virtual void ShowEQType(int type) = 0;

    QHBoxLayout* mTitleLayout = nullptr;
    QVBoxLayout* mBodyLayout = nullptr;

private:
    cSwitchWidget* mBandTypeSwitch = nullptr;
    UBYTE mBand = 0;
    int mMode = 0;
    QString mPanelStyle;
    QByteArray mPanelName;
    cSouthBandTypeSwitch mTypeDrivers;
    int mEQType = 0;
};
