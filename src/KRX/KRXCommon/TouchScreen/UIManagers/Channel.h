/*
 * Gathers what the touch screen asks about one mix rack channel into a single Qt object. Questions
 * about the kind test the fixed mChannelType, questions about the strip test mCST and mCSTN, and a
 * channel has its kind before it has a strip. The name and colour listeners and the two patch
 * point parents call in through the overrides, and the signals carry changes on to forms and QML.
 * Intermediate names are built on first request and kept in buffers the channel owns.
 */
#pragma once
// The touch screen's model of one channel of the mix rack. A channel never
// changes its kind or number; the configuration gives it a strip key (type
// and number), and from the key follow its stereo side, name, colour, the
// patch points it owns, the socket that feeds it, its engine object names,
// meter points and mute parameter. Forms read it by plain calls, QML through
// its properties; both follow it by its signals.
//
// The channel has no lock: forms call it on the GUI thread, the point
// manager's callbacks may run on the syscall thread and its signals then
// reach GUI receivers queued.
#include "KRX/KRXCommon/Metering/MeteringUtility.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/AudioPointParent.h"
#include "KRX/KRXCommon/TouchScreen/UIManagers/NameChangeListener.h"

#include <QColor>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>

class cFXUnit;
class cSocket;
class cUINameColourManager;
struct sMixerConfigurationSettings;

// QObject has to stay the first base, because moc takes the meta-object from the first one listed;
// the listener and point parent bases follow it.
class cChannel : public QObject,
                 public cAudioReceivePointParent,
                 public cAudioSendPointParent,
                 public cNameChangeListener,
                 public cColourChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName NOTIFY NameChanged)
    Q_PROPERTY(QString ShortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(bool Stereo READ IsStereo NOTIFY StereoChanged)
    Q_PROPERTY(bool LeftHandSide READ IsLeftHandSide NOTIFY LeftHandSideChanged)
    Q_PROPERTY(QColor Colour READ GetQColour NOTIFY ColourChanged)
    Q_PROPERTY(bool IsValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool HasGate READ HasGate CONSTANT)
    Q_PROPERTY(bool HasComp READ HasComp CONSTANT)
    Q_PROPERTY(bool HasPEQ READ HasPEQ CONSTANT)
    Q_PROPERTY(bool HasFXUnitPEQ READ HasFXUnitPEQ CONSTANT)
    Q_PROPERTY(bool HasLPF READ HasLPF CONSTANT)
    Q_PROPERTY(bool HasHPF READ HasHPF CONSTANT)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool isInput READ IsInputKind CONSTANT)
    Q_PROPERTY(bool isMixOutput READ IsMixKind CONSTANT)
    Q_PROPERTY(bool isDCA READ IsDCAKind CONSTANT)
    Q_PROPERTY(bool isFX READ IsFX CONSTANT)
    Q_PROPERTY(bool isFXReturn READ IsFXReturnKind CONSTANT)
    Q_PROPERTY(bool isMonitor READ IsMonitorKind CONSTANT)
    Q_PROPERTY(bool HasInputAssigned READ HasInputAssigned NOTIFY HasInputAssignedChanged)
    Q_PROPERTY(int ChannelNumber READ GetChannelNumberInt CONSTANT)
    Q_PROPERTY(bool isShortFXReturn READ IsShortFXReturn NOTIFY IsShortFXReturnChanged)
    Q_PROPERTY(bool isShortFXSend READ IsShortFXSend NOTIFY IsShortFXSendChanged)
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY IsVisibleChanged)
    Q_PROPERTY(bool isHiddenFX READ isHiddenFX NOTIFY isHiddenFXChanged)
    Q_PROPERTY(QString part READ GetPart NOTIFY partChanged)
