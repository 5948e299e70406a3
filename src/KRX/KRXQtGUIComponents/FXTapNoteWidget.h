#pragma once
// The note value of a tempo-synchronised delay tap: a picture of the current
// note, changed by dragging right or up (finer with Control), bound to the
// note parameter like a knob, and greyed out while the note would give a
// delay longer than the effect allows at the current tempo.
#include "KRX/KRXCommon/FX/FXProgramDefine.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPoint>

class cFXTapNoteWidgetImages;

class cFXTapNoteWidget : public cUserControl
{
    Q_OBJECT
public:
    // Pixels of combined right and upward drag across the whole range.
    static constexpr double kFullDrag = 270.0;
    static constexpr double kFineFactor = 0.125;

    explicit cFXTapNoteWidget(QWidget* parent);

    void PrimaryInit();
    void Init(cFXTapNoteWidgetImages* images, bool fixSize);
    void MakeRigid(int width, int height);
    void SetStateMapForLinearOffsetParam(const sIFXDSPParameterType& type);
    void SetBPM(UWORD bpm);
    // True when the note's disabled look changed.
    bool CheckDisabled();
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControl = enabled; }

    UBYTE GetCurrentNote() const;
    bool IsNoteDisabled() const { return mNoteDisabled; }
    UWORD GetBPM() const { return mBPM; }

    void SetCurrentPos(float) override {}
    void UpdateToPos(float position) override;
    QSize sizeHint() const override { return QSize(5, 5); }
    QSize minimumSizeHint() const override { return QSize(5, 5); }

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    cFXTapNoteWidgetImages* mImages = nullptr;
    bool mMouseMoveControl = true;
    QPoint mSavedPointer;
    QPoint mLastDrag;
    UWORD mBPM = 0;
    bool mNoteDisabled = false;
};
