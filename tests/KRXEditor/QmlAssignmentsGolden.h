#pragma once
// Every invokable of the QML assignment utility: the texts its name
// operations give and the link commands its link operations ask for.
// A name line: call = text. A link line: call, then one line per command:
// when | source | parameter | destination | parameter | direction | sync | make or remove.
// "$" stands for the surface's host prefix, "@" for the mix rack's.
// (Arguments are the ints of the call; true and false are bools.)
static const char kQmlAssignmentsGolden[] = R"golden(
qmlControlSurfaceChannelPrePostSwitchName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 PrePost Switch
createControlSurfaceChannelPrePostSwitchLink(2, 5)
  held | Editor Qml Control Surface Bank 2 Channel 5 PrePost Switch | 0x1000 | $Channel Middle Bank Switcher | 0x132E | two-way | no-sync | make
qmlControlSurfaceChannelPrePostSwitchName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 PrePost Switch
createControlSurfaceChannelPrePostSwitchLink(3, 11)
  held | Editor Qml Control Surface Bank 3 Channel 11 PrePost Switch | 0x1000 | $Channel Right Bank Switcher | 0x1334 | two-way | no-sync | make
qmlControlSurfaceChannelPrePostSwitchName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 PrePost Switch
createControlSurfaceChannelPrePostSwitchLink(1, 0)
  held | Editor Qml Control Surface Bank 1 Channel 0 PrePost Switch | 0x1000 | $Channel Left Bank Switcher | 0x1329 | two-way | no-sync | make
qmlControlSurfaceChannelPrePostLEDName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 PrePost LED
createControlSurfaceChannelPrePostLEDLink(2, 5)
  held | $Channel Middle Bank Switcher | 0x1352 | Editor Qml Control Surface Bank 2 Channel 5 PrePost LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelPrePostLEDName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 PrePost LED
createControlSurfaceChannelPrePostLEDLink(3, 11)
  held | $Channel Right Bank Switcher | 0x1358 | Editor Qml Control Surface Bank 3 Channel 11 PrePost LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelPrePostLEDName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 PrePost LED
createControlSurfaceChannelPrePostLEDLink(1, 0)
  held | $Channel Left Bank Switcher | 0x134D | Editor Qml Control Surface Bank 1 Channel 0 PrePost LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelPrePostModeName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 PrePost Mode
createControlSurfaceChannelPrePostModeLink(2, 5)
  held | $Channel Middle Bank Switcher | 0x1376 | Editor Qml Control Surface Bank 2 Channel 5 PrePost Mode | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelPrePostModeName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 PrePost Mode
createControlSurfaceChannelPrePostModeLink(3, 11)
  held | $Channel Right Bank Switcher | 0x137C | Editor Qml Control Surface Bank 3 Channel 11 PrePost Mode | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelPrePostModeName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 PrePost Mode
createControlSurfaceChannelPrePostModeLink(1, 0)
  held | $Channel Left Bank Switcher | 0x1371 | Editor Qml Control Surface Bank 1 Channel 0 PrePost Mode | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelOnSwitchName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 On Switch
createControlSurfaceChannelOnSwitchLink(2, 5)
  held | Editor Qml Control Surface Bank 2 Channel 5 On Switch | 0x1000 | $Channel Middle Bank Switcher | 0x139A | two-way | no-sync | make
qmlControlSurfaceChannelOnSwitchName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 On Switch
createControlSurfaceChannelOnSwitchLink(3, 11)
  held | Editor Qml Control Surface Bank 3 Channel 11 On Switch | 0x1000 | $Channel Right Bank Switcher | 0x13A0 | two-way | no-sync | make
qmlControlSurfaceChannelOnSwitchName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 On Switch
createControlSurfaceChannelOnSwitchLink(1, 0)
  held | Editor Qml Control Surface Bank 1 Channel 0 On Switch | 0x1000 | $Channel Left Bank Switcher | 0x1395 | two-way | no-sync | make
qmlControlSurfaceChannelOnLEDName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 On LED
createControlSurfaceChannelOnLEDLink(2, 5)
  held | $Channel Middle Bank Switcher | 0x13BE | Editor Qml Control Surface Bank 2 Channel 5 On LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelOnLEDName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 On LED
createControlSurfaceChannelOnLEDLink(3, 11)
  held | $Channel Right Bank Switcher | 0x13C4 | Editor Qml Control Surface Bank 3 Channel 11 On LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelOnLEDName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 On LED
createControlSurfaceChannelOnLEDLink(1, 0)
  held | $Channel Left Bank Switcher | 0x13B9 | Editor Qml Control Surface Bank 1 Channel 0 On LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelOnModeName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 On Mode
createControlSurfaceChannelOnModeLink(2, 5)
  held | $Channel Middle Bank Switcher | 0x13E2 | Editor Qml Control Surface Bank 2 Channel 5 On Mode | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelOnModeName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 On Mode
createControlSurfaceChannelOnModeLink(3, 11)
  held | $Channel Right Bank Switcher | 0x13E8 | Editor Qml Control Surface Bank 3 Channel 11 On Mode | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelOnModeName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 On Mode
createControlSurfaceChannelOnModeLink(1, 0)
  held | $Channel Left Bank Switcher | 0x13DD | Editor Qml Control Surface Bank 1 Channel 0 On Mode | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelNameName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 Channel Name
createControlSurfaceChannelNameLink(2, 5)
  held | $Channel Middle Bank Switcher | 0x14D7 | Editor Qml Control Surface Bank 2 Channel 5 Channel Name | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelNameName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 Channel Name
createControlSurfaceChannelNameLink(3, 11)
  held | $Channel Right Bank Switcher | 0x14DD | Editor Qml Control Surface Bank 3 Channel 11 Channel Name | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelNameName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 Channel Name
createControlSurfaceChannelNameLink(1, 0)
  held | $Channel Left Bank Switcher | 0x14D2 | Editor Qml Control Surface Bank 1 Channel 0 Channel Name | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelColorName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 Channel Color
createControlSurfaceChannelColorLink(2, 5)
  held | $Channel Middle Bank Switcher | 0x14FB | Editor Qml Control Surface Bank 2 Channel 5 Channel Color | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelColorName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 Channel Color
createControlSurfaceChannelColorLink(3, 11)
  held | $Channel Right Bank Switcher | 0x1501 | Editor Qml Control Surface Bank 3 Channel 11 Channel Color | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelColorName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 Channel Color
createControlSurfaceChannelColorLink(1, 0)
  held | $Channel Left Bank Switcher | 0x14F6 | Editor Qml Control Surface Bank 1 Channel 0 Channel Color | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelTypeName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 Type Name
createControlSurfaceChannelTypeLink(2, 5)
  held | $Channel Middle Bank Switcher | 0x1543 | Editor Qml Control Surface Bank 2 Channel 5 Type Name | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelTypeName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 Type Name
createControlSurfaceChannelTypeLink(3, 11)
  held | $Channel Right Bank Switcher | 0x1549 | Editor Qml Control Surface Bank 3 Channel 11 Type Name | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelTypeName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 Type Name
createControlSurfaceChannelTypeLink(1, 0)
  held | $Channel Left Bank Switcher | 0x153E | Editor Qml Control Surface Bank 1 Channel 0 Type Name | 0x1000 | one-way | sync | make
qmlControlSurfaceChannePeakLEDName(2, 5) = Editor Qml Control Surface Bank 2 Channel 5 Channel Peak
createControlSurfaceChannelPeakLEDLink(2, 5)
  held | $Channel Middle Bank Switcher | 0x156D | Editor Qml Control Surface Bank 2 Channel 5 Channel Peak | 0x1000 | one-way | sync | make
qmlControlSurfaceChannePeakLEDName(3, 11) = Editor Qml Control Surface Bank 3 Channel 11 Channel Peak
createControlSurfaceChannelPeakLEDLink(3, 11)
  held | $Channel Right Bank Switcher | 0x1573 | Editor Qml Control Surface Bank 3 Channel 11 Channel Peak | 0x1000 | one-way | sync | make
qmlControlSurfaceChannePeakLEDName(1, 0) = Editor Qml Control Surface Bank 1 Channel 0 Channel Peak
createControlSurfaceChannelPeakLEDLink(1, 0)
  held | $Channel Left Bank Switcher | 0x1568 | Editor Qml Control Surface Bank 1 Channel 0 Channel Peak | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelMuteSwitchName(7) = Editor Qml Control Surface Channel 7 Mute Switch
createControlSurfaceChannelMuteSwitchLink(7)
  held | $Control Surface Channel 07 Mute Switch | 0x1000 | Editor Qml Control Surface Channel 7 Mute Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelMuteSwitchName(31) = Editor Qml Control Surface Channel 31 Mute Switch
createControlSurfaceChannelMuteSwitchLink(31)
  held | $Control Surface Channel 31 Mute Switch | 0x1000 | Editor Qml Control Surface Channel 31 Mute Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelMuteSwitchName(1) = Editor Qml Control Surface Channel 1 Mute Switch
