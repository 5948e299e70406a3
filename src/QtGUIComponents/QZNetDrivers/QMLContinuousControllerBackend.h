#pragma once
// A continuous value (send level, pan, preamp gain) for a QML control, over a
// Qt signal/slot controller driver it owns, with attachment to the external
// controller. After DestroyDriver reads give 0 and writes are ignored.
#include "QtGUIComponents/QZNetDrivers/QMLUserControl.h"

class cQtSignalSlotContinuousControllerDriver;

class cQMLContinuousControllerBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(double value READ Value WRITE setValue NOTIFY ValueChanged)
    Q_PROPERTY(int network_value READ NetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(double zeroValue READ zeroValue NOTIFY zeroValueChanged)
public:
    static constexpr UWORD kZeroCode = 0x8000;

    cQMLContinuousControllerBackend(const char* name, UWORD minimum, UWORD maximum, bool levelType,
                                    cExternalControllerManagerBase* manager);
    ~cQMLContinuousControllerBackend() override;

    double Value() const;
    int NetworkValue() const;
    // Where the code 0x8000 (0 dB, or the centre of a pan) lies in the range.
    double zeroValue() const;
    void Link(const char* objectName, UWORD parameter, UBYTE remove, bool twoWay);
    void ReverseLink(const char* objectName, UWORD parameter, UBYTE remove, bool twoWay);
    void DestroyDriver();
    cQtSignalSlotContinuousControllerDriver* GetDriver() const { return mDriver; }

signals:
    void ValueChanged(float Value);
    void zeroValueChanged(double);
    void ValuePropertyChanged();

public slots:
    void requestToggleExternalControl();
    void setValue(double value);
    void SetValue(double value) { setValue(value); }
    void SetNetworkValue(int value);

private:
    cQtSignalSlotContinuousControllerDriver* mDriver;
};
