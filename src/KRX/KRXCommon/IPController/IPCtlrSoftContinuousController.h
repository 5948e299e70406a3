#pragma once
// The live side of one encoder of a network remote controller: turns the
// encoder's setting into a link between the engine parameter it controls and
// the manager's encoder value parameter, tells the manager the encoder's
// range, and links the channel's name, colour and meter to the encoder's LCD
// screen manager.
//
//   function                  engine parameter (assignment helpers)     both ways  name+colour  meter
//   0 Unused                  zero-dB object, 0x1004                    no         no           no
//   1 Input Level             gain of the channel                       yes        yes          yes
//   2 Mix, 3 DCA Level        gain of the channel                       yes        yes          if it has one
//   4-6 Send Levels           send gain, channel to receiving mix       yes        yes          yes
//   7 Pan                     pan of the channel                        yes        yes          no
//   8-10 Send Pans            send pan, channel to receiving mix        yes        yes          no
//   11 Gain (inputs only)     "StageBox Analogue Input, Number %02d"    yes        no           no
//                             0x1001
//
// Only an encoder with a screen of its own (index below the number of
// screens: on a Lumo6 the main encoders 0-5, not the shift encoders 6-11)
// brings the channel's name, colour and meter to a screen.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXCommon/IPController/IPCtlrContinuousControllerSetting.h"
#include "KRX/KRXCommon/SoftControls/IPControllerManagerType.h"

class cIPCtlrManagerBase;
class cSoftControlAssignmentHelpers;

class cIPCtlrSoftContinuousController
{
public:
    static constexpr UWORD kZerodBParameter = 0x1004;
    static constexpr UWORD kAnalogueInputGainParameter = 0x1001;
    static constexpr const char* kAnalogueInputName = "StageBox Analogue Input, Number %02d";

    // Copies the setting and makes its links. The manager name and the
    // helpers are used, not copied; the name prefix is copied.
    cIPCtlrSoftContinuousController(cIPCtlrContinuousControllerSetting& setting, const char* managerName,
                                    UWORD valueParameter, const char* namePrefix, cIPCtlrManagerBase* manager,
                                    eIPControllerManagerType model, UBYTE slotIndex, UBYTE encoderIndex,
                                    cSoftControlAssignmentHelpers* helpers);
    virtual ~cIPCtlrSoftContinuousController();

    // Makes (remove 0) or removes (any other value) the links of the current setting.
    void ConfigureFromSetting(UBYTE remove);
    // Removes the old links, takes the setting, links again and clears the dirty flag.
    void NewSetting(cIPCtlrContinuousControllerSetting& setting);

    // The channel or the receiving mix is a group, aux, FX send, main or matrix.
    bool MixerConfigurationDependent() const;
    // The channel is an input.
    bool InputConfigurationDependent() const;

    // The channel's name and colour to the encoder's screen manager (0x100F, 0x100D).
    void LinkToChannelNameColourManager(UBYTE remove);
    // The metering repeater's meter parameter to the screen manager's 0x1010.
    void LinkToMeteringPoint(UWORD meterParameter, UBYTE remove);

    const cIPCtlrContinuousControllerSetting& GetSetting() const { return mSetting; }
    UBYTE GetDirty() const { return mDirty; }
    void SetDirty(UBYTE dirty) { mDirty = dirty; }
    UBYTE GetEncoderIndex() const { return mEncoderIndex; }
    UWORD GetValueParameter() const { return mValueParameter; }

private:
    // True when the encoder has a screen of its own.
    bool HasOwnScreen() const;
    // "<prefix> LCD Screen Manager NN" of the encoder's screen.
    void ScreenManagerName(char* name) const;

    cIPCtlrContinuousControllerSetting mSetting;
    cIPCtlrManagerBase* mManager;
    const char* mManagerName;
    UWORD mValueParameter;
    char mNamePrefix[64];
    eIPControllerManagerType mModel;
    UBYTE mSlotIndex;
    UBYTE mEncoderIndex;
    cSoftControlAssignmentHelpers* mHelpers;
    UBYTE mDirty;
};
