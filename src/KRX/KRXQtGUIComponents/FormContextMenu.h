#pragma once
// A form's context menu panel. It floats on the form's local layer while open;
// the form closes it while anything else floats there or the form is hidden,
// and reopens it when it is available again.
#include <QWidget>

class cFormBase;

class cFormContextMenu : public QWidget
{
    Q_OBJECT
public:
    // Made as a child of the form; the form takes it as its context menu.
    explicit cFormContextMenu(cFormBase* form);

    void Open();
    void ForceClose();
    bool IsClosed() const { return mClosed; }

    // The layer the open menu floats on, below popups.
    static constexpr int kContextMenuLayer = 6;

protected:
    void changeEvent(QEvent* event) override;

private:
    cFormBase* mForm;
    bool mClosed = true;
};
