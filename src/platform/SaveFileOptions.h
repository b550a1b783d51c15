#pragma once

#include <QString>
#include <QStringList>

// What the save dialog is opened with. The confirmation before an existing file is replaced is
// not among them: it is always asked.
struct SaveFileOptions {
    QString Title;
    QString SuggestedFileName;
    // Added to a typed name that has no extension; without the dot.
    QString DefaultSuffix;
    // The one file type offered: its name and its patterns.
    QString FilterName;
    QStringList FilterPatterns;

    bool operator==(const SaveFileOptions&) const = default;
};

// The CSV export's save dialog for a suggested file name.
inline SaveFileOptions CsvExportSaveOptions(const QString& suggestedFileName)
{
    return {QStringLiteral(u"CSVを保存"), suggestedFileName, QStringLiteral("csv"),
            QStringLiteral("CSV Files"), {QStringLiteral("*.csv")}};
}

// The file type in the form that file dialogs list it: "CSV Files (*.csv)".
inline QString NameFilter(const SaveFileOptions& options)
{
    return options.FilterName + QStringLiteral(" (") + options.FilterPatterns.join(u' ')
           + QStringLiteral(")");
}
