#include "platform/QtDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace {

// QFileDialog answers with "/" on every platform; the rest of the program, like the CSV folder
// field, works with the platform's own separators.
std::optional<QString> NativePath(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(path);
}

}  // namespace

std::optional<QString> QtDialogs::ChooseFolder(QWidget* parent, const QString& title)
{
    return NativePath(QFileDialog::getExistingDirectory(parent, title, QString(),
                                                        QFileDialog::ShowDirsOnly));
}

std::optional<QString> QtDialogs::ChooseSaveFile(QWidget* parent, const SaveFileOptions& options)
{
    QFileDialog dialog(parent, options.Title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(options.DefaultSuffix);
    dialog.setNameFilter(NameFilter(options));
    dialog.selectFile(options.SuggestedFileName);
    // DontConfirmOverwrite stays off: the dialog asks before an existing file is replaced.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? std::nullopt : NativePath(files.first());
}
