#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tovrin {

// The export's whole text, the largest thing an export holds (some hundred megabytes for a large
// fleet). Made at its final size without being filled first, so that the rows can be written into
// it in parallel and its fresh memory is touched once, by those writes.
class CsvText {
public:
    CsvText() = default;
    explicit CsvText(std::size_t size);

    char* Data() { return bytes_.get(); }
    std::string_view View() const { return {bytes_.get(), size_}; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    bool operator==(std::string_view other) const { return View() == other; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};

}  // namespace tovrin
