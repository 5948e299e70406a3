#pragma once
// What the "Inputs" and "Mix" meter pages share: a framed, flickable area of
// meter strips, 24 to a row, above which the page names the metering source
// point its meters show, and a setup popup holding the source point menu. The
// source point is one setting per kind of channel for the whole system; the
// page's metering sources slave mirrors it and every strip follows it by
// itself. The strips are rebuilt only by the page's own configuration change.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/MeteringSourcesSlaveQObject.h"
#include "KRX/TouchScreen/Forms/Metering/MeteringSourceSelectMenu.h"

#include <QList>

class cChannel;
class cChannelStripWithMeters;
class cFlickableScrollArea;
class cStripLayoutManager;
class cStyledPanel;
class cTextDisplay;
class QHBoxLayout;

class cSourcePointMeterPage : public cFormBase
{
    Q_OBJECT
public:
    // What tells the two pages apart.
    struct sPageDescription {
        const char* mHelpTag;
        const char* mObjectName;
        QSize mSize;
        QSize mCaptionSize;
        QSize mValueSize;
        const char* mSlaveNamePart;
        cMeteringSourcesSlaveQObject::eMeterLocation mLocation;
        cMeteringSourceSelectMenu::eChannelType mMenuKind;
        UBYTE mSlotsPerRow;
    };

    ~cSourcePointMeterPage() override;

    cMeteringSourcesSlaveQObject* GetSlave() const { return mSlave; }
    cStripLayoutManager* GetStripLayoutManager() const { return mStripLayoutManager; }
    cFlickableScrollArea* GetScrollArea() const { return mScrollArea; }
    cTextDisplay* GetCaption() const { return mCaption; }
    cTextDisplay* GetValueText() const { return mValueText; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cMeteringSourceSelectMenu* GetSourceSelectMenu() const { return mSourceSelectMenu; }
    // How many times the strips were built.
    int GetBuildCount() const { return mBuildCount; }

public slots:
    void MeteringSourceTypeChanged(eMeterType NewSourceType,
                                   cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation =
                                       cMeteringSourcesSlaveQObject::METER_LOCATION_INPUT);

protected:

    cSourcePointMeterPage(const sPageDescription& description, QWidget* parent);
    // Steps shared by both constructors' ends: strips, then the popup.
    void Build();
    void CreateStrips();
    void CreateSetupMenuPopup();
    // Deletes the strip area with every strip, then builds it again.
    void RebuildStrips();
    // Fills the fresh strip layout manager; the page's own rules.
    virtual void FillStrips(double scale) = 0;

    const sPageDescription mDescription;
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* mPanelLayout = nullptr;
    cStripLayoutManager* mStripLayoutManager = nullptr;
    cFlickableScrollArea* mScrollArea = nullptr;
    cMeteringSourcesSlaveQObject* mSlave = nullptr;
    cTextDisplay* mCaption = nullptr;
    cTextDisplay* mValueText = nullptr;
    cMeteringSourceSelectMenu* mSourceSelectMenu = nullptr;
    int mBuildCount = 0;
};