public:
    // Why QML may not create a channel: the back end makes every channel,
    // whichever form registers the type.
    static constexpr const char* kQmlRefusal = "Cannot instantiate channels";

    // The kind given at construction. GetMuteParam, CreateMixerName and the intermediate names
    // branch on it, so a new kind needs its own case there or it falls to the error branch.
    enum eChannelType : SLONG {
        eInput = 0,
        eMix = 1,
        eFXReturn = 2,
        eDCA = 3,
        eMonitor = 4,
        eMIDI = 5,
        eUnhandled = 6,
        eMuteGroup = 7,
    };
    enum eInsertPoint : SLONG { eInsertA = 0, eInsertB = 1 };
    // The two ends of an insert: the send targets receive audio, the return sources send it back.
    // The struct only borrows the points, and a side that isn't filled in stays null.
    struct sChannelInsertTargetAndSourcePoints {
        cAudioReceivePoint* mInsertSendTargetLHS = nullptr;
        cAudioReceivePoint* mInsertSendTargetRHS = nullptr;
        cAudioSendPoint* mInsertReturnSourceLHS = nullptr;
        cAudioSendPoint* mInsertReturnSourceRHS = nullptr;
    };
    using tTasks = QList<cAudioSendReceivePointManager::sASRPMTask>;
    // The size of each name buffer, ending zero included, so a name holds at most 127 characters.
    // WritePrefixed takes this constant as its limit, so a buffer passed to it must be at least
    // this big.
    static constexpr int kNameBufferSize = 128;

    // The side and surround labels the channel shares with the interface.
    static const QString kPartLR, kPartL, kPartR, kPartM, kPartMsum, kPartC, kPartLFE, kPartsLR, kPartsL, kPartsR;

    cChannel(eChannelType type, UBYTE number, cAudioSendReceivePointManager* manager);
    ~cChannel() override;

    // Listener callback, not the NameChanged(QString) signal below; a connect by member pointer
    // has to choose between the overloads, for instance with qOverload.
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;
    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    // Both hooks run the same pass, which isn't told whether receive or send points changed.
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }

    void SyncState(bool);

    eChannelType GetChannelType() const { return mChannelType; }
    UBYTE GetChannelNumber() const { return mChannelNumber; }
    int GetChannelNumberInt() const { return mChannelNumber; }
    sChannelStripKey GetChannelStripKey() const { return sChannelStripKey(mCST, mCSTN); }
    UBYTE GetBusNumber() const { return mBusNumber; }
    UBYTE GetMixNumber() const { return mMixNumber; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    // The channel keeps ownership. CreateMixerName deletes the old buffer and puts in a new one,
    // so fetch the pointer again instead of storing it.
    const char* GetMixerName() const { return mMixerName; }
    bool IsValid() const { return mCST != eNoChannelStrip; }
    // The right half of a stereo pair is valid but not visible, so a list filtered on this shows
    // the pair once.
    bool IsVisible() const { return mCST != eNoChannelStrip && mLeftHandSide; }
    QString GetPart() const { return mPart; }

    bool IsInputKind() const { return mChannelType == eInput; }
    bool IsMixKind() const { return mChannelType == eMix; }
    bool IsDCAKind() const { return mChannelType == eDCA; }
    bool IsFXReturnKind() const { return mChannelType == eFXReturn; }
    bool IsMonitorKind() const { return mChannelType == eMonitor; }
    // An FX send is an eMix channel told apart by IsFXSend(), whereas an FX return is a kind of
    // its own, hence the two different tests.
    bool IsFX() const { return IsFXSend() || mChannelType == eFXReturn; }
    bool IsFXSend() const;
    bool IsMain() const { return mCST == eMainChannelStrip; }
    bool IsMatrix() const;
    bool IsPAFL() const;
    // Answered from the kind alone, so an input says yes even while it has no strip. The audio
    // object names test mCST instead and come back empty for such a channel.
    bool HasGate() const { return mChannelType == eInput; }
    bool HasHPF() const { return mChannelType == eInput; }
    bool HasLPF() const { return mChannelType == eInput; }
    bool HasPreampModel() const { return mChannelType == eInput; }
    bool HasStereoImage() const { return mChannelType == eInput && mStereo; }
    // A mix needs mHasProcessing as well as its kind, so an unprocessed mix has no PEQ, compressor
    // or GEQ. An FX return answers no here because its EQ belongs to the FX unit and is reported
    // by HasFXUnitPEQ.
    bool HasPEQ() const { return mChannelType == eInput || (mChannelType == eMix && mHasProcessing); }
    bool HasComp() const { return HasPEQ(); }
    bool HasGEQ() const { return mChannelType == eMix && mHasProcessing; }
    bool HasFXUnitPEQ() const { return mChannelType == eFXReturn; }
    bool HasInserts() const;
    bool HasDelays() const { return HasInserts(); }
    bool HasChannelTypeGotPreamp() const;
    bool HasInputAssigned() const;
    bool HasPreamp() const;
    bool isHiddenFX() const;

    UBYTE GetFXUnitNumber() const;
    bool IsShortFXSend() const { return mIsShortFXSend; }
    bool IsShortFXReturn() const { return mIsShortFXReturn; }
    // Each call is a fresh atomic load, and another thread may store in between. Read it once into
    // a local, test that for null and use the local.
    cSocket* GetPreampSocket() const { return mPreampSocket.load(); }
    const char* GetPreampName() const;

    QString GetName() const;
    eLCDBacklightColours GetColour() const;
    QColor GetQColour() const;
    void SetName(QString name);
    void SetColour(eLCDBacklightColours colour);
    void ResetName();

    const char* GetChannelTypeShortName() const;
    QString GetReallyShortChannelTypeName() const;
    QString ShortName() const;
    QString reallyShortName() const;
    QString GetChannelNumberString() const;

    void SetPairedChannel(cChannel* partner);
    // Null for a mono channel even if mPairedChannel still holds a partner, so a caller needs only
    // a null test, not IsStereo() too.
    cChannel* GetPairedChannel() const { return mStereo ? mPairedChannel : nullptr; }
    UBYTE GetMixSourceNumber() const;

    // Engine object names, meter points and mute parameter.
    const char* GetChannelTypeName() const;
    // These object names depend on the current strip and are built on each call; a strip without
    // such an object gives an empty string and a logged error.
    QString GetDigitalAttenuatorName() const;
    QString GetHPFAudioObjectName() const;
    QString GetLPFAudioObjectName() const;
    QString GetGateAudioObjectName() const;
    QString GetGateSCFAudioObjectName() const;
    QString GetStereoImageAudioObjectName() const;
    QString GetPreampModelAudioObjectName() const;
    QString GetCompAudioObjectName() const;
    QString GetPEQAudioObjectName() const;
    QString GetFXUnitPEQAudioObjectName() const;
    QString GetGEQAudioObjectName() const;
    QString GetDelayAudioObjectName() const;
    // Not const, because the first call allocates and fills a buffer that later calls return. The
    // pointer belongs to the channel and is null for a kind that has no such intermediate. The
    // fill takes no lock, so keep these calls on one thread.
    const char* GetHPFIntermediateName();
    const char* GetLPFIntermediateName();
    const char* GetGateIntermediateName();
    const char* GetCompIntermediateName();
    const char* GetPEQIntermediateName();
    const char* GetFXUnitPEQIntermediateName();
    const char* GetProcessingOrderingSelectNetObjectName();
    // Zero means that no mute parameter was found, so test for it before using the result.
    UWORD GetMuteParam() const;
    UBYTE GetNumberOfParamEQBands() const;
    sMeterPoint GetMainMeterPoint() const;
    sMeterPoint GetPostDelayMeterPoint() const;
    sMeterPoint GetPostDigitalAttenMeterPoint() const;
    sMeterPoint GetPostPreampModelMeterPoint() const;
    sMeterPoint GetPostPEQMeterPoint() const;
    sMeterPoint GetPostGEQMeterPoint() const;
    sMeterPoint GetPostCompMeterPoint() const;
    sMeterPoint GetPostGateSCMeterPoint() const;
    sMeterPoint GetPostCompSCMeterPoint() const;
    sMeterPoint GetGateGRMeterPoint() const;
    sMeterPoint GetCompGRMeterPoint() const;
    sMeterPoint GetPostMixMatrixMeterPoint() const;
    sMeterPoint GetMixPostInsertMeterPoint() const;
    sMeterPoint GetMixPostFaderMuteMeterPoint() const;
    sMeterPoint GetFXSendMeterPoint() const;
    sMeterPoint GetFXUnitPreEQMeterPoint() const;
    sMeterPoint GetFXUnitPostEQMeterPoint() const;
    sMeterPoint GetPAFLChannelMeterPoint() const;

    // Patch operations.
    void ClaimAudioParentage();
    void ReleaseAllParentage();
    cAudioReceivePoint* GetChannelStart() const;
    cAudioSendPoint* GetInputSource() const;
    cAudioSendPoint* GetInsertSendPoint(eInsertPoint insert) const;
    cAudioReceivePoint* GetInsertReturnPoint(eInsertPoint insert) const;
    void SetInputSource(cAudioSendPoint* source, cAudioSendPoint* rightSource);
    void SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert);
    tTasks CreateSetInputTask(cAudioSendPoint* source) const;
    tTasks CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert, bool unpatchFirst) const;
    tTasks CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const;
    void ValidateAllChanges();
    tTasks StereoInputAndMixValidation() const;
    tTasks InsertValidation(eInsertPoint insert) const;
    void SetCurrentPreampProperties();
    void PrintSendReceivePoints() const;

    static bool IsChannelStartType(int targetType);
    static bool IsInsertReturnType(int targetType, eInsertPoint insert);
    static bool IsInsertSendType(int sourceType, eInsertPoint insert);

    Q_INVOKABLE QColor getQColorWithAlpha(int Alpha) const;
    Q_INVOKABLE double getContrastRatio(QColor LighterColour, QColor DarkerColour) const;
    Q_INVOKABLE QString getChannelTypeShortName() const { return QString::fromLatin1(GetChannelTypeShortName()); }

