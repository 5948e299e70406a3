#pragma once
// One label of a parametric EQ graph's scale. Labels are made anew when the
// scale changes, never changed, so their signals never fire.
#include <QObject>
#include <QPointF>
#include <QString>

class cPEQScaleText : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString scaleText READ scaleText NOTIFY scaleTextChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
public:
    cPEQScaleText(const QString& text, const QPointF& position, QObject* parent = nullptr)
        : QObject(parent), mText(text), mPosition(position)
    {
    }
    QString scaleText() const { return mText; }
    QPointF position() const { return mPosition; }

signals:
    void scaleTextChanged();
    void positionChanged();

private:
    QString mText;
    QPointF mPosition;
};
