#pragma once
// The card page of an I/O port holding a Vek audio-network card: the card's
// three redundancy modes in a list, the chosen mode's description below it.
// The list is linked to the port's card object, which turns the mode into the
// card's redundancy and routing and reports the mode back.
#include "KRX/KRXCommon/TouchScreen/OptionCards/VekOptionCard.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QPlainTextEdit;
class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;

// One row of the mode list: the mode's record, name and description.
class cVekModeListItem : public cAbstractListItem
{
    Q_OBJECT
public:
    explicit cVekModeListItem(eVekMode mode);

    QString GetDescription() override;
    QString GetModeDescription() const;
    const sVekModeInfo& GetModeInfo() const { return mModeInfo; }

private:
    sVekModeInfo mModeInfo;
    QString mName;
    QString mDescription;
};

class Ui_cVekOptionCardForm
{
public:
    void setupUi(QWidget* form);

    cLabeledComponent* mModeLabeledComponent = nullptr;
    cListSelectionWidget* mModeListSelection = nullptr;
    QPlainTextEdit* mDescriptionLabel = nullptr;
};

class cVekOptionCardForm : public QWidget
{
    Q_OBJECT
public:
    cVekOptionCardForm(int port, cFormBase* parentForm, QWidget* parent);
    ~cVekOptionCardForm() override;

    // The description box's style sheet at a scaling factor.
    static QString DescriptionStyleSheet(double scale);

    const Ui_cVekOptionCardForm& GetUi() const { return mUi; }
    int GetPort() const { return mPort; }

public slots:
    void ModeSelectionChanged();
    void SetFont();

private:
    Ui_cVekOptionCardForm mUi;
    cFormBase* mParentForm;
    cListboxControlDriverWrapper* mModeListDriver = nullptr;
    int mPort;
    std::vector<std::unique_ptr<cVekModeListItem>> mItems;
};
