#include "App.h"

int main(int argc, char* argv[])
{
    // Command-line arguments are not the system's: Qt would act on some (-style, -reverse), so it is
    // handed the program name alone.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    App app(qtArgc, qtArgv);
    app.Initialize();
    app.OnFrameworkInitializationCompleted();
    return app.exec();
}
