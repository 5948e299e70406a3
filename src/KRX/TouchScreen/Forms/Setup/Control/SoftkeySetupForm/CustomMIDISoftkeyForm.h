#pragma once
// The Custom MIDI option of a soft key: the message sent when the key is
// pressed and the one sent when it is released.
#include "Common/Qt/QZTypes.h"

#include <QList>
#include <QWidget>

class cCustomMIDIForm;
class cFormBase;
class cTextDisplay;

class Ui_cCustomMIDISoftkeyForm
{
public:
    void setupUi(QWidget* form);

    cTextDisplay* mPressLabel = nullptr;
    cCustomMIDIForm* mPressMIDIBox = nullptr;
    cTextDisplay* mReleaseLabel = nullptr;
    cCustomMIDIForm* mReleaseMIDIBox = nullptr;
};

class cCustomMIDISoftkeyForm : public QWidget
{
    Q_OBJECT
public:
    cCustomMIDISoftkeyForm(cFormBase* formBase, QWidget* parent);
    ~cCustomMIDISoftkeyForm() override;

    void GetPressMIDIString(QList<UBYTE>& bytes, UBYTE maxLength) const;
    void GetReleaseMIDIString(QList<UBYTE>& bytes, UBYTE maxLength) const;
    void SetPressMIDIString(const QList<UBYTE>& bytes);
    void SetReleaseMIDIString(const QList<UBYTE>& bytes);
    void Reset();

    Ui_cCustomMIDISoftkeyForm* GetUI() const { return mUI; }

signals:
    void FormControlsChanged();

private:
    Ui_cCustomMIDISoftkeyForm* mUI;
};
