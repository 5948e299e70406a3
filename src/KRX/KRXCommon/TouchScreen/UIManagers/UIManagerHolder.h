#pragma once
// The holder of the touch screen's user-interface managers, made on first use
// and deleted with each pass of the system. The managers make their models and
// engine clients only once the mix rack has answered (InitialEnquiryComplete).
#include <QObject>

class cUIManagerHolder : public QObject
{
    Q_OBJECT
public:
    static cUIManagerHolder* Instance();
    static bool HasInstance();
    static void DeleteInstance();

    void InitialEnquiryComplete();
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }

signals:
    // The managers have made their models.
    void ModelsCreated();

private:
    cUIManagerHolder() = default;
    ~cUIManagerHolder() override = default;

    bool mInitialEnquiryComplete = false;
};
