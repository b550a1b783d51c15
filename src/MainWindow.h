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

#include "analysis/charts/ChartSeries.h"
#include "analysis/charts/PieSlice.h"
#include "analysis/filters/CountMap.h"
#include "analysis/filters/OrderedFilterMap.h"
#include "analysis/tree/Category.h"
#include "analysis/tree/FileNode.h"
#include "analysis/tree/PerCategory.h"
#include "analysis/tree/PropertyChangedEvent.h"
#include "analysis/work/Result.h"
#include "logreading/json/DataDump.h"
#include "logreading/text/Culture.h"

class BackgroundWork;
class Clipboard;
class Dialogs;
class FileTreeView;
class OpacityTransition;
class Shell;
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
    // The charts' properties, one per category: the items ("ManufacturerSeries", ...; absent before
    // the first refresh) and the slices the charts show ("ManufacturerPieSeries", ...; empty before).
    // Each is replaced whole, then announced under its property's name.
    tovrin::PerCategory<std::optional<tovrin::ChartItemList>> Series;
    tovrin::PerCategory<std::vector<tovrin::PieSlice>> PieSeries;

    // The window's own change notification, which the charts follow.
    tovrin::PropertyChangedEvent<MainWindow> PropertyChanged;
    void OnWindowPropertyChanged(std::string_view propertyName);

    // The named controls.
    QLabel* AppTitleText = nullptr;
    QWidget* InlineBanner = nullptr;
    QLabel* BannerMessage = nullptr;
    QLabel* FilterStatusText = nullptr;  // an ElidedLabel: drawn cut short where it does not fit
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

    // The commands. Each runs on the UI thread; long work goes to the background work's pool and its
    // result comes back to the UI thread. An error that escapes a command is shown in the banner.
    void OnSelectFolderClick();
    // Brings the charts, the tree, the count, the selection and the filter line up to date; then
    // calls completed (if given) on the UI thread, unless the refresh failed.
    void RefreshLists(std::function<void()> completed = {});
    void UpdateFilterDisplay();
    void OnPieChartPointerDown(tovrin::Category category, const QString& sliceName);
    void OnClearFiltersClick();
    void OnExportCsvClick();
    void OnFileSelected();
    void OnFileDoubleTapped();
    void OnCopyValueOnlyClick();
    void OnCopyNameOnlyClick();
    void OnCopyFullLineClick();
    void OnVisitPelluneSiteClick();
    void OpenPelluneSite();
    void UpdateChartAndSeries(tovrin::Category category, const tovrin::CountMap& counts);
    void UpdatePieSeries(tovrin::Category category, const tovrin::ChartItemList& items);

    // The desktop the window talks to: dialogs, the shell and the clipboard.
    struct Platform {
        std::shared_ptr<Dialogs> dialogs;
        std::shared_ptr<Shell> shell;
        std::shared_ptr<::Clipboard> clipboard;
    };

    // The scan, the refreshes and the export run here.
    BackgroundWork& Background() const { return *background_; }

    // The user's culture, taken from the system when the window is made.
    const tovrin::Culture& UserCulture() const { return culture_; }

    // The chart of a category.
    PieChartView* Chart(tovrin::Category category) const { return charts_[category]; }

    // Starts a one-shot delay that runs its action on the UI thread when it expires. A timer by
    // default; tests put in their own to run the banner's delays in the order they choose.
    using DelayScheduler = std::function<void(std::chrono::milliseconds, std::function<void()>)>;
    void SetDelaySchedulerForTesting(DelayScheduler scheduler) { scheduleDelay_ = std::move(scheduler); }
    // Tests: a desktop of fakes, a fixed culture.
    void SetPlatformForTesting(Platform platform) { platform_ = std::move(platform); }
    void SetCultureForTesting(tovrin::Culture culture) { culture_ = std::move(culture); }

protected:
    // Closing the window stops every background job: nothing they would show is wanted any more.
    void closeEvent(QCloseEvent* event) override;

private:
    void InitializeComponent();
    void ConnectCharts();
    void ConnectCommands();
    void HideBanner();
    void ApplyChartUpdate(const tovrin::CategoryCounts& counts);
    void ApplyRefreshToViews();
    void ExportTo(const QString& file);
    void ApplyScan(tovrin::Result<tovrin::FileNodeList> tree);
    void ApplyRefresh(tovrin::Result<tovrin::CategoryCounts> counts, bool chartsCurrent,
                      const std::function<void()>& completed);
    // Shows a job's failure in the banner: what failed, then why.
    void ShowFailure(const char* failure, const tovrin::Failure& why);
    void CopyToClipboard(const QString& text);
    // Runs a command's body; an error that escapes it becomes a banner message, and the window goes on.
    template <typename Body>
    void Guarded(const char* failure, Body&& body);

    std::unique_ptr<Ui::MainWindow> ui_;
    tovrin::PerCategory<PieChartView*> charts_;
    OpacityTransition* bannerFade_ = nullptr;
    DelayScheduler scheduleDelay_;
    Platform platform_;
    BackgroundWork* background_ = nullptr;
    tovrin::Culture culture_;
};
