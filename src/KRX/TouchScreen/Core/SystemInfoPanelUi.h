/*
 * Gathers the layouts and child widgets of one panel in a plain struct, with setupUi taking the
 * panel they belong to. The widget classes are only declared here, so code that calls through a
 * pointer must include that widget's own header. The pointers have no initial values and must not
 * be read before they are assigned, and the struct has no destructor to delete what they point to.
 */
#pragma once
// The widget set of the home screen's system information panel, in the
// panel's 780 x 554 design units (scaled by the panel once built).
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class cClockWidget;
class cImageWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

struct Ui_cSystemInfoPanel {
    QHBoxLayout* horizontalLayout;
    cStyledPanel* mSystemStatusPanel;
    QVBoxLayout* mDevicesLayout;
    cSwitchWidget* mStageBoxDeviceButton;
    cSwitchWidget* mSurfaceDeviceButton;
    cImageWidget* mStageBoxStatusIcon;
    cImageWidget* mSurfaceStatusIcon;
    QVBoxLayout* mCorvelDevicesLayout;
    cStyledPanel* mSystemInfoPanel;
    cImageWidget* mKRXLogo;
    cTextDisplay* mFirmwareVersionLabel;
    cTextDisplay* mCurrentUserLabel;
    cTextDisplay* mLastShowLabel;
    cTextDisplay* mLastSceneLabel;
    cTextDisplay* mFirmwareVersionText;
    cTextDisplay* mCurrentUserText;
    cTextDisplay* mLastShowText;
    cTextDisplay* mLastSceneText;
    cStyledPanel* mClockPanel;
    cSwitchWidget* mUsersButton;
    cSwitchWidget* mLockButton;
    cSwitchWidget* mPowerDownButton;
    cTextDisplay* mUsersLabel;
    cTextDisplay* mLockLabel;
    cTextDisplay* mPowerDownLabel;
    cClockWidget* mClock;

    void setupUi(QWidget* panel);
};
