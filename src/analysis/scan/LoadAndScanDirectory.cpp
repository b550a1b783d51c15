/*
 * Runs the scan's three stages in order: list the log files, summarise them into a lookup by path,
 * and build the tree from those summaries. After each stage a requested stop ends the scan as
 * stopped, so a part-done tree is never returned as a result. Every exception is turned into a
 * failure message that names the folder.
 */
#include "analysis/scan/LoadAndScanDirectory.h"

#include <filesystem>
#include <new>

#include "analysis/scan/BuildTree.h"
#include "analysis/scan/internal/ListLogFiles.h"
#include "analysis/scan/internal/ParseLogFiles.h"
#include "logreading/files/NativePath.h"
#include "logreading/text/UnicodeText.h"

namespace tovrin {

namespace {

// A path in a message: text, with U+FFFD for bytes of a name that are not UTF-8.
std::string Quoted(const std::string& path)
{
    return '"' + ValidUtf8(path) + '"';
}

std::string DescribeListingFailure(const std::string& folder, const std::filesystem::filesystem_error& failure)
{
    const std::string path = PathText(failure.path1());
    // The specific wording is used only when the failing path is the chosen folder itself; a
    // sub-folder gone since the listing, e.g. "/logs/a" under "/logs", gets the general message
    // with its own path.
    if (path == folder && failure.code() == std::errc::no_such_file_or_directory)
        return "The folder " + Quoted(folder) + " does not exist.";
    if (path == folder && failure.code() == std::errc::not_a_directory)
        return Quoted(folder) + " is not a folder.";
    return "The folder " + Quoted(path) + " could not be read: " + failure.code().message() + ".";
}

Result<FileNodeList> Scan(const std::string& folder, const Culture& culture, const WorkContext& work)
{
    std::vector<std::string> files = ListLogFiles(folder, work);
    if (work.StopRequested())
        return Failure::Stopped();
    const SummaryLookup summaries = ParseLogFiles(std::move(files), culture, work);
    if (work.StopRequested())
        return Failure::Stopped();
    FileNodeList tree = BuildTree(folder, summaries, work);
    if (work.StopRequested())
        return Failure::Stopped();
    return tree;
}

}  // namespace

Result<FileNodeList> LoadAndScanDirectory(const std::string& folder, const Culture& culture,
                                          const WorkContext& work) noexcept
{
    // std::filesystem::filesystem_error derives from std::exception, so it is caught first to keep
    // its own message.
    try {
        return Scan(folder, culture, work);
    } catch (const std::filesystem::filesystem_error& failure) {
        return Failure::Error(DescribeListingFailure(folder, failure));
    } catch (const std::bad_alloc&) {
        return Failure::Error("There is not enough memory to scan the folder " + Quoted(folder) + ".");
    } catch (const std::exception& failure) {
        return Failure::Error("The folder " + Quoted(folder) + " could not be scanned: " + failure.what());
    }
}

}  // namespace tovrin
