#pragma once
// A standard combo box that says when its list opens and closes, so that its
// driver can attach the external rotary while the user is choosing, and that
// shows when it is attached.
#include <QComboBox>

class cComboBoxWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit cComboBoxWidget(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

    bool IsConnectedToExternalControl() const { return mConnectedToExternalControl; }

signals:
    void UserControl(bool Value);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();

private:
    bool mConnectedToExternalControl = false;
};
