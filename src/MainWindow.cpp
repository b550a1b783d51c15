#include "MainWindow.h"

#include <QAction>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "BuildInfo.h"
#include "analysis/charts/SliceColors.h"
#include "analysis/detail/DetailRows.h"
#include "analysis/export/LocalDateTime.h"
#include "analysis/export/ProgramDisplayName.h"
#include "analysis/export/SuggestedExportFileName.h"
#include "analysis/filters/FilterCommands.h"
#include "analysis/filters/FilterStatus.h"
#include "analysis/scan/FolderChoice.h"
#include "analysis/tree/TreeFilter.h"
#include "analysis/tree/TreeOperations.h"
#include "background/BackgroundWork.h"
#include "logreading/files/NativePath.h"
#include "logreading/text/NumberFormat.h"
#include "platform/Clipboard.h"
#include "platform/DesktopShell.h"
#include "platform/Dialogs.h"
#include "platform/PelluneSite.h"
#include "platform/QtDialogs.h"
#include "platform/SystemClipboard.h"
#include "platform/SystemCulture.h"
#include "ui/CopyCommands.h"
#include "ui/FileTreeView.h"
#include "ui/OpacityTransition.h"
#include "ui/PieChartView.h"
#include "ui/PropertyGridView.h"
#include "ui/WindowStyle.h"
#include "ui_MainWindow.h"

const tovrin::DataDump& MainWindow::DataDumpRegex = tovrin::DataDump::Shared();
const std::array<std::uint32_t, 8>& MainWindow::SliceColors = tovrin::SliceColors;

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text as a sentence: ended by a full stop unless it ends with a mark that closes a sentence
// already (the core's messages are sentences; a system's error text may not be).
QString AsSentence(QString text)
{
    static const QString closingMarks = QStringLiteral(u".!?\u2026");
    if (text.isEmpty() || !closingMarks.contains(text.back()))
        text += QLatin1Char('.');
    return text;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::MainWindow>()),
      scheduleDelay_([this](std::chrono::milliseconds delay, std::function<void()> action) {
          // Nothing keeps the timer: it cannot be cancelled, and it ends with the window.
          QTimer::singleShot(delay, this, std::move(action));
      }),
      platform_{std::make_shared<QtDialogs>(), std::make_shared<DesktopShell>(), std::make_shared<SystemClipboard>()},
      background_(new BackgroundWork(this)),
      culture_(CultureFromLocale(QLocale::system()))
{
    // The filter maps start empty and the four series arrays empty (never absent) by their
    // initialisers, before the layout exists.
    InitializeComponent();
    // Light or dark is decided once, from the platform's palette when the window is made.
    setStyleSheet(WindowStyleSheet(RegionColor(IsDarkPalette(palette().color(QPalette::Window)))));
    ConnectCharts();
    ConnectCommands();
    AppTitleText->setText(
        FromUtf8(tovrin::ProgramHeaderText(tovrin::BuildInfo::ProgramName, tovrin::ProgramVersion())));
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event)
{
    background_->StopAll();
    QWidget::closeEvent(event);
}

void MainWindow::InitializeComponent()
{
    ui_->setupUi(this);
    AppTitleText = ui_->AppTitleText;
    InlineBanner = ui_->InlineBanner;
    BannerMessage = ui_->BannerMessage;
    FilterStatusText = ui_->FilterStatusText;
    TotalCountText = ui_->TotalCountText;
    FileTree = ui_->FileTree;
    PropertyGrid = ui_->PropertyGrid;
    charts_ = {{ui_->manufacturerChart, ui_->chassisChart, ui_->osChart, ui_->osVersionChart}};

    SetTextColor(*FilterStatusText, 0xFF808080);
    FileTree->setFrameShape(QFrame::NoFrame);  // the panel's border is the tree's only frame
    bannerFade_ = new OpacityTransition(InlineBanner);
    ui_->mainGrid->setStretchFactor(0, 1);
    ui_->mainGrid->setStretchFactor(1, 1);
    // Two equal shares at start; the sizes are weights until the splitter is laid out.
    ui_->mainGrid->setSizes({1000, 1000});
    connect(ui_->closeBannerButton, &QPushButton::clicked, this, &MainWindow::CloseBannerClick);
    connect(ui_->expandAllButton, &QPushButton::clicked, this, &MainWindow::OnExpandAllClick);
    connect(ui_->collapseAllButton, &QPushButton::clicked, this, &MainWindow::OnCollapseAllClick);
}

