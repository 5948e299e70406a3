// The accessors of the FX image set, one row each, in the order their members
// are declared: name, then the files in the order they are read and handed to
// the set, then the set's numbers. Included by FXImages.h and FXImages.cpp
// with the row macros defined; no include guard on purpose.
//
// FXI_IMAGE(name, file)                         a single image, read on first request
// FXI_COPY(name)                                a copy of the null unit's screen background
// FXI_POT(name, base, connected, disabled, pointer, steps, start, hMargin, vMargin, degreesPerStep)
// FXI_SWITCH(name, up0, down0, up1, down1)      a two-state switch
// FXI_PAGE_SWITCH(name, up, down, disabled)     a one-state switch with its own disabled file
// FXI_COMPOSED_SWITCH(name)                     the gated reverb's three-LED switch
// FXI_VALUE(name, normal, active, inactive)
// FXI_METER(name, unlit, lit)
// FXI_LED(name, off, on)
// FXI_PULSE(name, off, on, steps)
// FXI_VU(name, prefix, count)                   VU frames prefix_1.png to prefix_<count>.png
// FXI_SWITCH3(name, state0, state1, state2)     a three-state switch, each state one picture
// FXI_MULTI_LED(name, file0, level0, ... file3, level3)  a four-image LED by level thresholds
// FXI_NOTES(name, folder)                       a tap note set: 15 notes, their disabled looks, "overlay.png"
// The row macros are undefined again at the end.

#define FXI_NULL ":/FXImages/Null/"
#define FXI_DD ":/FXIDigitalDelay/DigitalDelay/"
#define FXI_SYMPH ":/FXIModulator/Modulator/Symph/"
#define FXI_DOUBLER ":/FXIModulator/Modulator/Doubler/"
#define FXI_CHORUS ":/FXIModulator/Modulator/Chorus/"
#define FXI_FLANGER ":/FXIModulator/Modulator/Flanger/"
#define FXI_ZOREL ":/FXImages/Zorel1/"
#define FXI_SUBH ":/FXImages/SubHarmonic/"
#define FXI_GV ":/FXImages/GatedVerb/"
#define FXI_PHASER ":/FXIModulator/Modulator/Phaser/"
#define FXI_V3 ":/FXImages/FXVersion3/"
#define FXI_VS ":/FXImages/VocalShift/"
#define FXI_PD ":/FXImages/PitchDoubler/"
#define FXI_ECHO ":/FXIEchoAndDelay/Echo/"

FXI_IMAGE(GetNullUnitLogo, FXI_NULL "Null_Logo.png")
FXI_IMAGE(GetNullUnitLabelOn, FXI_NULL "Null_ON.png")
FXI_IMAGE(GetNullUnitLabelOff, FXI_NULL "Null_OFF.png")
FXI_IMAGE(GetFXUnitLabelNumberOff, FXI_NULL "Number_OFF.png")
FXI_IMAGE(GetFXUnitLabelNumberOn, FXI_NULL "Number_ON.png")
FXI_IMAGE(GetNullFXUnitBackground, FXI_NULL "NullFXUnitBackground.png")
FXI_IMAGE(GetNullFXUnitThumbnail, FXI_NULL "NullFXThumbnail.png")
FXI_COPY(GetNullBackpanelSystemFXBackground)
FXI_COPY(GetNullBackpanelInsertFXBackground)
FXI_COPY(GetNullBackpanelExpandedIOBackground)

FXI_IMAGE(GetDDSubTsLogo, FXI_DD "2TapDelay_Logo.png")
FXI_IMAGE(GetDigitalDelaySubTsBackpanelSystemFXBackground, FXI_DD "2TapDelay_Rear.png")
FXI_IMAGE(GetDigitalDelaySubTsBackpanelInsertFXBackground, FXI_DD "2TapDelay_Rear_02.png")
FXI_IMAGE(GetDDSubTsButtonOFF, FXI_DD "DD_SubTs_Button_OFF.png")
FXI_IMAGE(GetDDSubTsButtonON, FXI_DD "DD_SubTs_Button_ON.png")
FXI_IMAGE(GetDigitalDelaySubTsFXUnitBackground, FXI_DD "DigitalDelaySubTsFXUnitBackground.png")
FXI_IMAGE(GetStereoDelayFXUnitBackground, FXI_DD "StereoDelayFXUnitBackground.png")
FXI_POT(GetDigitalDelayTFTControlAffinePot, FXI_DD "Pot_Base_Off.png", FXI_DD "Pot_Base_On.png",
        FXI_DD "Pot_Base_Off.png", FXI_DD "AffinePointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetDigitalDelayTFTControlAffineRotary, FXI_DD "Pot_Base_Off.png", FXI_DD "Pot_Base_On.png",
        FXI_DD "DDR_Disabled.png", FXI_DD "AffinePointerless.png", 180, 0, 0, 0, 2)
FXI_SWITCH(GetDigitalDelayScatterSwitch, FXI_DD "Scatter_Button_OFF.png", FXI_DD "Scatter_Button_OFF.png",
           FXI_DD "Scatter_Button_ON.png", FXI_DD "Scatter_Button_ON.png")
FXI_SWITCH(GetDigitalDelayLinkSwitch, FXI_DD "Link_Button_OFF.png", FXI_DD "Link_Button_OFF.png",
           FXI_DD "Link_Button_ON.png", FXI_DD "Link_Button_ON.png")
FXI_VALUE(GetDigitalDelayTapImages, FXI_DD "DD_SubTs_TapButton.png", FXI_DD "DD_SubTs_TapButtonActive.png",
          FXI_DD "DD_SubTs_TapButtonInActive.png")
FXI_METER(GetDigitalDelayMeterImages, FXI_DD "DD_SubTs_LED.png", FXI_DD "DD_SubTs_LED_ON.png")

