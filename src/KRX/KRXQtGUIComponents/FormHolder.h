#pragma once
// The transparent widget a form is shown in: its layered area has the form as
// base and stacks the form's floating widgets above it.
#include "KRX/KRXQtGUIComponents/FormBase.h"
#include "KRX/KRXQtGUIComponents/TouchScreenType.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QPointer>
#include <QWidget>

class cDragAndDropFramework;
class cMenuHandlerBase;

class cFormHolder : public QWidget
{
    Q_OBJECT
public:
    cFormHolder(eTouchScreenType type, cFormBase* form, QSize size);
    // A holder whose form is built inside it and handed over with SetForm: a
    // form with its own style sheet moved into its holder afterwards would
    // have its whole widget tree polished again.
    cFormHolder(eTouchScreenType type, QSize size);
    ~cFormHolder() override;
    void SetForm(cFormBase* form);

    void CanClose(cMenuHandlerBase* handler, int formIndex);
    void AboutToHideForm();
    void AboutToShowForm();
    void AboutToAnimateForm();

    void PublicAddToLayer(sLayeredWidgetDetail detail);
    void PublicRemoveFromLayer(QWidget* widget);
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail);
    void PublicRemoveFromGlobalLayer(QWidget* widget);
    void InstallDragAndDropFramework(cDragAndDropFramework* framework) const;
    void Resize(QSize size);

    cFormBase* GetForm() const { return mForm; }
    cLayeredWidgetLayout* GetLayout() const { return mLayout; }
    eTouchScreenType GetTouchScreenType() const { return mTouchScreenType; }

signals:
    void AddToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveFromLayer(QWidget* Widget);

private slots:
    void AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail);
    void RemoveingFromLayer(QWidget* Widget);

private:
    // Guarded: a form deleted before its holder is not deleted again.
    QPointer<cFormBase> mForm;
    cLayeredWidgetLayout* mLayout;
    eTouchScreenType mTouchScreenType;
};