createControlSurfaceChannelMuteSwitchLink(1)
  held | $Control Surface Channel 01 Mute Switch | 0x1000 | Editor Qml Control Surface Channel 1 Mute Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelDCAMuteLEDName(7) = Editor Qml Control Surface Channel 7 DCA Mute LED
createControlSurfaceChannelDCAMuteLEDLink(7)
  held | $Control Surface Channel 07 DCA Mute LED | 0x1000 | Editor Qml Control Surface Channel 7 DCA Mute LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelDCAMuteLEDName(31) = Editor Qml Control Surface Channel 31 DCA Mute LED
createControlSurfaceChannelDCAMuteLEDLink(31)
  held | $Control Surface Channel 31 DCA Mute LED | 0x1000 | Editor Qml Control Surface Channel 31 DCA Mute LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelDCAMuteLEDName(1) = Editor Qml Control Surface Channel 1 DCA Mute LED
createControlSurfaceChannelDCAMuteLEDLink(1)
  held | $Control Surface Channel 01 DCA Mute LED | 0x1000 | Editor Qml Control Surface Channel 1 DCA Mute LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelSelectSwitchName(7) = Editor Qml Control Surface Channel 7 Select Switch
createControlSurfaceChannelSelectSwitchLink(7)
  held | $Control Surface Channel 07 Select Switch | 0x1000 | Editor Qml Control Surface Channel 7 Select Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelSelectSwitchName(31) = Editor Qml Control Surface Channel 31 Select Switch
createControlSurfaceChannelSelectSwitchLink(31)
  held | $Control Surface Channel 31 Select Switch | 0x1000 | Editor Qml Control Surface Channel 31 Select Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelSelectSwitchName(1) = Editor Qml Control Surface Channel 1 Select Switch
createControlSurfaceChannelSelectSwitchLink(1)
  held | $Control Surface Channel 01 Select Switch | 0x1000 | Editor Qml Control Surface Channel 1 Select Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelDisplaySelectSwitchName(7) = Editor Qml Control Surface Channel Display 7 Select Switch
createControlSurfaceChannelDisplaySelectSwitchLink(7)
  held | $Control Surface Channel 07 Select Switch | 0x1000 | Editor Qml Control Surface Channel Display 7 Select Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelDisplaySelectSwitchName(31) = Editor Qml Control Surface Channel Display 31 Select Switch
createControlSurfaceChannelDisplaySelectSwitchLink(31)
  held | $Control Surface Channel 31 Select Switch | 0x1000 | Editor Qml Control Surface Channel Display 31 Select Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelDisplaySelectSwitchName(1) = Editor Qml Control Surface Channel Display 1 Select Switch
createControlSurfaceChannelDisplaySelectSwitchLink(1)
  held | $Control Surface Channel 01 Select Switch | 0x1000 | Editor Qml Control Surface Channel Display 1 Select Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelMixSwitchName(7) = Editor Qml Control Surface Channel 7 Mix Switch
createControlSurfaceChannelMixSwitchLink(7)
  held | $Control Surface Channel 07 Mix Switch | 0x1000 | Editor Qml Control Surface Channel 7 Mix Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelMixSwitchName(31) = Editor Qml Control Surface Channel 31 Mix Switch
createControlSurfaceChannelMixSwitchLink(31)
  held | $Control Surface Channel 31 Mix Switch | 0x1000 | Editor Qml Control Surface Channel 31 Mix Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelMixSwitchName(1) = Editor Qml Control Surface Channel 1 Mix Switch
createControlSurfaceChannelMixSwitchLink(1)
  held | $Control Surface Channel 01 Mix Switch | 0x1000 | Editor Qml Control Surface Channel 1 Mix Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelPAFLSwitchName(7) = Editor Qml Control Surface Channel 7 PAFL Switch
createControlSurfaceChannelPAFLSwitchLink(7)
  held | $Control Surface Channel 07 PAFL Switch | 0x1000 | Editor Qml Control Surface Channel 7 PAFL Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelPAFLSwitchName(31) = Editor Qml Control Surface Channel 31 PAFL Switch
createControlSurfaceChannelPAFLSwitchLink(31)
  held | $Control Surface Channel 31 PAFL Switch | 0x1000 | Editor Qml Control Surface Channel 31 PAFL Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelPAFLSwitchName(1) = Editor Qml Control Surface Channel 1 PAFL Switch
createControlSurfaceChannelPAFLSwitchLink(1)
  held | $Control Surface Channel 01 PAFL Switch | 0x1000 | Editor Qml Control Surface Channel 1 PAFL Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelMotorFaderName(7) = Editor Qml Control Surface Motor Fader 7
createControlSurfaceChannelMotorFaderLink(7)
  held | $Control Surface Motor Fader 07 | 0x1002 | Editor Qml Control Surface Motor Fader 7 | 0x1002 | one-way | sync | make
  held | $Control Surface Motor Fader 07 | 0x1000 | Editor Qml Control Surface Motor Fader 7 | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelMotorFaderName(31) = Editor Qml Control Surface Motor Fader 31
createControlSurfaceChannelMotorFaderLink(31)
  held | $Control Surface Motor Fader 31 | 0x1002 | Editor Qml Control Surface Motor Fader 31 | 0x1002 | one-way | sync | make
  held | $Control Surface Motor Fader 31 | 0x1000 | Editor Qml Control Surface Motor Fader 31 | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelMotorFaderName(1) = Editor Qml Control Surface Motor Fader 1
createControlSurfaceChannelMotorFaderLink(1)
  held | $Control Surface Motor Fader 01 | 0x1002 | Editor Qml Control Surface Motor Fader 1 | 0x1002 | one-way | sync | make
  held | $Control Surface Motor Fader 01 | 0x1000 | Editor Qml Control Surface Motor Fader 1 | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelRotaryLEDName(7) = Editor Qml Control Surface 7 Rotary LED
createControlSurfaceChannelRotaryLEDLink(7)
  held | $Control Surface Channel 07 Rotary LED | 0x1000 | Editor Qml Control Surface 7 Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelRotaryLEDName(31) = Editor Qml Control Surface 31 Rotary LED
createControlSurfaceChannelRotaryLEDLink(31)
  held | $Control Surface Channel 31 Rotary LED | 0x1000 | Editor Qml Control Surface 31 Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelRotaryLEDName(1) = Editor Qml Control Surface 1 Rotary LED
createControlSurfaceChannelRotaryLEDLink(1)
  held | $Control Surface Channel 01 Rotary LED | 0x1000 | Editor Qml Control Surface 1 Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelRotaryName(3, 7) = Editor Qml Control Surface Channel Rotary 7 Child 3
createControlSurfaceChannelRotaryLink(3, 7)
  held | $Control Surface Channel Rotary 07 - Child 03 | 0x1002 | Editor Qml Control Surface Channel Rotary 7 Child 3 | 0x1002 | one-way | sync | make
  held | $Control Surface Channel Rotary 07 - Child 03 | 0x1000 | Editor Qml Control Surface Channel Rotary 7 Child 3 | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelRotaryName(7, 31) = Editor Qml Control Surface Channel Rotary 31 Child 7
createControlSurfaceChannelRotaryLink(7, 31)
  held | $Control Surface Channel Rotary 31 - Child 07 | 0x1002 | Editor Qml Control Surface Channel Rotary 31 Child 7 | 0x1002 | one-way | sync | make
  held | $Control Surface Channel Rotary 31 - Child 07 | 0x1000 | Editor Qml Control Surface Channel Rotary 31 Child 7 | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelRotaryName(1, 1) = Editor Qml Control Surface Channel Rotary 1 Child 1
createControlSurfaceChannelRotaryLink(1, 1)
  held | $Control Surface Channel Rotary 01 - Child 01 | 0x1002 | Editor Qml Control Surface Channel Rotary 1 Child 1 | 0x1002 | one-way | sync | make
  held | $Control Surface Channel Rotary 01 - Child 01 | 0x1000 | Editor Qml Control Surface Channel Rotary 1 Child 1 | 0x1000 | two-way | sync | make
qmlControlSurfaceChannelMeterName(7) = Editor Qml Control Surface Channel Meter 7
createControlSurfaceChannelMeterLink(7)
  held | $Control Surface Channel Meter 07 | 0x1001 | Editor Qml Control Surface Channel Meter 7 | 0x1001 | one-way | no-sync | make
qmlControlSurfaceChannelMeterName(31) = Editor Qml Control Surface Channel Meter 31
createControlSurfaceChannelMeterLink(31)
  held | $Control Surface Channel Meter 31 | 0x1001 | Editor Qml Control Surface Channel Meter 31 | 0x1001 | one-way | no-sync | make
qmlControlSurfaceChannelMeterName(1) = Editor Qml Control Surface Channel Meter 1
createControlSurfaceChannelMeterLink(1)
  held | $Control Surface Channel Meter 01 | 0x1001 | Editor Qml Control Surface Channel Meter 1 | 0x1001 | one-way | no-sync | make
