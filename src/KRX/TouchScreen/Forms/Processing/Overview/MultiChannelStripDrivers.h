#pragma once
// The QML drivers of the Bank page's strips, as their back ends hold them:
// the EQ curve, pan and channel meters every strip shows, and the preamp,
// polarity, SRC and compressor drivers of the input and mix output strips.
// The QML items own the drivers; the back ends only name and link them and
// give them back to QML through their properties.
class cPEQQmlDriverWrapper;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotMeterDriver;
class cQtSignalSlotSwitchDriver;

class cMultiChannelStripDrivers
{
public:
    cPEQQmlDriverWrapper* Get_peqGraphDriverWrapper() const { return mPEQGraph; }
    cQtSignalSlotContinuousControllerDriver* Get_panDriver() const { return mPan; }
    cQtSignalSlotMeterDriver* Get_channelMeterLeftDriver() const { return mChannelMeterLeft; }
    cQtSignalSlotMeterDriver* Get_channelMeterRightDriver() const { return mChannelMeterRight; }

protected:
    cPEQQmlDriverWrapper* mPEQGraph = nullptr;
    cQtSignalSlotContinuousControllerDriver* mPan = nullptr;
    cQtSignalSlotMeterDriver* mChannelMeterLeft = nullptr;
    cQtSignalSlotMeterDriver* mChannelMeterRight = nullptr;
};

class cMultiChannelPreampStripDrivers
{
public:
    cQtSignalSlotMeterDriver* Get_preampMeterLeftDriver() const { return mPreampMeterLeft; }
    cQtSignalSlotMeterDriver* Get_preampMeterRightDriver() const { return mPreampMeterRight; }
    cQtSignalSlotContinuousControllerDriver* Get_preampDriver() const { return mPreamp; }
    cQtSignalSlotSwitchDriver* Get_padDriver() const { return mPad; }
    cQtSignalSlotSwitchDriver* Get_phantomPowerDriver() const { return mPhantomPower; }
    cQtSignalSlotSwitchDriver* Get_polDriver() const { return mPol; }
    cQtSignalSlotSwitchDriver* Get_srcBypassDriver() const { return mSRCBypass; }
    cQtSignalSlotContinuousControllerDriver* Get_compGraphThresholdDriver() const { return mCompThreshold; }
    cQtSignalSlotContinuousControllerDriver* Get_compGraphGainDriver() const { return mCompGain; }
    cQtSignalSlotContinuousControllerDriver* Get_compGraphRatioDriver() const { return mCompRatio; }
    cQtSignalSlotSwitchDriver* Get_compGraphKneeDriver() const { return mCompKnee; }
    cQtSignalSlotSwitchDriver* Get_compGraphBypassDriver() const { return mCompBypass; }
    cQtSignalSlotSwitchDriver* Get_compGraphTypeDriver() const { return mCompType; }
    cQtSignalSlotMeterDriver* Get_compGRMeterDriver() const { return mCompGRMeter; }

protected:
    // The compressor graph's group is complete: it links only then.
    bool HasCompGraphDrivers() const
    {
        return mCompThreshold && mCompGain && mCompRatio && mCompKnee && mCompBypass && mCompType;
    }

    cQtSignalSlotMeterDriver* mPreampMeterLeft = nullptr;
    cQtSignalSlotMeterDriver* mPreampMeterRight = nullptr;
    cQtSignalSlotContinuousControllerDriver* mPreamp = nullptr;
    cQtSignalSlotSwitchDriver* mPad = nullptr;
    cQtSignalSlotSwitchDriver* mPhantomPower = nullptr;
    cQtSignalSlotSwitchDriver* mPol = nullptr;
    cQtSignalSlotSwitchDriver* mSRCBypass = nullptr;
    cQtSignalSlotContinuousControllerDriver* mCompThreshold = nullptr;
    cQtSignalSlotContinuousControllerDriver* mCompGain = nullptr;
    cQtSignalSlotContinuousControllerDriver* mCompRatio = nullptr;
    cQtSignalSlotSwitchDriver* mCompKnee = nullptr;
    cQtSignalSlotSwitchDriver* mCompBypass = nullptr;
    cQtSignalSlotSwitchDriver* mCompType = nullptr;
    cQtSignalSlotMeterDriver* mCompGRMeter = nullptr;
};
