#pragma once
// The grid of stored quick names under the name keyboard: fifteen cells and
// a Store button in the last place. Touching a cell lights it and offers its
// name; Store asks the owner for the typed name, which goes into the lit cell
// and, through the quick-name client, to every screen and the stored show.
#include "KRX/KRXCommon/Surface/QuickNameType.h"

#include <QList>
#include <QSize>
#include <QWidget>

class QGridLayout;
class QSignalMapper;
class cQuickNameManagerClient;
class cStyledPanel;
class cSwitchWidget;

class cQuickNameWidget : public QWidget
{
    Q_OBJECT
public:
    cQuickNameWidget(eQuickNameType type, QWidget* parent = nullptr);

    void SetQuickNameType(eQuickNameType type);
    eQuickNameType GetQuickNameType() const { return mQuickNameType; }
    void PopulateGridLayout();
    // Gives each cell its name from the client; a client holding fewer names
    // than there are cells leaves the cells as they are (logged).
    void UpdateCellNames();

    const QList<cSwitchWidget*>& GetCells() const { return mCells; }
    cSwitchWidget* GetSelectedCell() const { return mSelectedCell; }
    cSwitchWidget* GetStoreButton() const { return mStoreButton; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void QuickNameSelected(QString Name);
    void RequestNewQuickName();

public slots:
    void QuickNamesChanged(eQuickNameType Type);
    void QuickNameEditSetText(QString Text);
    void CellReleased(QWidget* Cell);
    void StoreButtonPressed();

private:
    static cQuickNameManagerClient* Client();

    cStyledPanel* mPanel;
    QGridLayout* mGridLayout;
    QList<cSwitchWidget*> mCells;
    cSwitchWidget* mSelectedCell = nullptr;
    QSignalMapper* mCellSignalMapper;
    cSwitchWidget* mStoreButton;
    QSize mCellSize{80, 35};
    int mRows = 2;
    int mColumns = 8;
    eQuickNameType mQuickNameType;
};
