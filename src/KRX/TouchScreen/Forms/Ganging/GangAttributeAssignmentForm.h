#pragma once
// The lower panel of the ganging screen: one latching switch per gangable
// attribute, cells hidden where the gang's strip type has no such processing.
// Keeps the last applied and the edited flags; the screen compares them.
#include "KRX/KRXCommon/Configuration/ChannelGang.h"

#include <QWidget>

class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class QGridLayout;

class cGangAttributeAssignmentForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCells = 11;

    explicit cGangAttributeAssignmentForm(QWidget* parent);
    ~cGangAttributeAssignmentForm() override;

    void SetGangAttributes(sChannelGang::sAttributes attributes);
    const sChannelGang::sAttributes& GetAppliedAttributes() const { return mApplied; }
    const sChannelGang::sAttributes& GetEditedAttributes() const { return mEdited; }
    void SetAppliedAttributes(const sChannelGang::sAttributes& attributes) { mApplied = attributes; }

    // One cell: its panel, label and switch, and the flag the switch sets.
    struct sCell
    {
        cStyledPanel* mPanel = nullptr;
        cTextDisplay* mLabel = nullptr;
        cSwitchWidget* mSwitch = nullptr;
        int mFlag = 0;
    };
    const sCell& GetCell(int index) const { return mCells[index]; }
    cSwitchWidget* SwitchOf(int flag) const;

signals:
    void StateChanged();

public slots:
    void SetGangChannelStripType(eChannelStripType ChannelStripType);
    void AttributeChanged(UBYTE State);

private:
    void BuildCell(int index, int row, int column, const char* name, const QString& text, int flag);

    QGridLayout* mGrid = nullptr;
    sCell mCells[kCells];
    sChannelGang::sAttributes mApplied;
    sChannelGang::sAttributes mEdited;
};
