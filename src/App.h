#pragma once

#include <memory>

#include <QApplication>

class MainWindow;

// The application: Qt's application object, its look, and the one main window.
class App : public QApplication {
public:
    App(int& argc, char** argv);
    ~App() override;

    // The application's look: the Inter font, light or dark decided once from the platform.
    void Initialize();
    // Creates the main window and shows it.
    void OnFrameworkInitializationCompleted();

    MainWindow* Window() const { return window_.get(); }

private:
    std::unique_ptr<MainWindow> window_;
};
