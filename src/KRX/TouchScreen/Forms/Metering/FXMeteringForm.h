#pragma once
// The "FX" meter page: the FX sends' meter strips on the first row, the FX
// returns' on the next, each shown only while its FX unit uses its short send
// or short return path. Rebuilt on mixer configuration changes only.
#include "KRX/KRXQtGUIComponents/FormBase.h"

#include <QList>

class cChannelStripWithMeters;
class cStripLayoutManager;
class cStyledPanel;
class QHBoxLayout;

class cFXMeteringForm : public cFormBase
{
    Q_OBJECT
public:
    explicit cFXMeteringForm(QWidget* parent);
    ~cFXMeteringForm() override;

    cStripLayoutManager* GetStripLayoutManager() const { return mStripLayoutManager; }
    const QList<cChannelStripWithMeters*>& GetSendStrips() const { return mSendStrips; }
    const QList<cChannelStripWithMeters*>& GetReturnStrips() const { return mReturnStrips; }

public slots:
    void MixerConfigurationChanged();

private:
    void CreateStrips();
    void Cleanup();

    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* mPanelLayout = nullptr;
    cStripLayoutManager* mStripLayoutManager = nullptr;
    QList<cChannelStripWithMeters*> mSendStrips;
    QList<cChannelStripWithMeters*> mReturnStrips;
};
