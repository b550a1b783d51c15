#include "App.h"

#include <QFont>
#include <QScreen>

#include "MainWindow.h"
#include "assets/AppIcon.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's own diagnostics of warning level and above go to standard error; the rest is dropped. The
// program itself writes nothing there.
void WarningsOnly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && qtHandler != nullptr)
        qtHandler(type, context, message);
}

}  // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
}

App::~App() = default;

void App::Initialize()
{
    qtHandler = qInstallMessageHandler(WarningsOnly);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(14);
    setFont(font);
    setWindowIcon(AppIcon());
}

void App::OnFrameworkInitializationCompleted()
{
    window_ = std::make_unique<MainWindow>();
    window_->resize(1200, 700);
    if (const QScreen* screen = window_->screen()) {
        QRect frame = window_->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window_->move(frame.topLeft());
    }
    window_->show();
}
