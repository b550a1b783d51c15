#include "analysis/export/internal/ExportReadWorker.h"

#include <optional>
#include <tuple>

#include "logreading/TransformValue.h"
#include "logreading/files/NativePath.h"
#include "logreading/text/UnicodeText.h"

namespace tovrin {

namespace {

// TrimUnicodeWhiteSpace, answered here for the usual text, which begins and ends with a visible
// ASCII character (no white space, no start or end of a longer UTF-8 sequence).
std::string_view Trimmed(std::string_view text)
{
    const auto visibleAscii = [](char c) { return c > ' ' && c < '\x7F'; };
    if (!text.empty() && visibleAscii(text.front()) && visibleAscii(text.back()))
        return text;
    return TrimUnicodeWhiteSpace(text);
}

}  // namespace

void ExportReadWorker::Read(std::string_view fullPath, const Context& context, ExportedLog& log) noexcept
{
    try {
        Record(fullPath, context);
    } catch (...) {
        builder_.Fail();
    }
    try {
        if (tables_ != nullptr) {
            builder_.Build(*tables_, log);
            return;
        }
    } catch (...) {
    }
    log = ExportedLog();  // no memory even for the record: the log's names are lost as well
}

void ExportReadWorker::Record(std::string_view fullPath, const Context& context)
{
    if (tables_ == nullptr)
        std::tie(table_, tables_) = context.tables.Add();
    builder_.Start(table_);
    // Shared for reading only: a log that another program holds open for writing gives no row.
    const std::optional<RawLogText> raw = readers_.File.ReadRaw(NativePath(fullPath), FileSharing::Read);
    if (!raw || readers_.Data.Read(*raw) != LogReadOutcome::Data)
        return;
    if (!RecordProperties(readers_.Data.Data(), context.culture)) {
        builder_.Fail();
        return;
    }
    // The fields are text: names that are not UTF-8 show as the tree shows them. The folder is
    // converted only once it is relative, so that names are compared by their bytes.
    builder_.SetRow(ValidUtf8(context.paths.RelativeFolder(fullPath)),
                    ValidUtf8(ExportPaths::FileName(fullPath), fileName_));
}

bool ExportReadWorker::RecordProperties(const FlatLogData& data, const Culture& culture)
{
    bool complete = true;
    const PropertiesEnd walked = data.AllProperties([&](const std::optional<PropertyView>& property) {
        // An absent entry has no name to read: the log fails here.
        if (!property) {
            complete = false;
            return false;
        }
        const std::string_view key = Trimmed(property->Name.value_or(std::string_view()));
        if (key.empty())
            return true;
        builder_.AddName(tables_->InternName(key));
        if (TransformDecodesName(key)) {
            // The untrimmed name and value: the decoding looks at both as the log writes them.
            builder_.SetValue(TransformValue(property->Name, property->Value, culture));
        } else {
            // What TransformValue gives for any other name, without a string of its own: a view
            // into what the reader holds until the next log.
            builder_.SetValue(Trimmed(property->Value.value_or(std::string_view())), true);
        }
        return true;
    });
    return complete && walked == PropertiesEnd::Complete;
}

}  // namespace tovrin
