#pragma once
// A QML view on the process's shared engine with a private context of its
// own: what is set on that context is seen only by the file this view loads,
// so two views can give the same property name different objects.
#include <QQuickWidget>

class QQmlContext;
class QQmlEngine;

class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT
public:
    explicit cQQuickWidgetWithOwnContext(QWidget* parent = nullptr);
    // Loads into the given context (kept by its creator) instead of a new one.
    cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent);
    ~cQQuickWidgetWithOwnContext() override;

    // The process's one engine; the first view built creates it.
    static QQmlEngine* GetQmlEngine();

    QQmlContext* GetOwnContext() const { return mContext; }
    // Loads the file into the private context; false (logged) when it fails.
    bool setSource(const QUrl& url);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QQmlContext* mContext;
    bool mShownOnce = false;
    // A size came while the view was never shown yet: it draws at its show.
    bool mResizeWaiting = false;
};
