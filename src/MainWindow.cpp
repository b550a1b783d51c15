#include "MainWindow.h"

#include <exception>

#include <QAction>
#include <QFuture>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "analysis/export/BuildCsvText.h"
#include "analysis/detail/DetailRows.h"
#include "analysis/filters/FilterCommands.h"
#include "analysis/filters/FilterStatus.h"
#include "analysis/scan/FolderChoice.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "analysis/export/LocalDateTime.h"
#include "analysis/filters/RefreshCounts.h"
#include "analysis/export/SuggestedExportFileName.h"
#include "analysis/tree/TreeFilter.h"
#include "analysis/tree/TreeOperations.h"
#include "analysis/export/WriteCsvFile.h"
#include "logreading/NumberFormat.h"
#include "platform/Clipboard.h"
#include "platform/DesktopShell.h"
#include "platform/Dialogs.h"
#include "platform/PelluneSite.h"
#include "platform/QtDialogs.h"
#include "platform/SystemClipboard.h"
#include "platform/SystemCulture.h"
#include "ui/CopyCommands.h"

#include "analysis/export/ProgramDisplayName.h"
#include "analysis/charts/SliceColors.h"
#include "BuildInfo.h"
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

// The work's own exception, if it threw, for the UI thread to report.
std::function<void()> Capturing(std::function<void()> work, const std::shared_ptr<std::exception_ptr>& error)
{
    return [work = std::move(work), error] {
        try {
            work();
        } catch (...) {
            *error = std::current_exception();
        }
    };
}

QString Describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return QStringLiteral("there is not enough memory");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("an unexpected error occurred");
    }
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
      runInBackground_([this](std::function<void()> work, std::function<void()> done) {
          // The continuation runs on the UI thread, and not at all once the window is gone.
          QtConcurrent::run(std::move(work)).then(this, std::move(done));
      }),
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

    FilterStatusText->setStyleSheet(TextColorStyle(0xFF808080));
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

// Each chart follows the window's property of its series, as a one-way binding does.
void MainWindow::ConnectCharts()
{
    const struct {
        PieChartView* chart;
        std::string_view key;
        std::string_view property;
        const std::vector<tovrin::PieSlice>* series;
    } bindings[] = {
        {ui_->manufacturerChart, "Manufacturer", "ManufacturerPieSeries", &ManufacturerPieSeries},
        {ui_->chassisChart, "Chassis", "ChassisPieSeries", &ChassisPieSeries},
        {ui_->osChart, "Os", "OsPieSeries", &OsPieSeries},
        {ui_->osVersionChart, "OsVersion", "OsVersionPieSeries", &OsVersionPieSeries},
    };
    for (const auto& binding : bindings) {
        binding.chart->SetTag(FromUtf8(binding.key));
        binding.chart->SetSlices(*binding.series);
        PropertyChanged.Subscribe([chart = binding.chart, property = binding.property, series = binding.series](
                                      MainWindow&, std::string_view name) {
            if (name == property)
                chart->SetSlices(*series);
        });
    }
}

void MainWindow::OnWindowPropertyChanged(std::string_view propertyName)
{
    PropertyChanged.Raise(*this, propertyName);
}

PieChartView* MainWindow::Chart(std::string_view categoryKey) const
{
    if (categoryKey == "Manufacturer")
        return ui_->manufacturerChart;
    if (categoryKey == "Chassis")
        return ui_->chassisChart;
    if (categoryKey == "Os")
        return ui_->osChart;
    if (categoryKey == "OsVersion")
        return ui_->osVersionChart;
    return nullptr;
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
    for (PieChartView* chart : {ui_->manufacturerChart, ui_->chassisChart, ui_->osChart, ui_->osVersionChart})
        connect(chart, &PieChartView::SlicePressed, this, &MainWindow::OnPieChartPointerDown);
    connect(FileTree, &FileTreeView::SelectionChanged, this, &MainWindow::OnFileSelected);
    connect(FileTree, &FileTreeView::NodeDoubleTapped, this, &MainWindow::OnFileDoubleTapped);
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
        ShowBanner(QString::fromUtf8(failure) + QStringLiteral(": ") + Describe(std::current_exception()) + '.');
    }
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
        // A later accepted folder wins, whichever scan ends first: an earlier scan's tree is dropped.
        const std::uint64_t scan = ++scanNumber_;
        auto result = std::make_shared<tovrin::ScanResult>();
        auto error = std::make_shared<std::exception_ptr>();
        runInBackground_(Capturing([path, culture = culture_, result] { *result = tovrin::LoadAndScanDirectory(path, culture); }, error),
                         [this, scan, result, error] {
                             if (scan != scanNumber_)
                                 return;
                             Guarded("The folder could not be scanned", [&] {
                                 if (*error)
                                     std::rethrow_exception(*error);
                                 if (const auto* failure = std::get_if<tovrin::ScanError>(result.get()))
                                     throw std::runtime_error(failure->Message);
                                 rootNodes = std::make_shared<const tovrin::FileNodeList>(
                                     std::move(std::get<tovrin::FileNodeList>(*result)));
                                 activeFilters.Clear();
                                 selectedSlices.Clear();
                                 RefreshLists();
                             });
                         });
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
    const tovrin::FilterPairs filters = activeFilters.Pairs();
    const std::shared_ptr<const tovrin::FileNodeList> tree = rootNodes;
    const std::uint64_t refresh = ++refreshNumber_;
    auto counts = std::make_shared<tovrin::CategoryCounts>();
    auto error = std::make_shared<std::exception_ptr>();
    runInBackground_(
        Capturing([filters, tree, culture = culture_, counts] { *counts = tovrin::ComputeRefreshCounts(filters, tree, culture); }, error),
        [this, refresh, counts, error, completed = std::move(completed)] {
            Guarded("The views could not be refreshed", [&] {
                if (*error)
                    std::rethrow_exception(*error);
                // The charts end showing the most recently started refresh: an older one's counts
                // that arrive later are dropped.
                if (refresh > chartsShowRefresh_) {
                    chartsShowRefresh_ = refresh;
                    ApplyChartUpdate(*counts);
                }
                ApplyRefreshToViews();
                if (completed)
                    completed();
            });
        });
}

