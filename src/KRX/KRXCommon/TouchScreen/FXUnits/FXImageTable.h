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
// The row macros are undefined again at the end.

#define FXI_NULL ":/FXImages/Null/"
// Each prefix ends in a slash because the rows put it straight before a file name and the compiler
// joins the two literals with nothing between: here DDR_Disabled.png becomes
// :/FXIDigitalDelay/DigitalDelay/DDR_Disabled.png. The leading :/ makes it a Qt resource path, so
// a misspelt name still compiles and the picture fails to load at run time. The delay's pot gives
// its off base again as the disabled picture, while its rotary has a disabled file of its own and
// turns 180 * 2 = 360 degrees against the pot's 135 * 2 = 270.
#define FXI_DD ":/FXIDigitalDelay/DigitalDelay/"
// This prefix, FXI_NULL and FXI_DD are undefined right after the pitch doubler rows, earlier than
// the others. A row further down that used one would keep the bare macro name before its file
// name, and an expansion that uses the file would not compile. The pot row shows how the numbers
// belong together: 135 steps of 2 degrees sweep 270, and the start of 225 plus half the sweep,
// 135, is 360, so the sweep is centred on a whole turn. Changing the steps alone shifts that
// centre unless the start moves too.
#define FXI_SYMPH ":/FXIModulator/Modulator/Symph/"
// The red and blue pots have base and connected pictures of their own but share
// ADT-Doubler_Pointer.png, so a new pointer has to suit both colours. Both rows give the base file
// again in the disabled place, which means a disabled pot gets the same picture as one that is
// enabled but not connected. The horizontal switch is drawn by its position: SwitchLeft for state
// 0 and SwitchRight for state 1, each given for up and for down, so holding the switch does not
// change what it shows.
#define FXI_DOUBLER ":/FXIModulator/Modulator/Doubler/"
// The big and small pots each have a base, a connected base and a surround of their own, and the
// surround goes in the pointer place of the row. Both toggles show how the order of switch files
// matters: up0, down0, up1, down1 are Off, Off, On, On, so the picture follows the setting. With
// the middle two swapped, it would follow the finger instead and look alike in both states, as
// GetDynamicEQReleaseSwitch and GetMBCGreyGreenLatchingSwitch further down do with their files.
#define FXI_CHORUS ":/FXIModulator/Modulator/Chorus/"
// An LED row takes the off picture first and the on picture second, and the green, red and yellow
// LEDs pair a dark file with a lit one. GetModulatorFlangerRedGreenLED is different: its off place
// holds Flange_Red_LED_ON.png and its on place Flange_Green_LED_ON.png, so it is lit in both
// states, red for off and green for on. It has no files of its own, so a new look for the lit red
// or green LED changes this one as well.
#define FXI_FLANGER ":/FXIModulator/Modulator/Flanger/"
// The expert switch names one file four times, so its picture shows neither the state nor a press.
// The page switch has a single state and its three files run up, down, disabled; a fourth file for
// a second state has no place in that row. The two sets of control images, main and dark, are
// parallel: each gives normal, active and disabled files in that order, so a change of look that
// should reach both needs six files. The screen background is p2.png, the one file of this group
// without Zorel in its name.
#define FXI_ZOREL ":/FXImages/Zorel1/"
// This switch shows the other position while it is held. State 0 is TOP when up and BOTTOM when
// down; state 1 is BOTTOM when up and TOP when down. Followed through a press from state 0, the
// picture goes from TOP to BOTTOM, and once the state is 1 and the switch is up it is still
// BOTTOM, so nothing flickers back. The order up0, down0, up1, down1 has to stay crossed like
// this: with each state's file given twice, the picture would wait for the state to change.
#define FXI_SUBH ":/FXImages/SubHarmonic/"
// Both pots use the same GV_Rotary.png and GV_Rotary_ON.png and differ in the pointer picture and
// the number of steps. The plain one sweeps 135 * 2 = 270 degrees, and the 360 one makes a full
// turn with 180 * 2, so its last step points where its first does. Both start at 225, which
// centres the sweep of the first but has no such meaning for a full turn. The composed switch row
// passes a name and no files, so the code that defines FXI_COMPOSED_SWITCH has to supply the
// pictures itself.
#define FXI_GV ":/FXImages/GatedVerb/"
// Three pots share the same four picture arguments and differ in their numbers alone. The ordinary
// one turns 135 * 2 = 270 degrees in fine steps. The 180 one has 3 steps of 60 degrees, which is
// four positions, and the 150 one has 5 steps of 30, which is six. Their starts follow from the
// sweep: 285 + 75 = 360 and 271 + 90 = 361, so both are centred within a degree like the ordinary
// pot. The pulse row gives the off file, the on file and then 40 steps between them.
#define FXI_PHASER ":/FXIModulator/Modulator/Phaser/"
// The three control pictures are separate single images here, not one value row, so each is read
// on its own first request and the caller has to pick the normal, active or disabled one. The
// SDRAM rows that follow need no prefix, because their family macro takes the folder as an
// argument. It pastes its first argument into each name: an empty one gives GetSDRAMTestLogo and
// V2 gives GetSDRAMTestV2Logo. The V3 passed there is a plain token and has no link with FXI_V3.
#define FXI_V3 ":/FXImages/FXVersion3/"
// The large and small encoders share no files, so each can be redrawn alone, but their numbers are
// equal: step 45 turns either pointer 90 degrees from its start. The switch changes colour with
// its state, gray for 0 and blue for 1, and ignores a press. The backpanel rows follow the pairing
// used by the other effects: the system accessor takes the Rear file and the insert accessor the
// one ending in _02. Swapping them would compile without complaint and show the wrong panel.
#define FXI_VS ":/FXImages/VocalShift/"
// The last two pictures of this group serve more than the pitch doubler. cFXFaderStyles::SetStyle
// takes GetPitchDoublerFaderImage as the knob of an FX fader and GetPitchDoublerFaderTFTImage as
// the knob while the fader is displayed as connected, for the short and the long style alike. A
// new picture therefore changes every fader with that skin. CreateFader stretches the picture to
// the fader's width but keeps its height, so the two should be equally high or the knob changes
// size when the fader is connected.
#define FXI_PD ":/FXImages/PitchDoubler/"
// The VU row passes a prefix and a count in place of file names. The prefix already holds a
// subfolder and the start of the name, so the frames run from Echo/VUMeter/VUMeter_1.png to
// Echo/VUMeter/VUMeter_63.png. Counting begins at 1, so frame index 0 of a zero-based list would
// be file 1. The large pot's 6 steps of 48 degrees sweep 288, and 215 + 144 = 359 keeps it centred
// within a degree. The groups after the echo define their own prefix beside their rows and drop it
// after them.
#define FXI_ECHO ":/FXIEchoAndDelay/Echo/"