// Each chart follows the window's property of its slices, as a one-way binding does, and reports its
// presses as its category's.
void MainWindow::ConnectCharts()
{
    const tovrin::PerCategory<QLabel*> titles = {{ui_->manufacturerTitle, ui_->chassisTitle, ui_->osTitle,
                                                  ui_->osVersionTitle}};
    for (const tovrin::Category category : tovrin::kCategories) {
        const tovrin::CategoryInfo& info = tovrin::InfoOf(category);
        PieChartView* chart = charts_[category];
        titles[category]->setText(FromUtf8(info.title));
        chart->SetTag(FromUtf8(info.key));
        chart->SetSlices(PieSeries[category]);
        PropertyChanged.Subscribe([this, chart, category](MainWindow&, std::string_view name) {
            if (name == tovrin::InfoOf(category).pieSeries)
                chart->SetSlices(PieSeries[category]);
        });
        connect(chart, &PieChartView::SlicePressed, this,
                [this, category](const QString& sliceName) { OnPieChartPointerDown(category, sliceName); });
    }
}

void MainWindow::OnWindowPropertyChanged(std::string_view propertyName)
{
    PropertyChanged.Raise(*this, propertyName);
}

// Every showing starts a delay of its own that nothing cancels: its expiry hides the banner
// whatever it shows then, so a message shown soon after another goes when the earlier delay ends.
void MainWindow::ShowBanner(const QString& message)
{
    BannerMessage->setText(message);
    InlineBanner->setVisible(true);
    bannerFade_->SetOpacity(1.0);
    scheduleDelay_(BannerDelay, [this] { HideBanner(); });
}

void MainWindow::CloseBannerClick()
{
    HideBanner();
}

// Opacity first, then invisible in the same step: the hide takes effect at once, and the next
// showing fades in from 0.
void MainWindow::HideBanner()
{
    bannerFade_->SetOpacity(0.0);
    InlineBanner->setVisible(false);
}

double MainWindow::BannerOpacity() const
{
    return bannerFade_->Opacity();
}

void MainWindow::OnExpandAllClick()
{
    FileTree->ExpandAll();
}

void MainWindow::OnCollapseAllClick()
{
    FileTree->CollapseAll();
}

void MainWindow::ConnectCommands()
{
    connect(ui_->folderButton, &QPushButton::clicked, this, &MainWindow::OnSelectFolderClick);
    connect(ui_->exportButton, &QPushButton::clicked, this, &MainWindow::OnExportCsvClick);
    connect(ui_->clearFiltersButton, &QPushButton::clicked, this, &MainWindow::OnClearFiltersClick);
    connect(ui_->webButton, &QPushButton::clicked, this, &MainWindow::OnVisitPelluneSiteClick);
    connect(FileTree, &FileTreeView::SelectionChanged, this, &MainWindow::OnFileSelected);
    connect(FileTree, &FileTreeView::DoubleTapped, this, &MainWindow::OnFileDoubleTapped);
    connect(PropertyGrid->CopyValueAction(), &QAction::triggered, this, &MainWindow::OnCopyValueOnlyClick);
    connect(PropertyGrid->CopyNameAction(), &QAction::triggered, this, &MainWindow::OnCopyNameOnlyClick);
    connect(PropertyGrid->CopyBothAction(), &QAction::triggered, this, &MainWindow::OnCopyFullLineClick);
}

template <typename Body>
void MainWindow::Guarded(const char* failure, Body&& body)
{
    try {
        body();
    } catch (...) {
        ShowFailure(failure, tovrin::Failure::FromCurrentException());
    }
}

void MainWindow::ShowFailure(const char* failure, const tovrin::Failure& why)
{
    const QString what = QString::fromUtf8(failure);
    ShowBanner(AsSentence(why.Message.empty() ? what : what + QStringLiteral(": ") + FromUtf8(why.Message)));
}