FXI_IMAGE(GetModulatorSymphLogo, FXI_SYMPH "ModulatorSymph_Logo.png")
FXI_IMAGE(GetModulatorSymphBackpanelSystemFXBackground, FXI_SYMPH "ModulatorSymph_Rear.png")
FXI_IMAGE(GetModulatorSymphBackpanelInsertFXBackground, FXI_SYMPH "ModulatorSymph_Rear_02.png")
FXI_IMAGE(GetModulatorSymphButtonOFF, FXI_SYMPH "ModulatorSymphFXUnitButton_OFF.png")
FXI_IMAGE(GetModulatorSymphButtonON, FXI_SYMPH "ModulatorSymphFXUnitButton_ON.png")
FXI_IMAGE(GetModulatorSymphFXUnitBackground, FXI_SYMPH "ModulatorSymphFXUnitBackground.png")
FXI_POT(GetModulatorSymphAffinePot, FXI_SYMPH "POT_OFF.png", FXI_SYMPH "POT_ON.png", FXI_SYMPH "POT_OFF.png",
        FXI_SYMPH "Symphonic_Chorus_Rotary.png", 135, 225, 0, 0, 2)

FXI_IMAGE(GetModulatorDoublerLogo, FXI_DOUBLER "ADT-Doubler_Logo.png")
FXI_IMAGE(GetModulatorDoublerBackpanelSystemFXBackground, FXI_DOUBLER "ADT-Doubler_Rear.png")
FXI_IMAGE(GetModulatorDoublerBackpanelInsertFXBackground, FXI_DOUBLER "ADT-Doubler_Rear_02.png")
FXI_IMAGE(GetModulatorDoublerButtonOFF, FXI_DOUBLER "ADT_OFF_But.png")
FXI_IMAGE(GetModulatorDoublerButtonON, FXI_DOUBLER "ADT_ON_But.png")
FXI_IMAGE(GetModulatorDoublerFXUnitBackground, FXI_DOUBLER "ADT-Doubler_Faceplate.png")
FXI_POT(GetModulatorDoublerRedAffinePot, FXI_DOUBLER "ADT-Doubler_Red_Rotary.png", FXI_DOUBLER "ADT-Doubler_Red_ON.png",
        FXI_DOUBLER "ADT-Doubler_Red_Rotary.png", FXI_DOUBLER "ADT-Doubler_Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetModulatorDoublerBlueAffinePot, FXI_DOUBLER "ADT-Doubler_Blue_Rotary.png",
        FXI_DOUBLER "ADT-Doubler_Blue_ON.png", FXI_DOUBLER "ADT-Doubler_Blue_Rotary.png",
        FXI_DOUBLER "ADT-Doubler_Pointer.png", 135, 225, 0, 0, 2)
FXI_SWITCH(GetDoublerHorizontalSwitch, FXI_DOUBLER "ModulatorDoubler_SwitchLeft.png",
           FXI_DOUBLER "ModulatorDoubler_SwitchLeft.png", FXI_DOUBLER "ModulatorDoubler_SwitchRight.png",
           FXI_DOUBLER "ModulatorDoubler_SwitchRight.png")

FXI_IMAGE(GetModulatorChorusLogo, FXI_CHORUS "ModulatorChorus_Logo.png")
FXI_IMAGE(GetModulatorChorusBackpanelSystemFXBackground, FXI_CHORUS "ModulatorChorus_Rear.png")
FXI_IMAGE(GetModulatorChorusBackpanelInsertFXBackground, FXI_CHORUS "ModulatorChorus_Rear_02.png")
FXI_IMAGE(GetModulatorChorusButtonOFF, FXI_CHORUS "ModulatorChorusFXUnitButton_OFF.png")
FXI_IMAGE(GetModulatorChorusButtonON, FXI_CHORUS "ModulatorChorusFXUnitButton_ON.png")
FXI_IMAGE(GetModulatorChorusFXUnitBackground, FXI_CHORUS "ModulatorChorusFXUnitBackground.png")
FXI_POT(GetModulatorChorusBigAffinePot, FXI_CHORUS "Retro_Rotary_Base.png", FXI_CHORUS "Retro_Rotary_Base_On.png",
        FXI_CHORUS "Retro_Rotary_Base.png", FXI_CHORUS "Retro_Large_Surround.png", 135, 225, 0, 0, 2)
FXI_POT(GetModulatorChorusSmallAffinePot, FXI_CHORUS "Retro_Small_Base.png", FXI_CHORUS "Retro_Small_Base_On.png",
        FXI_CHORUS "Retro_Small_Base.png", FXI_CHORUS "Retro_Small_Surround.png", 135, 225, 0, 0, 2)
FXI_SWITCH(GetChorusVerticalSwitch, FXI_CHORUS "Vertical_Toggle_Off.png", FXI_CHORUS "Vertical_Toggle_Off.png",
           FXI_CHORUS "Vertical_Toggle_On.png", FXI_CHORUS "Vertical_Toggle_On.png")
FXI_SWITCH(GetChorusHorizontalSwitch, FXI_CHORUS "Horizontal_Toggle_Off.png", FXI_CHORUS "Horizontal_Toggle_Off.png",
           FXI_CHORUS "Horizontal_Toggle_On.png", FXI_CHORUS "Horizontal_Toggle_On.png")

FXI_IMAGE(GetModulatorFlangerLogo, FXI_FLANGER "ModulatorFlanger_Logo.png")
FXI_IMAGE(GetModulatorFlangerBackpanelSystemFXBackground, FXI_FLANGER "ModulatorFlanger_Rear.png")
FXI_IMAGE(GetModulatorFlangerBackpanelInsertFXBackground, FXI_FLANGER "ModulatorFlanger_Rear_02.png")
FXI_IMAGE(GetModulatorFlangerButtonOFF, FXI_FLANGER "ModulatorFlangerFXUnitButton_OFF.png")
FXI_IMAGE(GetModulatorFlangerButtonON, FXI_FLANGER "ModulatorFlangerFXUnitButton_ON.png")
FXI_IMAGE(GetModulatorFlangerFXUnitBackground, FXI_FLANGER "ModulatorFlangerFXUnitBackground.png")
FXI_POT(GetModulatorFlangerAffinePot, FXI_FLANGER "Flange_Rotary_Off.png", FXI_FLANGER "Flange_Rotary_On.png",
        FXI_FLANGER "Flange_Rotary_Off.png", FXI_FLANGER "AffinePointer.png", 135, 225, 0, 0, 2)
