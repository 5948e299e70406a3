#pragma once
// Binds a meter widget to the network: a display driver that owns the named
// meter net object and hands its values to the widget, and a wrapper that
// queues the links from an engine parameter to that object.
#include "QZNet/Core/MeterDisplayDriverBase.h"
#include "QtGUIComponents/Widgets/MeterDriverBase.h"

#include <QObject>

class cMeterWidgetBase;
class cMeterNet;

class cMeterWidgetDisplayDriver : public cMeterDisplayDriverBase
{
public:
    cMeterWidgetDisplayDriver(cMeterDriverBase* target, const char* name, GAIN attack, GAIN decay, bool peakHold,
                              UBYTE holdTime);

    // The peak reaches the target never below the level.
    void NewMeterValueLog(GAIN level, GAIN peak) override;
    // The target's line; and what the target reads, when it shares this
    // driver's line (a target that holds its driver).
    void FetchWhatALevelReads() const override;
    void SetDisplayStateToggle(bool state) override;

    void SetAttackAndDecayStep(GAIN attack, GAIN decay);
    void SetAttackStep(GAIN attack);
    void SetDecayStep(GAIN decay);
    void ResetMeterBallistics();
    cMeterNet* GetNetObject() const { return mMeterNet; }

private:
    // Copies the steps into the net object and has it restart its ballistics.
    void PushStepsToNetObject();

    cMeterDriverBase* mTarget;
    cMeterNet* mMeterNet;
};

// One remembered link of a meter.
struct sMeterLink
{
    char mPath[129] = {0};
    UWORD mParameter = 0;
    bool mLinked = false;

    void Store(const char* path, UWORD parameter);
    void Clear();
};

class cMeterWidgetDriverWrapper : public QObject
{
    Q_OBJECT
public:
    cMeterWidgetDriverWrapper(cMeterWidgetBase* widget, const char* name);
    ~cMeterWidgetDriverWrapper() override;

    void Link(const char* sourcePath, UWORD sourceParameter, UBYTE remove);
    void Unlink();
    const char* GetObjectName() const;
    void SetAttackAndDecayStep(GAIN attack, GAIN decay);
    void SetAttackStep(GAIN attack);
    void SetDecayStep(GAIN decay);
    void ResetMeterBallistics();

    cMeterWidgetDisplayDriver* GetDisplayDriver() const { return mDriver; }
    const sMeterLink& GetLink() const { return mLink; }

public slots:
    void MeterWidgetAboutToBeDeleted();

private:
    cMeterWidgetDisplayDriver* mDriver = nullptr;
    cMeterWidgetBase* mWidget;
    sMeterLink mLink;
};

// Queues one meter link and records it; shared by the mono and stereo wrappers.
void LinkMeterWidget(cMeterWidgetBase* widget, cMeterWidgetDisplayDriver* driver, sMeterLink& link,
                     const char* sourcePath, UWORD sourceParameter, UBYTE remove);
