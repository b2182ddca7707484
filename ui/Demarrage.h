// The program's start-up up to the window: the version identity first, then
// the application object under the program's name. Shared by main and the
// start-up benchmark, so that both start exactly alike.
#pragma once

#include <QApplication>

#include <memory>

namespace lettrane {

// The toolkit sees the program's name alone: the program reads no command line.
std::unique_ptr<QApplication> CreerApplication(char* argv[]);

} // namespace lettrane