// Rows stand without commas or semicolons between them, so each row macro has to bring whatever
// ends its own expansion. The name is the accessor's identifier and must be unique in the whole
// table, while a file may be named in several rows. The three copy rows of this group pass no
// file: their picture comes from the null unit's screen background, so replacing
// NullFXUnitBackground.png changes the system, insert and expanded IO backpanels as well. A new
// row's position matters, since it also fixes where its member is declared.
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

#define FXI_DYNEQ ":/FXIMBCompDynEQ/DynamicEQ/"
FXI_IMAGE(GetDynamicEQLogo, FXI_DYNEQ "DynamicEQ_Logo.png")
FXI_IMAGE(GetDynamicEQBackpanelSystemFXBackground, FXI_DYNEQ "DynamicEQ_Rear.png")
FXI_IMAGE(GetDynamicEQBackpanelInsertFXBackground, FXI_DYNEQ "DynamicEQ_Rear_02.png")
FXI_IMAGE(GetDynamicEQButtonOFF, FXI_DYNEQ "DynamicEQFXUnitButton_OFF.png")
FXI_IMAGE(GetDynamicEQButtonON, FXI_DYNEQ "DynamicEQFXUnitButton_ON.png")
FXI_IMAGE(GetDynamicEQFXUnitBackground, FXI_DYNEQ "DynamicEQFXUnitBackground.png")
FXI_IMAGE(GetDynamicEQPanelFade, FXI_DYNEQ "Fade.png")
FXI_IMAGE(GetDynamicEQPotMarks, FXI_DYNEQ "Pot/Marks.png")
FXI_IMAGE(GetDynamicEQLargeGraphBackground, FXI_DYNEQ "LargeGraphBackground.png")
FXI_SWITCH(GetDynamicEQGreySwitch, FXI_DYNEQ "DynEQGreyButton.png", FXI_DYNEQ "DynEQGreyButton.png",
           FXI_DYNEQ "DynEQGreyButton.png", FXI_DYNEQ "DynEQGreyButton.png")
