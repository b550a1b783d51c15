#include "App.h"

#include "MainWindow.h"

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
}

App::~App() = default;

void App::Initialize()
{
}

void App::OnFrameworkInitializationCompleted()
{
    window_ = std::make_unique<MainWindow>();
    window_->show();
}
