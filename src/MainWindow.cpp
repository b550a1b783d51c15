#include "MainWindow.h"

#include <QPushButton>
#include <QTimer>

#include "analysis/ProgramDisplayName.h"
#include "analysis/SliceColors.h"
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

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::MainWindow>()),
      scheduleDelay_([this](std::chrono::milliseconds delay, std::function<void()> action) {
          // Nothing keeps the timer: it cannot be cancelled, and it ends with the window.
          QTimer::singleShot(delay, this, std::move(action));
      })
{
    // The filter maps start empty and the four series arrays empty (never absent) by their
    // initialisers, before the layout exists.
    InitializeComponent();
    // Light or dark is decided once, from the platform's palette when the window is made.
    setStyleSheet(WindowStyleSheet(RegionColor(IsDarkPalette(palette().color(QPalette::Window)))));
    ConnectCharts();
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