FXI_SWITCH(GetModulatorFlangerSwitch, FXI_FLANGER "Flange_Button_Off.png", FXI_FLANGER "Flange_Button_Off.png",
           FXI_FLANGER "Flange_Button_On.png", FXI_FLANGER "Flange_Button_On.png")
FXI_LED(GetModulatorFlangerGreenLED, FXI_FLANGER "Flange_Green_LED_OFF.png", FXI_FLANGER "Flange_Green_LED_ON.png")
FXI_LED(GetModulatorFlangerRedLED, FXI_FLANGER "Flange_Red_LED_OFF.png", FXI_FLANGER "Flange_Red_LED_ON.png")
FXI_LED(GetModulatorFlangerYellowLED, FXI_FLANGER "Flange_Yellow_LED_OFF.png", FXI_FLANGER "Flange_Yellow_LED_ON.png")
FXI_LED(GetModulatorFlangerRedGreenLED, FXI_FLANGER "Flange_Red_LED_ON.png", FXI_FLANGER "Flange_Green_LED_ON.png")

FXI_IMAGE(GetZorel1Logo, FXI_ZOREL "Zorel_Logo.png")
FXI_IMAGE(GetZorel1BackpanelSystemFXBackground, FXI_ZOREL "Zorel_Rear_04.png")
FXI_IMAGE(GetZorel1BackpanelInsertFXBackground, FXI_ZOREL "Zorel_Rear_04_02.png")
FXI_IMAGE(GetZorel1ButtonOFF, FXI_ZOREL "Zorel_Button_OFF.png")
FXI_IMAGE(GetZorel1ButtonON, FXI_ZOREL "Zorel_Button_ON.png")
FXI_IMAGE(GetZorel1FXUnitBackground, FXI_ZOREL "p2.png")
FXI_SWITCH(GetZorel1ExpertSwitch, FXI_ZOREL "Zorel1ExpertButton_light.png", FXI_ZOREL "Zorel1ExpertButton_light.png",
           FXI_ZOREL "Zorel1ExpertButton_light.png", FXI_ZOREL "Zorel1ExpertButton_light.png")
FXI_PAGE_SWITCH(GetZorel1PageSwitch, FXI_ZOREL "Zorel1PageButton_light.png", FXI_ZOREL "Zorel1PageButtonActive_light.png",
                FXI_ZOREL "Zorel1PageButtonDisabled_light.png")
FXI_IMAGE(GetZorel1PageNameSpacer, FXI_ZOREL "Zorel1PageNameSpacer_light.png")
FXI_VALUE(GetZorel1MainTFTControlImages, FXI_ZOREL "Zorel1TFTControl_light.png",
          FXI_ZOREL "Zorel1TFTControlActive_light.png", FXI_ZOREL "Zorel1TFTControlDisabled_light.png")
FXI_VALUE(GetZorel1DarkTFTControlImages, FXI_ZOREL "Zorel1TFTControlDarkBackground_light.png",
          FXI_ZOREL "Zorel1TFTControlDarkBackgroundActive_light.png",
          FXI_ZOREL "Zorel1TFTControlDarkBackgroundDisabled_light.png")

FXI_IMAGE(GetSubHarmonicLogo, FXI_SUBH "SubHarmonic_Logo.png")
FXI_IMAGE(GetSubHarmonicBackpanelSystemFXBackground, FXI_SUBH "SubHarmonic_Rear.png")
FXI_IMAGE(GetSubHarmonicBackpanelInsertFXBackground, FXI_SUBH "SubHarmonic_Rear_02.png")
FXI_IMAGE(GetSubHarmonicButtonOFF, FXI_SUBH "SubHarmonicFXUnitButton_OFF.png")
FXI_IMAGE(GetSubHarmonicButtonON, FXI_SUBH "SubHarmonicFXUnitButton_ON.png")
FXI_IMAGE(GetSubHarmonicFXUnitBackground, FXI_SUBH "SubHarmonicFXUnitBackground.png")
FXI_SWITCH(GetSubHarmonicSwitch, FXI_SUBH "Select_TOP_ON.png", FXI_SUBH "Select_BOTTOM_ON.png",
           FXI_SUBH "Select_BOTTOM_ON.png", FXI_SUBH "Select_TOP_ON.png")
FXI_METER(GetSubHarmonicMeterImages, FXI_SUBH "LED_OFF.png", FXI_SUBH "LED_ON.png")

FXI_IMAGE(GetGatedVerbLogo, FXI_GV "GatedVerb_Logo.png")
FXI_IMAGE(GetGatedVerbBackpanelSystemFXBackground, FXI_GV "GatedVerb_Rear.png")
FXI_IMAGE(GetGatedVerbBackpanelInsertFXBackground, FXI_GV "GatedVerb_Rear_02.png")
FXI_IMAGE(GetGatedVerbButtonOFF, FXI_GV "GatedVerbFXUnitButton_OFF.png")
FXI_IMAGE(GetGatedVerbButtonON, FXI_GV "GatedVerbFXUnitButton_ON.png")
FXI_IMAGE(GetGatedVerbFXUnitBackground, FXI_GV "GatedVerbFXUnitBackground.png")
FXI_POT(GetGatedVerbAffinePot, FXI_GV "GV_Rotary.png", FXI_GV "GV_Rotary_ON.png", FXI_GV "GV_Rotary.png",
        FXI_GV "GV_Rotary_Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetGatedVerb360AffinePot, FXI_GV "GV_Rotary.png", FXI_GV "GV_Rotary_ON.png", FXI_GV "GV_Rotary.png",
        FXI_GV "Rotary_Grating.png", 180, 225, 0, 0, 2)
FXI_COMPOSED_SWITCH(GetGatedVerbSwitch)

