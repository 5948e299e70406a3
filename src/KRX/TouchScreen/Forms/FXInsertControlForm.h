/*
 * Declares a form whose widgets and drivers are built in a separate step after construction and
 * then pointed at one FX unit at a time. The stored unit and channel are the shared state from
 * which the slots refresh layout and meters when the configuration changes. Paired members are
 * held in arrays of two, where the second entry mostly serves the other half of a dual mono unit.
 */
#pragma once
// The controls of an FX unit used as an insert: the insert In switch (two for
// a unit serving two mono channels), the insert send and return meters, the
// unit's dry and wet levels and the button that opens its return EQ. The FX
// rack form makes one per unit; a channel's insert page makes its own. The
// In switches' links to the insert intermediates are left to the owner,
// which takes them from CreateInsertLinkingCommand.
#include "Common/Qt/QZTypes.h"
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "QZNet/Core/ParameterLinkingCommand.h"

#include <QByteArray>
#include <QMetaObject>

#include <array>

class cChannel;
class cCPRHighlightWidget;
class cFXUnit;
class cLabeledComponent;
class cRotaryWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchableColouredPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// Widget and driver pointers other than the panels stay null until CreateComponents has run, so
// the getters for them can return null before that.
class cFXInsertControlForm : public cFormBase
{
    Q_OBJECT
public:
    // insert selects which of the two overlapping left panels is shown, and cannot be changed
    // afterwards.
    cFXInsertControlForm(cFormBase* form, bool insert);
    ~cFXInsertControlForm() override;

    // Call once, before the first SetFXUnit; name becomes part of every driver name, so forms that
    // exist together need different names.
    void CreateComponents(const char* name);
    void SetFXUnit(cFXUnit* unit, cChannel* channel);
    // Updates the layout and the stored channel only. Use SetFXUnit to change the unit, as this
    // leaves links and the stored unit alone.
    void Reset(cFXUnit* unit, cChannel* channel);
    // remove is passed straight to the drivers' Link calls: SetFXUnit gives 0 to link and 0xFF to
    // unlink.
    void CreateStaticAssignments(const char* fxManager, const char* returnEQ, UBYTE remove);
    sParameterLinkingCommand CreateInsertLinkingCommand(const char* insertIntermediate) const;
    sParameterLinkingCommand CreateInsertSecondLinkingCommand(const char* insertIntermediate) const;
    // Each reset goes before its matching link call, with the same stereo value.
    void ResetSendPointMeters(bool stereo);
    void LinkSendPointMeters(cFXUnit* unit, bool stereo);
    void ResetReceivePointMeters(bool stereo);
    void LinkReceivePointMeters(cFXUnit* unit, bool stereo);
    UBYTE GetPEQSwitchState() const;
    void SetPEQSwitchState(UBYTE state);

    cFXUnit* GetFXUnit() const { return mFXUnit; }
    cChannel* GetChannel() const { return mChannel; }
    bool IsChannelInsert() const { return mIsChannelInsert; }
    const QByteArray& GetName() const { return mName; }
    cSwitchWidget* GetPEQSwitch() const { return mPEQSwitch; }
    cSwitchableColouredPanel* GetPEQInOutPanel() const { return mPEQInOut; }
    // The second switch exists for every unit once the controls are built, but is visible only in
    // dual mono.
    cSwitchWidget* GetInSwitch(bool second) const { return mInSwitches[second ? 1 : 0]; }
    cStyledPanel* GetInsertPanel() const { return mInsertPanel; }
    cStyledPanel* GetUnitPanel() const { return mUnitPanel; }
    cTextDisplay* GetSourceName(bool second) const { return mSourceNames[second ? 1 : 0]; }
    cTextDisplay* GetBypassText() const { return mBypassText; }
    cTextDisplay* GetUnitNumberText() const { return mUnitNumber; }
    cTextDisplay* GetDualMonoSideText() const { return mDualMonoSide; }
    cStereoReadyMeterContainer* GetSendMeter(bool second) const { return mSendMeters[second ? 1 : 0]; }
    cStereoReadyMeterContainer* GetReturnMeter(bool second) const { return mReturnMeters[second ? 1 : 0]; }
    cCPRHighlightWidget* GetPEQHighlight() const { return mPEQHighlight; }

signals:
    // Emitted when the PEQ button is pressed; the listener decides what to open.
    void FXUnitPEQPressed();

public slots:
    void InsertStateChanged(UBYTE State);
    void InputConfigurationChanged();
    void DualMonoInsertChanged();

private:
    QByteArray Named(const char* role) const;
    // The engine objects of a unit: its FX manager and its return's EQ.
    static QByteArray FXManagerName(const cFXUnit* unit);
    static QByteArray ReturnEQName(const cFXUnit* unit);
    // Accepts null, unlike the two name helpers above, and then returns false.
    static bool SourceIsStereo(const cFXUnit* unit);
    void RelinkMeters(bool stereo);
    // Connects the stored unit's signals when true; in both cases the previous connections are
    // dropped first.
    void ConnectUnit(bool connectIt);

    cFormBase* mForm;
    const bool mIsChannelInsert;
    // Neither pointer is deleted by this class. The unit must outlive its use here, because
    // SetFXUnit reads the old unit's number while unlinking it.
    cFXUnit* mFXUnit = nullptr;
    cChannel* mChannel = nullptr;
    QByteArray mName;
    // Handles of the current unit's signal connections, kept so that ConnectUnit can undo exactly
    // those.
    QList<QMetaObject::Connection> mUnitConnections;

    cStyledPanel* mInsertPanel = nullptr;
    cStyledPanel* mUnitPanel = nullptr;
    cStyledPanel* mSendPanel = nullptr;
    cStyledPanel* mFXUnitPanel = nullptr;
    cStyledPanel* mDryWetPanel = nullptr;
    cStyledPanel* mReturnPanel = nullptr;

    std::array<cTextDisplay*, 2> mSourceNames{};
    std::array<cSwitchWidget*, 2> mInSwitches{};
    std::array<cSwitchControlDriverWrapper*, 2> mInDrivers{};
    cTextDisplay* mBypassText = nullptr;
    cTextDisplay* mUnitNumber = nullptr;
    cTextDisplay* mDualMonoSide = nullptr;
    cTextDisplay* mProgramName = nullptr;
    std::array<cStereoReadyMeterContainer*, 2> mSendMeters{};
    std::array<cStereoReadyMeterDriverWrapper*, 2> mSendMeterDrivers{};
    std::array<cStereoReadyMeterContainer*, 2> mReturnMeters{};
    std::array<cStereoReadyMeterDriverWrapper*, 2> mReturnMeterDrivers{};
    // Carries the return EQ's in/out state through its own driver, while mPEQSwitch on top of it
    // only reports presses.
    cSwitchableColouredPanel* mPEQInOut = nullptr;
    cSwitchControlDriverWrapper* mPEQInOutDriver = nullptr;
    cSwitchWidget* mPEQSwitch = nullptr;
    cCPRHighlightWidget* mPEQHighlight = nullptr;
    cRotaryWidget* mWetDryRotary = nullptr;
    cLabeledComponent* mWetDryComponent = nullptr;
    cUserControlDriverWrapper* mWetDryDriver = nullptr;
    // Here the index is not a side: 0 is the dry level and 1 the wet level, in both arrays.
    std::array<cValueWidget*, 2> mLevelFields{};
    std::array<cUserControlDriverWrapper*, 2> mLevelDrivers{};
};
