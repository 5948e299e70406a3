/*
 * Gives QML a read-only view of one strip and takes its inputs from C++. QML binds to the
 * properties, whose getters return plain members, and reads them again when the matching NOTIFY
 * signal is emitted. In the other direction SetChannel and the public slots bring in the shown
 * channel, the selected mix and changes of type or of sends on faders. The two highlight flags and
 * the type name are the strip's own state, which QML reads as finished values instead of working
 * them out itself.
 */
#pragma once
// One fader strip of the editor window's surface picture: a QML driver for
// every key, LED, display, fader and meter of the strip, each linked by name
// to the surface object of the same control, so the picture behaves like the
// strip of the surface. It also knows the channel it shows on the bank's
// current layer and the selected mix, and from the two whether its fader is a
// send level to that mix and whether its pre/post and on keys act on it.
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchNonPollingDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/QZNetDrivers/QtSignalSlotSwitchDriver.h"

#include <QObject>
#include <QString>

// No property has a WRITE accessor, so QML cannot replace a driver or force a highlight; what the
// user does goes through the driver objects themselves. Reading an object through a property does
// not hand it to the QML engine, so its lifetime stays with the C++ side.
class cSurfaceQmlStrip : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cQtSignalSlotSwitchNonPollingDriver* prePostSwitchDriver READ GetPrePostSwitchDriver NOTIFY prePostSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* prePostLEDDriver READ GetPrePostLEDDriver NOTIFY prePostLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* prePostModeDriver READ GetPrePostModeDriver NOTIFY prePostModeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchNonPollingDriver* onSwitchDriver READ GetOnSwitchDriver NOTIFY onSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* onLEDDriver READ GetOnLEDDriver NOTIFY onLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* onModeDriver READ GetOnModeDriver NOTIFY onModeDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* muteSwitchDriver READ GetMuteSwitchDriver NOTIFY muteSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* dcaMuteLEDDriver READ GetDcaMuteLEDDriver NOTIFY dcaMuteLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* selSwitchDriver READ GetSelSwitchDriver NOTIFY selSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* mixSwitchDriver READ GetMixSwitchDriver NOTIFY mixSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* paflSwitchDriver READ GetPaflSwitchDriver NOTIFY paflSwitchDriverChanged)
    Q_PROPERTY(cQtSignalSlotStringDriver* channelNameDriver READ GetChannelNameDriver NOTIFY channelNameDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* channelColorDriver READ GetChannelColorDriver NOTIFY channelColorDriverChanged)
    Q_PROPERTY(QString channelTypeName READ GetChannelTypeName NOTIFY channelTypeNameChanged)
    Q_PROPERTY(cQtSignalSlotContinuousControllerDriver* faderDriver READ GetFaderDriver NOTIFY faderDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterDriver READ GetChannelMeterDriver NOTIFY channelMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelGRMeterDriver READ GetChannelGRMeterDriver NOTIFY channelGRMeterDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* channelGateActiveLEDDriver READ GetChannelGateActiveLEDDriver NOTIFY channelGateActiveLEDDriverChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* channelPeakLEDDriver READ GetChannelPeakLEDDriver NOTIFY channelPeakLEDDriverChanged)
    Q_PROPERTY(bool highlightLevel READ GetHighlightLevel NOTIFY highlightLevelChanged)
    Q_PROPERTY(bool highlightPrePostOn READ GetHighlightPrePostOn NOTIFY highlightPrePostOnChanged)
    Q_PROPERTY(QObject* mixChannel READ GetMixChannel NOTIFY mixChannelChanged)