qmlControlSurfaceChannelGRMeterName(7) = Editor Qml Control Surface Channel GR Meter 7
createControlSurfaceChannelGRMeterLink(7)
  held | $Control Surface GR Meter 07 | 0x1000 | Editor Qml Control Surface Channel GR Meter 7 | 0x1000 | one-way | no-sync | make
qmlControlSurfaceChannelGRMeterName(31) = Editor Qml Control Surface Channel GR Meter 31
createControlSurfaceChannelGRMeterLink(31)
  held | $Control Surface GR Meter 31 | 0x1000 | Editor Qml Control Surface Channel GR Meter 31 | 0x1000 | one-way | no-sync | make
qmlControlSurfaceChannelGRMeterName(1) = Editor Qml Control Surface Channel GR Meter 1
createControlSurfaceChannelGRMeterLink(1)
  held | $Control Surface GR Meter 01 | 0x1000 | Editor Qml Control Surface Channel GR Meter 1 | 0x1000 | one-way | no-sync | make
qmlControlSurfaceChannelGateActiveLEDName(7) = Editor Qml Control Surface Channel Gate Active LED 7
createControlSurfaceChannelGateActiveLEDLink(7)
  held | $Control Surface Channel 07 Gate Active | 0x1000 | Editor Qml Control Surface Channel Gate Active LED 7 | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelGateActiveLEDName(31) = Editor Qml Control Surface Channel Gate Active LED 31
createControlSurfaceChannelGateActiveLEDLink(31)
  held | $Control Surface Channel 31 Gate Active | 0x1000 | Editor Qml Control Surface Channel Gate Active LED 31 | 0x1000 | one-way | sync | make
qmlControlSurfaceChannelGateActiveLEDName(1) = Editor Qml Control Surface Channel Gate Active LED 1
createControlSurfaceChannelGateActiveLEDLink(1)
  held | $Control Surface Channel 01 Gate Active | 0x1000 | Editor Qml Control Surface Channel Gate Active LED 1 | 0x1000 | one-way | sync | make
qmlControlSurfaceFaderBankLayerSwitchName(2, 4) = Editor Qml Control Surface Fader Bank 2 Layer 4 Switch
createControlSurfaceFaderBankLayerSwitchLink(2, 4)
  held | $Control Surface Fader Bank 02 Layer 04 Switch | 0x1000 | Editor Qml Control Surface Fader Bank 2 Layer 4 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceFaderBankLayerSwitchName(3, 6) = Editor Qml Control Surface Fader Bank 3 Layer 6 Switch
createControlSurfaceFaderBankLayerSwitchLink(3, 6)
  held | $Control Surface Fader Bank 03 Layer 06 Switch | 0x1000 | Editor Qml Control Surface Fader Bank 3 Layer 6 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceFaderBankLayerSwitchName(1, 1) = Editor Qml Control Surface Fader Bank 1 Layer 1 Switch
createControlSurfaceFaderBankLayerSwitchLink(1, 1)
  held | $Control Surface Fader Bank 01 Layer 01 Switch | 0x1000 | Editor Qml Control Surface Fader Bank 1 Layer 1 Switch | 0x1000 | two-way | sync | make
qmlProcessingFaderBankLayerSwitchName(2, 4) = Editor Qml Processing Fader Bank 2 Layer 4 Switch
createProcessingFaderBankLayerSwitchLink(2, 4)
  held | $Control Surface Fader Bank 02 Layer 04 Switch | 0x1000 | Editor Qml Processing Fader Bank 2 Layer 4 Switch | 0x1000 | two-way | sync | make
qmlProcessingFaderBankLayerSwitchName(3, 6) = Editor Qml Processing Fader Bank 3 Layer 6 Switch
createProcessingFaderBankLayerSwitchLink(3, 6)
  held | $Control Surface Fader Bank 03 Layer 06 Switch | 0x1000 | Editor Qml Processing Fader Bank 3 Layer 6 Switch | 0x1000 | two-way | sync | make
qmlProcessingFaderBankLayerSwitchName(1, 1) = Editor Qml Processing Fader Bank 1 Layer 1 Switch
createProcessingFaderBankLayerSwitchLink(1, 1)
  held | $Control Surface Fader Bank 01 Layer 01 Switch | 0x1000 | Editor Qml Processing Fader Bank 1 Layer 1 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceFaderBankLayerPeakLEDName(2, 4) = Editor Qml Control Surface Fader Bank 2 Layer 4 Peak LED
createControlSurfaceFaderBankLayerPeakLEDLink(2, 4)
  held | $Control Surface Fader Bank 02 Layer 04 Peak LED | 0x1000 | Editor Qml Control Surface Fader Bank 2 Layer 4 Peak LED | 0x1000 | one-way | sync | make
qmlControlSurfaceFaderBankLayerPeakLEDName(3, 6) = Editor Qml Control Surface Fader Bank 3 Layer 6 Peak LED
createControlSurfaceFaderBankLayerPeakLEDLink(3, 6)
  held | $Control Surface Fader Bank 03 Layer 06 Peak LED | 0x1000 | Editor Qml Control Surface Fader Bank 3 Layer 6 Peak LED | 0x1000 | one-way | sync | make
qmlControlSurfaceFaderBankLayerPeakLEDName(1, 1) = Editor Qml Control Surface Fader Bank 1 Layer 1 Peak LED
createControlSurfaceFaderBankLayerPeakLEDLink(1, 1)
  held | $Control Surface Fader Bank 01 Layer 01 Peak LED | 0x1000 | Editor Qml Control Surface Fader Bank 1 Layer 1 Peak LED | 0x1000 | one-way | sync | make
qmlControlSurfaceFaderBankGEQActiveName(2) = Editor Qml Control Surface Fader Bank 2 GEQ Active
createControlSurfaceFaderBankGEQActiveLink(2)
  held | $Channel Middle Bank Switcher | 0x1005 | Editor Qml Control Surface Fader Bank 2 GEQ Active | 0x1000 | one-way | sync | make
qmlControlSurfaceFaderBankGEQActiveName(3) = Editor Qml Control Surface Fader Bank 3 GEQ Active
createControlSurfaceFaderBankGEQActiveLink(3)
  held | $Channel Right Bank Switcher | 0x1005 | Editor Qml Control Surface Fader Bank 3 GEQ Active | 0x1000 | one-way | sync | make
qmlControlSurfaceFaderBankGEQActiveName(1) = Editor Qml Control Surface Fader Bank 1 GEQ Active
createControlSurfaceFaderBankGEQActiveLink(1)
  held | $Channel Left Bank Switcher | 0x1005 | Editor Qml Control Surface Fader Bank 1 GEQ Active | 0x1000 | one-way | sync | make
qmlControlSurfaceLeftPrePostSwitchName() = Editor Qml Control Surface Left Pre Post Switch
createControlSurfaceLeftPrePostSwitchLink()
  held | $Control Surface Left Pre Post Switch | 0x1000 | Editor Qml Control Surface Left Pre Post Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceMiddlePrePostSwitchName() = Editor Qml Control Surface Middle Pre Post Switch
createControlSurfaceMiddlePrePostSwitchLink()
  held | $Control Surface Middle Pre Post Switch | 0x1000 | Editor Qml Control Surface Middle Pre Post Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceLeftAssignSwitchName() = Editor Qml Control Surface Left Assign Switch
createControlSurfaceLeftAssignSwitchLink()
  held | $Control Surface Left Assign Switch | 0x1000 | Editor Qml Control Surface Left Assign Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceMiddleAssignSwitchName() = Editor Qml Control Surface Middle Assign Switch
createControlSurfaceMiddleAssignSwitchLink()
  held | $Control Surface Middle Assign Switch | 0x1000 | Editor Qml Control Surface Middle Assign Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceMetersSwitchName() = Editor Qml Control Surface Meters Switch
createControlSurfaceMetersSwitchLink()
  held | $Control Surface Meters Switch | 0x1000 | Editor Qml Control Surface Meters Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceMetersLEDName() = Editor Qml Control Surface Meters LED
createControlSurfaceMetersLEDLink()
  held | $Control Surface Meters LED | 0x1000 | Editor Qml Control Surface Meters LED | 0x1000 | one-way | sync | make
qmlControlSurfaceFXSwitchName() = Editor Qml Control Surface FX Switch
createControlSurfaceFXSwitchLink()
  held | $Control Surface FX Switch | 0x1000 | Editor Qml Control Surface FX Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceFXLEDName() = Editor Qml Control Surface FX LED
createControlSurfaceFXLEDLink()
  held | $Control Surface FX LED | 0x1000 | Editor Qml Control Surface FX LED | 0x1000 | one-way | sync | make
qmlControlSurfaceIOSwitchName() = Editor Qml Control Surface IO Switch
createControlSurfaceIOSwitchLink()
  held | $Control Surface IO Switch | 0x1000 | Editor Qml Control Surface IO Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceIOLEDName() = Editor Qml Control Surface IO LED
createControlSurfaceIOLEDLink()
  held | $Control Surface IO LED | 0x1000 | Editor Qml Control Surface IO LED | 0x1000 | one-way | sync | make
