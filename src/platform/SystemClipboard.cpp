#include "platform/SystemClipboard.h"

#include <stdexcept>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

void SystemClipboard::SetText(const QString& text)
{
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                                ? QGuiApplication::clipboard()
                                : nullptr;
    if (clipboard == nullptr)
        return;
    clipboard->setText(text, QClipboard::Clipboard);
    // QClipboard reports no failure of its own. A clipboard that another program holds (Windows
    // gives up after a few tries) still shows the old content, and while we own the clipboard
    // reading it back asks no other program.
    if (clipboard->text(QClipboard::Clipboard) != text)
        throw std::runtime_error("The clipboard did not take the text.");
}