FXI_SWITCH(GetDynamicEQGreyGreenSwitch, FXI_DYNEQ "DynEQGreyButton.png", FXI_DYNEQ "DynEQGreyButton.png",
           FXI_DYNEQ "DynEQGreenButton.png", FXI_DYNEQ "DynEQGreenButton.png")
FXI_SWITCH(GetDynamicEQGreyRedSwitch, FXI_DYNEQ "DynEQGreyButton.png", FXI_DYNEQ "DynEQGreyButton.png",
           FXI_DYNEQ "DynEQRedButton.png", FXI_DYNEQ "DynEQRedButton.png")
FXI_SWITCH(GetDynamicEQInSwitch, FXI_DYNEQ "DynEQInButtonOff.png", FXI_DYNEQ "DynEQInButtonOff.png",
           FXI_DYNEQ "DynEQInButtonOn.png", FXI_DYNEQ "DynEQInButtonOn.png")
FXI_SWITCH(GetDynamicEQReleaseSwitch, FXI_DYNEQ "ReleaseButtonUp.png", FXI_DYNEQ "ReleaseButtonDown.png",
           FXI_DYNEQ "ReleaseButtonUp.png", FXI_DYNEQ "ReleaseButtonDown.png")
FXI_SWITCH(GetDynamicEQAboveBelowSwitch, FXI_DYNEQ "Above.png", FXI_DYNEQ "Above.png", FXI_DYNEQ "Below.png",
           FXI_DYNEQ "Below.png")
FXI_POT(GetDynamicEQTFTControlAffinePot, FXI_DYNEQ "Pot/Base_Off.png", FXI_DYNEQ "Pot/Base_On.png",
        FXI_DYNEQ "Pot/Base_Off.png", FXI_DYNEQ "Pot/AffinePointer.png", 48, 216, 0, 0, 6)
FXI_VALUE(GetDynamicEQTFTControlImages, FXI_DYNEQ "TFTControl.png", FXI_DYNEQ "TFTControlActive.png",
          FXI_DYNEQ "TFTControl.png")
FXI_VALUE(GetDynamicEQSmallTFTControlImages, FXI_DYNEQ "Small/TFTControl.png",
          FXI_DYNEQ "Small/TFTControlActive.png", FXI_DYNEQ "Small/TFTControl.png")
FXI_VALUE(GetDynamicEQSquareTFTControlImages, FXI_DYNEQ "Square/TFTControl.png",
          FXI_DYNEQ "Square/TFTControlActive.png", FXI_DYNEQ "Square/TFTControl.png")
#undef FXI_DYNEQ

