#pragma once
// One soft-rotary block of an East page: what the surface's upper or lower
// block of three rotaries controls (gate, compressor, FX or send levels), the
// same three controls on screen, and, while its page is the current one, the
// links that put the surface's rotaries, In key and LEDs on those controls.
// The on-screen controls stay linked to the engine for the block's lifetime.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "KRX/KRXCommon/UserProfile/UserProfile.h"
#include "KRX/KRXCommon/Surface/SoftPage.h"
#include "KRX/KRXQtGUIComponents/CompressorGraphWidget.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"

#include <QColor>
#include <QMetaObject>
#include <QPoint>
#include <QWidget>

#include <memory>

class cChannel;
class cCompressorTypeWatcher;
class cEastPeakIntermediate;
class cEastSpecialBlock;
class cEastSwitchIntermediate;
class cFXUnit;
class cPanWidget;
class cPermissionBlockingWidget;
class cQZCCFormat;
class cRotaryWidget;
class cTFTSoftRotaryManager;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cEastComponentBlock : public QWidget
{
    Q_OBJECT
public:
    enum eSoftRotaryControlType {
        eNone = 0,
        eGateAttack = 1,
        eGateRelease = 2,
        eGateHold = 3,
        eGateThreshold = 4,
        eGateDepth = 5,
        eCompAttack = 6,
        eCompRelease = 7,
        eRatio = 8,
        eCompThreshold = 9,
        eCompGain = 10,
        eFXParameter = 11,
        eSendLevel = 12,
    };
    static constexpr int kPositions = 3;
    static constexpr UWORD kSurfaceRange = 4100, kSurfaceValue = 4103, kSurfaceDelta = 4106;
    static constexpr UWORD kLowerSurfaceRange = 4115, kLowerSurfaceValue = 4118, kLowerSurfaceDelta = 4121;

    cEastComponentBlock(UBYTE page, bool upper, sSoftControlBlock block, eTouchScreenType type, QWidget* parent);
    ~cEastComponentBlock() override;

    static eSoftRotaryControlType GetControlType(UBYTE blockType, UBYTE position);
    static QColor EnumToColour(UBYTE colour);
    // The soft rotary manager of a screen, found by its name; null without one.
    static cTFTSoftRotaryManager* SoftRotaryManager(eTouchScreenType type);

    void Link();
    void Unlink();
    void ForceControls(bool forced);
    void Layout();

