/*
 * Turns each control of the editor's picture into two calls: one that returns the driver's name
 * and one that links that name to the surface. A link call picks a private form by kind of control
 * (switch, LED, rotary or fader, meter, bank switcher), and that form settles direction and sync.
 * The resulting command is either queued or given to the system builder, depending on one delay
 * state shared by the whole process rather than kept per caller. A driver has to be named before
 * its link is carried out, because the two sides meet only through the name text.
 */
#pragma once
// Both sides of every control of the editor's surface picture. Each QML item
// of the picture owns a driver whose net object is named by a name operation
// here (qml...Name); the matching link operation (create...Link) links it by
// name, through the system builder, to the surface object of the same
// control, so the picture and the surface logic talk as a hardware control
// and its driver would. QML reaches the one instance as the singleton
// "QmlAssignmentsUtility" of QZQml 1.0.
//
// Until the application has loaded the main window the links are held back,
// in order, and handed to the builder all at once (ProcessDelayedAssignments),
// so that every driver they name exists first; a new pass of the application
// holds them back again (ResetDelayedAssignments).
//
// QML-side names take their numbers without leading zeros; surface names take
// at least two digits and the surface's host prefix (empty for the surface in
// this process, "host/" for a remote one).
#include "Common/Qt/QZTypes.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QObject>
#include <QString>

#include <vector>

// The engines appear below only as pointers, so forward declarations are enough here. Code that
// calls into either engine has to include the Qt QML headers itself.
class QJSEngine;
class QQmlEngine;

// No data members are declared: the queue and the delay state are reached through static
// functions. The const on the link operations therefore says only that this object is unchanged,
// not that the call has no effect. Q_OBJECT is needed for the Q_INVOKABLE marks, since moc builds
// from them the table QML looks methods up in.
class cQmlAssignmentsUtility : public QObject
{
    Q_OBJECT
public:
    // Counts characters without the terminating null, so a char array meant to hold a name of this
    // length needs 64 elements.
    static constexpr int kMaximumNetObjectNameLength = 63;

