#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/SaveFileOptions.h"
#include "platform/Shell.h"

class QWidget;

// Stand-ins for the desktop in the window's tests: they answer as the test scripts them and
// record what the window asked for. The window takes them through its Dialogs, Shell and
// Clipboard seams.

// Answers the dialogs from queues; an empty queue answers as a cancelled dialog would.
// `whileOpen` runs as the dialog "is open", where a real modal dialog would run the event loop:
// a test can click again or let finished work arrive there.
class FakeDialogs : public Dialogs {
public:
    std::deque<std::optional<QString>> folderAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::function<void()> whileOpen;

    QStringList folderTitles;
    QList<SaveFileOptions> saveOptions;
    QList<QWidget*> parents;

    std::optional<QString> ChooseFolder(QWidget* parent, const QString& title) override
    {
        parents.append(parent);
        folderTitles.append(title);
        return Answer(folderAnswers);
    }

    std::optional<QString> ChooseSaveFile(QWidget* parent, const SaveFileOptions& options) override
    {
        parents.append(parent);
        saveOptions.append(options);
        return Answer(saveAnswers);
    }

private:
    std::optional<QString> Answer(std::deque<std::optional<QString>>& answers)
    {
        if (whileOpen)
            whileOpen();
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer.swap(answers.front());
            answers.pop_front();
        }
        return answer;
    }
};

// Records what it was asked to open. A web address is answered with `webOpens` right away when
// `answerAtOnce` is set (the real shell answers later, from the event loop: keep that in mind
// when the order matters); otherwise the answer waits for CompleteWeb.
class FakeShell : public Shell {
public:
    bool webOpens = true;
    bool answerAtOnce = true;

    std::vector<std::string> documents;  // the paths' bytes
    QStringList webAddresses;

    void OpenDocument(const std::string& path) override { documents.push_back(path); }

    void OpenWebAddress(const QString& url, std::function<void(bool opened)> done) override
    {
        webAddresses.append(url);
        if (answerAtOnce)
            done(webOpens);
        else
            pending_.push_back(std::move(done));
    }

    int PendingWebAnswers() const { return static_cast<int>(pending_.size()); }

    // Answers the oldest web request that waits; false when none waits.
    bool CompleteWeb(bool opened)
    {
        if (pending_.empty())
            return false;
        std::function<void(bool)> done = std::move(pending_.front());
        pending_.pop_front();
        done(opened);
        return true;
    }

private:
    std::deque<std::function<void(bool)>> pending_;
};

// Records the copied texts; while `fails` is set it throws as a clipboard held by another program
// would make the real one do, and records nothing.
class FakeClipboard : public Clipboard {
public:
    bool fails = false;
    QStringList texts;

    void SetText(const QString& text) override
    {
        if (fails)
            throw std::runtime_error("The clipboard did not take the text.");
        texts.append(text);
    }
};
