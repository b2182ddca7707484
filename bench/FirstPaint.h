// Start-up benchmarks: a program ends its event loop at the first paint of its
// window once that window is ready, so that its run time from process start
// measures its start-up. Only the bench executables use this.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& fenetre, std::function<bool()> prete)
        : fenetre(fenetre), prete(std::move(prete)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        // The paint runs after this filter; the queued quit after the paint.
        if (!fait && e->type() == QEvent::Paint && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window() == &fenetre && prete()) {
            fait = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& fenetre;
    std::function<bool()> prete;
    bool fait = false;
};
