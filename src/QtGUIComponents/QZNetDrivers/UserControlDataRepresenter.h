#pragma once
// Binds a control that selects one entry of a list of values, each with a
// text: maps the entry to the network value and back, and announces the
// selected entry and its text.
#include "QtGUIComponents/QZNetDrivers/RepresentedData.h"
#include "QtGUIComponents/QZNetDrivers/UserControlDriverWrapper.h"

class cTextDisplay;

class cUserControlDataRepresenter : public cUserControlDriverWrapper
{
    Q_OBJECT
public:
    cUserControlDataRepresenter(cUserControl* control, const char* name, sRepresentedData* data,
                                cExternalControllerManagerBase* manager, eContinuousControllerType type,
                                bool centred, cTextDisplay* display);

    void ConnectTextDisplay(cTextDisplay* display);

    UWORD GetIndex() const;
    UWORD GetSelectedData() const;
    QString GetText() const;

    void SetSelectedData(UWORD data);
    void SetSelectedDataNoEmit(UWORD data);
    void SetSelectedDataToMin();
    void SetSelectedDataToMax();
    void SetDataSet(sRepresentedData* data);
    void SetDataSet(sRepresentedData* data, UWORD selected);
    void SetDataSetSameIndex(sRepresentedData* data);
    void SetMinimumDataAndValue(UWORD data);
    void SetMinMaxDataAndValue(UWORD lowest, UWORD highest, UWORD selected);
    void SetRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);
    void SetDataSetNoEmit(sRepresentedData* data, UWORD selected);
    void SetDataSetWithMinAndMaxNoEmit(sRepresentedData* data, UWORD lowest, UWORD highest, UWORD selected);
    void SetDataSetWithMinAndSizeNoEmit(sRepresentedData* data, UWORD lowest, UWORD size, UWORD selected);

    bool IsDataRepresentedWithinBounds(UWORD data) const;
    bool DoesRangeMatch(UWORD minimum, UWORD maximum) const;
    // The network value of the entry holding `data` (entry 0 when none does).
    UWORD GetValue(UWORD data) const;
    UWORD GetMin() const;
    UWORD GetMax() const;
    UWORD GetRangeMinimum() const { return mRangeMinimum; }
    UWORD GetRangeMaximum() const { return mRangeMaximum; }

signals:
    void SelectedDataChanged(UWORD SelectedData);
    void TextChanged(QString Text);

public slots:
    void ValueChanged() override;

private:
    // An empty list would leave no entry to select: refused, logged.
    bool Accept(const sRepresentedData* data, const char* operation) const;
    // The list position of `data`; -1 when it is not in the list.
    int Find(UWORD data) const;
    UWORD EntryValue(UWORD index) const;
    // The distance between two entries' values of a LINEAR list.
    UWORD Step() const;
    UWORD IndexOfValue(UWORD value) const;
    UWORD Limit(UWORD value) const;
    void StoreTableRange();
    void PostRangeAndValue(UWORD value);
    QString TextOf(UWORD index) const;
    UWORD DataOf(UWORD index) const;

    sRepresentedData* mData;
    UWORD mRangeMinimum;
    UWORD mRangeMaximum;
    bool mCentred;
};