qmlControlSurfaceScenesSwitchName() = Editor Qml Control Surface Scenes Switch
createControlSurfaceScenesSwitchLink()
  held | $Control Surface Scenes Switch | 0x1000 | Editor Qml Control Surface Scenes Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceScenesLEDName() = Editor Qml Control Surface Scenes LED
createControlSurfaceScenesLEDLink()
  held | $Control Surface Scenes LED | 0x1000 | Editor Qml Control Surface Scenes LED | 0x1000 | one-way | sync | make
qmlControlSurfaceGangingSwitchName() = Editor Qml Control Surface Ganging Switch
createControlSurfaceGangingSwitchLink()
  held | $Control Surface Ganging Switch | 0x1000 | Editor Qml Control Surface Ganging Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceGangingLEDName() = Editor Qml Control Surface Ganging LED
createControlSurfaceGangingLEDLink()
  held | $Control Surface Ganging LED | 0x1000 | Editor Qml Control Surface Ganging LED | 0x1000 | one-way | sync | make
qmlControlSurfaceSetupMixrackSwitchName() = Editor Qml Control Surface Setup Mixrack Switch
createControlSurfaceSetupMixrackSwitchLink()
  held | $Control Surface Setup MixRack Switch | 0x1000 | Editor Qml Control Surface Setup Mixrack Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSetupMixrackLEDName() = Editor Qml Control Surface Setup Mixrack LED
createControlSurfaceSetupMixrackLEDLink()
  held | $Control Surface Setup MixRack LED | 0x1000 | Editor Qml Control Surface Setup Mixrack LED | 0x1000 | one-way | sync | make
qmlControlSurfaceSetupSurfaceSwitchName() = Editor Qml Control Surface Setup Surface Switch
createControlSurfaceSetupSurfaceSwitchLink()
  held | $Control Surface Setup Surface Switch | 0x1000 | Editor Qml Control Surface Setup Surface Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSetupSurfaceLEDName() = Editor Qml Control Surface Setup Surface LED
createControlSurfaceSetupSurfaceLEDLink()
  held | $Control Surface Setup Surface LED | 0x1000 | Editor Qml Control Surface Setup Surface LED | 0x1000 | one-way | sync | make
qmlControlSurfaceSetupUtilitySwitchName() = Editor Qml Control Surface Setup Utility Switch
createControlSurfaceSetupUtilitySwitchLink()
  held | $Control Surface Setup Utility Switch | 0x1000 | Editor Qml Control Surface Setup Utility Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSetupUtilityLEDName() = Editor Qml Control Surface Setup Utility LED
createControlSurfaceSetupUtilityLEDLink()
  held | $Control Surface Setup Utility LED | 0x1000 | Editor Qml Control Surface Setup Utility LED | 0x1000 | one-way | sync | make
qmlControlSurfaceRoutingSwitchName() = Editor Qml Control Surface Routing Switch
createControlSurfaceRoutingSwitchLink()
  held | $Control Surface Routing Switch | 0x1000 | Editor Qml Control Surface Routing Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceRoutingLEDName() = Editor Qml Control Surface Routing LED
createControlSurfaceRoutingLEDLink()
  held | $Control Surface Routing LED | 0x1000 | Editor Qml Control Surface Routing LED | 0x1000 | one-way | sync | make
qmlControlSurfaceProcessingSwitchName() = Editor Qml Control Surface Processing Switch
createControlSurfaceProcessingSwitchLink()
  held | $Control Surface Processing Switch | 0x1000 | Editor Qml Control Surface Processing Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceProcessingLEDName() = Editor Qml Control Surface Setup Processing LED
createControlSurfaceProcessingLEDLink()
  held | $Control Surface Processing LED | 0x1000 | Editor Qml Control Surface Setup Processing LED | 0x1000 | one-way | sync | make
qmlControlSurfaceLibrariesSwitchName() = Editor QML Control Surface Libraries Switch
createControlSurfaceLibrariesSwitchLink()
  held | $Control Surface Libraries Switch | 0x1000 | Editor QML Control Surface Libraries Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSetupSwitchName() = Editor QML Control Surface Setup Switch
createControlSurfaceSetupSwitchLink()
  held | $Control Surface Setup Switch | 0x1000 | Editor QML Control Surface Setup Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceListenSwitchName() = Editor QML Control Surface Listen Switch
createControlSurfaceListenSwitchLink()
  held | $Control Surface Listen Switch | 0x1000 | Editor QML Control Surface Listen Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsViewSwitchName() = Editor Qml Control Surface Settings View Switch
createControlSurfaceSettingsViewSwitchLink()
  held | $Control Surface Settings View Switch | 0x1000 | Editor Qml Control Surface Settings View Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsHelpSwitchName() = Editor Qml Control Surface Settings Help Switch
createControlSurfaceSettingsHelpSwitchLink()
  held | $Control Surface Settings Help Switch | 0x1000 | Editor Qml Control Surface Settings Help Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceHomeSwitchName() = Editor Qml Control Surface Home Switch
createControlSurfaceHomeSwitchLink()
  held | $Control Surface Home Switch | 0x1000 | Editor Qml Control Surface Home Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceViewSwitchName(2) = Editor Qml Control Surface View 2 Switch
createControlSurfaceViewSwitchLink(2)
  held | $Control Surface View 02 Switch | 0x1000 | Editor Qml Control Surface View 2 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceViewSwitchName(4) = Editor Qml Control Surface View 4 Switch
createControlSurfaceViewSwitchLink(4)
  held | $Control Surface View 04 Switch | 0x1000 | Editor Qml Control Surface View 4 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceViewSwitchName(1) = Editor Qml Control Surface View 1 Switch
createControlSurfaceViewSwitchLink(1)
  held | $Control Surface View 01 Switch | 0x1000 | Editor Qml Control Surface View 1 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceEncoderFunctionSwitchName(2) = Editor Qml Control Surface Endcoder Function 2 Switch
createControlSurfaceEncoderFunctionSwitchLink(2)
  held | $Control Surface Encoder Function 02 Switch | 0x1000 | Editor Qml Control Surface Endcoder Function 2 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceEncoderFunctionSwitchName(4) = Editor Qml Control Surface Endcoder Function 4 Switch
createControlSurfaceEncoderFunctionSwitchLink(4)
  held | $Control Surface Encoder Function 04 Switch | 0x1000 | Editor Qml Control Surface Endcoder Function 4 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceEncoderFunctionSwitchName(1) = Editor Qml Control Surface Endcoder Function 1 Switch
createControlSurfaceEncoderFunctionSwitchLink(1)
  held | $Control Surface Encoder Function 01 Switch | 0x1000 | Editor Qml Control Surface Endcoder Function 1 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSafesSwitchName() = Editor Qml Control Surface Safes Switch
createControlSurfaceSafesSwitchLink()
  held | $Control Surface Safes Switch | 0x1000 | Editor Qml Control Surface Safes Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceFreezeInLayersSwitchName() = Editor Qml Control Surface Freeze In Layers Switch
createControlSurfaceFreezeInLayersSwitchLink()
  held | $Control Surface Freeze In Layers Switch | 0x1000 | Editor Qml Control Surface Freeze In Layers Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceGEQFaderFlipSwitchName() = Editor Qml Control Surface GEQ Fader Flip Switch
createControlSurfaceGEQFaderFlipSwitchLink()
  held | $Control Surface GEQ Fader Flip Switch | 0x1000 | Editor Qml Control Surface GEQ Fader Flip Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceCopySwitchName() = Editor Qml Control Surface Copy Switch
createControlSurfaceCopySwitchLink()
  held | $Surface Switch Manager | 0x1002 | Editor Qml Control Surface Copy Switch | 0x1000 | two-way | sync | make
qmlControlSurfacePasteSwitchName() = Editor Qml Control Surface Paste Switch
createControlSurfacePasteSwitchLink()
  held | $Surface Switch Manager | 0x1003 | Editor Qml Control Surface Paste Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceResetSwitchName() = Editor Qml Control Surface Reset Switch
createControlSurfaceResetSwitchLink()
  held | $Surface Switch Manager | 0x1004 | Editor Qml Control Surface Reset Switch | 0x1000 | two-way | sync | make
qmlControlSurface48VSwitchName() = Editor QML Control Surface 48V Switch
createControlSurface48VSwitchLink()
  held | $Control Surface 48V Switch | 0x1000 | Editor QML Control Surface 48V Switch | 0x1000 | two-way | sync | make
qmlControlSurfacePadSwitchName() = Editor QML Control Surface Pad Switch
createControlSurfacePadSwitchLink()
  held | $Control Surface Pad Switch | 0x1000 | Editor QML Control Surface Pad Switch | 0x1000 | two-way | sync | make
qmlControlSurfacePolaritySwitchName() = Editor QML Control Surface Polarity Switch
createControlSurfacePolaritySwitchLink()
  held | $Control Surface Polarity Switch | 0x1000 | Editor QML Control Surface Polarity Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceHPFInSwitchName() = Editor QML Control Surface HPF In Switch