    // The constructor is private, so code outside the class has to come through here to get the
    // object.
    static cQmlAssignmentsUtility* GetInstance();
    // A second spelling of the same call; both return the same pointer.
    static cQmlAssignmentsUtility* Instance() { return GetInstance(); }
    // Has the signature Qt expects of a singleton provider. Qt gives the engine ownership of an
    // object returned by such a provider unless the object is marked CppOwnership. That matters
    // here because C++ code can hold the same object through GetInstance.
    static QObject* GetQmlAssignmentUtility(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Queues the command while delaying, else hands it to the system builder.
    static void CreateDelayedAssignment(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                                        UWORD destinationParameter, bool twoWay, UBYTE remove, UBYTE sync);
    // Order counts when the queue is handed over: a continuous control queues its range before its
    // value, so sorting or regrouping the commands would let a value arrive ahead of the range it
    // belongs to.
    static void ProcessDelayedAssignments();
    // Needed before the main window is loaded a second time. Without it the links of the new pass
    // would go straight to the builder while the drivers they name are still being created.
    static void ResetDelayedAssignments();
    // While this is true, a link may be requested before its driver exists. Once it is false, a
    // link takes effect at once, so an item created later must have its driver named before it
    // asks for the link.
    static bool IsDelaying();
    // A copy of the commands held back, oldest first.
    static std::vector<sParameterLinkingCommand> GetDelayedAssignments();

    // Logs a name too long for a net object; the name is used all the same.
    void CheckNameLength(const char* name) const;

    // Moves the surface talk key between the channel mapper's two talk inputs:
    // the latching input when latching, the momentary one otherwise. Not held
    // back: the talk key follows the setting at once.
    Q_INVOKABLE void relinkSurfaceTalkbackSwitch(bool Latching) const;

    // The strip links for the QML side's name already made: a strip names
    // each driver, then links it, where the forms below make the name again.
    void createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;
    // These overloads carry no Q_INVOKABLE, so QML sees only the forms without qmlName; const
    // char* is not a type QML can pass. The text must be what the matching name operation returns
    // for the same numbers, otherwise the link names a driver that is not there.
    void createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;
    // The name operations return a QString, so a C++ caller has to convert it, for instance with
    // toUtf8, and keep the converted bytes alive until this call returns.
    void createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;
    void createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;
    void createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;
    void createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;
    // From here the arguments change from bank and strip index to a single channel number. The
    // first kind addresses a control held by a bank switcher, the second an object of the surface
    // itself, so the two ways of counting must not be mixed.
    void createControlSurfaceChannelMuteSwitchLink(int ChannelNumber, const char* qmlName) const;
    void createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber, const char* qmlName) const;
    void createControlSurfaceChannelSelectSwitchLink(int ChannelNumber, const char* qmlName) const;
    void createControlSurfaceChannelMixSwitchLink(int ChannelNumber, const char* qmlName) const;
    void createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber, const char* qmlName) const;
    // Back to bank and strip index: name, colour and type come from the bank switcher, although
    // they sit among controls addressed by channel number.
    void createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;
    void createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;
    void createControlSurfaceChannelTypeLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;
    void createControlSurfaceChannelMotorFaderLink(int ChannelNumber, const char* qmlName) const;
    void createControlSurfaceChannelMeterLink(int ChannelNumber, const char* qmlName) const;
    void createControlSurfaceChannelGRMeterLink(int ChannelNumber, const char* qmlName) const;
    void createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber, const char* qmlName) const;
    // Addressed by bank and strip, unlike the gate LED just above, which goes by channel number.
    // Passing one number here does not compile, but two numbers in the wrong order do.
    void createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank, const char* qmlName) const;

    // Strip controls held by the bank switchers
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostSwitchName(int BankNumber, int StripIndexInBank) const;
    // Makes the QML name from the same two numbers, so the item only has to pass the same bank and
    // strip to both calls. A change to the name format belongs in the name operation, where both
    // calls pick it up.
    Q_INVOKABLE void createControlSurfaceChannelPrePostSwitchLink(int BankNumber, int StripIndexInBank) const;
    // The key and its light are separate drivers because they run in opposite directions: a press
    // goes from the picture to the bank switcher, while the lit state comes back from it. Linking
    // only the switch gives a key that works but does not show its state.
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostLEDLink(int BankNumber, int StripIndexInBank) const;
    // A third driver beside the switch and the LED. It is a state, so it flows from the bank
    // switcher to the picture and cannot be set from QML over this link.
    Q_INVOKABLE QString qmlControlSurfaceChannelPrePostModeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelPrePostModeLink(int BankNumber, int StripIndexInBank) const;
    // The On key repeats the arrangement of the pre/post key: switch, LED and mode, each with its
    // own name and its own link.
    Q_INVOKABLE QString qmlControlSurfaceChannelOnSwitchName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnSwitchLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnLEDName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnLEDLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelOnModeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelOnModeLink(int BankNumber, int StripIndexInBank) const;
    // The doubled Name is not a slip: the control is the strip's name display, and each name
    // operation is called qml, then the control, then Name.
    Q_INVOKABLE QString qmlControlSurfaceChannelNameName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelNameLink(int BankNumber, int StripIndexInBank) const;
    // Strip displays only show what the bank switcher holds. Their link runs one way, with sync,
    // so a newly linked strip gets its present colour without waiting for the next change.
    Q_INVOKABLE QString qmlControlSurfaceChannelColorName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelColorLink(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelTypeName(int BankNumber, int StripIndexInBank) const;
    Q_INVOKABLE void createControlSurfaceChannelTypeLink(int BankNumber, int StripIndexInBank) const;
    // Spelt so, without the l of Channel: the editor's QML calls it by this name.
    Q_INVOKABLE QString qmlControlSurfaceChannePeakLEDName(int BankNumber, int StripIndexInBank) const;
    // This half of the pair has the full spelling, so the two cannot be found by one text search
    // or renamed by one replacement.
    Q_INVOKABLE void createControlSurfaceChannelPeakLEDLink(int BankNumber, int StripIndexInBank) const;

    // Per-strip controls of the surface
    Q_INVOKABLE QString qmlControlSurfaceChannelMuteSwitchName(int ChannelNumber) const;
    // The same number is written differently on the two sides. Channel 5 gives "5" in the QML name
    // but "05" in the surface name, while channel 12 gives "12" in both. A name copied from one
    // side to the other would therefore fail for channels below 10.
    Q_INVOKABLE void createControlSurfaceChannelMuteSwitchLink(int ChannelNumber) const;
    // Has a driver of its own apart from the mute switch, so the two states can be shown
    // independently on one strip.
    Q_INVOKABLE QString qmlControlSurfaceChannelDCAMuteLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelDCAMuteLEDLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelSelectSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelSelectSwitchLink(int ChannelNumber) const;
    // Has no overload taking a ready name, and neither do the rotary and its LED below. C++
    // callers use this form, which makes the name itself.
    Q_INVOKABLE QString qmlControlSurfaceChannelDisplaySelectSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelDisplaySelectSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMixSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMixSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelPAFLSwitchName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelPAFLSwitchLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMotorFaderName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelMotorFaderLink(int ChannelNumber) const;
    // Takes no rotary type, so the name is the same whichever type of rotary the strip's other
    // call asks for.
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryLEDLink(int ChannelNumber) const;
    // The type comes first and the strip second. Both are int, so swapped arguments still compile:
    // (2, 5) is type 2 on strip 5, while (5, 2) asks for type 5 on strip 2.
    Q_INVOKABLE QString qmlControlSurfaceChannelRotaryName(int RotaryType, int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelRotaryLink(int RotaryType, int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelMeterName(int ChannelNumber) const;
    // Meter links run one way without sync: a freshly linked meter shows nothing from the surface
    // until the next reading arrives.
    Q_INVOKABLE void createControlSurfaceChannelMeterLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelGRMeterName(int ChannelNumber) const;
    // A separate surface object from the level meter of the same channel, so a strip that shows
    // both needs both links.
    Q_INVOKABLE void createControlSurfaceChannelGRMeterLink(int ChannelNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceChannelGateActiveLEDName(int ChannelNumber) const;
    Q_INVOKABLE void createControlSurfaceChannelGateActiveLEDLink(int ChannelNumber) const;

    // Bank layer keys and the bank-wide keys
    Q_INVOKABLE QString qmlControlSurfaceFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createControlSurfaceFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const;
    // A second set of layer keys for the same banks and layers. It needs names of its own because
    // links are resolved by name, and two drivers sharing one could not be told apart.
    Q_INVOKABLE QString qmlProcessingFaderBankLayerSwitchName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createProcessingFaderBankLayerSwitchLink(int BankNumber, int LayerNumber) const;
    // Identified by the same bank and layer as the key it belongs to. Both are int, so keep the
    // order: bank first, then layer.
    Q_INVOKABLE QString qmlControlSurfaceFaderBankLayerPeakLEDName(int BankNumber, int LayerNumber) const;
    Q_INVOKABLE void createControlSurfaceFaderBankLayerPeakLEDLink(int BankNumber, int LayerNumber) const;
    // On while the bank's faders are the bands of a graphic EQ.
    Q_INVOKABLE QString qmlControlSurfaceFaderBankGEQActiveName(int BankNumber) const;
    // Takes only the bank, since the state holds for all its faders at once and not for a single
    // layer or strip.
    Q_INVOKABLE void createControlSurfaceFaderBankGEQActiveLink(int BankNumber) const;
    // The bank-wide keys are named by position instead of by bank number, and only left and middle
    // have them; there is no operation here for a right-hand one.
    Q_INVOKABLE QString qmlControlSurfaceLeftPrePostSwitchName() const;
    Q_INVOKABLE void createControlSurfaceLeftPrePostSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMiddlePrePostSwitchName() const;
    Q_INVOKABLE void createControlSurfaceMiddlePrePostSwitchLink() const;
    // Follows the pre/post keys: left and middle only, and no separate LED operation.
    Q_INVOKABLE QString qmlControlSurfaceLeftAssignSwitchName() const;
    Q_INVOKABLE void createControlSurfaceLeftAssignSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMiddleAssignSwitchName() const;
    Q_INVOKABLE void createControlSurfaceMiddleAssignSwitchLink() const;

    // Touch-screen mode keys
    Q_INVOKABLE QString qmlControlSurfaceMetersSwitchName() const;
    // Each key of this group is a switch plus an LED, so it takes two names and two links. The ten
    // keys make twenty links in all.
    Q_INVOKABLE void createControlSurfaceMetersSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMetersLEDName() const;
    Q_INVOKABLE void createControlSurfaceMetersLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceFXSwitchName() const;
    Q_INVOKABLE void createControlSurfaceFXSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceFXLEDName() const;
    Q_INVOKABLE void createControlSurfaceFXLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceIOSwitchName() const;
    Q_INVOKABLE void createControlSurfaceIOSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceIOLEDName() const;
    Q_INVOKABLE void createControlSurfaceIOLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceScenesSwitchName() const;
    Q_INVOKABLE void createControlSurfaceScenesSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceScenesLEDName() const;
    Q_INVOKABLE void createControlSurfaceScenesLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceGangingSwitchName() const;
    Q_INVOKABLE void createControlSurfaceGangingSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceGangingLEDName() const;
    Q_INVOKABLE void createControlSurfaceGangingLEDLink() const;
    // Setup is split into three mode keys, mixrack, surface and utility, each with its own LED.
    // The plain Setup switch in the next group is a further, separate control.
    Q_INVOKABLE QString qmlControlSurfaceSetupMixrackSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSetupMixrackSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSetupMixrackLEDName() const;
    Q_INVOKABLE void createControlSurfaceSetupMixrackLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSurfaceSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSetupSurfaceSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSurfaceLEDName() const;
    Q_INVOKABLE void createControlSurfaceSetupSurfaceLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSetupUtilitySwitchName() const;
    Q_INVOKABLE void createControlSurfaceSetupUtilitySwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSetupUtilityLEDName() const;
    Q_INVOKABLE void createControlSurfaceSetupUtilityLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceRoutingSwitchName() const;
    Q_INVOKABLE void createControlSurfaceRoutingSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceRoutingLEDName() const;
    Q_INVOKABLE void createControlSurfaceRoutingLEDLink() const;
    // This is the mode key of the touch screen. The page, view and help switches of the processing
    // section have their own operations further down.
    Q_INVOKABLE QString qmlControlSurfaceProcessingSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingLEDLink() const;

    // Keys beside the touch screen, view and encoder keys, copy, paste and reset
    Q_INVOKABLE QString qmlControlSurfaceLibrariesSwitchName() const;
    // The keys in this group have no LED operation, unlike the mode keys above, so an item for one
    // of them needs a single name and a single link.
    Q_INVOKABLE void createControlSurfaceLibrariesSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSetupSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSetupSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceListenSwitchName() const;
    Q_INVOKABLE void createControlSurfaceListenSwitchLink() const;
    // The view and help keys of the settings section are declared here, away from its page and
    // rotary operations. Their processing counterparts stand with their own section.
    Q_INVOKABLE QString qmlControlSurfaceSettingsViewSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSettingsViewSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsHelpSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSettingsHelpSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHomeSwitchName() const;
    Q_INVOKABLE void createControlSurfaceHomeSwitchLink() const;
    // One operation serves a row of like keys, told apart by the number. The name and link calls
    // must get the same number, or the item's driver stays unlinked while the link looks for
    // another.
    Q_INVOKABLE QString qmlControlSurfaceViewSwitchName(int SwitchNumber) const;
    Q_INVOKABLE void createControlSurfaceViewSwitchLink(int SwitchNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceEncoderFunctionSwitchName(int SwitchNumber) const;
    Q_INVOKABLE void createControlSurfaceEncoderFunctionSwitchLink(int SwitchNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSafesSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSafesSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceFreezeInLayersSwitchName() const;
    Q_INVOKABLE void createControlSurfaceFreezeInLayersSwitchLink() const;
    // The key itself, which takes no bank. Whether a given bank is showing equaliser bands is read
    // from the separate GEQ active state of that bank.
    Q_INVOKABLE QString qmlControlSurfaceGEQFaderFlipSwitchName() const;
    Q_INVOKABLE void createControlSurfaceGEQFaderFlipSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceCopySwitchName() const;
    Q_INVOKABLE void createControlSurfaceCopySwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePasteSwitchName() const;
    Q_INVOKABLE void createControlSurfacePasteSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceResetSwitchName() const;
    Q_INVOKABLE void createControlSurfaceResetSwitchLink() const;

    // Selected-channel section
    Q_INVOKABLE QString qmlControlSurface48VSwitchName() const;
    // No channel number appears in this section, because the surface has one set of these controls
    // for whichever channel is selected. Selecting another channel changes the values that flow,
    // not the names, so no relinking is needed.
    Q_INVOKABLE void createControlSurface48VSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePadSwitchName() const;
    Q_INVOKABLE void createControlSurfacePadSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePolaritySwitchName() const;
    Q_INVOKABLE void createControlSurfacePolaritySwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHPFInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceHPFInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLPFInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceLPFInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceInsertInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceInsertInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreampPeakLEDName() const;
    Q_INVOKABLE void createControlSurfacePreampPeakLEDLink() const;
    // Tells whether an insert is assigned, which is a different state from the insert-in switch,
    // so each has its own driver.
    Q_INVOKABLE QString qmlControlSurfaceInsertAssignedLEDName() const;
    Q_INVOKABLE void createControlSurfaceInsertAssignedLEDLink() const;
    // The gain and trim LEDs drop the Preamp that their rotaries carry: GainRotaryLED goes with
    // PreampGainRotary. The two filter rotaries and their LEDs do match, so a name built by adding
    // LED works for those but not for gain and trim.
    Q_INVOKABLE QString qmlControlSurfaceGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTrimRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceTrimRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHPFRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceHPFRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLPFRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfaceLPFRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreampGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePreampGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreampTrimRotaryName() const;
    Q_INVOKABLE void createControlSurfacePreampTrimRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceHPFRotaryName() const;
    Q_INVOKABLE void createControlSurfaceHPFRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceLPFRotaryName() const;
    Q_INVOKABLE void createControlSurfaceLPFRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQInSwitchName() const;
    Q_INVOKABLE void createControlSurfacePEQInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQPeakLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQPeakLEDLink() const;

    // Parametric EQ rotaries and their LEDs
    Q_INVOKABLE QString qmlControlSurfacePEQLFFreqRotaryName() const;
    // Four bands with three rotaries each make 12 rotaries, and as many LEDs, so this group needs
    // 24 links. The band is part of the operation's name and not an argument, so a loop over bands
    // in QML has to pick the call by name.
    Q_INVOKABLE void createControlSurfacePEQLFFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLFWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLFGainRotaryLink() const;
    // Differs from the rotary's operation only by LED in the name. Both take no arguments, so
    // calling the wrong one goes unnoticed by the compiler and leaves one driver unlinked.
    Q_INVOKABLE QString qmlControlSurfacePEQLFFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLFFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLFWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLFGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLFGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLMFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLMWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQLMGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLMFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLMWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQLMGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQLMGainRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHMFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHMWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHMGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHMFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHMWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHMGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHMGainRotaryLEDLink() const;
    // The outer bands have a width rotary just as the middle ones do, so all four bands can share
    // one QML layout.
    Q_INVOKABLE QString qmlControlSurfacePEQHFFreqRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHFFreqRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFWidthRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHFWidthRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFGainRotaryName() const;
    Q_INVOKABLE void createControlSurfacePEQHFGainRotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFFreqRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHFFreqRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFWidthRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHFWidthRotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfacePEQHFGainRotaryLEDName() const;
    Q_INVOKABLE void createControlSurfacePEQHFGainRotaryLEDLink() const;

    // Paged soft rotaries of the processing section
    Q_INVOKABLE QString qmlControlSurfaceProcessingPageSwitchName(int PageNumber) const;
    // The page keys are numbered, while the soft rotaries keep the same names on every page.
    // Changing page alters what a rotary controls, not its link.
    Q_INVOKABLE void createControlSurfaceProcessingPageSwitchLink(int PageNumber) const;
    // The name takes a number but the links are fixed operations for 1 to 3. For the second
    // rotary, name the driver with 2 and then call the SoftUpper2 link; a number outside 1 to 3
    // has no link operation to go with it.
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperRotaryName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper3RotaryLink() const;
    // Numbered like the rotaries, so the same 1 to 3 applies, and the LED of rotary 2 pairs with
    // the SoftUpper2 LED link.
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpper3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerRotaryName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower3RotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLower3RotaryLEDLink() const;
    // One peak LED serves a whole row, so it takes no rotary number; the same goes for the row's
    // in switch and in LED.
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpperPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLowerPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpperInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLowerInSwitchLink() const;
    // Separate from the in switch above: both links are needed for a key that can be pressed and
    // also lights.
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftUpperInLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftUpperInLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingSoftLowerInLEDName() const;
    Q_INVOKABLE void createControlSurfaceProcessingSoftLowerInLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingViewSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingViewSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceProcessingHelpSwitchName() const;
    Q_INVOKABLE void createControlSurfaceProcessingHelpSwitchLink() const;

    // Paged soft rotaries of the settings section
    Q_INVOKABLE QString qmlControlSurfaceSettingsPageSwitchName(int PageNumber) const;
    // Repeats the processing section operation for operation, from the page keys to the in LEDs,
    // under Settings names. A control added to or renamed in one section usually has to be carried
    // over to the other by hand.
    Q_INVOKABLE void createControlSurfaceSettingsPageSwitchLink(int PageNumber) const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperRotaryName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper3RotaryLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpper3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerRotaryName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower1RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower2RotaryLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower3RotaryLink() const;
    // The number is not checked by the compiler against the three LED links that follow, so a
    // mismatch shows only as an LED that stays dark.
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerRotaryLEDName(int RotaryNumber) const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower1RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower2RotaryLEDLink() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLower3RotaryLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpperPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerPeakLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLowerPeakLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpperInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerInSwitchName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLowerInSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftUpperInLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftUpperInLEDLink() const;
    Q_INVOKABLE QString qmlControlSurfaceSettingsSoftLowerInLEDName() const;
    Q_INVOKABLE void createControlSurfaceSettingsSoftLowerInLEDLink() const;

    // PAFL, main meters and talkback
    Q_INVOKABLE QString qmlControlSurfacePAFLLedName() const;
    // Spelt Led here, as are the talk active, auto and soft key lights, whereas the other groups
    // write LED. QML finds methods by exact text at run time, so the wrong case fails when the
    // item is created and not at build time.
    Q_INVOKABLE void createControlSurfacePAFLLedLink() const;
    Q_INVOKABLE QString qmlControlSurfacePAFLClearSwitchName() const;
    // Acts for the whole surface and so takes no channel, unlike the PAFL switch on each strip.
    Q_INVOKABLE void createControlSurfacePAFLClearSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainLeftMeterName() const;
    // Left, right and mono are three separate meters with a link each; linking one brings no
    // reading to the others.
    Q_INVOKABLE void createControlSurfaceMainLeftMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainRightMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainRightMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceMainMonoMeterName() const;
    Q_INVOKABLE void createControlSurfaceMainMonoMeterLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkAssignLevelSwitchName() const;
    Q_INVOKABLE void createControlSurfaceTalkAssignLevelSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceTalkActiveLedName() const;
    Q_INVOKABLE void createControlSurfaceTalkActiveLedLink() const;
    // Links the picture's key only as far as the surface talk key. Which talk input a press then
    // reaches is decided by relinkSurfaceTalkbackSwitch, so this link stays the same when the
    // latching setting changes.
    Q_INVOKABLE QString qmlControlSurfaceTalkSwitchName() const;
    Q_INVOKABLE void createControlSurfaceTalkSwitchLink() const;
    Q_INVOKABLE QString qmlTalkbackSettingsLatchingName() const;
    Q_INVOKABLE void createTalkbackSettingsLatchingLink() const;

    // Scene keys
    Q_INVOKABLE QString qmlControlSurfaceStoreSwitchName() const;
    // The six scene keys each have a switch and no LED, while Auto, at the end of the group, has a
    // light and no switch.
    Q_INVOKABLE void createControlSurfaceStoreSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceNewSwitchName() const;
    Q_INVOKABLE void createControlSurfaceNewSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceUpdateSwitchName() const;
    Q_INVOKABLE void createControlSurfaceUpdateSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfacePreviousSwitchName() const;
    Q_INVOKABLE void createControlSurfacePreviousSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceNextSwitchName() const;
    Q_INVOKABLE void createControlSurfaceNextSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceGoSwitchName() const;
    Q_INVOKABLE void createControlSurfaceGoSwitchLink() const;
    Q_INVOKABLE QString qmlControlSurfaceAutoLedName() const;
    Q_INVOKABLE void createControlSurfaceAutoLedLink() const;

    // Soft keys
    Q_INVOKABLE QString qmlControlSurfaceSoftKeySwitchName(int SoftKeyNumber) const;
    Q_INVOKABLE void createControlSurfaceSoftKeySwitchLink(int SoftKeyNumber) const;
    // Uses the same soft key number as the switch, so one number in the QML item serves all four
    // calls.
    Q_INVOKABLE QString qmlControlSurfaceSoftKeyLedName(int SoftKeyNumber) const;
    Q_INVOKABLE void createControlSurfaceSoftKeyLedLink(int SoftKeyNumber) const;

private:
    // Keeps the instance single: a second object would share the same static queue and delay state
    // without adding anything.
    cQmlAssignmentsUtility() = default;

    // Surface object (with host prefix) -> QML object; two-way, sync.
    void CreateSurfaceLink(const char* surfaceName, UWORD surfaceParameter, const char* qmlName,
                           UWORD qmlParameter) const;
    // The surface name comes first, then the QML name. Both are plain const char*, so swapped
    // arguments compile and give a link whose two ends cannot be found. The parameters are not
    // passed in, because the form settles them for a switch.
    void CreateSurfaceSwitchLink(const char* surfaceName, const char* qmlName) const;
    // Surface -> QML, one-way, sync.
    void CreateSurfaceLEDLink(const char* surfaceName, const char* qmlName) const;
    // The range one-way, then the value two-way; both sync.
    void CreateSurfaceContinuousControllerLink(const char* surfaceName, const char* qmlName) const;
    // Surface -> QML on the same parameter, one-way, no sync.
    void CreateSurfaceMeterLink(const char* surfaceName, const char* qmlName, UWORD parameter) const;
    // Takes no surface name: the other end is the switch manager, and the parameter number alone
    // says which of its keys is meant. A wrong number therefore links a different key and raises
    // no error.
    void CreateSurfaceSwitchManagerLink(UWORD parameter, const char* qmlName) const;
    // A key: QML -> bank switcher, two-way, no sync (the bank switcher acts on
    // a press, never on the link). A state: bank switcher -> QML, one-way, sync.
    void CreateSurfaceBankSwitcherLink(int bank, UWORD bankParameter, const char* qmlName, UWORD qmlParameter,
                                       bool isSwitch) const;
    // Leaves out qmlParameter and isSwitch, which the key form settles itself. Using it for a
    // state would reverse the direction and lose the first value, since a key link carries no
    // sync.
    void CreateSurfaceBankSwitcherSwitchLink(int bank, UWORD bankParameter, const char* qmlName) const;
    // For a light, which is a state: the picture receives the present value on linking and cannot
    // write back to the bank switcher.
    void CreateSurfaceBankSwitcherLEDLink(int bank, UWORD bankParameter, const char* qmlName) const;
    // Also a state. Bank and parameter together pick the value, so each strip of a bank needs its
    // own bankParameter.
    void CreateSurfaceBankSwitcherModeLink(int bank, UWORD bankParameter, const char* qmlName) const;
    // A strip display: bank switcher of a bank 1..3 -> QML, one-way, sync.
    void CreateSurfaceBankDisplayLink(int bank, UWORD bankParameter, const char* qmlName) const;
};
