#pragma once
// Base of every meter widget: a widget that a meter display driver feeds. It
// announces its deletion before it goes, so a driver wrapper can drop its
// driver first.
#include "QtGUIComponents/Widgets/MeterDriverBase.h"

#include <QWidget>

class cMeterWidgetBase : public QWidget, public cMeterDriverBase
{
    Q_OBJECT
public:
    explicit cMeterWidgetBase(QWidget* parent = nullptr);
    ~cMeterWidgetBase() override;

    void SetName(const char* name) override;
    virtual void SetConnected(bool connected) = 0;
    virtual void IgnoreMeterSuppression(bool ignore) = 0;

    bool IsSetupDone() const { return mSetupDone; }
    void SignalDeletion();

signals:
    void AboutToBeDeleted();

protected:
    bool mSetupDone = false;
};
