#pragma once
// The lowest and highest gain of a level or send-level key. Dragging one limit
// past the other takes the other along, so the pair stays in order; the
// bottom of the range stands for minus infinity.
#include "Common/Qt/QZTypes.h"

#include <QWidget>

class cLabeledComponent;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class Ui_cMinMaxGainForm
{
public:
    void setupUi(QWidget* form);

    cLabeledComponent* mMaxGainComponent = nullptr;
    cTextDisplay* mMaxGainLabel = nullptr;
    cValueWidget* mMaxGainEdit = nullptr;
    cLabeledComponent* mMinGainComponent = nullptr;
    cTextDisplay* mMinGainLabel = nullptr;
    cValueWidget* mMinGainEdit = nullptr;
};

class cMinMaxGainForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr UWORD kLowestGain = 0x5800;  // -40 dB
    static constexpr UWORD kHighestGain = 0x8A00; // +10 dB

    cMinMaxGainForm(const QString& prefix, QWidget* parent);
    ~cMinMaxGainForm() override;

    void Reset();
    void SetMinGain(UWORD gain);
    void SetMaxGain(UWORD gain);
    UWORD GetMinGain() const;
    UWORD GetMaxGain() const;

    Ui_cMinMaxGainForm* GetUI() const { return mUI; }
    cUserControlDriverWrapper* GetMaxGainDriver() const { return mMaxGainDriver; }
    cUserControlDriverWrapper* GetMinGainDriver() const { return mMinGainDriver; }

signals:
    void FormControlsChanged();
    void MinGainChanged(UWORD Gain);
    void MaxGainChanged(UWORD Gain);

public slots:
    void MaxGainChanged();
    void MinGainChanged();

private:
    void CreateUI();
    void CreateDrivers(const QString& prefix);
    static UWORD Shown(UWORD gain) { return gain <= kLowestGain ? 0 : gain; }

    Ui_cMinMaxGainForm* mUI;
    cUserControlDriverWrapper* mMaxGainDriver = nullptr;
    cUserControlDriverWrapper* mMinGainDriver = nullptr;
    UWORD mMaxGain = kHighestGain;
    UWORD mMinGain = kLowestGain;
};