public:
    // stripNumber counts across the surface from 1, bankNumber is 1..3 and
    // stripIndexInBank counts from 0. Makes net objects: GUI thread, with the
    // poll lock held by the caller.
    cSurfaceQmlStrip(int stripNumber, int bankNumber, int stripIndexInBank, QObject* parent = nullptr);
    // Runs before QObject's own destructor, which deletes child objects: whatever is parented to
    // the strip is still alive in this body.
    ~cSurfaceQmlStrip() override;

    // The three numbers are not properties, so a QML binding cannot read them. Mind the different
    // bases: the surface's first strip has number 1 but index 0 in its bank.
    int GetStripNumber() const { return mStripNumber; }
    int GetBankNumber() const { return mBankNumber; }
    int GetStripIndexInBank() const { return mStripIndexInBank; }

    // The channel shown on the bank's current layer; null for none.
    void SetChannel(QObject* channel);
    // For C++ callers alone: unlike the mix channel, the shown channel has no property and no
    // change signal.
    QObject* GetChannel() const { return mChannel; }
    // Null until a mix channel is set, which a QML binding sees as null and has to allow for.
    QObject* GetMixChannel() const { return mMixChannel; }
    bool GetHighlightLevel() const { return mHighlightLevel; }
    bool GetHighlightPrePostOn() const { return mHighlightPrePostOn; }
    QString GetChannelTypeName() const { return mChannelTypeName; }

    // Pre/post and on each have separate drivers for key, LED and mode, with the key's of the
    // non-polling class. Mute, sel, mix and PAFL make do with one switch driver for the key.
    cQtSignalSlotSwitchNonPollingDriver* GetPrePostSwitchDriver() const { return mPrePostSwitchDriver; }
    cQtSignalSlotSwitchDriver* GetPrePostLEDDriver() const { return mPrePostLEDDriver; }
    cQtSignalSlotSwitchDriver* GetPrePostModeDriver() const { return mPrePostModeDriver; }
    cQtSignalSlotSwitchNonPollingDriver* GetOnSwitchDriver() const { return mOnSwitchDriver; }
    cQtSignalSlotSwitchDriver* GetOnLEDDriver() const { return mOnLEDDriver; }
    cQtSignalSlotSwitchDriver* GetOnModeDriver() const { return mOnModeDriver; }
    cQtSignalSlotSwitchDriver* GetMuteSwitchDriver() const { return mMuteSwitchDriver; }
    cQtSignalSlotSwitchDriver* GetDcaMuteLEDDriver() const { return mDcaMuteLEDDriver; }
    cQtSignalSlotSwitchDriver* GetSelSwitchDriver() const { return mSelSwitchDriver; }
    cQtSignalSlotSwitchDriver* GetMixSwitchDriver() const { return mMixSwitchDriver; }
    cQtSignalSlotSwitchDriver* GetPaflSwitchDriver() const { return mPaflSwitchDriver; }
    cQtSignalSlotStringDriver* GetChannelNameDriver() const { return mChannelNameDriver; }
    cQtSignalSlotSwitchDriver* GetChannelColorDriver() const { return mChannelColorDriver; }
    // Not a property and not invokable, so QML cannot reach this driver; it gets the type as text
    // through channelTypeName.
    cQtSignalSlotSwitchDriver* GetChannelTypeDriver() const { return mChannelTypeDriver; }
    cQtSignalSlotContinuousControllerDriver* GetFaderDriver() const { return mFaderDriver; }
    cQtSignalSlotMeterDriver* GetChannelMeterDriver() const { return mChannelMeterDriver; }
    cQtSignalSlotMeterDriver* GetChannelGRMeterDriver() const { return mChannelGRMeterDriver; }
    cQtSignalSlotSwitchDriver* GetChannelGateActiveLEDDriver() const { return mChannelGateActiveLEDDriver; }
    cQtSignalSlotSwitchDriver* GetChannelPeakLEDDriver() const { return mChannelPeakLEDDriver; }

public slots:
    // Takes a plain QObject, so a signal that carries the mix as a QObject pointer can be
    // connected directly.
    void ChangeMixChannel(QObject* MixChannel);
    void ChannelStripTypeChanged();
    // Brings no value with it, as the two type slots do not either: the new state has to be
    // fetched, not taken from the call.
    void NoSendsOnFadersUpdated();
    // An incoming slot, easily confused with the outgoing signal channelTypeNameChanged, which
    // tells QML to read the name again.
    void channelTypeChanged();