void MainWindow::OnSelectFolderClick()
{
    Guarded("The folder could not be opened", [this] {
        const std::optional<QString> folder = platform_.dialogs->ChooseFolder(this, FromUtf8(tovrin::kFolderPickerTitle));
        if (!folder || folder->isEmpty())
            return;
        const std::string path = folder->toStdString();
        if (tovrin::IsRefusedDriveRoot(path)) {
            ShowBanner(FromUtf8(tovrin::kDriveRootRefusal));
            return;
        }
        HideBanner();
        currentFolderPath = path;
        // A later accepted folder wins, whichever scan ends first: the earlier scan stops and its
        // tree never arrives.
        background_->StartScan(path, culture_, [this](tovrin::Result<tovrin::FileNodeList> tree) { ApplyScan(std::move(tree)); });
    });
}

void MainWindow::ApplyScan(tovrin::Result<tovrin::FileNodeList> tree)
{
    if (!tree.Ok()) {
        ShowFailure("The folder could not be scanned", tree.Error());
        return;
    }
    Guarded("The folder could not be scanned", [&] {
        rootNodes = std::make_shared<const tovrin::FileNodeList>(std::move(tree.Value()));
        activeFilters.Clear();
        selectedSlices.Clear();
        RefreshLists();
    });
}

void MainWindow::RefreshLists(std::function<void()> completed)
{
    if (!rootNodes) {
        if (completed)
            completed();
        return;
    }
    // The background part works on copies taken now; the UI thread may change both meanwhile.
    background_->StartRefresh(activeFilters.Pairs(), rootNodes, culture_,
                              [this, completed = std::move(completed)](tovrin::Result<tovrin::CategoryCounts> counts,
                                                                        bool chartsCurrent) {
                                  ApplyRefresh(std::move(counts), chartsCurrent, completed);
                              });
}

// The refresh's steps on the UI thread. Counts that arrive after those of a later refresh leave the
// charts alone; the other views always follow the tree and filters as they are now.
void MainWindow::ApplyRefresh(tovrin::Result<tovrin::CategoryCounts> counts, bool chartsCurrent,
                              const std::function<void()>& completed)
{
    if (!counts.Ok()) {
        ShowFailure("The views could not be refreshed", counts.Error());
        return;
    }
    Guarded("The views could not be refreshed", [&] {
        if (chartsCurrent)
            ApplyChartUpdate(counts.Value());
        ApplyRefreshToViews();
        if (completed)
            completed();
    });
}

void MainWindow::ApplyChartUpdate(const tovrin::CategoryCounts& counts)
{
    for (const tovrin::Category category : tovrin::kCategories)
        UpdateChartAndSeries(category, counts[category]);
}

// The refresh's steps on the UI thread, on the tree and filters as they are now.
void MainWindow::ApplyRefreshToViews()
{
    const tovrin::FileNodePtr selected = FileTree->SelectedNode();
    auto shown = std::make_shared<const tovrin::FileNodeList>(tovrin::FilterTree(rootNodes, activeFilters.Pairs()).ToList());
    FileTree->SetItemsSource(shown);
    TotalCountText->setText(FromUtf8(tovrin::FormatGroupedInteger(tovrin::CountFilesRecursive(*shown), culture_)));
    if (selected && selected->IsFile()) {
        if (tovrin::FileNodePtr found = tovrin::FindNodeByPathRecursive(tovrin::NodeSequence::Of(shown), selected->FullPath)) {
            FileTree->SetSelectedNode(found);  // the detail view reads that log again
        } else {
            FileTree->SetSelectedNode(nullptr);
            PropertyGrid->ClearItemsSource();
        }
    } else if (!FileTree->SelectedNode()) {
        PropertyGrid->ClearItemsSource();
    }
    UpdateFilterDisplay();
}

void MainWindow::UpdateFilterDisplay()
{
    const tovrin::FilterStatus status = tovrin::MakeFilterStatus(activeFilters);
    FilterStatusText->setText(FromUtf8(status.Text));
    SetTextColor(*FilterStatusText, status.Argb);
}

void MainWindow::UpdateChartAndSeries(tovrin::Category category, const tovrin::CountMap& counts)
{
    tovrin::ChartItemList items = tovrin::MakeChartItems(counts);
    Series[category] = items;
    OnWindowPropertyChanged(tovrin::InfoOf(category).itemList);
    UpdatePieSeries(category, items);
}