    bool IsLinked() const { return mLinked; }
    bool IsForced() const { return mForced; }
    UBYTE GetBlockType() const { return mBlock.Field(sSoftControlBlock::eBlockType); }
    UBYTE GetBehaviour() const { return mBlock.Field(sSoftControlBlock::eBehaviour); }
    QByteArray ObjectName(const char* format, int position = 0) const;
    bool IsControlLinked(int position) const { return mPositions[position].controlLinked; }
    bool IsPanLinked(int position) const { return mPositions[position].panLinked; }
    bool IsInLinked() const { return mInLinked; }
    bool IsPeakLinked() const { return mPeakLinked; }
    bool CouldControlBeConnected(int position, bool ignorePermission) const;
    bool HavePermission() const;
    // The right the block's controls need, by its type and channel; false for
    // a type that needs none. `channelKnown` is false while a followed
    // channel is missing.
    bool RequiredPermission(eUserPermissions& permission, bool& channelKnown) const;
    cPermissionBlockingWidget* GetPermissionBlocker(int position) const { return mPositions[position].blocker; }
    bool CouldBlockBeActive() const;
    cRotaryWidget* GetRotary(int position) const { return mPositions[position].rotary; }
    cTextDisplay* GetLabel(int position) const { return mPositions[position].label; }
    cTextDisplay* GetLabel2(int position) const { return mPositions[position].label2; }
    cValueWidget* GetValueWidget(int position) const { return mPositions[position].value; }
    cPanWidget* GetPanWidget(int position) const { return mPositions[position].pan; }
    cTextDisplay* GetTitle() const { return mTitle; }
    cTextDisplay* GetChannelName() const { return mChannelName; }
    cTextDisplay* GetChannelTypeNumber() const { return mChannelTypeNumber; }
    cEastSpecialBlock* GetSpecialBlock() const { return mSpecialBlock; }
    eCompressType GetCompressorType() const { return mCompressorType; }

signals:
    void PageLeft();
    void PageRight();

public slots:
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);
    void ChangeChannel(cChannel* Channel);
    void MixChannelChanged(cChannel* Channel);
    void ChannelNameChanged(QString ChannelName);
    void ResetControlLabel2s();
    void CompressorTypeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct sPosition {
        cRotaryWidget* rotary = nullptr;
        cTextDisplay* label = nullptr;
        cTextDisplay* label2 = nullptr;
        cValueWidget* value = nullptr;
        cPanWidget* pan = nullptr;
        cUserControlDriverWrapper* control = nullptr;
        cUserControlDriverWrapper* panControl = nullptr;
        // Over the on-screen rotary: the mouse needs the same right as the
        // surface's rotaries, and a refused touch says why.
        cPermissionBlockingWidget* blocker = nullptr;
        bool controlLinked = false;
        bool panLinked = false;
        bool delta = false;
        UWORD fxSlot = 0;
        QMetaObject::Connection label2Connection;
    };

    bool IsCompressorBlock() const;
    bool IsGateBlock() const;
    // The channel a block works on by its behaviour: the locked channel's
    // left-hand side, the selected channel or the current mix.
    cChannel* LockedChannel() const;
    cChannel* BehaviourChannel() const;
    static cChannel* LeftHandSide(cChannel* channel);
    QByteArray SelectorName() const;
    QByteArray DynamicsName(cChannel* channel, bool compressor) const;
    cFXUnit* FXUnit() const;
    // The effect parameter a position of an FX block drives; false when it drives none.
    bool FXParameterOf(int position, sIFXCCParameter& parameter) const;

    QString GetTitleText() const;
    QString GetControlLabel(int position) const;
    QString GetControlLabel2(int position) const;
    void ListenToLabelChanges(int position);
    bool IsValueWidgetVisible(int position) const;
    void CreateUserControlDriver(int position);
    bool AttemptToLink(eSoftRotaryControlType type, int position);
    bool ChannelLockedLink(eSoftRotaryControlType type, int position);
    bool FollowSelLink(eSoftRotaryControlType type, int position);
    bool AttemptToLinkSendPan(int position);
    bool CreateSendLevelLink(sChannelStripKey send, cChannel* other, int position, UBYTE remove);
    bool CreateSendPanLink(sChannelStripKey send, cChannel* other, int position, UBYTE remove);
    bool AttemptToLinkCompressorTypeWatcher();
    void CreateInAndPeakDrivers();
    void CreateAllSoftRotaryLinks(UBYTE remove);
    void CreatePhysicalRotaryLinks(int position, UBYTE remove);
    void ShowHideControls();
    void ShowControlsComponents(int position);
    void HideControlsComponents(int position);
    void ShowHideTitleLabelsAndSpecialBlock();
    void SetChannelNameInfo();
    void DisconnectChannelNameConnection();
    void FollowChannel(cChannel*& member, cChannel* channel, bool toldSpecialBlock);
    void UpdatePermissionBlockers();

    UBYTE mPage;
    bool mUpper;
    eTouchScreenType mType;
    sSoftControlBlock mBlock;
    cChannel* mSelectedChannel = nullptr;
    cChannel* mCurrentMix = nullptr;
    eCompressType mCompressorType = eCompressType(0);
    sPosition mPositions[kPositions];
    cEastSwitchIntermediate* mInSwitch = nullptr;
    bool mInLinked = false;
    cEastPeakIntermediate* mPeak = nullptr;
    bool mPeakLinked = false;
    cCompressorTypeWatcher* mTypeWatcher = nullptr;
    cEastSpecialBlock* mSpecialBlock = nullptr;
    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mChannelName = nullptr;
    cTextDisplay* mChannelTypeNumber = nullptr;
    cTextDisplay* mFXProgramName = nullptr;
    bool mLinked = false;
    bool mForced = false;
    bool mSwiped = false;
    QPoint mPressPosition;
    int mSwipeThreshold;
    cChannel* mNameChannel = nullptr;
    QMetaObject::Connection mNameConnection;
    std::unique_ptr<cQZCCFormat> mGainFormat;
    std::unique_ptr<cQZCCFormat> mTimeFormat;
};