signals:
    // Each signal down to mixChannelChanged is the NOTIFY of one property, and moc ties them by
    // name: rename one here and its Q_PROPERTY line must change too.
    void prePostSwitchDriverChanged();
    void prePostLEDDriverChanged();
    void prePostModeDriverChanged();
    void onSwitchDriverChanged();
    void onLEDDriverChanged();
    void onModeDriverChanged();
    void muteSwitchDriverChanged();
    void dcaMuteLEDDriverChanged();
    void selSwitchDriverChanged();
    void mixSwitchDriverChanged();
    void paflSwitchDriverChanged();
    void channelNameDriverChanged();
    void channelColorDriverChanged();
    void faderDriverChanged();
    void channelMeterDriverChanged();
    void channelGRMeterDriverChanged();
    void channelGateActiveLEDDriverChanged();
    void channelPeakLEDDriverChanged();
    void channelTypeNameChanged();
    void highlightLevelChanged();
    void highlightPrePostOnChanged();
    void mixChannelChanged();

private:
    // The driver pointers start as null, so the drivers must have been made before they can be
    // named and linked.
    void NameAndLinkDrivers();
    void UpdateHighlights();
    // A binding reads the getter while the signal is being emitted, so the member must hold its
    // new value before highlightLevelChanged goes out; the same holds for the pre/post and on
    // flag.
    void SetHighlightLevel(bool on);
    void SetHighlightPrePostOn(bool on);
    // Gets both channels as arguments, so it does not depend on whether mChannel has been
    // overwritten yet. Either can be absent: mChannel starts as null, and SetChannel takes null
    // for no channel.
    void FollowStripKey(QObject* oldChannel, QObject* newChannel);

    // Fixed for the strip's life: another place on the surface needs another object, and QML needs
    // no change signal for them.
    const int mStripNumber;
    const int mBankNumber;
    const int mStripIndexInBank;

    // Null until assigned, and the getters pass that null on. A driver put in after QML has read
    // its property shows up there once the NOTIFY signal is emitted.
    cQtSignalSlotSwitchNonPollingDriver* mPrePostSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver* mPrePostLEDDriver = nullptr;
    cQtSignalSlotSwitchDriver* mPrePostModeDriver = nullptr;
    cQtSignalSlotSwitchNonPollingDriver* mOnSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver* mOnLEDDriver = nullptr;
    cQtSignalSlotSwitchDriver* mOnModeDriver = nullptr;
    cQtSignalSlotSwitchDriver* mMuteSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver* mDcaMuteLEDDriver = nullptr;
    cQtSignalSlotSwitchDriver* mSelSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver* mMixSwitchDriver = nullptr;
    cQtSignalSlotSwitchDriver* mPaflSwitchDriver = nullptr;
    cQtSignalSlotStringDriver* mChannelNameDriver = nullptr;
    cQtSignalSlotSwitchDriver* mChannelColorDriver = nullptr;
    cQtSignalSlotSwitchDriver* mChannelTypeDriver = nullptr;
    QString mChannelTypeName;
    cQtSignalSlotContinuousControllerDriver* mFaderDriver = nullptr;
    cQtSignalSlotMeterDriver* mChannelMeterDriver = nullptr;
    cQtSignalSlotMeterDriver* mChannelGRMeterDriver = nullptr;
    cQtSignalSlotSwitchDriver* mChannelGateActiveLEDDriver = nullptr;
    cQtSignalSlotSwitchDriver* mChannelPeakLEDDriver = nullptr;
    bool mHighlightLevel = false;
    bool mHighlightPrePostOn = false;
    // Both channels are plain pointers, not QPointers: Qt does not clear them when the object is
    // destroyed, so they must be replaced or set to null before the channel goes.
    QObject* mChannel = nullptr;
    QObject* mMixChannel = nullptr;
    // Has no getter or property, so QML can notice it only by its effect on other members.
    bool mNoSendsOnFaders = false;
};
