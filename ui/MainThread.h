// Widgets, the update check's data modules and the window's handlers live on
// the main (GUI) thread; code that must run there asserts it.
#pragma once

#include <QCoreApplication>
#include <QThread>

inline bool isMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}