public slots:
    void IsShortFXSendChangedSlot(bool IsFXSendShort);
    void IsShortFXReturnChangedSlot(bool IsFXReturnShort);

signals:
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NewNumberString);
    void ReceivePointUpdated(cChannel* Channel);
    void SendPointUpdated(cChannel* Channel);
    void ChannelStartReceivePointUpdated(cChannel* Channel);
    void InsertReturnReceivePointUpdated(cChannel* Channel);
    void InsertSendPointUpdated(cChannel* Channel);
    void NameChanged(QString Name);
    void StereoChanged(bool Stereo);
    void ColourChanged(QColor Colour);
    void LeftHandSideChanged(bool LeftHandSide);
    void ShortNameChanged(QString ShortName);
    void reallyShortNameChanged(QString);
    void IsValidChanged(bool);
    void HasInputAssignedChanged(bool);
    void IsShortFXReturnChanged(bool);
    void IsShortFXSendChanged(bool);
    void IsVisibleChanged(bool);
    void partChanged(QString);
    void isHiddenFXChanged(bool);
    void HasPreampChanged();
    void ChannelStripKeyChanged();

private:
    static sMixerConfigurationSettings MixerConfiguration();
    static const char* Prefix();
    bool IsMuteGroup() const { return mChannelType == eMuteGroup; }
    bool IsMixStripOtherThanFXSend() const;
    void CreateMixerName();
    void CreatePart();
    void FreeIntermediateNames();
    const char* SideText() const;
    QString MixBusName(const char* format) const;
    QString InputName(const char* format, int number) const;
    const char* CachedName(char*& buffer, const char* text);
    sMeterPoint Meter(int type, int number) const;
    sMeterPoint NoMeter(const char* format) const;
    template <typename tPoint>
    static tPoint* FirstOf(const tClaimedPoints<tPoint>& points, bool (*test)(int, eInsertPoint), eInsertPoint insert);

    eChannelType mChannelType;
    // Counts from 0. Engine names add 1, while the mute parameter and the input and mix meter
    // points use it as it is.
    UBYTE mChannelNumber;
    cAudioSendReceivePointManager* mPointManager;
    // With eNoChannelStrip the channel has no place on the desk: IsValid and IsVisible are false
    // and the strip-based names are empty.
    eChannelStripType mCST = eNoChannelStrip;
    UBYTE mCSTN = 0;
    bool mStereo = false;
    // Starts true, so IsVisible depends on the strip alone until the channel is made a right side.
    bool mLeftHandSide = true;
    bool mIsShortFXSend = false;
    bool mIsShortFXReturn = false;
    UBYTE mBusNumber = 0;
    UBYTE mMixNumber;
    bool mHasProcessing = false;
    cChannel* mPairedChannel = nullptr;
    // Null means not built yet, and CachedName fills it once. These buffers come from new char[],
    // so they need delete[] and must be set back to null when freed, or CachedName would hand out
    // a dead pointer.
    char* mHPFIntermediateName = nullptr;
    char* mLPFIntermediateName = nullptr;
    char* mGateIntermediateName = nullptr;
    char* mCompIntermediateName = nullptr;
    char* mPEQIntermediateName = nullptr;
    char* mFXUnitPEQIntermediateName = nullptr;
    char* mProcessingOrderingSelectName = nullptr;
    // Unlike the lazy names above, this is replaced by CreateMixerName, and an empty string, not
    // null, then stands for a channel without a mixer.
    char* mMixerName = nullptr;
    // Set on whichever thread ends a patch batch, read by forms on the GUI thread.
    std::atomic<cSocket*> mPreampSocket{nullptr};
    // The sockets whose preamp changes this channel is connected to.
    QSet<cSocket*> mPreampSocketsHeard;
    QString mPart;
    // The FX unit whose short-send flag this FX send channel follows.
    cFXUnit* mShortSendUnit = nullptr;
    // Kept from construction: the holder is going away when its channels are.
    cUINameColourManager* mNames;
};
