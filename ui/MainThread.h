// A step that touches the window or the checks' shared state runs on the main
// thread only. The check stays in every build, since the threads' order is
// what the tests under ThreadSanitizer exercise.
#pragma once

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

namespace lettrane {

inline void assertMainThread(const char* step) {
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        qFatal("%s runs on a thread other than the main thread", step);
}

} // namespace lettrane
