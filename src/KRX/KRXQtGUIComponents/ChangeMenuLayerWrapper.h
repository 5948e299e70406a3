#pragma once
// Binds signals of a widget (the click of a key on a form, say) to a menu
// handler's request for one fixed form, so the widget need not know the
// handler. A child of the widget: it goes when the widget goes. The handler's
// reset cuts it loose with Disconnect; it then stays inert.
#include "Common/Qt/QZTypes.h"

#include <QObject>
#include <QPointer>

class QWidget;
class cMenuHandlerBase;

class cChangeMenuLayerWrapper : public QObject
{
    Q_OBJECT
public:
    // `signal` as SIGNAL() spells it.
    cChangeMenuLayerWrapper(QWidget* source, const char* signal, UBYTE formIndex, cMenuHandlerBase* handler);
    ~cChangeMenuLayerWrapper() override;

    // Another signal of the same widget that asks for the same form.
    void Connect(const char* signal);
    // Removes every connection from the widget to the wrapper.
    void Disconnect();
    UBYTE GetFormIndex() const { return mFormIndex; }
    QWidget* GetWidget() const { return mSource; }

public slots:
    void ChangeLayerNow();

private:
    QPointer<QWidget> mSource;
    UBYTE mFormIndex;
    cMenuHandlerBase* mHandler;
};
