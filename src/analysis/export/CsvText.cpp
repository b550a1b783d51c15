/*
 * Allocates the export text's buffer at its final size, left unfilled, then passes it to
 * AdviseHugePages.
 */
#include "analysis/export/CsvText.h"

#include "analysis/export/internal/HugePages.h"

namespace tovrin {

CsvText::CsvText(std::size_t size) : bytes_(new char[size]), size_(size)
{
    AdviseHugePages(bytes_.get(), size_);
}

}  // namespace tovrin