void MainWindow::UpdatePieSeries(tovrin::Category category, const tovrin::ChartItemList& items)
{
    PieSeries[category] = tovrin::MakePieSlicesForCategory(category, items, selectedSlices, culture_);
    OnWindowPropertyChanged(tovrin::InfoOf(category).pieSeries);
}

void MainWindow::OnPieChartPointerDown(tovrin::Category category, const QString& sliceName)
{
    Guarded("The filter could not be changed", [&] {
        const std::optional<std::string> label =
            sliceName.isEmpty() ? std::nullopt : std::optional<std::string>(sliceName.toStdString());
        if (tovrin::ToggleFilter(activeFilters, selectedSlices, category, label))
            RefreshLists();  // not waited for: the next click may come first
    });
}

void MainWindow::OnClearFiltersClick()
{
    Guarded("The filters could not be cleared", [this] {
        tovrin::ClearFilters(activeFilters, selectedSlices);
        RefreshLists();
    });
}

void MainWindow::OnExportCsvClick()
{
    Guarded("The export failed", [this] {
        if (!currentFolderPath || currentFolderPath->empty())
            return;
        const std::shared_ptr<const tovrin::FileNodeList>& shown = FileTree->ItemsSource();
        if (!shown || shown->empty())
            return;
        const std::optional<QString> file = platform_.dialogs->ChooseSaveFile(
            this, CsvExportSaveOptions(FromUtf8(tovrin::SuggestedExportFileName(tovrin::LocalNow()))));
        if (file)
            ExportTo(*file);
    });
}

// The text is built from the tree shown at the click and the folder chosen when the dialog
// returned, on the pool; the file is written on the pool too, so the window never waits on disk.
void MainWindow::ExportTo(const QString& file)
{
    background_->StartExport(FileTree->ItemsSource(), currentFolderPath.value_or(std::string()), file.toStdString(),
                             culture_, [this](tovrin::Result<tovrin::Done> written) {
                                 if (!written.Ok())
                                     ShowFailure("The export failed", written.Error());
                             });
}

void MainWindow::OnFileSelected()
{
    Guarded("The log could not be shown", [this] {
        const tovrin::FileNodePtr node = FileTree->SelectedNode();
        if (!node)
            return;  // a selection that only removed items changes nothing
        if (!node->IsFile()) {
            PropertyGrid->ClearItemsSource();
            return;
        }
        // Read on the UI thread: one log, and the grid shows it as soon as the click is handled.
        const auto rows = tovrin::ReadDetailRows(*node->FullPath, culture_);
        if (rows)
            PropertyGrid->SetItemsSource(ToPropertyItems(*rows));
        else
            PropertyGrid->ClearItemsSource();
    });
}

void MainWindow::OnFileDoubleTapped()
{
    const tovrin::FileNodePtr node = FileTree->SelectedNode();
    if (!node || !node->IsFile())
        return;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(tovrin::NativePath(*node->FullPath), ignored))
        return;
    try {
        platform_.shell->OpenDocument(*node->FullPath);
    } catch (...) {
        // A log that cannot be opened is ignored.
    }
}

void MainWindow::OnCopyValueOnlyClick()
{
    if (const auto text = CopyText(CopyKind::Value, PropertyGrid->SelectedItem()))
        CopyToClipboard(*text);
}

void MainWindow::OnCopyNameOnlyClick()
{
    if (const auto text = CopyText(CopyKind::Name, PropertyGrid->SelectedItem()))
        CopyToClipboard(*text);
}

void MainWindow::OnCopyFullLineClick()
{
    if (const auto text = CopyText(CopyKind::Both, PropertyGrid->SelectedItem()))
        CopyToClipboard(*text);
}

void MainWindow::CopyToClipboard(const QString& text)
{
    Guarded("The text could not be copied", [&] { platform_.clipboard->SetText(text); });
}

void MainWindow::OnVisitPelluneSiteClick()
{
    OpenPelluneSite();
}

void MainWindow::OpenPelluneSite()
{
    const QString url = kPelluneSiteAddress;
    platform_.shell->OpenWebAddress(url, [this, url](bool opened) {
        if (!opened)
            ShowBanner(WebsiteFailureMessage(url));
    });
}
