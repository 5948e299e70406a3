#pragma once
// The notice that covers the whole touch screen while a show is recalled.
#include <QWidget>

class QLabel;

class cShowRecallSplashScreen : public QWidget
{
    Q_OBJECT
public:
    explicit cShowRecallSplashScreen(QWidget* parent);

    QString GetLine1Text() const;
    QString GetLine2Text() const;

private:
    QLabel* mLine1;
    QLabel* mLine2;
};
