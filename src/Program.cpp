#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "App.h"
#include "MainWindow.h"
#include "background/BackgroundWork.h"

namespace {

// How long the end of the program waits for workers that are finishing a stopped job's last file.
constexpr std::chrono::milliseconds kWorkerGrace{500};

}  // namespace

int main(int argc, char* argv[])
{
    // Command-line arguments are not the system's: Qt would act on some (-style, -reverse), so it is
    // handed the program name alone.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    App app(qtArgc, qtArgv);
    app.Initialize();
    app.OnFrameworkInitializationCompleted();
    const int status = app.exec();
    // Closing the window stopped every job. An export that is writing its file finishes it; a
    // worker stuck in a read (a share that hangs) is not waited for: the program leaves at once,
    // without running destructors that the worker might still use.
    if (!app.Window()->Background().Shutdown(kWorkerGrace)) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