FXI_IMAGE(GetModulatorPhaserLogo, FXI_PHASER "ModulatorPhaser_Logo.png")
FXI_IMAGE(GetModulatorPhaserBackpanelSystemFXBackground, FXI_PHASER "ModulatorPhaser_Rear.png")
FXI_IMAGE(GetModulatorPhaserBackpanelInsertFXBackground, FXI_PHASER "ModulatorPhaser_Rear_02.png")
FXI_IMAGE(GetModulatorPhaserButtonOFF, FXI_PHASER "ModulatorPhaserFXUnitButton_OFF.png")
FXI_IMAGE(GetModulatorPhaserButtonON, FXI_PHASER "ModulatorPhaserFXUnitButton_ON.png")
FXI_IMAGE(GetModulatorPhaserFXUnitBackground, FXI_PHASER "ModulatorPhaserFXUnitBackground.png")
FXI_POT(GetModulatorPhaserAffinePot, FXI_PHASER "Phaser_Rotary_Off.png", FXI_PHASER "Phaser_Rotary_On.png",
        FXI_PHASER "Phaser_Rotary_Off.png", FXI_PHASER "AffinePointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetModulatorPhaser180AffinePot, FXI_PHASER "Phaser_Rotary_Off.png", FXI_PHASER "Phaser_Rotary_On.png",
        FXI_PHASER "Phaser_Rotary_Off.png", FXI_PHASER "AffinePointer.png", 3, 271, 0, 0, 60)
FXI_POT(GetModulatorPhaser150AffinePot, FXI_PHASER "Phaser_Rotary_Off.png", FXI_PHASER "Phaser_Rotary_On.png",
        FXI_PHASER "Phaser_Rotary_Off.png", FXI_PHASER "AffinePointer.png", 5, 285, 0, 0, 30)
FXI_SWITCH(GetModulatorPhaserSwitch, FXI_PHASER "Mono.png", FXI_PHASER "Mono.png", FXI_PHASER "Split.png",
           FXI_PHASER "Split.png")
FXI_PULSE(GetModulatorPhaserLED, FXI_PHASER "LED_Off.png", FXI_PHASER "LED_On.png", 40)

FXI_IMAGE(GetFXVersion3FXUnitLabelTextOff, FXI_V3 "FX_V3_OFF_But.png")
FXI_IMAGE(GetFXVersion3FXUnitLabelTextOn, FXI_V3 "FX_V3_ON_But.png")
FXI_IMAGE(GetFXVersion3_TFT_Control, FXI_V3 "TFTControl.png")
FXI_IMAGE(GetFXVersion3_TFT_Control_Active, FXI_V3 "TFTControlActive.png")
FXI_IMAGE(GetFXVersion3_TFT_Control_Disabled, FXI_V3 "TFTControlDisabled.png")

