// Start-up benchmarks: a program ends at the first paint of its window once
// that window is ready. It writes the time of that moment (CLOCK_MONOTONIC,
// in nanoseconds) on its standard output and leaves at once, so that neither
// its teardown nor anything after the paint counts. Only the bench
// executables use this.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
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
        // The paint and its flush run after this filter; the queued call after them.
        if (!fait && e->type() == QEvent::Paint && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window() == &fenetre && prete()) {
            fait = true;
            QMetaObject::invokeMethod(this, &FirstPaint::leave, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void leave() {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget& fenetre;
    std::function<bool()> prete;
    bool fait = false;
};
