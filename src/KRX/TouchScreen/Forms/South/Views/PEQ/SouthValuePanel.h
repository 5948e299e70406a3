#pragma once
// One band of the south values view: the band's title in its colour, the
// small EQ type icon and the band's three numbers. The LF and HF panels learn
// the band's type and hide the numbers it does not use.
#include "KRX/TouchScreen/Forms/South/Views/PEQ/SouthBandTypeSwitch.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QByteArray>
#include <QString>

class cSouthValueDisplay;
class cSwitchWidget;

class cSouthValuePanel : public cStyledPanel
{
    Q_OBJECT
public:
    static constexpr int kWidth = 308;
    static constexpr int kHeight = 276;

    explicit cSouthValuePanel(QWidget* parent = nullptr);
    ~cSouthValuePanel() override;

    // Mode 9 to 12 is the band LF to HF; any other mode shows LF unstyled.
    void Init(int viewId, int mode, QString title);
    void CreateBandAssignments(UBYTE band, const char* selector);

    UBYTE GetBand() const { return mBand; }
    int GetMode() const { return mMode; }
    int GetEQType() const { return mEQType; }
    const QByteArray& GetPanelName() const { return mPanelName; }
    QString GetPanelStyle() const { return mPanelStyle; }
    cSwitchWidget* GetBandTypeSwitch() const { return mBandTypeSwitch; }
    cSouthValueDisplay* GetValueDisplay() const { return mValueDisplay; }
    const cSouthBandTypeSwitch& GetTypeDrivers() const { return mTypeDrivers; }

public slots:
    void UpdateEQType(int type);

private:
    cSwitchWidget* mBandTypeSwitch = nullptr;
    cSouthValueDisplay* mValueDisplay = nullptr;
    UBYTE mBand = 0;
    int mMode = 0;
    QString mPanelStyle;
    QByteArray mPanelName;
    cSouthBandTypeSwitch mTypeDrivers;
    int mEQType = 0;
};
