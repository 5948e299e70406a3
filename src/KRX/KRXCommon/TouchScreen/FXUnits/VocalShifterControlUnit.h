#pragma once
// The vocal shifter's front panel: per voice a semitones and a cents rotary
// with their values, an octave switch and a flatten button back to no shift;
// width and link in the middle. Linked, mirrors of the left voice's controls
// stand over the right voice's, so one set drives both sides. GUI thread only.
#include "KRX/KRXCommon/TouchScreen/FXUnits/FXControlUnitBase.h"

class cFXLibraryScroller;
class cRotaryValueWidget;
class cRotaryWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;

class cVocalShifterControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    // No shift, on every one of a voice's three controls.
    static constexpr UWORD kFlat = 0x8000;

    // One voice, or the mirrors of the left one.
    struct sVoice {
        cRotaryValueWidget* mSemitones = nullptr;
        cUserControlDriverWrapper* mSemitonesDriver = nullptr;
        cRotaryValueWidget* mCents = nullptr;
        cUserControlDriverWrapper* mCentsDriver = nullptr;
        cUserControlSwitch* mOctave = nullptr;
        cUserControlDriverWrapper* mOctaveDriver = nullptr;
        cSwitchWidget* mFlatten = nullptr;
    };

    cVocalShifterControlUnit(const char* name, cFormBase* parent, cFXUnit* unit);

    void ResetControlUnit() override {}

    const sVoice& GetVoice(bool right) const { return right ? mRight : mLeft; }
    const sVoice& GetMirror() const { return mMirror; }
    cUserControlSwitch* GetLinkSwitch() const { return mLinkSwitch; }
    cRotaryWidget* GetWidth() const { return mWidth; }
    cUserControlDriverWrapper* GetWidthDriver() const { return mWidthDriver; }

public slots:
    void LayoutComponents();
    void FlattenLeft();
    void FlattenRight();
    void LinkPressed();

private:
    void CreateComponents();
    void CreateControls();
    void MakeVoice(sVoice& voice);
    void PlaceVoice(sVoice& voice, int semitonesX, int centsX, int octaveX, int flattenX);
    static void Flatten(const sVoice& voice);

    cTextDisplay* mUnitInputName = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    sVoice mLeft;
    sVoice mRight;
    sVoice mMirror;
    cUserControlSwitch* mLinkSwitch = nullptr;
    cUserControlDriverWrapper* mLinkDriver = nullptr;
    cRotaryWidget* mWidth = nullptr;
    cUserControlDriverWrapper* mWidthDriver = nullptr;
};
