#pragma once
// One strip of a south meter bank: the drivers of a channel's level meters
// (two for a stereo pair), its compressor and gate gain reduction and their
// in switches, linked to the local metering repeater and to the channel's
// dynamics objects; or a gap, holding only its spacer.
#include "Common/Qt/QZTypes.h"

#include <QObject>

class cChannel;
class cChannelSpacerObject;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;
class cSouthMeterDisplay;

class cSouthMeterBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* unwrap READ unwrap CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* leftMeterBackend READ leftMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* rightMeterBackend READ rightMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* compGRMeterBackend READ compGRMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* compInBackend READ compInBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotMeterDriver* gateGRMeterBackend READ gateGRMeterBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* gateInBackend READ gateInBackend CONSTANT)
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)
public:
    // Level meters: -48 dB to 0 dB, immediate attack, 3 dB decay per reading.
    static constexpr GAIN kLevelBottom = -12288;
    static constexpr GAIN kLevelDecay = -768;
    // Gain reduction: 25 dB, the meter object steps at once both ways.
    static constexpr GAIN kGRBottom = -6400;
    static constexpr GAIN kImmediateStep = 32767;
    static constexpr UWORD kLevelParameter = 4097;
    static constexpr UWORD kGRParameter = 4096;
    static constexpr UWORD kCompInParameter = 4103;
    static constexpr UWORD kGateInParameter = 4101;

    // A channel strip at the given row of the view's strip model; without
    // drivers or links when the view is built without them.
    cSouthMeterBackend(cChannel* channel, int row, cSouthMeterDisplay* view);
    // A gap; the back end owns the spacer.
    cSouthMeterBackend(cChannelSpacerObject* spacer, QObject* parent);
    ~cSouthMeterBackend() override;

    // Queue the strip's link commands; the argument is their remove flag.
    void Link(UBYTE Remove);
    void LinkLeftMeter(UBYTE Remove);
    void LinkRightMeter(UBYTE Remove);
    void LinkComp(UBYTE Remove);
    void LinkGate(UBYTE Remove);
    // Destroys every driver's net object now; the back end itself goes later.
    void Unregister();

    bool hidden() const;
    // The channel of the strip (QML reads its name and colour), or the spacer.
    QObject* unwrap() const;
    cChannel* GetMeteredChannel() const { return mMeteredChannel; }

    cQtSignalSlotMeterDriver* leftMeterBackend() const { return mLeftMeter; }
    cQtSignalSlotMeterDriver* rightMeterBackend() const { return mRightMeter; }
    cQtSignalSlotMeterDriver* compGRMeterBackend() const { return mCompGRMeter; }
    cQtSignalSlotSwitchDriver* compInBackend() const { return mCompIn; }
    cQtSignalSlotMeterDriver* gateGRMeterBackend() const { return mGateGRMeter; }
    cQtSignalSlotSwitchDriver* gateInBackend() const { return mGateIn; }

signals:
    void hiddenChanged(bool);

private:
    UWORD SourceParameter(const cChannel* side, bool ownPoint) const;
    void LinkMeter(cQtSignalSlotMeterDriver* driver, UWORD sourceParameter, UWORD destinationParameter,
                   UBYTE Remove);

    cChannel* mChannel = nullptr;
    cChannel* mMeteredChannel = nullptr;
    cChannelSpacerObject* mSpacer = nullptr;
    cSouthMeterDisplay* mView = nullptr;
    cQtSignalSlotMeterDriver* mLeftMeter = nullptr;
    cQtSignalSlotMeterDriver* mRightMeter = nullptr;
    cQtSignalSlotMeterDriver* mCompGRMeter = nullptr;
    cQtSignalSlotSwitchDriver* mCompIn = nullptr;
    cQtSignalSlotMeterDriver* mGateGRMeter = nullptr;
    cQtSignalSlotSwitchDriver* mGateIn = nullptr;
};
