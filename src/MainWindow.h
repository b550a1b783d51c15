#pragma once

#include <memory>

#include <QWidget>

namespace Ui {
class MainWindow;
}

// The one window: it holds all of the application's state and its commands.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

private:
    std::unique_ptr<Ui::MainWindow> ui_;
};