createControlSurfaceHPFInSwitchLink()
  held | $Control Surface HPF In Switch | 0x1000 | Editor QML Control Surface HPF In Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceLPFInSwitchName() = Editor QML Control Surface LPF In Switch
createControlSurfaceLPFInSwitchLink()
  held | $Control Surface LPF In Switch | 0x1000 | Editor QML Control Surface LPF In Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceInsertInSwitchName() = Editor QML Control Surface Insert In Switch
createControlSurfaceInsertInSwitchLink()
  held | $Control Surface Insert In Switch | 0x1000 | Editor QML Control Surface Insert In Switch | 0x1000 | two-way | sync | make
qmlControlSurfacePreampPeakLEDName() = Editor Qml Control Surface Preamp Peak LED
createControlSurfacePreampPeakLEDLink()
  held | $Control Surface Preamp Peak LED | 0x1000 | Editor Qml Control Surface Preamp Peak LED | 0x1000 | one-way | sync | make
qmlControlSurfaceInsertAssignedLEDName() = Editor Qml Control Surface Insert Assigned LED
createControlSurfaceInsertAssignedLEDLink()
  held | $Control Surface Insert Assigned LED | 0x1000 | Editor Qml Control Surface Insert Assigned LED | 0x1000 | one-way | sync | make
qmlControlSurfaceGainRotaryLEDName() = Editor Qml Control Surface Gain Rotary LED
createControlSurfaceGainRotaryLEDLink()
  held | $Control Surface Preamp Gain Rotary LED | 0x1000 | Editor Qml Control Surface Gain Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceTrimRotaryLEDName() = Editor Qml Control Surface Trim Rotary LED
createControlSurfaceTrimRotaryLEDLink()
  held | $Control Surface Preamp Trim Rotary LED | 0x1000 | Editor Qml Control Surface Trim Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceHPFRotaryLEDName() = Editor Qml Control Surface HPF Rotary LED
createControlSurfaceHPFRotaryLEDLink()
  held | $Control Surface HPF Freq Rotary LED | 0x1000 | Editor Qml Control Surface HPF Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceLPFRotaryLEDName() = Editor Qml Control Surface LPF Rotary LED
createControlSurfaceLPFRotaryLEDLink()
  held | $Control Surface LPF Freq Rotary LED | 0x1000 | Editor Qml Control Surface LPF Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePreampGainRotaryName() = Editor Qml Control Surface Preamp Gain Rotary
createControlSurfacePreampGainRotaryLink()
  held | $Control Surface Preamp Gain Rotary | 0x1002 | Editor Qml Control Surface Preamp Gain Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Preamp Gain Rotary | 0x1000 | Editor Qml Control Surface Preamp Gain Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePreampTrimRotaryName() = Editor Qml Control Surface Preamp Trim Rotary
createControlSurfacePreampTrimRotaryLink()
  held | $Control Surface Preamp Trim Rotary | 0x1002 | Editor Qml Control Surface Preamp Trim Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Preamp Trim Rotary | 0x1000 | Editor Qml Control Surface Preamp Trim Rotary | 0x1000 | two-way | sync | make
qmlControlSurfaceHPFRotaryName() = Editor Qml Control Surface HPF Rotary
createControlSurfaceHPFRotaryLink()
  held | $Control Surface HPF Rotary | 0x1002 | Editor Qml Control Surface HPF Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface HPF Rotary | 0x1000 | Editor Qml Control Surface HPF Rotary | 0x1000 | two-way | sync | make
qmlControlSurfaceLPFRotaryName() = Editor Qml Control Surface LPF Rotary
createControlSurfaceLPFRotaryLink()
  held | $Control Surface LPF Rotary | 0x1002 | Editor Qml Control Surface LPF Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface LPF Rotary | 0x1000 | Editor Qml Control Surface LPF Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQInSwitchName() = Editor Qml Control Surface PEQ In Switch
createControlSurfacePEQInSwitchLink()
  held | $Control Surface PEQ In Switch | 0x1000 | Editor Qml Control Surface PEQ In Switch | 0x1000 | two-way | sync | make
qmlControlSurfacePEQPeakLEDName() = Editor Qml Control Surface PEQ Peak LED
createControlSurfacePEQPeakLEDLink()
  held | $Control Surface PEQ Peak LED | 0x1000 | Editor Qml Control Surface PEQ Peak LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQLFFreqRotaryName() = Editor Qml Control Surface PEQ LF Freq Rotary
createControlSurfacePEQLFFreqRotaryLink()
  held | $Control Surface PEQ LF Freq Rotary | 0x1002 | Editor Qml Control Surface PEQ LF Freq Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ LF Freq Rotary | 0x1000 | Editor Qml Control Surface PEQ LF Freq Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQLFWidthRotaryName() = Editor Qml Control Surface PEQ LF Width Rotary
createControlSurfacePEQLFWidthRotaryLink()
  held | $Control Surface PEQ LF Width Rotary | 0x1002 | Editor Qml Control Surface PEQ LF Width Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ LF Width Rotary | 0x1000 | Editor Qml Control Surface PEQ LF Width Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQLFGainRotaryName() = Editor Qml Control Surface PEQ LF Gain Rotary
createControlSurfacePEQLFGainRotaryLink()
  held | $Control Surface PEQ LF Gain Rotary | 0x1002 | Editor Qml Control Surface PEQ LF Gain Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ LF Gain Rotary | 0x1000 | Editor Qml Control Surface PEQ LF Gain Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQLFFreqRotaryLEDName() = Editor Qml Control Surface PEQ LF Freq Rotary LED
createControlSurfacePEQLFFreqRotaryLEDLink()
  held | $Control Surface LF Freq Rotary LED | 0x1000 | Editor Qml Control Surface PEQ LF Freq Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQLFWidthRotaryLEDName() = Editor Qml Control Surface PEQ LF Width Rotary LED
createControlSurfacePEQLFWidthRotaryLEDLink()
  held | $Control Surface LF Width Rotary LED | 0x1000 | Editor Qml Control Surface PEQ LF Width Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQLFGainRotaryLEDName() = Editor Qml Control Surface PEQ LF Gain Rotary LED
createControlSurfacePEQLFGainRotaryLEDLink()
  held | $Control Surface LF Gain Rotary LED | 0x1000 | Editor Qml Control Surface PEQ LF Gain Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQLMFreqRotaryName() = Editor Qml Control Surface PEQ LM Freq Rotary
createControlSurfacePEQLMFreqRotaryLink()
  held | $Control Surface PEQ LM Freq Rotary | 0x1002 | Editor Qml Control Surface PEQ LM Freq Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ LM Freq Rotary | 0x1000 | Editor Qml Control Surface PEQ LM Freq Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQLMWidthRotaryName() = Editor Qml Control Surface PEQ LM Width Rotary
createControlSurfacePEQLMWidthRotaryLink()
  held | $Control Surface PEQ LM Width Rotary | 0x1002 | Editor Qml Control Surface PEQ LM Width Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ LM Width Rotary | 0x1000 | Editor Qml Control Surface PEQ LM Width Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQLMGainRotaryName() = Editor Qml Control Surface PEQ LM Gain Rotary
createControlSurfacePEQLMGainRotaryLink()
  held | $Control Surface PEQ LM Gain Rotary | 0x1002 | Editor Qml Control Surface PEQ LM Gain Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ LM Gain Rotary | 0x1000 | Editor Qml Control Surface PEQ LM Gain Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQLMFreqRotaryLEDName() = Editor Qml Control Surface PEQ LM Freq Rotary LED
createControlSurfacePEQLMFreqRotaryLEDLink()
  held | $Control Surface LM Freq Rotary LED | 0x1000 | Editor Qml Control Surface PEQ LM Freq Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQLMWidthRotaryLEDName() = Editor Qml Control Surface PEQ LM Width Rotary LED
createControlSurfacePEQLMWidthRotaryLEDLink()
  held | $Control Surface LM Width Rotary LED | 0x1000 | Editor Qml Control Surface PEQ LM Width Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQLMGainRotaryLEDName() = Editor Qml Control Surface PEQ LM Gain Rotary LED
createControlSurfacePEQLMGainRotaryLEDLink()
  held | $Control Surface LM Gain Rotary LED | 0x1000 | Editor Qml Control Surface PEQ LM Gain Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQHMFreqRotaryName() = Editor Qml Control Surface PEQ HM Freq Rotary
createControlSurfacePEQHMFreqRotaryLink()
  held | $Control Surface PEQ HM Freq Rotary | 0x1002 | Editor Qml Control Surface PEQ HM Freq Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ HM Freq Rotary | 0x1000 | Editor Qml Control Surface PEQ HM Freq Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQHMWidthRotaryName() = Editor Qml Control Surface PEQ HM Width Rotary
createControlSurfacePEQHMWidthRotaryLink()
  held | $Control Surface PEQ HM Width Rotary | 0x1002 | Editor Qml Control Surface PEQ HM Width Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ HM Width Rotary | 0x1000 | Editor Qml Control Surface PEQ HM Width Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQHMGainRotaryName() = Editor Qml Control Surface PEQ HM Gain Rotary
