/*
 * Checks that SystemClipboard's SetText leaves the given text as the clipboard's only content:
 * each row first puts HTML there, then copies and compares the text and the list of formats.
 */
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStringList>
#include <QTest>

#include "platform/SystemClipboard.h"

class SystemClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void PutsTheTextAsTheOnlyPlainText_data();
    void PutsTheTextAsTheOnlyPlainText();
};

void SystemClipboardTest::PutsTheTextAsTheOnlyPlainText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("name and value") << QStringLiteral("Chassis: Desktop");
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("line breaks kept") << QStringLiteral("first\r\nsecond\n");
    QTest::newRow("beyond Latin-1") << QStringLiteral(u"CSVを保存 \u2212 \U0001F4CB");
}

void SystemClipboardTest::PutsTheTextAsTheOnlyPlainText()
{
    QFETCH(QString, text);
    QClipboard* clipboard = QApplication::clipboard();
    // Earlier content in another format, which the copy must replace.
    auto* earlier = new QMimeData;
    earlier->setHtml("<b>earlier</b>");
    // The clipboard takes ownership of the mime data, so earlier is not deleted here.
    clipboard->setMimeData(earlier);

    SystemClipboard().SetText(text);

    QCOMPARE(clipboard->text(), text);
    // An exact list fails the row if the earlier HTML survives or SetText adds another format.
    QCOMPARE(clipboard->mimeData()->formats(), QStringList{"text/plain"});
}

QTEST_MAIN(SystemClipboardTest)
#include "SystemClipboardTest.moc"
