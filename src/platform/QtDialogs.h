#pragma once

#include "platform/Dialogs.h"

// The dialogs of the running platform, through QFileDialog: the desktop's own dialog where the
// platform offers one, Qt's otherwise.
class QtDialogs : public Dialogs {
public:
    std::optional<QString> ChooseFolder(QWidget* parent, const QString& title) override;
    std::optional<QString> ChooseSaveFile(QWidget* parent, const SaveFileOptions& options) override;
};