void MainWindow::ApplyChartUpdate(const tovrin::CategoryCounts& counts)
{
    UpdateChartAndSeries("ManufacturerPieSeries", counts[0], "Manufacturer");
    UpdateChartAndSeries("ChassisPieSeries", counts[1], "Chassis");
    UpdateChartAndSeries("OsPieSeries", counts[2], "Os");
    UpdateChartAndSeries("OsVersionPieSeries", counts[3], "OsVersion");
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
    FilterStatusText->setStyleSheet(TextColorStyle(status.Argb));
}

void MainWindow::UpdateChartAndSeries(std::string_view seriesPropertyName, const tovrin::CountMap& counts,
                                      std::string_view key)
{
    tovrin::ChartItemList items = tovrin::MakeChartItems(counts);
    std::optional<tovrin::ChartItemList>* list = key == "Manufacturer" ? &ManufacturerSeries
        : key == "Chassis"                                             ? &ChassisSeries
        : key == "Os"                                                  ? &OsSeries
        : key == "OsVersion"                                           ? &OsVersionSeries
                                                                       : nullptr;
    if (list != nullptr) {
        *list = items;
        OnWindowPropertyChanged(*tovrin::ItemListNameOf(key));
    }
    UpdatePieSeries(seriesPropertyName, items);
}

void MainWindow::UpdatePieSeries(std::string_view seriesPropertyName, const tovrin::ChartItemList& items)
{
    std::vector<tovrin::PieSlice> slices =
        tovrin::MakePieSlicesForSeries(seriesPropertyName, items, selectedSlices, culture_);
    std::vector<tovrin::PieSlice>* series = seriesPropertyName == "ManufacturerPieSeries" ? &ManufacturerPieSeries
        : seriesPropertyName == "ChassisPieSeries"                                      ? &ChassisPieSeries
        : seriesPropertyName == "OsPieSeries"                                           ? &OsPieSeries
        : seriesPropertyName == "OsVersionPieSeries"                                    ? &OsVersionPieSeries
                                                                                        : nullptr;
    if (series != nullptr)
        *series = std::move(slices);
    OnWindowPropertyChanged(seriesPropertyName);
}

void MainWindow::OnPieChartPointerDown(const QString& categoryKey, const QString& sliceName)
{
    Guarded("The filter could not be changed", [&] {
        const std::optional<std::string> label =
            sliceName.isEmpty() ? std::nullopt : std::optional<std::string>(sliceName.toStdString());
        if (tovrin::ToggleFilter(activeFilters, selectedSlices, categoryKey.toStdString(), label))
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
    const std::shared_ptr<const tovrin::FileNodeList> shown = FileTree->ItemsSource();
    const std::string folder = currentFolderPath.value_or(std::string());
    auto text = std::make_shared<tovrin::CsvText>();
    auto failure = std::make_shared<std::optional<std::string>>();
    auto error = std::make_shared<std::exception_ptr>();
    runInBackground_(Capturing([shown, folder, culture = culture_, text, failure, path = file.toStdString()] {
                                   *text = tovrin::BuildCsvText(*shown, folder, culture, [] { return tovrin::LocalNow(); });
                                   if (!text->Empty())
                                       *failure = tovrin::WriteCsvFile(path, text->View());
                                   *text = {};
                               },
                               error),
                     [this, failure, error] {
                         Guarded("The export failed", [&] {
                             if (*error)
                                 std::rethrow_exception(*error);
                             if (*failure)
                                 throw std::runtime_error(**failure);
                         });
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
    if (!std::filesystem::is_regular_file(*node->FullPath, ignored))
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