#define FXI_MBC ":/FXIMBCompDynEQ/MultiBandCompressor/"
FXI_IMAGE(GetMultiBCompFourLogo, FXI_MBC "MultiBCompFour_Logo.png")
FXI_IMAGE(GetMultiBCompFourBackpanelSystemFXBackground, FXI_MBC "MultiBCompFour_Rear.png")
FXI_IMAGE(GetMultiBCompFourBackpanelInsertFXBackground, FXI_MBC "MultiBCompFour_Rear_02.png")
FXI_IMAGE(GetMultiBCompFourButtonOFF, FXI_MBC "MultiBCompFourFXUnitButton_OFF.png")
FXI_IMAGE(GetMultiBCompFourButtonON, FXI_MBC "MultiBCompFourFXUnitButton_ON.png")
FXI_IMAGE(GetMultiBCompFourFXUnitBackground, FXI_MBC "MultiBCompFourFXUnitBackground.png")
FXI_IMAGE(GetMultiBCompThreeLogo, FXI_MBC "MultiBCompThree_Logo.png")
FXI_IMAGE(GetMultiBCompThreeBackpanelSystemFXBackground, FXI_MBC "MultiBCompThree_Rear.png")
FXI_IMAGE(GetMultiBCompThreeBackpanelInsertFXBackground, FXI_MBC "MultiBCompThree_Rear_02.png")
FXI_IMAGE(GetMultiBCompThreeButtonOFF, FXI_MBC "MultiBCompThreeFXUnitButton_OFF.png")
FXI_IMAGE(GetMultiBCompThreeButtonON, FXI_MBC "MultiBCompThreeFXUnitButton_ON.png")
FXI_IMAGE(GetMultiBCompThreeFXUnitBackground, FXI_MBC "MultiBCompThreeFXUnitBackground.png")
FXI_IMAGE(GetMBCAttackRelPanelFade, FXI_MBC "AttackRelPanelFade.png")
FXI_IMAGE(GetMBCBandPanelFade, FXI_MBC "BandPanelFade.png")
FXI_IMAGE(GetMultiBCompHFAttackBox, FXI_MBC "HFAttackBox.png")
FXI_IMAGE(GetMultiBCompHMAttackBox, FXI_MBC "HMAttackBox.png")
FXI_IMAGE(GetMultiBCompLFAttackBox, FXI_MBC "LFAttackBox.png")
FXI_IMAGE(GetMultiBCompLMAttackBox, FXI_MBC "LMAttackBox.png")
FXI_IMAGE(GetMultiBCompMFAttackBox, FXI_MBC "MFAttackBox.png")
FXI_IMAGE(GetMultiBCompLargeGraphBackground, FXI_MBC "LargeGraphBackground.png")
FXI_PAGE_SWITCH(GetMBCGreyGreenMomentrySwitch, FXI_MBC "MultiBCompGreyButton.png", FXI_MBC "MultiBCompGreenButton.png",
                FXI_MBC "MultiBCompGreyButton.png")
FXI_SWITCH(GetMBCGreyGreenLatchingSwitch, FXI_MBC "MultiBCompGreyButton.png", FXI_MBC "MultiBCompGreenButton.png",
           FXI_MBC "MultiBCompGreyButton.png", FXI_MBC "MultiBCompGreenButton.png")
FXI_SWITCH(GetMBCGreyRedLatchingSwitch, FXI_MBC "MultiBCompGreyButton.png", FXI_MBC "MultiBCompGreyButton.png",
           FXI_MBC "MultiBCompRedButton.png", FXI_MBC "MultiBCompRedButton.png")
FXI_SWITCH(GetMBCPFLSwitch, FXI_MBC "MultiBCompPFLButtonOff.png", FXI_MBC "MultiBCompPFLButtonOff.png",
           FXI_MBC "MultiBCompPFLButtonOn.png", FXI_MBC "MultiBCompPFLButtonOn.png")
FXI_SWITCH(GetMBCInSwitch, FXI_MBC "MultiBCompInButtonOff.png", FXI_MBC "MultiBCompInButtonOff.png",
           FXI_MBC "MultiBCompInButtonOn.png", FXI_MBC "MultiBCompInButtonOn.png")
