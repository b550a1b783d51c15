/*
 * Qt Test cases that build a MainWindow and check it through its public members and its named
 * child widgets: the empty starting state, the header text, the texts, fonts, colours and sizes of
 * the layout, how height is shared as the window grows, the panel colours under light and dark
 * palettes, the cut-short filter line and its tooltip, the banner's timed hiding, and the chart
 * refresh on a property change. Two helpers read a drawn pixel and a widget's tooltip. Tests that
 * change the application font or palette restore it with a scope guard, so the next test starts
 * from the platform's own. Banner tests swap in a delay scheduler that records actions or drops
 * them, so the test decides when each delay runs.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTest>
#include <QToolTip>

#include "MainWindow.h"
#include "analysis/export/ProgramDisplayName.h"
#include "ui/ElidedLabel.h"
#include "ui/FileTreeView.h"
#include "ui/PieChartView.h"
#include "ui/PieLegend.h"
#include "ui/PropertyGridView.h"

namespace {

// The colour drawn at a point of a widget, as the user sees it.
QRgb PixelAt(QWidget* widget, QPoint point)
{
    // grab() paints the widget and its children into a pixmap, so the pixel read here includes
    // style sheet backgrounds and palette colours; the point is in the widget's own coordinates.
    return widget->grab().toImage().pixel(point * 1);
}

// The tooltip a widget shows where the pointer rests on its middle; empty when it shows none.
QString ToolTipOf(QWidget* widget)
{
    const QPoint middle = widget->rect().center();
    // A tooltip help event carrying both the local and the global position, as Qt sends one when
    // the pointer rests; sending it synchronously lets the widget show a tooltip or ignore the
    // event before the next line looks.
    QHelpEvent help(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &help);
    // Checking visibility first keeps a stale QToolTip::text() from counting as the answer when
    // the widget showed nothing.
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    // A tooltip hides after a short fade; the next look must not find this one.
    QToolTip::hideText();
    // qWaitFor processes events for up to its default 5 s until the tooltip is gone; its result is
    // dropped, so a slow fade cannot fail the test here.
    static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    return text;
}

}  // namespace

// QtTest runs each private slot as a separate test, and each one builds its own MainWindow on the
// stack.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void StartsWithNoFolderTreeFiltersOrSlices()
    {
        MainWindow window;
        // Right after construction, before any folder is chosen: no folder path, no tree, no
        // filters, no selected slices.
        QVERIFY(!window.currentFolderPath);
        QVERIFY(!window.rootNodes);
        QVERIFY(window.activeFilters.Empty());
        QVERIFY(window.selectedSlices.Empty());
        for (const tovrin::Category category : tovrin::kCategories) {
            // Both per-category members start empty for every category in kCategories.
            QVERIFY(!window.Series[category]);
            QVERIFY(window.PieSeries[category].empty());
        }
        // isVisibleTo checks visibility relative to the window, so the check holds even though
        // this window is never shown.
        QVERIFY(!window.InlineBanner->isVisibleTo(&window));
        QCOMPARE(window.BannerMessage->text(), QString());
        QCOMPARE(window.FilterStatusText->text(), QStringLiteral("None"));
        QCOMPARE(window.TotalCountText->text(), QStringLiteral("0"));
        QVERIFY(!window.FileTree->ItemsSource());
        // Compares addresses: the static DataDumpRegex must be the very object DataDump::Shared()
        // returns.
        QCOMPARE(&MainWindow::DataDumpRegex, &tovrin::DataDump::Shared());
        // The third slice colour, in ARGB form with a fully opaque alpha.
        QCOMPARE(MainWindow::SliceColors[2], 0xFF9BBA59u);
    }

    void HeaderShowsNameAndVersion()
    {
        MainWindow window;
        QCOMPARE(window.AppTitleText->text(), QStringLiteral("Tovrin ver.26.4.18.0"));
        QCOMPARE(tovrin::ProgramHeaderText("Log_Set_Tool", "1.0.0.0"), std::string("Log Set Tool ver.1.0.0.0"));
        // An empty name falls back to the program's own name, giving "Tovrin ver.2.3.4.5".
        QCOMPARE(tovrin::ProgramHeaderText("", "2.3.4.5"), std::string("Tovrin ver.2.3.4.5"));
    }

    void LayoutHasItsNamedControlsTextsAndSizes()
    {
        MainWindow window;
        // Resizing before show() means the first layout happens at 1200x700; waiting for exposure
        // lets geometry and polish settle before anything is measured.
        window.resize(1200, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tovrin"));
        QCOMPARE(window.size(), QSize(1200, 700));
        QCOMPARE(window.minimumSize(), QSize(1000, 600));

        const struct {
            const char* name;
            QString text;
        } texts[] = {
            {"webButton", QStringLiteral("Visit Pellune Official Site")},
            {"folderButton", QStringLiteral("Select Pellune Log Folder and Start Analysis")},
            {"exportButton", QStringLiteral("Export CSV")},
            {"bannerGlyph", QString::fromUtf8("\u26a0\ufe0f")},
            {"closeBannerButton", QString::fromUtf8("\u2715")},
            {"activeFiltersLabel", QStringLiteral("Active Filters:")},
            {"totalResultsLabel", QStringLiteral("Total Results:")},
            {"clearFiltersButton", QStringLiteral("Clear All Filters")},
            {"manufacturerTitle", QStringLiteral("Manufacturer Distribution")},
            {"chassisTitle", QStringLiteral("Chassis Distribution")},
            {"osTitle", QStringLiteral("OS Distribution")},
            {"osVersionTitle", QStringLiteral("OS Version Distribution")},
            {"expandAllButton", QStringLiteral("Expand All")},
            {"collapseAllButton", QStringLiteral("Collapse All")},
        };
        for (const auto& expected : texts) {
            QWidget* widget = window.findChild<QWidget*>(expected.name);
            QVERIFY2(widget != nullptr, expected.name);
            // The text is read from a label when the widget is one, and otherwise from a push
            // button.
            const QString text = qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                               : qobject_cast<QPushButton*>(widget)->text();
            QCOMPARE(text, expected.text);
        }

        // A value of -1 marks a property left unchecked; for example, webButton checks only its 12
        // px size and folderButton only its 600 weight.
        const struct {
            const char* name;
            int pixelSize;
            int weight;
        } fonts[] = {
            {"AppTitleText", 18, 700}, {"webButton", 12, -1},        {"folderButton", -1, 600},
            {"BannerMessage", 13, 700}, {"bannerGlyph", 18, -1},     {"closeBannerButton", -1, 800},
            {"activeFiltersLabel", -1, 700}, {"TotalCountText", -1, 700}, {"clearFiltersButton", 12, -1},
            {"expandAllButton", 12, -1}, {"collapseAllButton", 12, -1}, {"chassisTitle", -1, 700},
        };
        for (const auto& expected : fonts) {
            QWidget* widget = window.findChild<QWidget*>(expected.name);
            QVERIFY2(widget != nullptr, expected.name);
            // Polishing applies the style sheet, so the font read next is the one the widget draws
            // with.
            widget->ensurePolished();
            if (expected.pixelSize > 0)
                QCOMPARE(widget->font().pixelSize(), expected.pixelSize);
            if (expected.weight > 0)
                QCOMPARE(widget->font().weight(), QFont::Weight(expected.weight));
        }

        const struct {
            const char* name;
            QRgb color;
        } textColors[] = {
            {"webButton", 0xFF1E90FF}, {"exportButton", 0xFFFFFFFF}, {"bannerGlyph", 0xFFCC0000},
            {"BannerMessage", 0xFF443300}, {"closeBannerButton", 0xFF443300}, {"TotalCountText", 0xFF1E90FF},
        };
        for (const auto& expected : textColors) {
            QWidget* widget = window.findChild<QWidget*>(expected.name);
            widget->ensurePolished();
            // Buttons draw their text in the ButtonText role and labels in WindowText, so the role
            // is chosen by the widget's type.
            const auto role = qobject_cast<QPushButton*>(widget) ? QPalette::ButtonText : QPalette::WindowText;
            QCOMPARE(widget->palette().color(role).rgba(), expected.color);
        }
        // With no filters the status line is grey.
        QCOMPARE(window.FilterStatusText->palette().color(QPalette::WindowText).rgba(), 0xFF808080u);

        // Sizes: the export button, the charts, the splitter; the four chart columns share the row.
        QCOMPARE(window.findChild<QPushButton*>("exportButton")->width(), 120);
        // Each category paired with the string its chart reports through Tag().
        const std::pair<tovrin::Category, const char*> tags[] = {
            {tovrin::Category::Manufacturer, "Manufacturer"},
            {tovrin::Category::Chassis, "Chassis"},
            {tovrin::Category::Os, "Os"},
            {tovrin::Category::OsVersion, "OsVersion"},
        };
        for (const auto& [category, tag] : tags) {
            QCOMPARE(window.Chart(category)->height(), 250);
            QCOMPARE(window.Chart(category)->Tag(), QString::fromLatin1(tag));
        }
        // Four columns share the row's width, and a remainder may leave one of them a pixel wider,
        // hence the 1 px tolerance.
        const int first = window.findChild<QWidget*>("manufacturerColumn")->width();
        for (const char* column : {"chassisColumn", "osColumn", "osVersionColumn"})
            QVERIFY(qAbs(window.findChild<QWidget*>(column)->width() - first) <= 1);
        auto* splitter = window.findChild<QSplitter*>("mainGrid");
        QCOMPARE(splitter->handleWidth(), 5);
        // The splitter's two panes split its width evenly, again within one pixel of remainder.
        QVERIFY(qAbs(splitter->sizes()[0] - splitter->sizes()[1]) <= 1);

        // Drawn colours: the banner's and the export button's backgrounds, the panels' region brush.
        window.ShowBanner(QStringLiteral("Test"));
        // Gives the event loop time to lay out and paint the banner before its pixels are grabbed.
        QTest::qWait(300);
        QWidget* box = window.findChild<QWidget*>("bannerBox");
        // Sampled 3 px below the top edge in the middle, inside the banner's background; only RGB
        // is compared, not alpha.
        QCOMPARE(QColor(PixelAt(box, QPoint(box->width() / 2, 3))).rgb(), QColor(0xFEEFB3).rgb());
        QWidget* exportButton = window.findChild<QWidget*>("exportButton");
        QCOMPARE(QColor(PixelAt(exportButton, QPoint(4, exportButton->height() / 2))).rgb(), QColor(0x006400).rgb());
        QWidget* treePanel = window.findChild<QWidget*>("treePanel");
        // The bottom-right corner, 3 px inside, falls in the panel's padding, where the region
        // brush shows.
        QCOMPARE(QColor(PixelAt(treePanel, QPoint(treePanel->width() - 3, treePanel->height() - 3))).rgb(),
                 QColor(0xFFFFFF).rgb());
    }

    // The header stack keeps the height of its content at any window size; the tree and the grid
    // take every pixel the window gains.
    void TheHeaderKeepsItsHeightAndTheTreeAndGridTakeTheRest()
    {
        // A text size a little above the program's, at which the header with a banner leaves the
        // smallest window's tree and grid less than Qt's minimum for them.
        const QFont applicationFont = QApplication::font();
        QFont programFont = applicationFont;
        programFont.setPixelSize(16);
        QApplication::setFont(programFont);
        // The guard restores the application font however the test exits, including an early
        // return from a failed QVERIFY.
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(applicationFont); });
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* header = window.findChild<QWidget*>("headerStack");
        struct Measured {
            int header, tree, grid;
        };
        std::vector<Measured> measured;
        // The two sizes differ by 600x400; if the header keeps its height, all 400 extra pixels
        // must go to the tree and the grid.
        for (const QSize size : {QSize(1000, 600), QSize(1600, 1000)}) {
            window.resize(size);
            // Lets the layouts apply the resize before anything is measured.
            QApplication::processEvents();
            for (const tovrin::Category category : tovrin::kCategories) {
                PieChartView* chart = window.Chart(category);
                // The legend is part of the chart and of its 250 px.
                QCOMPARE(chart->height(), 250);
                // The legend has to fit inside the chart's 250 px rectangle, not hang below it.
                QVERIFY(chart->rect().contains(chart->Legend()->geometry()));
            }
            measured.push_back({header->height(), window.FileTree->height(), window.PropertyGrid->height()});
        }
        const Measured& small = measured[0];
        const Measured& large = measured[1];
        QCOMPARE(large.header, small.header);
        // The header stays at its size hint even at the smallest size with the 16 px font, so it
        // is never squeezed.
        QCOMPARE(small.header, header->sizeHint().height());
        // Example: going from 600 to 1000 px tall, both the tree and the grid grow by exactly 400
        // px.
        QCOMPARE(large.tree - small.tree, 400);
        QCOMPARE(large.grid - small.grid, 400);
        QVERIFY(small.tree > 100);

        // With the banner shown at the smallest size, the header grows by the banner and still
        // keeps its content's height; the tree and the grid give way.
        window.resize(1000, 600);
        // A scheduler that drops every action, so the banner's hide delay never fires during the
        // test.
        window.SetDelaySchedulerForTesting([](auto, auto) {});
        window.ShowBanner(QStringLiteral("The folder could not be scanned."));
        QApplication::processEvents();
        QCOMPARE(header->height(), header->sizeHint().height());
        QVERIFY(header->height() > small.header);
        QCOMPARE(window.Chart(tovrin::Category::Os)->height(), 250);
        // The tree shrinks to make room for the banner but keeps some height.
        QVERIFY(window.FileTree->height() > 0);
    }

    // The tree and the grid draw no background of their own: the panels' region colour, white or
    // black with the platform's variant, shows through them.
    void ThePanelsAndViewsShowTheRegionColourOfTheVariant_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QRgb>("region");
        // Each row gives the palette's Window and Base colours and the opaque region colour
        // expected: white for light, black for dark.
        QTest::newRow("light") << QColor(0xEFEFEF) << QColor(0xE0E8FF) << QRgb(0xFFFFFFFF);
        QTest::newRow("dark") << QColor(0x2D2D2D) << QColor(0x3D3D3D) << QRgb(0xFF000000);
    }

    void ThePanelsAndViewsShowTheRegionColourOfTheVariant()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, base);
        QFETCH(QRgb, region);
        const QPalette platform = QApplication::palette();
        QPalette variant = platform;
        variant.setColor(QPalette::Window, window);
        variant.setColor(QPalette::Base, base);
        // The palette is set before the window is built, so the window is constructed under the
        // variant.
        QApplication::setPalette(variant);
        const auto restorePalette = qScopeGuard([&] { QApplication::setPalette(platform); });
        MainWindow mainWindow;
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        // One grab of the whole window; colourAt maps each widget-local point into window
        // coordinates to read from that image.
        const QImage image = mainWindow.grab().toImage();
        const auto colourAt = [&](QWidget* widget, QPoint point) { return image.pixel(widget->mapTo(&mainWindow, point)); };
        // Inside the padding of the panels that have one.
        for (const char* panel : {"filterPanel", "treePanel"}) {
            QWidget* widget = mainWindow.findChild<QWidget*>(panel);
            // 4 px inside the bottom-right corner, within the panel's padding.
            QCOMPARE(colourAt(widget, QPoint(widget->width() - 4, widget->height() - 4)), region);
        }
        // Blank areas of the views: no items, no rows.
        QWidget* tree = mainWindow.FileTree->viewport();
        // With no folder loaded, the middle of each viewport is blank.
        QCOMPARE(colourAt(tree, QPoint(tree->width() / 2, tree->height() / 2)), region);
        QWidget* grid = mainWindow.PropertyGrid->viewport();
        QCOMPARE(colourAt(grid, QPoint(grid->width() / 2, grid->height() / 2)), region);
    }

    // A refresh writes the filter line's words and colour, never its font: after the application's
    // font has changed (as a desktop theme may change it), the line keeps the font it shows.
    void TheFilterStatusKeepsItsFontThroughARefresh()
    {
        const QFont applicationFont = QApplication::font();
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(applicationFont); });
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QFont large = applicationFont;
        large.setPixelSize(23);
        // The font changes after the window is shown, and processEvents passes the change on
        // before the status font is captured.
        QApplication::setFont(large);
        QApplication::processEvents();
        const QFont before = window.FilterStatusText->font();
        // An active filter turns the status text dodger blue.
        window.activeFilters.Set(tovrin::Category::Os, "Windows 11");
        window.UpdateFilterDisplay();
        QApplication::processEvents();
        QCOMPARE(window.FilterStatusText->font(), before);
        // The same size as its label's on the line.
        const QFont labelFont = window.findChild<QLabel*>("activeFiltersLabel")->font();
        // QFontInfo resolves the actual pixel size, since either font may be given in points.
        QCOMPARE(QFontInfo(before).pixelSize(), QFontInfo(labelFont).pixelSize());
        QCOMPARE(window.FilterStatusText->palette().color(QPalette::WindowText).rgba(), 0xFF1E90FFu);
        window.activeFilters.Clear();
        window.UpdateFilterDisplay();
        QApplication::processEvents();
        QCOMPARE(window.FilterStatusText->font(), before);
        QCOMPARE(window.FilterStatusText->palette().color(QPalette::WindowText).rgba(), 0xFF808080u);
    }

    // Four long filters at the window's narrowest: the status keeps its whole text but draws it cut
    // short, with the whole text as its tooltip; the rest of the line stays whole and visible.
    void ALongFilterLineIsCutShortWithItsWholeTextAsTooltip()
    {
        MainWindow window;
        window.resize(1000, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Four long values, at the 1000 px width, make a joined line too wide for the panel.
        window.activeFilters.Set(tovrin::Category::Manufacturer, "American Megatrends International, LLC.");
        window.activeFilters.Set(tovrin::Category::Chassis, "Notebook");
        window.activeFilters.Set(tovrin::Category::Os, "Microsoft Windows 10 Enterprise LTSC");
        window.activeFilters.Set(tovrin::Category::OsVersion, "10.0.19044");
        window.UpdateFilterDisplay();
        QApplication::processEvents();

        // Each filter is written "Name: value", and the filters are joined with " | ".
        const QString whole = QStringLiteral("Manufacturer: American Megatrends International, LLC. | Chassis: Notebook | "
                                             "Os: Microsoft Windows 10 Enterprise LTSC | OsVersion: 10.0.19044");
        auto* status = qobject_cast<ElidedLabel*>(window.FilterStatusText);
        QVERIFY(status != nullptr);
        QCOMPARE(status->text(), whole);
        QVERIFY(status->IsElided());
        const QString shown = status->ShownText();
        // The shown text is a prefix of the whole text followed by the ellipsis character U+2026.
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(whole.startsWith(shown.chopped(1)));
        // The cut text fits within the label's contents width.
        QVERIFY(status->fontMetrics().horizontalAdvance(shown) <= status->contentsRect().width());
        QCOMPARE(ToolTipOf(status), whole);

        QWidget* panel = window.findChild<QWidget*>("filterPanel");
        for (const char* name : {"filterDivider", "totalResultsLabel", "TotalCountText", "clearFiltersButton"}) {
            QWidget* widget = window.findChild<QWidget*>(name);
            QVERIFY2(widget->isVisible(), name);
            // No sibling is squeezed below its size hint, and each one lies inside the panel's
            // contents rectangle.
            QVERIFY2(widget->width() >= widget->sizeHint().width(), name);
            QVERIFY2(panel->contentsRect().contains(QRect(widget->mapTo(panel, QPoint()), widget->size())), name);
        }

        // A text that fits is drawn whole, without a tooltip.
        window.activeFilters.Clear();
        window.UpdateFilterDisplay();
        QApplication::processEvents();
        QVERIFY(!status->IsElided());
        QCOMPARE(status->ShownText(), QStringLiteral("None"));
        // Text that fits is not elided and shows no tooltip.
        QCOMPARE(ToolTipOf(status), QString());
    }

    void BannerShowsAndHidesByItsOwnDelays()
    {
        MainWindow window;
        window.show();
        std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> delays;
        // Each delay and its action is recorded instead of starting a timer, so the test fires the
        // actions by hand and in its own order.
        window.SetDelaySchedulerForTesting(
            [&](std::chrono::milliseconds delay, std::function<void()> action) { delays.emplace_back(delay, action); });

        window.ShowBanner(QStringLiteral("first"));
        QVERIFY(window.InlineBanner->isVisible());
        QCOMPARE(window.BannerOpacity(), 1.0);
        // Each showing schedules exactly one 10 s delay.
        QCOMPARE(delays.size(), std::size_t(1));
        QCOMPARE(delays[0].first, std::chrono::milliseconds(10000));

        // A second message replaces the text at once, and goes when the first delay expires.
        window.ShowBanner(QStringLiteral("second"));
        QCOMPARE(window.BannerMessage->text(), QStringLiteral("second"));
        // Firing the first showing's delay hides the banner even though "second" came later; the
        // opacity drops to 0 and the text is kept.
        delays[0].second();
        QVERIFY(!window.InlineBanner->isVisible());
        QCOMPARE(window.BannerOpacity(), 0.0);
        QCOMPARE(window.BannerMessage->text(), QStringLiteral("second"));
        // The second showing's delay then fires on a banner that is already hidden, and it stays
        // hidden.
        delays[1].second();
        QVERIFY(!window.InlineBanner->isVisible());

        // Closed, then shown again: the first showing's delay hides the new message.
        window.ShowBanner(QStringLiteral("third"));
        // Closing the banner does not cancel the third showing's delay, delays[2], and firing that
        // delay hides the later "fourth".
        window.findChild<QPushButton*>("closeBannerButton")->click();
        QVERIFY(!window.InlineBanner->isVisible());
        window.ShowBanner(QStringLiteral("fourth"));
        QVERIFY(window.InlineBanner->isVisible());
        delays[2].second();
        QVERIFY(!window.InlineBanner->isVisible());
        // The fourth showing's own delay finds the banner hidden and leaves it hidden.
        delays[3].second();
        QVERIFY(!window.InlineBanner->isVisible());
    }

    void BannerFadesInAfterAHide()
    {
        MainWindow window;
        window.show();
        window.SetDelaySchedulerForTesting([](auto, auto) {});
        window.ShowBanner(QStringLiteral("shown at once"));
        // Hides the banner, so the next showing follows a hide.
        window.CloseBannerClick();
        window.ShowBanner(QStringLiteral("fades in"));
        QCOMPARE(window.BannerOpacity(), 1.0);
        // QTRY_COMPARE processes events and re-reads the opacity for up to 1000 ms until it equals
        // 1.0.
        QTRY_COMPARE_WITH_TIMEOUT(window.BannerOpacity(), 1.0, 1000);
    }

    void ExpandAndCollapseAllBeforeAnyScanDoNothing()
    {
        MainWindow window;
        // With no scan done, both clicks leave the tree without an items source.
        window.findChild<QPushButton*>("expandAllButton")->click();
        window.findChild<QPushButton*>("collapseAllButton")->click();
        QVERIFY(!window.FileTree->ItemsSource());
    }

    void ChartsFollowTheirSeriesProperties()
    {
        MainWindow window;
        window.PieSeries[tovrin::Category::Os] = {
            tovrin::PieSlice{"Windows 11", 3, 0xFF4F81BD, "Windows 11: 3 (100.0%)"}};
        // Writing the series alone leaves the chart unchanged.
        QVERIFY(window.Chart(tovrin::Category::Os)->Slices().empty());
        // The "OsPieSeries" notification refreshes only the Os chart, leaving the Chassis chart
        // empty.
        window.OnWindowPropertyChanged("OsPieSeries");
        QCOMPARE(window.Chart(tovrin::Category::Os)->Slices().size(), std::size_t(1));
        QVERIFY(window.Chart(tovrin::Category::Chassis)->Slices().empty());
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
