/*
 * Declares the PAFL number form and the plain struct that holds its widgets. The form caches both
 * of its results, so the getters read fields and do not ask the widgets; the two slots refresh
 * those fields and then signal the owner.
 */
#pragma once
// The PAFL number of a PAFL, PAFL-clear or Sel/Mix PAFL key. The option to
// follow the surface's PAFL number is kept hidden and off.
#include "Common/Qt/QZTypes.h"

#include <QWidget>

class cLabeledComponent;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class Ui_cPAFLChannelSelectForm
{
public:
    void setupUi(QWidget* form);

    cLabeledComponent* mFollowSurfaceComponent = nullptr;
    cSwitchWidget* mFollowSurfaceSwitch = nullptr;
    cLabeledComponent* mChannelNumberCompenent = nullptr;
    cValueWidget* mChannelNumberEdit = nullptr;
};

class cPAFLChannelSelectForm : public QWidget
{
    Q_OBJECT
public:
    // How many PAFL numbers can be chosen. It is also the upper limit given to the driver, whose
    // values start at 1.
    static constexpr UBYTE kPAFLNumbers = 10;

    cPAFLChannelSelectForm(const QString& prefix, QWidget* parent);
    ~cPAFLChannelSelectForm() override;

    void Reset();
    void SetFollowSurfacePAFL(bool follow);
    bool GetFollowSurfacePAFL() const { return mFollowSurface != 0; }
    void SetSelectedPAFLNumber(UBYTE number);
    UBYTE GetSelectedPAFLNumber() const { return mSelectedPAFLNumber; }

    Ui_cPAFLChannelSelectForm* GetUI() const { return mUI; }
    cUserControlDriverWrapper* GetPAFLNumberDriver() const { return mPAFLNumberDriver; }

signals:
    void FormControlsChanged();

public slots:
    void FollowSurfaceChanged();
    void PAFLNumberChanged();

private:
    void CreateUI();
    void CreateDrivers(const QString& prefix);
    void ApplySwitchStyle(cSwitchWidget* follow);

    Ui_cPAFLChannelSelectForm* mUI;
    cUserControlDriverWrapper* mPAFLNumberDriver = nullptr;
    UBYTE mFollowSurface = 0;
    // Counts from 0, one less than the number in the widget.
    UBYTE mSelectedPAFLNumber = 0;
};