createControlSurfacePEQHMGainRotaryLink()
  held | $Control Surface PEQ HM Gain Rotary | 0x1002 | Editor Qml Control Surface PEQ HM Gain Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ HM Gain Rotary | 0x1000 | Editor Qml Control Surface PEQ HM Gain Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQHMFreqRotaryLEDName() = Editor Qml Control Surface PEQ HM Freq Rotary LED
createControlSurfacePEQHMFreqRotaryLEDLink()
  held | $Control Surface HM Freq Rotary LED | 0x1000 | Editor Qml Control Surface PEQ HM Freq Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQHMWidthRotaryLEDName() = Editor Qml Control Surface PEQ HM Width Rotary LED
createControlSurfacePEQHMWidthRotaryLEDLink()
  held | $Control Surface HM Width Rotary LED | 0x1000 | Editor Qml Control Surface PEQ HM Width Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQHMGainRotaryLEDName() = Editor Qml Control Surface PEQ HM Gain Rotary LED
createControlSurfacePEQHMGainRotaryLEDLink()
  held | $Control Surface HM Gain Rotary LED | 0x1000 | Editor Qml Control Surface PEQ HM Gain Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQHFFreqRotaryName() = Editor Qml Control Surface PEQ HF Freq Rotary
createControlSurfacePEQHFFreqRotaryLink()
  held | $Control Surface PEQ HF Freq Rotary | 0x1002 | Editor Qml Control Surface PEQ HF Freq Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ HF Freq Rotary | 0x1000 | Editor Qml Control Surface PEQ HF Freq Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQHFWidthRotaryName() = Editor Qml Control Surface PEQ HF Width Rotary
createControlSurfacePEQHFWidthRotaryLink()
  held | $Control Surface PEQ HF Width Rotary | 0x1002 | Editor Qml Control Surface PEQ HF Width Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ HF Width Rotary | 0x1000 | Editor Qml Control Surface PEQ HF Width Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQHFGainRotaryName() = Editor Qml Control Surface PEQ HF Gain Rotary
createControlSurfacePEQHFGainRotaryLink()
  held | $Control Surface PEQ HF Gain Rotary | 0x1002 | Editor Qml Control Surface PEQ HF Gain Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface PEQ HF Gain Rotary | 0x1000 | Editor Qml Control Surface PEQ HF Gain Rotary | 0x1000 | two-way | sync | make
qmlControlSurfacePEQHFFreqRotaryLEDName() = Editor Qml Control Surface PEQ HF Freq Rotary LED
createControlSurfacePEQHFFreqRotaryLEDLink()
  held | $Control Surface HF Freq Rotary LED | 0x1000 | Editor Qml Control Surface PEQ HF Freq Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQHFWidthRotaryLEDName() = Editor Qml Control Surface PEQ HF Width Rotary LED
createControlSurfacePEQHFWidthRotaryLEDLink()
  held | $Control Surface HF Width Rotary LED | 0x1000 | Editor Qml Control Surface PEQ HF Width Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfacePEQHFGainRotaryLEDName() = Editor Qml Control Surface PEQ HF Gain Rotary LED
createControlSurfacePEQHFGainRotaryLEDLink()
  held | $Control Surface HF Gain Rotary LED | 0x1000 | Editor Qml Control Surface PEQ HF Gain Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceProcessingPageSwitchName(3) = Editor QML Control Surface Processing Page 3 Switch
createControlSurfaceProcessingPageSwitchLink(3)
  held | $Control Surface Processing East Page 03 Switch | 0x1000 | Editor QML Control Surface Processing Page 3 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceProcessingPageSwitchName(1) = Editor QML Control Surface Processing Page 1 Switch
createControlSurfaceProcessingPageSwitchLink(1)
  held | $Control Surface Processing East Page 01 Switch | 0x1000 | Editor QML Control Surface Processing Page 1 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceProcessingPageSwitchName(2) = Editor QML Control Surface Processing Page 2 Switch
createControlSurfaceProcessingPageSwitchLink(2)
  held | $Control Surface Processing East Page 02 Switch | 0x1000 | Editor QML Control Surface Processing Page 2 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceProcessingSoftUpperRotaryName(2) = Editor Qml Control Surface Processing Soft Upper 2 Rotary
qmlControlSurfaceProcessingSoftUpperRotaryName(1) = Editor Qml Control Surface Processing Soft Upper 1 Rotary
qmlControlSurfaceProcessingSoftUpperRotaryName(3) = Editor Qml Control Surface Processing Soft Upper 3 Rotary
createControlSurfaceProcessingSoftUpper1RotaryLink()
  held | $Control Surface Processing Soft Upper 1 Rotary | 0x1002 | Editor Qml Control Surface Processing Soft Upper 1 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Processing Soft Upper 1 Rotary | 0x1000 | Editor Qml Control Surface Processing Soft Upper 1 Rotary | 0x1000 | two-way | sync | make
createControlSurfaceProcessingSoftUpper2RotaryLink()
  held | $Control Surface Processing Soft Upper 2 Rotary | 0x1002 | Editor Qml Control Surface Processing Soft Upper 2 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Processing Soft Upper 2 Rotary | 0x1000 | Editor Qml Control Surface Processing Soft Upper 2 Rotary | 0x1000 | two-way | sync | make
createControlSurfaceProcessingSoftUpper3RotaryLink()
  held | $Control Surface Processing Soft Upper 3 Rotary | 0x1002 | Editor Qml Control Surface Processing Soft Upper 3 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Processing Soft Upper 3 Rotary | 0x1000 | Editor Qml Control Surface Processing Soft Upper 3 Rotary | 0x1000 | two-way | sync | make
qmlControlSurfaceProcessingSoftUpperRotaryLEDName(2) = Editor Qml Control Surface Proc Soft Upper 2 Rotary LED
qmlControlSurfaceProcessingSoftUpperRotaryLEDName(1) = Editor Qml Control Surface Proc Soft Upper 1 Rotary LED
qmlControlSurfaceProcessingSoftUpperRotaryLEDName(3) = Editor Qml Control Surface Proc Soft Upper 3 Rotary LED
createControlSurfaceProcessingSoftUpper1RotaryLEDLink()
  held | $Control Surface Processing Soft Upper 1 Rotary LED | 0x1000 | Editor Qml Control Surface Proc Soft Upper 1 Rotary LED | 0x1000 | one-way | sync | make
createControlSurfaceProcessingSoftUpper2RotaryLEDLink()
  held | $Control Surface Processing Soft Upper 2 Rotary LED | 0x1000 | Editor Qml Control Surface Proc Soft Upper 2 Rotary LED | 0x1000 | one-way | sync | make
createControlSurfaceProcessingSoftUpper3RotaryLEDLink()
  held | $Control Surface Processing Soft Upper 3 Rotary LED | 0x1000 | Editor Qml Control Surface Proc Soft Upper 3 Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceProcessingSoftLowerRotaryName(2) = Editor Qml Control Surface Processing Soft Lower 2 Rotary
qmlControlSurfaceProcessingSoftLowerRotaryName(1) = Editor Qml Control Surface Processing Soft Lower 1 Rotary
qmlControlSurfaceProcessingSoftLowerRotaryName(3) = Editor Qml Control Surface Processing Soft Lower 3 Rotary
createControlSurfaceProcessingSoftLower1RotaryLink()
  held | $Control Surface Processing Soft Lower 1 Rotary | 0x1002 | Editor Qml Control Surface Processing Soft Lower 1 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Processing Soft Lower 1 Rotary | 0x1000 | Editor Qml Control Surface Processing Soft Lower 1 Rotary | 0x1000 | two-way | sync | make
createControlSurfaceProcessingSoftLower2RotaryLink()
  held | $Control Surface Processing Soft Lower 2 Rotary | 0x1002 | Editor Qml Control Surface Processing Soft Lower 2 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Processing Soft Lower 2 Rotary | 0x1000 | Editor Qml Control Surface Processing Soft Lower 2 Rotary | 0x1000 | two-way | sync | make
createControlSurfaceProcessingSoftLower3RotaryLink()
  held | $Control Surface Processing Soft Lower 3 Rotary | 0x1002 | Editor Qml Control Surface Processing Soft Lower 3 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Processing Soft Lower 3 Rotary | 0x1000 | Editor Qml Control Surface Processing Soft Lower 3 Rotary | 0x1000 | two-way | sync | make
qmlControlSurfaceProcessingSoftLowerRotaryLEDName(2) = Editor Qml Control Surface Proc Soft Lower 2 Rotary LED
qmlControlSurfaceProcessingSoftLowerRotaryLEDName(1) = Editor Qml Control Surface Proc Soft Lower 1 Rotary LED
qmlControlSurfaceProcessingSoftLowerRotaryLEDName(3) = Editor Qml Control Surface Proc Soft Lower 3 Rotary LED
createControlSurfaceProcessingSoftLower1RotaryLEDLink()
  held | $Control Surface Processing Soft Lower 1 Rotary LED | 0x1000 | Editor Qml Control Surface Proc Soft Lower 1 Rotary LED | 0x1000 | one-way | sync | make