#define FXI_SDRAM_FAMILY(V, FOLDER)                                                                                   \
    FXI_IMAGE(GetSDRAMTest##V##Logo, FOLDER "SDRAM_Logo.png")                                                         \
    FXI_IMAGE(GetSDRAMTest##V##ButtonOFF, FOLDER "SDRAM_OFF.png")                                                     \
    FXI_IMAGE(GetSDRAMTest##V##ButtonON, FOLDER "SDRAM_ON.png")                                                       \
    FXI_IMAGE(GetSDRAMTest##V##FXUnitBackground, FOLDER "SDRAMFXUnitBackground.png")                                  \
    FXI_METER(GetSDRAMTest##V##PassedMeterImages, FOLDER "SDRAM_Blank_Message.png", FOLDER "SDRAM_Passed_Message.png") \
    FXI_METER(GetSDRAMTest##V##FailedMeterImages, FOLDER "SDRAM_Blank_Message.png", FOLDER "SDRAM_Failed_Message.png") \
    FXI_METER(GetSDRAMTest##V##RunningMeterImages, FOLDER "SDRAM_Finished_Message.png",                               \
              FOLDER "SDRAM_Running_Message.png")
FXI_SDRAM_FAMILY(, ":/FXISDRAMTest/SDRAMTest/")
FXI_SDRAM_FAMILY(V2, ":/FXISDRAMTest/SDRAMTestV2/")
FXI_SDRAM_FAMILY(V3, ":/FXISDRAMTest/SDRAMTestV3/")
FXI_SDRAM_FAMILY(V4, ":/FXISDRAMTest/SDRAMTestV4/")
#undef FXI_SDRAM_FAMILY

FXI_IMAGE(GetVocalShiftLogo, FXI_VS "VocalShift_Logo.png")
FXI_IMAGE(GetVocalShiftBackpanelSystemFXBackground, FXI_VS "VocalShift_Rear.png")
FXI_IMAGE(GetVocalShiftBackpanelInsertFXBackground, FXI_VS "VocalShift_Rear_02.png")
FXI_IMAGE(GetVocalShiftButtonOFF, FXI_VS "VocalShiftFXUnitButton_OFF.png")
FXI_IMAGE(GetVocalShiftButtonON, FXI_VS "VocalShiftFXUnitButton_ON.png")
FXI_IMAGE(GetVocalShiftFXUnitBackground, FXI_VS "VocalShiftFXUnitBackground.png")
FXI_POT(GetVocalShiftAffinePot, FXI_VS "Encoder_Off.png", FXI_VS "Encoder_On.png", FXI_VS "Encoder_Off.png",
        FXI_VS "Encoder_Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetVocalShiftSmallAffinePot, FXI_VS "Small_Encoder_Off.png", FXI_VS "Small_Encoder_On.png",
        FXI_VS "Small_Encoder_Off.png", FXI_VS "Small_Encoder_Pointer.png", 135, 225, 0, 0, 2)
FXI_SWITCH(GetVocalShiftSwitch, FXI_VS "Gray_Button_Off.png", FXI_VS "Gray_Button_Off.png",
           FXI_VS "Blue_Button_On.png", FXI_VS "Blue_Button_On.png")

FXI_IMAGE(GetPitchDoublerLogo, FXI_PD "PitchDoubler_Logo.png")
FXI_IMAGE(GetPitchDoublerBackpanelSystemFXBackground, FXI_PD "PitchDoubler_Rear.png")
FXI_IMAGE(GetPitchDoublerBackpanelInsertFXBackground, FXI_PD "PitchDoubler_Rear_02.png")
FXI_IMAGE(GetPitchDoublerButtonOFF, FXI_PD "PitchDoublerFXUnitButton_OFF.png")
FXI_IMAGE(GetPitchDoublerButtonON, FXI_PD "PitchDoublerFXUnitButton_ON.png")
FXI_IMAGE(GetPitchDoublerFXUnitBackground, FXI_PD "PitchDoublerFXUnitBackground.png")
FXI_SWITCH(GetPitchDoublerSwitch, FXI_PD "PitchDoubler_Button_Off.png", FXI_PD "PitchDoubler_Button_Off.png",
           FXI_PD "PitchDoubler_Button_On.png", FXI_PD "PitchDoubler_Button_On.png")
FXI_IMAGE(GetPitchDoublerBlockingImage, FXI_PD "PitchDoubler_Shade.png")
FXI_IMAGE(GetPitchDoublerFaderImage, FXI_PD "PitchDoubler_Fader.png")
FXI_IMAGE(GetPitchDoublerFaderTFTImage, FXI_PD "PitchDoubler_Fader_Select.png")

#undef FXI_NULL
#undef FXI_DD
#undef FXI_SYMPH

FXI_IMAGE(GetEchoLogo, FXI_ECHO "Echo_Logo.png")
FXI_IMAGE(GetEchoBackpanelSystemFXBackground, FXI_ECHO "Echo_Rear.png")
FXI_IMAGE(GetEchoBackpanelInsertFXBackground, FXI_ECHO "Echo_Rear_02.png")
FXI_IMAGE(GetEchoButtonOFF, FXI_ECHO "EchoFXUnitButton_OFF.png")
FXI_IMAGE(GetEchoButtonON, FXI_ECHO "EchoFXUnitButton_ON.png")
FXI_IMAGE(GetEchoFXUnitBackground, FXI_ECHO "EchoFXUnitBackground.png")
FXI_IMAGE(GetEchoVUCompoundBackground, FXI_ECHO "VUCompoundBackground.png")
FXI_POT(GetEchoAffinePot, FXI_ECHO "RotaryOff.png", FXI_ECHO "RotaryOn.png", FXI_ECHO "RotaryOff.png",
        FXI_ECHO "RotaryPointer.png", 135, 225, 0, 0, 2)
// Seven positions 48 degrees apart.
FXI_POT(GetEchoLargeAffinePot, FXI_ECHO "LargeRotaryOff.png", FXI_ECHO "LargeRotaryOn.png",
        FXI_ECHO "LargeRotaryOff.png", FXI_ECHO "LargeRotaryPointer.png", 6, 215, 0, 0, 48)
FXI_METER(GetEchoLEDMeterImages, FXI_ECHO "LEDOff.png", FXI_ECHO "LEDOn.png")
FXI_VU(GetEchoVUImages, FXI_ECHO "VUMeter/VUMeter", 63)

// The standard six of the later families: logo, system and insert back
// panels, rack button off and on, front panel background. The distortion's
// and the tape delay's logos have no file and come out empty.
#define FXI_STANDARD_FAMILY(W, FOLDER)                                                                             \
    FXI_IMAGE(Get##W##Logo, FOLDER #W "_Logo.png")                                                                  \
    FXI_IMAGE(Get##W##BackpanelSystemFXBackground, FOLDER #W "_Rear.png")                                           \
    FXI_IMAGE(Get##W##BackpanelInsertFXBackground, FOLDER #W "_Rear_02.png")                                        \
    FXI_IMAGE(Get##W##ButtonOFF, FOLDER #W "FXUnitButton_OFF.png")                                                  \
    FXI_IMAGE(Get##W##ButtonON, FOLDER #W "FXUnitButton_ON.png")                                                    \
    FXI_IMAGE(Get##W##FXUnitBackground, FOLDER #W "FXUnitBackground.png")
FXI_STANDARD_FAMILY(RotarySpeaker, ":/FXImages/RotarySpeaker/")
FXI_STANDARD_FAMILY(DeEsser, ":/FXImages/DeEsser/")
FXI_STANDARD_FAMILY(MultiBCompThree, ":/FXIMBCompDynEQ/MultiBandCompressor/")
FXI_STANDARD_FAMILY(MultiBCompFour, ":/FXIMBCompDynEQ/MultiBandCompressor/")
FXI_STANDARD_FAMILY(DynamicEQ, ":/FXIMBCompDynEQ/DynamicEQ/")
FXI_STANDARD_FAMILY(Distortion, ":/FXIDistTrans/Distortion/")
FXI_STANDARD_FAMILY(Transient, ":/FXIDistTrans/TransientDesigner/")
FXI_STANDARD_FAMILY(BeatDelay, ":/FXIEchoAndDelay/BeatDelay/")
FXI_STANDARD_FAMILY(BucketBrigade, ":/FXIEchoAndDelay/BucketBrigade/")
FXI_STANDARD_FAMILY(TapeDelay, ":/FXIEchoAndDelay/TapeDelay/")
#undef FXI_STANDARD_FAMILY

// The later families' own pictures and sets.
FXI_IMAGE(GetRotarySpeakerSeperationActiveImage, ":/FXImages/RotarySpeaker/SpereationActive.png")
FXI_IMAGE(GetMBCAttackRelPanelFade, ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelPanelFade.png")
FXI_IMAGE(GetMBCBandPanelFade, ":/FXIMBCompDynEQ/MultiBandCompressor/BandPanelFade.png")
FXI_IMAGE(GetMultiBCompHFAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/HFAttackBox.png")
FXI_IMAGE(GetMultiBCompHMAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/HMAttackBox.png")
FXI_IMAGE(GetMultiBCompLFAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/LFAttackBox.png")
FXI_IMAGE(GetMultiBCompLMAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/LMAttackBox.png")
FXI_IMAGE(GetMultiBCompMFAttackBox, ":/FXIMBCompDynEQ/MultiBandCompressor/MFAttackBox.png")
FXI_IMAGE(GetMultiBCompLargeGraphBackground, ":/FXIMBCompDynEQ/MultiBandCompressor/LargeGraphBackground.png")
FXI_IMAGE(GetDynamicEQPanelFade, ":/FXIMBCompDynEQ/DynamicEQ/Fade.png")
FXI_IMAGE(GetDynamicEQPotMarks, ":/FXIMBCompDynEQ/DynamicEQ/Pot/Marks.png")
FXI_IMAGE(GetDynamicEQLargeGraphBackground, ":/FXIMBCompDynEQ/DynamicEQ/LargeGraphBackground.png")
FXI_IMAGE(GetTransientPanelFade, ":/FXIDistTrans/TransientDesigner/ShadowAlpha.png")
FXI_IMAGE(GetBeatDelayLabel_L, ":/FXIEchoAndDelay/BeatDelay/Label_L.png")
FXI_IMAGE(GetBeatDelayLabel_R, ":/FXIEchoAndDelay/BeatDelay/Label_R.png")
FXI_IMAGE(GetBeatDelayLabel_L_TAP, ":/FXIEchoAndDelay/BeatDelay/Label_L_TAP.png")
FXI_IMAGE(GetBeatDelayLabel_R_TAP, ":/FXIEchoAndDelay/BeatDelay/Label_R_TAP.png")
FXI_IMAGE(GetBeatDelayLabel_TAP, ":/FXIEchoAndDelay/BeatDelay/Label_TAP.png")
FXI_IMAGE(GetBeatDelayLabel_Fraction, ":/FXIEchoAndDelay/BeatDelay/Label_Fraction.png")
FXI_IMAGE(GetBeatDelayLabel_Note, ":/FXIEchoAndDelay/BeatDelay/Label_Note.png")
FXI_IMAGE(GetBucketBrigadeLabel_L, ":/FXIEchoAndDelay/BucketBrigade/Label_L.png")
FXI_IMAGE(GetBucketBrigadeLabel_R, ":/FXIEchoAndDelay/BucketBrigade/Label_R.png")
FXI_IMAGE(GetBucketBrigadeLabel_L_TAP, ":/FXIEchoAndDelay/BucketBrigade/Label_L_TAP.png")
FXI_IMAGE(GetBucketBrigadeLabel_R_TAP, ":/FXIEchoAndDelay/BucketBrigade/Label_R_TAP.png")
FXI_IMAGE(GetBucketBrigadeLabel_TAP, ":/FXIEchoAndDelay/BucketBrigade/Label_TAP.png")
FXI_IMAGE(GetBucketBrigadeLabel_ms, ":/FXIEchoAndDelay/BucketBrigade/Label_ms.png")
FXI_IMAGE(GetBucketBrigadeLabel_BPM, ":/FXIEchoAndDelay/BucketBrigade/Label_BPM.png")
FXI_IMAGE(GetBucketBrigadeLabel_Fraction, ":/FXIEchoAndDelay/BucketBrigade/Label_Fraction.png")
FXI_IMAGE(GetBucketBrigadeLabel_Note, ":/FXIEchoAndDelay/BucketBrigade/Label_Note.png")
FXI_SWITCH(GetRotarySpeakerOnOffSwitch, ":/FXImages/RotarySpeaker/SwitchOff.png", ":/FXImages/RotarySpeaker/SwitchOff.png", ":/FXImages/RotarySpeaker/SwitchOn.png", ":/FXImages/RotarySpeaker/SwitchOn.png")
FXI_SWITCH(GetRotarySpeakerCurrentSwitch, ":/FXImages/RotarySpeaker/Switch50.png", ":/FXImages/RotarySpeaker/Switch50.png", ":/FXImages/RotarySpeaker/Switch60.png", ":/FXImages/RotarySpeaker/Switch60.png")
FXI_SWITCH3(GetRotarySpeakerThreeStateSwitch, ":/FXImages/RotarySpeaker/TriSwitchOne.png", ":/FXImages/RotarySpeaker/TriSwitchTwo.png", ":/FXImages/RotarySpeaker/TriSwitchThree.png")
FXI_SWITCH(GetDeEsserSwitch, ":/FXImages/DeEsser/Button_Off.png", ":/FXImages/DeEsser/Button_Off.png", ":/FXImages/DeEsser/Button_On.png", ":/FXImages/DeEsser/Button_On.png")
FXI_SWITCH(GetDeEsserListenSwitch, ":/FXImages/DeEsser/Listen_Off.png", ":/FXImages/DeEsser/Listen_Off.png", ":/FXImages/DeEsser/Listen_On.png", ":/FXImages/DeEsser/Listen_On.png")
// One state: grey up, green while pressed.
FXI_PAGE_SWITCH(GetMBCGreyGreenMomentrySwitch, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png")
// Two states that look alike: the knee switch shows its state by its label.
FXI_SWITCH(GetMBCGreyGreenLatchingSwitch, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png")
FXI_SWITCH(GetMBCGreyRedLatchingSwitch, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompRedButton.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompRedButton.png")
FXI_SWITCH(GetMBCPFLSwitch, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOff.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOff.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOn.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompPFLButtonOn.png")
FXI_SWITCH(GetMBCInSwitch, ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOff.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOff.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOn.png", ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompInButtonOn.png")
FXI_SWITCH(GetMBCLinkSwitch, ":/FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOff.png", ":/FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOff.png", ":/FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOn.png", ":/FXIMBCompDynEQ/MultiBandCompressor/LinkButtonOn.png")
FXI_SWITCH(GetMBCRelativeSwitch, ":/FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOff.png", ":/FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOff.png", ":/FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOn.png", ":/FXIMBCompDynEQ/MultiBandCompressor/RelativeButtonOn.png")
FXI_SWITCH(GetDynamicEQGreySwitch, ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png")
FXI_SWITCH(GetDynamicEQGreyGreenSwitch, ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreenButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreenButton.png")
FXI_SWITCH(GetDynamicEQGreyRedSwitch, ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQRedButton.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQRedButton.png")
FXI_SWITCH(GetDynamicEQInSwitch, ":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOff.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOff.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOn.png", ":/FXIMBCompDynEQ/DynamicEQ/DynEQInButtonOn.png")
FXI_SWITCH(GetDynamicEQReleaseSwitch, ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonUp.png", ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonDown.png", ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonUp.png", ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonDown.png")
FXI_SWITCH(GetDynamicEQAboveBelowSwitch, ":/FXIMBCompDynEQ/DynamicEQ/Above.png", ":/FXIMBCompDynEQ/DynamicEQ/Above.png", ":/FXIMBCompDynEQ/DynamicEQ/Below.png", ":/FXIMBCompDynEQ/DynamicEQ/Below.png")
FXI_SWITCH(GetDistortionSwitch, ":/FXIDistTrans/Distortion/Button_Off.png", ":/FXIDistTrans/Distortion/Button_Off.png", ":/FXIDistTrans/Distortion/Button_On.png", ":/FXIDistTrans/Distortion/Button_On.png")
FXI_SWITCH(GetTransientGreenSwitch, ":/FXIDistTrans/TransientDesigner/Switch_Green_Up.png", ":/FXIDistTrans/TransientDesigner/Switch_Green_Up.png", ":/FXIDistTrans/TransientDesigner/Switch_Green_Down.png", ":/FXIDistTrans/TransientDesigner/Switch_Green_Down.png")
FXI_SWITCH(GetTransientYellowSwitch, ":/FXIDistTrans/TransientDesigner/Switch_Yellow_Up.png", ":/FXIDistTrans/TransientDesigner/Switch_Yellow_Up.png", ":/FXIDistTrans/TransientDesigner/Switch_Yellow_Down.png", ":/FXIDistTrans/TransientDesigner/Switch_Yellow_Down.png")
FXI_SWITCH(GetTransientToggleSwitch, ":/FXIDistTrans/TransientDesigner/Toggle_Switch_Down.png", ":/FXIDistTrans/TransientDesigner/Toggle_Switch_Down.png", ":/FXIDistTrans/TransientDesigner/Toggle_Switch_Up.png", ":/FXIDistTrans/TransientDesigner/Toggle_Switch_Up.png")
FXI_SWITCH(GetBeatDelayLinkSwitch, ":/FXIEchoAndDelay/BeatDelay/LinkButtonOff.png", ":/FXIEchoAndDelay/BeatDelay/LinkButtonOff.png", ":/FXIEchoAndDelay/BeatDelay/LinkButtonOn.png", ":/FXIEchoAndDelay/BeatDelay/LinkButtonOn.png")
FXI_SWITCH(GetBeatDelayScatterSwitch, ":/FXIEchoAndDelay/BeatDelay/ScatterButtonOff.png", ":/FXIEchoAndDelay/BeatDelay/ScatterButtonOff.png", ":/FXIEchoAndDelay/BeatDelay/ScatterButtonOn.png", ":/FXIEchoAndDelay/BeatDelay/ScatterButtonOn.png")
FXI_SWITCH(GetBeatDelayVerticalSwitch, ":/FXIEchoAndDelay/BeatDelay/SwitchVerticalDown.png", ":/FXIEchoAndDelay/BeatDelay/SwitchVerticalDown.png", ":/FXIEchoAndDelay/BeatDelay/SwitchVerticalUp.png", ":/FXIEchoAndDelay/BeatDelay/SwitchVerticalUp.png")
FXI_SWITCH(GetBucketBrigadeSquareSwitch, ":/FXIEchoAndDelay/BucketBrigade/SquareButtonOff.png", ":/FXIEchoAndDelay/BucketBrigade/SquareButtonOff.png", ":/FXIEchoAndDelay/BucketBrigade/SquareButtonOn.png", ":/FXIEchoAndDelay/BucketBrigade/SquareButtonOn.png")
FXI_SWITCH(GetBucketBrigadeVerticalTwoSwitch, ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Up.png", ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Up.png", ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Down.png", ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch2Down.png")
FXI_SWITCH3(GetBucketBrigadeVerticalThreeSwitch, ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Up.png", ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Mid.png", ":/FXIEchoAndDelay/BucketBrigade/VerticalSwitch3Down.png")
FXI_POT(GetRotarySpeakerAffinePot, ":/FXImages/RotarySpeaker/RS_Rotary.png", ":/FXImages/RotarySpeaker/RS_Rotary_ON.png", ":/FXImages/RotarySpeaker/RS_Rotary.png", ":/FXImages/RotarySpeaker/RS_Rotary_Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetDeEsserRedAffinePot, ":/FXImages/DeEsser/Red_Rotary_Off.png", ":/FXImages/DeEsser/Red_Rotary_On.png", ":/FXImages/DeEsser/Red_Rotary_Off.png", ":/FXImages/DeEsser/Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetDeEsserGreenAffinePot, ":/FXImages/DeEsser/Green_Rotary_Off.png", ":/FXImages/DeEsser/Green_Rotary_On.png", ":/FXImages/DeEsser/Green_Rotary_Off.png", ":/FXImages/DeEsser/Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetDeEsserBlackAffinePot, ":/FXImages/DeEsser/Black_Rotary_Off.png", ":/FXImages/DeEsser/Black_Rotary_On.png", ":/FXImages/DeEsser/Black_Rotary_Off.png", ":/FXImages/DeEsser/Pointer.png", 135, 225, 0, 0, 2)
// 48 steps of 6 degrees.
FXI_POT(GetDynamicEQTFTControlAffinePot, ":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_Off.png", ":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_On.png", ":/FXIMBCompDynEQ/DynamicEQ/Pot/Base_Off.png", ":/FXIMBCompDynEQ/DynamicEQ/Pot/AffinePointer.png", 48, 216, 0, 0, 6)
FXI_POT(GetDistortionRedAffinePot, ":/FXIDistTrans/Distortion/Red_Rotary_Off.png", ":/FXIDistTrans/Distortion/Red_Rotary_On.png", ":/FXIDistTrans/Distortion/Red_Rotary_Off.png", ":/FXIDistTrans/Distortion/Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetTransientLargeAffinePot, ":/FXIDistTrans/TransientDesigner/Large_Rotary_Off.png", ":/FXIDistTrans/TransientDesigner/Large_Rotary_On.png", ":/FXIDistTrans/TransientDesigner/Large_Rotary_Off.png", ":/FXIDistTrans/TransientDesigner/Large_Rotary_Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetTransientSmallAffinePot, ":/FXIDistTrans/TransientDesigner/Small_Rotary_Off.png", ":/FXIDistTrans/TransientDesigner/Small_Rotary_On.png", ":/FXIDistTrans/TransientDesigner/Small_Rotary_Off.png", ":/FXIDistTrans/TransientDesigner/Small_Rotary_Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetBeatDelayTFTControlAffinePot, ":/FXIEchoAndDelay/BeatDelay/RotaryOff.png", ":/FXIEchoAndDelay/BeatDelay/RotaryOn.png", ":/FXIEchoAndDelay/BeatDelay/RotaryOff.png", ":/FXIEchoAndDelay/BeatDelay/RotaryPointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetBucketBrigadeSmallTFTControlAffinePot, ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryOn.png", ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/SmallRotaryPointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetBucketBrigadeLargeTFTControlAffinePot, ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryOn.png", ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryOff.png", ":/FXIEchoAndDelay/BucketBrigade/LargeRotaryPointer.png", 135, 225, 0, 0, 2)
FXI_VALUE(GetMBCFrequencyTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/FrequencyTFTControl.png")
FXI_VALUE(GetMBCSmallTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/SmallTFTControl.png")
FXI_VALUE(GetMBCSquareTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/ThresholdTFTControl.png")
FXI_VALUE(GetMBCAttackRelTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/AttackRelTFTControlDisabled.png")
FXI_VALUE(GetMBCTrimTFTControlImages, ":/FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControl.png", ":/FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControlActive.png", ":/FXIMBCompDynEQ/MultiBandCompressor/TrimTFTControl.png")
FXI_VALUE(GetDynamicEQTFTControlImages, ":/FXIMBCompDynEQ/DynamicEQ/TFTControl.png", ":/FXIMBCompDynEQ/DynamicEQ/TFTControlActive.png", ":/FXIMBCompDynEQ/DynamicEQ/TFTControl.png")
FXI_VALUE(GetDynamicEQSmallTFTControlImages, ":/FXIMBCompDynEQ/DynamicEQ/Small/TFTControl.png", ":/FXIMBCompDynEQ/DynamicEQ/Small/TFTControlActive.png", ":/FXIMBCompDynEQ/DynamicEQ/Small/TFTControl.png")
FXI_VALUE(GetDynamicEQSquareTFTControlImages, ":/FXIMBCompDynEQ/DynamicEQ/Square/TFTControl.png", ":/FXIMBCompDynEQ/DynamicEQ/Square/TFTControlActive.png", ":/FXIMBCompDynEQ/DynamicEQ/Square/TFTControl.png")
FXI_VALUE(GetBeatDelayTapImages, ":/FXIEchoAndDelay/BeatDelay/TapScreenOff.png", ":/FXIEchoAndDelay/BeatDelay/TapScreenOn.png", ":/FXIEchoAndDelay/BeatDelay/TapScreenOff.png")
FXI_VALUE(GetBucketBrigadeTapImages, ":/FXIEchoAndDelay/BucketBrigade/Screen.png", ":/FXIEchoAndDelay/BucketBrigade/ScreenOn.png", ":/FXIEchoAndDelay/BucketBrigade/Screen.png")
FXI_METER(GetDeEsserMeterImages, ":/FXImages/DeEsser/LED_OFF.png", ":/FXImages/DeEsser/LED_ON.png")
FXI_METER(GetTransientMeterImages, ":/FXIDistTrans/TransientDesigner/Led_Red_Off.png", ":/FXIDistTrans/TransientDesigner/Led_Red_On.png")
FXI_METER(GetBeatDelayMeterImages, ":/FXIEchoAndDelay/BeatDelay/TapLEDOff.png", ":/FXIEchoAndDelay/BeatDelay/TapLEDOn.png")
FXI_METER(GetBucketBrigadeMeterImages, ":/FXIEchoAndDelay/BucketBrigade/TapLEDOff.png", ":/FXIEchoAndDelay/BucketBrigade/TapLEDOn.png")
FXI_PULSE(GetRotarySpeakerLED, ":/FXImages/RotarySpeaker/LED_Off.png", ":/FXImages/RotarySpeaker/LED_On.png", 40)
// Thresholds in 1/256 dB: -100, -30, -15 and -10 dB.
FXI_MULTI_LED(GetTransientMultiLED, ":/FXIDistTrans/TransientDesigner/Led_Green_Off.png", -25600, ":/FXIDistTrans/TransientDesigner/Led_Green_On.png", -7680, ":/FXIDistTrans/TransientDesigner/Led_Yellow_On.png", -3840, ":/FXIDistTrans/TransientDesigner/Led_Orange_On.png", -2560)
FXI_NOTES(GetBeatDelayNoteImages, ":/FXIEchoAndDelay/BeatDelay/NoteControl/")
FXI_NOTES(GetBeatDelayFractionImages, ":/FXIEchoAndDelay/BeatDelay/FractionControl/")
FXI_NOTES(GetBucketBrigadeNoteImages, ":/FXIEchoAndDelay/BucketBrigade/NoteControl/")
FXI_NOTES(GetBucketBrigadeFractionImages, ":/FXIEchoAndDelay/BucketBrigade/FractionControl/")

#undef FXI_DOUBLER
#undef FXI_CHORUS
#undef FXI_FLANGER
#undef FXI_ZOREL
#undef FXI_SUBH
#undef FXI_GV
#undef FXI_PHASER
#undef FXI_V3
#undef FXI_VS
#undef FXI_PD
#undef FXI_ECHO
#undef FXI_IMAGE
#undef FXI_COPY
#undef FXI_POT
#undef FXI_SWITCH
#undef FXI_PAGE_SWITCH
#undef FXI_COMPOSED_SWITCH
#undef FXI_VALUE
#undef FXI_METER
#undef FXI_LED
#undef FXI_PULSE
#undef FXI_VU
#undef FXI_SWITCH3
#undef FXI_MULTI_LED
#undef FXI_NOTES
