#pragma once
// The strip on every effect screen that shows the unit's program name and
// steps through the FX library presets of the screen's effect type: its
// position 0.0 to 1.0 picks a preset of the sorted list, and each new pick is
// recalled onto the unit at once. It has no parameter of its own; the screen
// gives it a controller, so touch or an external controller can turn it.
#include "KRX/KRXCommon/Surface/LibraryKey.h"
#include "KRX/KRXQtGUIComponents/FXUnitTypes.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QList>
#include <QMutex>
#include <QString>

class cFormBase;
class cFXUnit;
class cTextDisplay;
struct sFontStyle;

class cFXLibraryScroller : public cUserControl
{
    Q_OBJECT
public:
    cFXLibraryScroller(cFormBase* form, cFXUnit* unit, eFXUnitType type, const sFontStyle& style);
    ~cFXLibraryScroller() override;

    // Positions come only from the controller.
    void SetCurrentPos(float) override {}
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return mNameDisplay; }

    QList<sLibraryKey> GetPresets() const;
    int GetLastRecalledIndex() const;
    const QString& GetTargetName() const { return mTargetName; }

public slots:
    void UpdateLibraryData();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    eFXUnitType mType;
    QList<sLibraryKey> mPresets;
    int mLastRecalledIndex = -1;
    mutable QMutex mListMutex;
    QString mTargetName;
    cTextDisplay* mNameDisplay = nullptr;
    // Set at construction: the press and release show the attachment.
    bool mShowAttachment = true;
};