createControlSurfaceProcessingSoftLower2RotaryLEDLink()
  held | $Control Surface Processing Soft Lower 2 Rotary LED | 0x1000 | Editor Qml Control Surface Proc Soft Lower 2 Rotary LED | 0x1000 | one-way | sync | make
createControlSurfaceProcessingSoftLower3RotaryLEDLink()
  held | $Control Surface Processing Soft Lower 3 Rotary LED | 0x1000 | Editor Qml Control Surface Proc Soft Lower 3 Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceProcessingSoftUpperPeakLEDName() = Editor Qml Control Surface Processing Soft Upper Peak LED
createControlSurfaceProcessingSoftUpperPeakLEDLink()
  held | $Control Surface Processing Soft Upper Peak LED | 0x1000 | Editor Qml Control Surface Processing Soft Upper Peak LED | 0x1000 | one-way | sync | make
qmlControlSurfaceProcessingSoftLowerPeakLEDName() = Editor Qml Control Surface Processing Soft Lower Peak LED
createControlSurfaceProcessingSoftLowerPeakLEDLink()
  held | $Control Surface Processing Soft Lower Peak LED | 0x1000 | Editor Qml Control Surface Processing Soft Lower Peak LED | 0x1000 | one-way | sync | make
qmlControlSurfaceProcessingSoftUpperInSwitchName() = Editor Qml Control Surface Processing Soft Upper In Switch
createControlSurfaceProcessingSoftUpperInSwitchLink()
  held | $Control Surface Processing Soft Upper In Switch | 0x1000 | Editor Qml Control Surface Processing Soft Upper In Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceProcessingSoftLowerInSwitchName() = Editor Qml Control Surface Processing Soft Lower In Switch
createControlSurfaceProcessingSoftLowerInSwitchLink()
  held | $Control Surface Processing Soft Lower In Switch | 0x1000 | Editor Qml Control Surface Processing Soft Lower In Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceProcessingSoftUpperInLEDName() = Editor Qml Control Surface Processing Soft Upper In LED
createControlSurfaceProcessingSoftUpperInLEDLink()
  held | $Control Surface Processing Soft Upper In LED | 0x1000 | Editor Qml Control Surface Processing Soft Upper In LED | 0x1000 | one-way | sync | make
qmlControlSurfaceProcessingSoftLowerInLEDName() = Editor Qml Control Surface Processing Soft Lower In LED
createControlSurfaceProcessingSoftLowerInLEDLink()
  held | $Control Surface Processing Soft Lower In LED | 0x1000 | Editor Qml Control Surface Processing Soft Lower In LED | 0x1000 | one-way | sync | make
qmlControlSurfaceProcessingViewSwitchName() = Editor Qml Control Surface Processing View Switch
createControlSurfaceProcessingViewSwitchLink()
  held | $Control Surface Processing View Switch | 0x1000 | Editor Qml Control Surface Processing View Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceProcessingHelpSwitchName() = Editor Qml Control Surface Processing Help Switch
createControlSurfaceProcessingHelpSwitchLink()
  held | $Control Surface Processing Help Switch | 0x1000 | Editor Qml Control Surface Processing Help Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsPageSwitchName(3) = Editor QML Control Surface Settings Page 3 Switch
createControlSurfaceSettingsPageSwitchLink(3)
  held | $Control Surface Settings East Page 03 Switch | 0x1000 | Editor QML Control Surface Settings Page 3 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsPageSwitchName(1) = Editor QML Control Surface Settings Page 1 Switch
createControlSurfaceSettingsPageSwitchLink(1)
  held | $Control Surface Settings East Page 01 Switch | 0x1000 | Editor QML Control Surface Settings Page 1 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsPageSwitchName(2) = Editor QML Control Surface Settings Page 2 Switch
createControlSurfaceSettingsPageSwitchLink(2)
  held | $Control Surface Settings East Page 02 Switch | 0x1000 | Editor QML Control Surface Settings Page 2 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsSoftUpperRotaryName(2) = Editor Qml Control Surface Settings Soft Upper 2 Rotary
qmlControlSurfaceSettingsSoftUpperRotaryName(1) = Editor Qml Control Surface Settings Soft Upper 1 Rotary
qmlControlSurfaceSettingsSoftUpperRotaryName(3) = Editor Qml Control Surface Settings Soft Upper 3 Rotary
createControlSurfaceSettingsSoftUpper1RotaryLink()
  held | $Control Surface Settings Soft Upper 1 Rotary | 0x1002 | Editor Qml Control Surface Settings Soft Upper 1 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Settings Soft Upper 1 Rotary | 0x1000 | Editor Qml Control Surface Settings Soft Upper 1 Rotary | 0x1000 | two-way | sync | make
createControlSurfaceSettingsSoftUpper2RotaryLink()
  held | $Control Surface Settings Soft Upper 2 Rotary | 0x1002 | Editor Qml Control Surface Settings Soft Upper 2 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Settings Soft Upper 2 Rotary | 0x1000 | Editor Qml Control Surface Settings Soft Upper 2 Rotary | 0x1000 | two-way | sync | make
createControlSurfaceSettingsSoftUpper3RotaryLink()
  held | $Control Surface Settings Soft Upper 3 Rotary | 0x1002 | Editor Qml Control Surface Settings Soft Upper 3 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Settings Soft Upper 3 Rotary | 0x1000 | Editor Qml Control Surface Settings Soft Upper 3 Rotary | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsSoftUpperRotaryLEDName(2) = Editor Qml Control Surface Settings Soft Upper 2 Rotary LED
qmlControlSurfaceSettingsSoftUpperRotaryLEDName(1) = Editor Qml Control Surface Settings Soft Upper 1 Rotary LED
qmlControlSurfaceSettingsSoftUpperRotaryLEDName(3) = Editor Qml Control Surface Settings Soft Upper 3 Rotary LED
createControlSurfaceSettingsSoftUpper1RotaryLEDLink()
  held | $Control Surface Settings Soft Upper 1 Rotary LED | 0x1000 | Editor Qml Control Surface Settings Soft Upper 1 Rotary LED | 0x1000 | one-way | sync | make
createControlSurfaceSettingsSoftUpper2RotaryLEDLink()
  held | $Control Surface Settings Soft Upper 2 Rotary LED | 0x1000 | Editor Qml Control Surface Settings Soft Upper 2 Rotary LED | 0x1000 | one-way | sync | make
createControlSurfaceSettingsSoftUpper3RotaryLEDLink()
  held | $Control Surface Settings Soft Upper 3 Rotary LED | 0x1000 | Editor Qml Control Surface Settings Soft Upper 3 Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceSettingsSoftLowerRotaryName(2) = Editor Qml Control Surface Settings Soft Lower 2 Rotary
qmlControlSurfaceSettingsSoftLowerRotaryName(1) = Editor Qml Control Surface Settings Soft Lower 1 Rotary
qmlControlSurfaceSettingsSoftLowerRotaryName(3) = Editor Qml Control Surface Settings Soft Lower 3 Rotary
createControlSurfaceSettingsSoftLower1RotaryLink()
  held | $Control Surface Settings Soft Lower 1 Rotary | 0x1002 | Editor Qml Control Surface Settings Soft Lower 1 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Settings Soft Lower 1 Rotary | 0x1000 | Editor Qml Control Surface Settings Soft Lower 1 Rotary | 0x1000 | two-way | sync | make
createControlSurfaceSettingsSoftLower2RotaryLink()
  held | $Control Surface Settings Soft Lower 2 Rotary | 0x1002 | Editor Qml Control Surface Settings Soft Lower 2 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Settings Soft Lower 2 Rotary | 0x1000 | Editor Qml Control Surface Settings Soft Lower 2 Rotary | 0x1000 | two-way | sync | make
createControlSurfaceSettingsSoftLower3RotaryLink()
  held | $Control Surface Settings Soft Lower 3 Rotary | 0x1002 | Editor Qml Control Surface Settings Soft Lower 3 Rotary | 0x1002 | one-way | sync | make
  held | $Control Surface Settings Soft Lower 3 Rotary | 0x1000 | Editor Qml Control Surface Settings Soft Lower 3 Rotary | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsSoftLowerRotaryLEDName(2) = Editor Qml Control Surface Settings Soft Lower 2 Rotary LED
qmlControlSurfaceSettingsSoftLowerRotaryLEDName(1) = Editor Qml Control Surface Settings Soft Lower 1 Rotary LED
qmlControlSurfaceSettingsSoftLowerRotaryLEDName(3) = Editor Qml Control Surface Settings Soft Lower 3 Rotary LED
createControlSurfaceSettingsSoftLower1RotaryLEDLink()
  held | $Control Surface Settings Soft Lower 1 Rotary LED | 0x1000 | Editor Qml Control Surface Settings Soft Lower 1 Rotary LED | 0x1000 | one-way | sync | make