FXI_SWITCH(GetMBCLinkSwitch, FXI_MBC "LinkButtonOff.png", FXI_MBC "LinkButtonOff.png", FXI_MBC "LinkButtonOn.png",
           FXI_MBC "LinkButtonOn.png")
FXI_SWITCH(GetMBCRelativeSwitch, FXI_MBC "RelativeButtonOff.png", FXI_MBC "RelativeButtonOff.png",
           FXI_MBC "RelativeButtonOn.png", FXI_MBC "RelativeButtonOn.png")
FXI_VALUE(GetMBCFrequencyTFTControlImages, FXI_MBC "FrequencyTFTControl.png", FXI_MBC "FrequencyTFTControlActive.png",
          FXI_MBC "FrequencyTFTControl.png")
FXI_VALUE(GetMBCSmallTFTControlImages, FXI_MBC "SmallTFTControl.png", FXI_MBC "SmallTFTControlActive.png",
          FXI_MBC "SmallTFTControl.png")
FXI_VALUE(GetMBCSquareTFTControlImages, FXI_MBC "ThresholdTFTControl.png", FXI_MBC "ThresholdTFTControlActive.png",
          FXI_MBC "ThresholdTFTControl.png")
FXI_VALUE(GetMBCAttackRelTFTControlImages, FXI_MBC "AttackRelTFTControl.png", FXI_MBC "AttackRelTFTControlActive.png",
          FXI_MBC "AttackRelTFTControlDisabled.png")
FXI_VALUE(GetMBCTrimTFTControlImages, FXI_MBC "TrimTFTControl.png", FXI_MBC "TrimTFTControlActive.png",
          FXI_MBC "TrimTFTControl.png")
#undef FXI_MBC

#define FXI_DEESS ":/FXImages/DeEsser/"
FXI_IMAGE(GetDeEsserLogo, FXI_DEESS "DeEsser_Logo.png")
FXI_IMAGE(GetDeEsserBackpanelSystemFXBackground, FXI_DEESS "DeEsser_Rear.png")
FXI_IMAGE(GetDeEsserBackpanelInsertFXBackground, FXI_DEESS "DeEsser_Rear_02.png")
FXI_IMAGE(GetDeEsserButtonOFF, FXI_DEESS "DeEsserFXUnitButton_OFF.png")
FXI_IMAGE(GetDeEsserButtonON, FXI_DEESS "DeEsserFXUnitButton_ON.png")
FXI_IMAGE(GetDeEsserFXUnitBackground, FXI_DEESS "DeEsserFXUnitBackground.png")
FXI_SWITCH(GetDeEsserSwitch, FXI_DEESS "Button_Off.png", FXI_DEESS "Button_Off.png", FXI_DEESS "Button_On.png",
           FXI_DEESS "Button_On.png")
FXI_SWITCH(GetDeEsserListenSwitch, FXI_DEESS "Listen_Off.png", FXI_DEESS "Listen_Off.png", FXI_DEESS "Listen_On.png",
           FXI_DEESS "Listen_On.png")
FXI_POT(GetDeEsserRedAffinePot, FXI_DEESS "Red_Rotary_Off.png", FXI_DEESS "Red_Rotary_On.png",
        FXI_DEESS "Red_Rotary_Off.png", FXI_DEESS "Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetDeEsserGreenAffinePot, FXI_DEESS "Green_Rotary_Off.png", FXI_DEESS "Green_Rotary_On.png",
        FXI_DEESS "Green_Rotary_Off.png", FXI_DEESS "Pointer.png", 135, 225, 0, 0, 2)
FXI_POT(GetDeEsserBlackAffinePot, FXI_DEESS "Black_Rotary_Off.png", FXI_DEESS "Black_Rotary_On.png",
        FXI_DEESS "Black_Rotary_Off.png", FXI_DEESS "Pointer.png", 135, 225, 0, 0, 2)
FXI_METER(GetDeEsserMeterImages, FXI_DEESS "LED_OFF.png", FXI_DEESS "LED_ON.png")
#undef FXI_DEESS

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
