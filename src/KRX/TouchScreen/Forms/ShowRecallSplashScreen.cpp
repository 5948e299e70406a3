#include "KRX/TouchScreen/Forms/ShowRecallSplashScreen.h"

#include <QLabel>
#include <QVBoxLayout>

cShowRecallSplashScreen::cShowRecallSplashScreen(QWidget* parent)
    : QWidget(parent), mLine1(new QLabel(this)), mLine2(new QLabel(this))
{
    setObjectName("cShowRecallSplashScreen");
    // Opaque: nothing of the interface being taken down shows through.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, QColor(209, 211, 212));
    setPalette(colours);
    mLine1->setText(tr("Show Recalling"));
    mLine2->setText(tr("Please wait ..."));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    for (QLabel* line : {mLine1, mLine2}) {
        line->setAlignment(Qt::AlignCenter);
        layout->addWidget(line);
    }
    layout->addStretch();
}

QString cShowRecallSplashScreen::GetLine1Text() const { return mLine1->text(); }
QString cShowRecallSplashScreen::GetLine2Text() const { return mLine2->text(); }
