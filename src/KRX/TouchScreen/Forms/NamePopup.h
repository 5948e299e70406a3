#pragma once
// A popup that edits one name: the name entry with Apply and Cancel on a
// panel, centred over the owning form, closed by Apply, Cancel or a touch
// outside it. Nothing is built, shown or removed before the owner is set.
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormBase;
class cNameEditWidget;
class cStyledPanel;

class cNamePopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 744;
    static constexpr int kHeight = 450;

    explicit cNamePopup(QWidget* parent = nullptr);

    // Keeps the owner and builds the popup; once only.
    void SetFormBase(cFormBase* owner);
    void SetText(const QString& text);
    // Shows the popup, blocking, on the owner's base local layer.
    void Display();

    QRect GetPopupRect() const { return mPopupRect; }
    cNameEditWidget* GetNameEditWidget() const { return mNameEditWidget; }
    bool HasOwner() const { return mHasOwner; }

signals:
    void NameApplied(QString Name);

public slots:
    void ApplyButtonPressed(QString Name);
    void ExternalCloseRequest(QPoint Point);
    void Close();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI();
    void PlacePopup();

    QRect mPopupRect;
    cStyledPanel* mPanel = nullptr;
    cNameEditWidget* mNameEditWidget = nullptr;
    cFormBase* mOwnerForm = nullptr;
    bool mHasOwner = false;
};