createControlSurfaceSettingsSoftLower2RotaryLEDLink()
  held | $Control Surface Settings Soft Lower 2 Rotary LED | 0x1000 | Editor Qml Control Surface Settings Soft Lower 2 Rotary LED | 0x1000 | one-way | sync | make
createControlSurfaceSettingsSoftLower3RotaryLEDLink()
  held | $Control Surface Settings Soft Lower 3 Rotary LED | 0x1000 | Editor Qml Control Surface Settings Soft Lower 3 Rotary LED | 0x1000 | one-way | sync | make
qmlControlSurfaceSettingsSoftUpperPeakLEDName() = Editor Qml Control Surface Settings Soft Upper Peak LED
createControlSurfaceSettingsSoftUpperPeakLEDLink()
  held | $Control Surface Settings Soft Upper Peak LED | 0x1000 | Editor Qml Control Surface Settings Soft Upper Peak LED | 0x1000 | one-way | sync | make
qmlControlSurfaceSettingsSoftLowerPeakLEDName() = Editor Qml Control Surface Settings Soft Lower Peak LED
createControlSurfaceSettingsSoftLowerPeakLEDLink()
  held | $Control Surface Settings Soft Lower Peak LED | 0x1000 | Editor Qml Control Surface Settings Soft Lower Peak LED | 0x1000 | one-way | sync | make
qmlControlSurfaceSettingsSoftUpperInSwitchName() = Editor Qml Control Surface Settings Soft Upper In Switch
createControlSurfaceSettingsSoftUpperInSwitchLink()
  held | $Control Surface Settings Soft Upper In Switch | 0x1000 | Editor Qml Control Surface Settings Soft Upper In Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsSoftLowerInSwitchName() = Editor Qml Control Surface Settings Soft Lower In Switch
createControlSurfaceSettingsSoftLowerInSwitchLink()
  held | $Control Surface Settings Soft Lower In Switch | 0x1000 | Editor Qml Control Surface Settings Soft Lower In Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSettingsSoftUpperInLEDName() = Editor Qml Control Surface Settings Soft Upper In LED
createControlSurfaceSettingsSoftUpperInLEDLink()
  held | $Control Surface Settings Soft Upper In LED | 0x1000 | Editor Qml Control Surface Settings Soft Upper In LED | 0x1000 | one-way | sync | make
qmlControlSurfaceSettingsSoftLowerInLEDName() = Editor Qml Control Surface Settings Soft Lower In LED
createControlSurfaceSettingsSoftLowerInLEDLink()
  held | $Control Surface Settings Soft Lower In LED | 0x1000 | Editor Qml Control Surface Settings Soft Lower In LED | 0x1000 | one-way | sync | make
qmlControlSurfacePAFLLedName() = Editor Qml Control Surface PAFL LED
createControlSurfacePAFLLedLink()
  held | $Control Surface PAFL LED | 0x1000 | Editor Qml Control Surface PAFL LED | 0x1000 | one-way | sync | make
qmlControlSurfacePAFLClearSwitchName() = Editor Qml Control Surface PAFL Clear Switch
createControlSurfacePAFLClearSwitchLink()
  held | $Control Surface PAFL Clear Switch | 0x1000 | Editor Qml Control Surface PAFL Clear Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceMainLeftMeterName() = Editor Qml Control Surface Main Left Meter
createControlSurfaceMainLeftMeterLink()
  held | $Control Surface Main Meter Left | 0x1001 | Editor Qml Control Surface Main Left Meter | 0x1001 | one-way | no-sync | make
qmlControlSurfaceMainRightMeterName() = Editor Qml Control Surface Main Right Meter
createControlSurfaceMainRightMeterLink()
  held | $Control Surface Main Meter Right | 0x1001 | Editor Qml Control Surface Main Right Meter | 0x1001 | one-way | no-sync | make
qmlControlSurfaceMainMonoMeterName() = Editor Qml Control Surface Main Mono Meter
createControlSurfaceMainMonoMeterLink()
  held | $Control Surface Main Meter Mono | 0x1001 | Editor Qml Control Surface Main Mono Meter | 0x1001 | one-way | no-sync | make
qmlControlSurfaceTalkAssignLevelSwitchName() = Editor Qml Control Surface Talk Assign Level Switch
createControlSurfaceTalkAssignLevelSwitchLink()
  held | $Control Surface Talk Assign-Level Switch | 0x1000 | Editor Qml Control Surface Talk Assign Level Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceTalkActiveLedName() = Editor Qml Control Surface Talk Active LED
createControlSurfaceTalkActiveLedLink()
  held | $Control Surface Talk Active LED | 0x1000 | Editor Qml Control Surface Talk Active LED | 0x1000 | one-way | sync | make
qmlControlSurfaceTalkSwitchName() = Editor Qml Control Surface Talk Switch
createControlSurfaceTalkSwitchLink()
  held | $Control Surface Talk Switch | 0x1000 | Editor Qml Control Surface Talk Switch | 0x1000 | two-way | sync | make
qmlTalkbackSettingsLatchingName() = Editor Qml Talkback Settings Latching Switch
createTalkbackSettingsLatchingLink()
  held | $Talkback Settings | 0x1000 | Editor Qml Talkback Settings Latching Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceStoreSwitchName() = Editor Qml Control Surface Store Switch
createControlSurfaceStoreSwitchLink()
  held | $Control Surface Store Switch | 0x1000 | Editor Qml Control Surface Store Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceNewSwitchName() = Editor Qml Control Surface New Switch
createControlSurfaceNewSwitchLink()
  held | $Control Surface Insert New Switch | 0x1000 | Editor Qml Control Surface New Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceUpdateSwitchName() = Editor Qml Control Surface Update Switch
createControlSurfaceUpdateSwitchLink()
  held | $Control Surface Update Switch | 0x1000 | Editor Qml Control Surface Update Switch | 0x1000 | two-way | sync | make
qmlControlSurfacePreviousSwitchName() = Editor Qml Control Surface Previous Switch
createControlSurfacePreviousSwitchLink()
  held | $Control Surface Previous Switch | 0x1000 | Editor Qml Control Surface Previous Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceNextSwitchName() = Editor Qml Control Surface Next Switch
createControlSurfaceNextSwitchLink()
  held | $Control Surface Next Switch | 0x1000 | Editor Qml Control Surface Next Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceGoSwitchName() = Editor Qml Control Surface Go Switch
createControlSurfaceGoSwitchLink()
  held | $Control Surface Go Switch | 0x1000 | Editor Qml Control Surface Go Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceAutoLedName() = Editor Qml Control Surface Auto LED
createControlSurfaceAutoLedLink()
  held | $Control Surface Auto LED | 0x1000 | Editor Qml Control Surface Auto LED | 0x1000 | one-way | sync | make
qmlControlSurfaceSoftKeySwitchName(9) = Editor Qml Control Surface Soft Key 9 Switch
createControlSurfaceSoftKeySwitchLink(9)
  held | $Control Surface User 09 Switch | 0x1000 | Editor Qml Control Surface Soft Key 9 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSoftKeySwitchName(26) = Editor Qml Control Surface Soft Key 26 Switch
createControlSurfaceSoftKeySwitchLink(26)
  held | $Control Surface User 26 Switch | 0x1000 | Editor Qml Control Surface Soft Key 26 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSoftKeySwitchName(10) = Editor Qml Control Surface Soft Key 10 Switch
createControlSurfaceSoftKeySwitchLink(10)
  held | $Control Surface User 10 Switch | 0x1000 | Editor Qml Control Surface Soft Key 10 Switch | 0x1000 | two-way | sync | make
qmlControlSurfaceSoftKeyLedName(9) = Editor Qml Control Surface Soft Key 9 Led
createControlSurfaceSoftKeyLedLink(9)
  held | $Control Surface User 09 LED | 0x1000 | Editor Qml Control Surface Soft Key 9 Led | 0x1000 | two-way | sync | make
qmlControlSurfaceSoftKeyLedName(26) = Editor Qml Control Surface Soft Key 26 Led
createControlSurfaceSoftKeyLedLink(26)
  held | $Control Surface User 26 LED | 0x1000 | Editor Qml Control Surface Soft Key 26 Led | 0x1000 | two-way | sync | make
qmlControlSurfaceSoftKeyLedName(10) = Editor Qml Control Surface Soft Key 10 Led
createControlSurfaceSoftKeyLedLink(10)
  held | $Control Surface User 10 LED | 0x1000 | Editor Qml Control Surface Soft Key 10 Led | 0x1000 | two-way | sync | make
relinkSurfaceTalkbackSwitch(true)
  now | @Channel Mapper | 0x105D | Control Surface Talk Switch | 0x1000 | two-way | sync | remove
  now | @Channel Mapper | 0x105C | Control Surface Talk Switch | 0x1000 | two-way | sync | make
relinkSurfaceTalkbackSwitch(false)
  now | @Channel Mapper | 0x105C | Control Surface Talk Switch | 0x1000 | two-way | sync | remove
  now | @Channel Mapper | 0x105D | Control Surface Talk Switch | 0x1000 | two-way | sync | make
)golden";
