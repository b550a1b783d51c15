#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

#include "analysis/ChartSeries.h"
#include "analysis/FileNode.h"
#include "analysis/OrderedFilterMap.h"
#include "analysis/PieSlice.h"
#include "analysis/PropertyChangedEvent.h"
#include "logreading/DataDump.h"

class FileTreeView;
class OpacityTransition;
class PieChartView;
class PropertyGridView;
class QLabel;

namespace Ui {
class MainWindow;
}

// The one window. It holds all of the application's state for the life of the process and runs its
// commands; the rules the commands follow are the core's, the window snapshots, calls and applies.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // The shared data-dump matcher and the slice colours, the same for every window.
    static const tovrin::DataDump& DataDumpRegex;
    static const std::array<std::uint32_t, 8>& SliceColors;

    // How long a banner message stays before it hides itself.
    static constexpr std::chrono::milliseconds BannerDelay{10000};

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's state, changed only on the UI thread.
    std::optional<std::string> currentFolderPath;
    tovrin::OrderedFilterMap activeFilters;
    std::shared_ptr<const tovrin::FileNodeList> rootNodes;  // the last scan's tree; none before
    tovrin::OrderedFilterMap selectedSlices;                 // kept equal to activeFilters
    std::optional<tovrin::ChartItemList> ManufacturerSeries;
    std::optional<tovrin::ChartItemList> ChassisSeries;
    std::optional<tovrin::ChartItemList> OsSeries;
    std::optional<tovrin::ChartItemList> OsVersionSeries;
    std::vector<tovrin::PieSlice> ManufacturerPieSeries;
    std::vector<tovrin::PieSlice> ChassisPieSeries;
    std::vector<tovrin::PieSlice> OsPieSeries;
    std::vector<tovrin::PieSlice> OsVersionPieSeries;

    // The window's own change notification, which the charts follow.
    tovrin::PropertyChangedEvent<MainWindow> PropertyChanged;
    void OnWindowPropertyChanged(std::string_view propertyName);

    // The named controls.
    QLabel* AppTitleText = nullptr;
    QWidget* InlineBanner = nullptr;
    QLabel* BannerMessage = nullptr;
    QLabel* FilterStatusText = nullptr;
    QLabel* TotalCountText = nullptr;
    FileTreeView* FileTree = nullptr;
    PropertyGridView* PropertyGrid = nullptr;

    // The banner, the system's one place for messages.
    void ShowBanner(const QString& message);
    void CloseBannerClick();
    // The banner's opacity as its property reads (a fade may still be drawing towards it).
    double BannerOpacity() const;

    void OnExpandAllClick();
    void OnCollapseAllClick();

    // The four charts, by category key, in chart order.
    PieChartView* Chart(std::string_view categoryKey) const;

    // Starts a one-shot delay that runs its action on the UI thread when it expires. A timer by
    // default; tests put in their own to run the banner's delays in the order they choose.
    using DelayScheduler = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
    void SetDelaySchedulerForTesting(DelayScheduler scheduler) { scheduleDelay_ = std::move(scheduler); }

private:
    void InitializeComponent();
    void ConnectCharts();
    void HideBanner();

    std::unique_ptr<Ui::MainWindow> ui_;
    OpacityTransition* bannerFade_ = nullptr;
    DelayScheduler scheduleDelay_;
};
