/*
 * Allocates the export text at its final size and advises huge pages for it.
 */
#include "analysis/CsvText.h"

#include "analysis/HugePages.h"

namespace tovrin {

CsvText::CsvText(std::size_t size) : bytes_(new char[size]), size_(size)
{
    AdviseHugePages(bytes_.get(), size_);
}

}  // namespace tovrin
